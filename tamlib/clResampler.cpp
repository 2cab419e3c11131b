#include "clResampler.h"

#include "clCompiler.h"
#include "clImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <system_error>
#include <numbers>
#include <thread>
#include <vector>

namespace clResampler {

namespace {

constexpr int kWeightBits = 14;
constexpr std::int32_t kWeightOne = 1 << kWeightBits;

double Sinc(double x)
{
    if (x == 0.0)
        return 1.0;
    x *= std::numbers::pi;
    return std::sin(x) / x;
}

double Mitchell(double x)
{
    constexpr double b = 1.0 / 3.0;
    constexpr double c = 1.0 / 3.0;
    x = std::fabs(x);
    const double xx = x * x;
    if (x < 1.0)
        return ((12.0 - 9.0 * b - 6.0 * c) * xx * x + (-18.0 + 12.0 * b + 6.0 * c) * xx + (6.0 - 2.0 * b)) / 6.0;
    if (x < 2.0)
        return ((-b - 6.0 * c) * xx * x + (6.0 * b + 30.0 * c) * xx + (-12.0 * b - 48.0 * c) * x + (8.0 * b + 24.0 * c)) /
               6.0;
    return 0.0;
}

// The contributions of the source pixels to one destination pixel.
struct Contributions {
    std::vector<std::int32_t> first; // per destination pixel: index of its first entry
    std::vector<std::int32_t> source;
    std::vector<std::int32_t> weight;
};

int Mirror(int index, int length)
{
    if (index < 0)
        index = -index;
    else if (index >= length)
        index = 2 * length - index - 1;
    // A filter wider than the picture reaches past the mirrored copy too; the edge pixel
    // stands in for everything beyond.
    return std::clamp(index, 0, length - 1);
}

// Appends one destination pixel's weights, rounded so that they sum to exactly kWeightOne.
void AddPixel(Contributions &list, const std::vector<int> &indices, const std::vector<double> &weights)
{
    list.first.push_back(static_cast<std::int32_t>(list.source.size()));
    double total = 0.0;
    for (double w : weights)
        total += w;
    if (std::fabs(total) < 1e-9) {
        // Only a degenerate filter placement gets here: take the nearest source pixel.
        list.source.push_back(indices[indices.size() / 2]);
        list.weight.push_back(kWeightOne);
        return;
    }
    std::int32_t sum = 0;
    std::size_t largest = list.weight.size();
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const auto w = static_cast<std::int32_t>(std::lround(weights[i] / total * kWeightOne));
        if (w == 0)
            continue;
        if (largest == list.weight.size() || w > list.weight[largest])
            largest = list.weight.size();
        list.source.push_back(indices[i]);
        list.weight.push_back(w);
        sum += w;
    }
    if (largest == list.weight.size()) {
        list.source.push_back(indices[indices.size() / 2]);
        list.weight.push_back(kWeightOne);
        return;
    }
    list.weight[largest] += kWeightOne - sum;
}

Contributions BuildContributions(int sourceLength, int targetLength, int filter)
{
    Contributions list;
    const double scale = static_cast<double>(targetLength) / sourceLength;
    const double support = Support(filter);
    // Shrinking widens the filter by 1 / scale so that every source pixel is heard.
    const double stretch = scale < 1.0 ? 1.0 / scale : 1.0;
    const double width = support * stretch;
    std::vector<int> indices;
    std::vector<double> weights;
    list.first.reserve(static_cast<std::size_t>(targetLength) + 1);
    for (int i = 0; i < targetLength; ++i) {
        const double center = i / scale;
        const int left = static_cast<int>(std::ceil(center - width));
        const int right = static_cast<int>(std::floor(center + width));
        indices.clear();
        weights.clear();
        for (int j = left; j <= right; ++j) {
            indices.push_back(Mirror(j, sourceLength));
            weights.push_back(Kernel(filter, (center - j) / stretch) / stretch);
        }
        AddPixel(list, indices, weights);
    }
    list.first.push_back(static_cast<std::int32_t>(list.source.size()));
    return list;
}

inline std::uint8_t ToChannel(std::int32_t accumulated)
{
    const std::int32_t value = accumulated >> kWeightBits; // rounds toward minus infinity
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

CL_VECTOR_CLONES void ResampleColumns(const clImage &source, clImage &target, const Contributions &rows)
{
    const int channels = target.Width() * 4;
    std::vector<std::int32_t> sums(static_cast<std::size_t>(channels));
    for (int y = 0; y < target.Height(); ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (std::int32_t k = rows.first[y]; k < rows.first[y + 1]; ++k) {
            const auto *in = reinterpret_cast<const std::uint8_t *>(source.Row(rows.source[k]));
            const std::int32_t w = rows.weight[k];
            for (int i = 0; i < channels; ++i)
                sums[static_cast<std::size_t>(i)] += in[i] * w;
        }
        auto *out = reinterpret_cast<std::uint8_t *>(target.Row(y));
        for (int i = 0; i < channels; ++i)
            out[i] = ToChannel(sums[static_cast<std::size_t>(i)]);
    }
}

// Rows become columns: target (H × W) gets source (W × H) turned over its diagonal.
void Transpose(const clImage &source, clImage &target)
{
    for (int y = 0; y < source.Height(); ++y) {
        const clPixel *in = source.Row(y);
        for (int x = 0; x < source.Width(); ++x)
            target.Row(x)[y] = in[x];
    }
}

// Pictures the passes of one resampling work in, kept by a thread from picture to picture.
struct Scratch {
    clImage turned;        // the source turned over its diagonal
    clImage turnedBetween; // the first pass's result, still turned
    clImage between;       // the first pass's result: target width × source height
};

bool Fit(clImage &image, int width, int height)
{
    return (image.Width() == width && image.Height() == height) || image.CreateUncleared(width, height);
}

// The horizontal pass: every destination column a weighted sum of source columns. Done on the
// picture turned over its diagonal, so that it runs as a pass over whole rows, the same sums
// the vertical pass makes (and the compiler vectorises), with exactly the same arithmetic as
// summing along each row.
bool ResampleRows(const clImage &source, clImage &target, const Contributions &columns, Scratch &scratch)
{
    if (!Fit(scratch.turned, source.Height(), source.Width()) ||
        !Fit(scratch.turnedBetween, source.Height(), target.Width()))
        return false;
    Transpose(source, scratch.turned);
    ResampleColumns(scratch.turned, scratch.turnedBetween, columns);
    Transpose(scratch.turnedBetween, target);
    return true;
}

} // namespace

double Kernel(int filter, double x)
{
    const double t = std::fabs(x);
    switch (filter) {
    case clImage::kFilterBox:
        return (x > -0.5 && x <= 0.5) ? 1.0 : 0.0;
    case clImage::kFilterTriangle:
        return t < 1.0 ? 1.0 - t : 0.0;
    case clImage::kFilterBell:
        if (t < 0.5)
            return 0.75 - t * t;
        if (t < 1.5)
            return 0.5 * (t - 1.5) * (t - 1.5);
        return 0.0;
    case clImage::kFilterBSpline:
        if (t < 1.0)
            return 0.5 * t * t * t - t * t + 2.0 / 3.0;
        if (t < 2.0)
            return (2.0 - t) * (2.0 - t) * (2.0 - t) / 6.0;
        return 0.0;
    case clImage::kFilterHermite:
        return t < 1.0 ? (2.0 * t - 3.0) * t * t + 1.0 : 0.0;
    case clImage::kFilterMitchell:
        return Mitchell(x);
    default:
        return t < 3.0 ? Sinc(x) * Sinc(x / 3.0) : 0.0;
    }
}

double Support(int filter)
{
    switch (filter) {
    case clImage::kFilterBox:
        return 0.5;
    case clImage::kFilterTriangle:
    case clImage::kFilterHermite:
        return 1.0;
    case clImage::kFilterBell:
        return 1.5;
    case clImage::kFilterBSpline:
    case clImage::kFilterMitchell:
        return 2.0;
    default:
        return 3.0;
    }
}

namespace {

// The weights of one source size to one destination size, worked out once and used for every
// picture of those sizes.
struct Plan {
    int sourceWidth = 0;
    int sourceHeight = 0;
    int targetWidth = 0;
    int targetHeight = 0;
    Contributions columns;
    Contributions rows;

    bool Fits(const clImage &source, const clImage &target) const
    {
        return source.Width() == sourceWidth && source.Height() == sourceHeight && target.Width() == targetWidth &&
               target.Height() == targetHeight;
    }
};

Plan MakePlan(const clImage &source, const clImage &target, int filter)
{
    Plan plan;
    plan.sourceWidth = source.Width();
    plan.sourceHeight = source.Height();
    plan.targetWidth = target.Width();
    plan.targetHeight = target.Height();
    plan.columns = BuildContributions(source.Width(), target.Width(), filter);
    plan.rows = BuildContributions(source.Height(), target.Height(), filter);
    return plan;
}

bool Apply(const Plan &plan, const clImage &source, clImage &destination, Scratch &scratch)
{
    if (!Fit(scratch.between, destination.Width(), source.Height()) ||
        !ResampleRows(source, scratch.between, plan.columns, scratch))
        return false;
    ResampleColumns(scratch.between, destination, plan.rows);
    return true;
}

// Resamples the pictures first, first + step, first + 2 step, ...; a picture of other sizes
// than the plan's gets a plan of its own.
bool ResampleShare(const Plan &shared, const std::vector<const clImage *> &sources,
                   const std::vector<clImage *> &destinations, int filter, std::size_t first, std::size_t step)
{
    try {
        Scratch scratch;
        for (std::size_t i = first; i < sources.size(); i += step) {
            const clImage &source = *sources[i];
            clImage &destination = *destinations[i];
            const bool applied = shared.Fits(source, destination)
                                     ? Apply(shared, source, destination, scratch)
                                     : Apply(MakePlan(source, destination, filter), source, destination, scratch);
            if (!applied)
                return false;
        }
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

} // namespace

bool Resample(const clImage &source, clImage &destination, int filter)
{
    if (source.IsEmpty() || destination.IsEmpty())
        return false;
    try {
        Scratch scratch;
        return Apply(MakePlan(source, destination, filter), source, destination, scratch);
    } catch (const std::bad_alloc &) {
        return false;
    }
}

bool ResampleAll(const std::vector<const clImage *> &sources, const std::vector<clImage *> &destinations, int filter,
                 unsigned threads)
{
    if (sources.size() != destinations.size())
        return false;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i] == nullptr || destinations[i] == nullptr || sources[i]->IsEmpty() || destinations[i]->IsEmpty())
            return false;
    }
    if (sources.empty())
        return true;
    Plan shared;
    try {
        shared = MakePlan(*sources[0], *destinations[0], filter);
    } catch (const std::bad_alloc &) {
        return false;
    }
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t count = std::min<std::size_t>(threads, sources.size());
    if (count <= 1)
        return ResampleShare(shared, sources, destinations, filter, 0, 1);
    // Each thread takes every count-th picture: the pictures are independent and the plan is
    // only read, so nothing is shared that is written.
    std::vector<char> done(count, 0);
    std::vector<std::thread> workers;
    try {
        for (std::size_t t = 1; t < count; ++t)
            workers.emplace_back([&, t] { done[t] = ResampleShare(shared, sources, destinations, filter, t, count); });
    } catch (const std::system_error &) {
        // No thread to be had: the ones started finish, this thread does the rest of the shares.
    }
    done[0] = ResampleShare(shared, sources, destinations, filter, 0, count);
    for (std::thread &worker : workers)
        worker.join();
    for (std::size_t t = workers.size() + 1; t < count; ++t)
        done[t] = ResampleShare(shared, sources, destinations, filter, t, count);
    return std::all_of(done.begin(), done.end(), [](char ok) { return ok != 0; });
}

} // namespace clResampler
