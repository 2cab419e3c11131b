#include "clImage.h"
#include "clResampler.h"

#include "CaseNames.h"
#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

namespace {

using imagetest::Numbered;
using imagetest::Solid;

constexpr clPixel kBlack{0, 0, 0, 255};
constexpr clPixel kWhite{255, 255, 255, 255};

// Squares of cell pixels, white where (x / cell + y / cell) is even.
clImage Checkerboard(int width, int height, int cell)
{
    clImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, (x / cell + y / cell) % 2 == 0 ? kWhite : kBlack);
    return image;
}

// A filter by its name; a number that names no filter as it is.
std::string FilterName(int filter)
{
    static constexpr const char *kFilters[] = {"Box", "Triangle", "Bell", "BSpline", "Hermite", "Lanczos3", "Mitchell"};
    static_assert(std::size(kFilters) == clImage::kFilterMitchell);
    if (filter >= clImage::kFilterBox && filter <= clImage::kFilterMitchell)
        return kFilters[filter - clImage::kFilterBox];
    return "filter_" + casename::Number(filter);
}

class ResampleFilterTest : public ::testing::TestWithParam<int> {};

TEST_P(ResampleFilterTest, KeepsAFlatColourExactlyWhenGrowingAndShrinking)
{
    const clPixel colour{10, 200, 77, 255};
    for (const auto &[from, to] : {std::pair{std::pair{5, 4}, std::pair{13, 9}}, std::pair{std::pair{40, 30}, std::pair{7, 5}},
                                   std::pair{std::pair{150, 200}, std::pair{71, 96}}}) {
        clImage image = Solid(from.first, from.second, colour);
        ASSERT_TRUE(image.Resample(to.first, to.second, GetParam()));
        ASSERT_EQ(image.Width(), to.first);
        ASSERT_EQ(image.Height(), to.second);
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                ASSERT_EQ(image.GetPixel(x, y), colour) << from.first << "x" << from.second << " at " << x << "," << y;
    }
}

TEST_P(ResampleFilterTest, ReadsPastTheEdgesOfAOnePixelSourceSafely)
{
    clImage image = Solid(1, 2, clPixel{1, 2, 3, 4});
    ASSERT_TRUE(image.Resample(9, 2, GetParam()));
    EXPECT_EQ(image.GetPixel(8, 1), (clPixel{1, 2, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(Filters, ResampleFilterTest, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 0, 99),
                         [](const ::testing::TestParamInfo<int> &param) { return FilterName(param.param); });

TEST(ResampleTest, LanczosCardShrinkKeepsOpaquePixelsOpaqueAndClampsOvershoot)
{
    // A hard-edged opaque picture: Lanczos rings past both ends of the range at every edge.
    clImage card = Checkerboard(150, 200, 25);
    ASSERT_TRUE(card.Resample(71, 96, clImage::kFilterLanczos3));
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 71; ++x)
            ASSERT_EQ(card.GetPixel(x, y).a, 255) << x << "," << y;
    // Cell centres keep their colour: a channel that wrapped instead of clamping would not.
    for (int cy = 0; cy < 8; ++cy)
        for (int cx = 0; cx < 6; ++cx) {
            const clPixel p = card.GetPixel((cx * 25 + 12) * 71 / 150, (cy * 25 + 12) * 96 / 200);
            if ((cx + cy) % 2 == 0)
                EXPECT_GE(p.r, 240) << cx << "," << cy;
            else
                EXPECT_LE(p.r, 15) << cx << "," << cy;
        }
}

TEST(ResampleTest, BoxFilterDoublingRepeatsEachPixel)
{
    clImage source = Numbered(3, 2);
    clImage image;
    ASSERT_TRUE(image.CreateCopy(source));
    ASSERT_TRUE(image.Resample(6, 4, clImage::kFilterBox));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(image.GetPixel(x, y), source.GetPixel(x / 2, y / 2)) << x << "," << y;
}

TEST(ResampleTest, TriangleFilterInterpolatesBetweenNeighbours)
{
    // 2 -> 3 columns: destination column 1 sits 2/3 of the way from source column 0 to 1.
    clImage image(2, 2);
    image.SetPixel(0, 0, clPixel{0, 0, 0, 255});
    image.SetPixel(1, 0, clPixel{255, 0, 0, 255});
    image.SetPixel(0, 1, clPixel{0, 0, 0, 255});
    image.SetPixel(1, 1, clPixel{255, 0, 0, 255});
    ASSERT_TRUE(image.Resample(3, 2, clImage::kFilterTriangle));
    EXPECT_EQ(image.GetPixel(0, 0).b, 0);
    EXPECT_NEAR(image.GetPixel(1, 0).b, 170, 1);
}

TEST(ResampleTest, ASizeBelowTwoLeavesTheImageAsItIs)
{
    clImage image = Numbered(4, 4);
    EXPECT_FALSE(image.Resample(1, 4));
    EXPECT_FALSE(image.Resample(4, 0));
    EXPECT_EQ(image.Width(), 4);
    EXPECT_EQ(image.GetPixel(3, 3), imagetest::Spot(3, 3));
}

TEST(ResampleTest, ResamplesAViewIntoTheTargetsOwnSize)
{
    clImage sheet = Checkerboard(40, 20, 10);
    clImage view;
    ASSERT_TRUE(view.CreateView(sheet, 10, 0, 10, 10)); // one black cell
    clImage target(4, 4);
    ASSERT_TRUE(target.ResampleFrom(view));
    EXPECT_EQ(target.GetPixel(3, 3), kBlack);
}

struct KernelCase {
    int filter;
    double x;
    double expected;
};

class KernelTest : public ::testing::TestWithParam<KernelCase> {};

std::string KernelName(const ::testing::TestParamInfo<KernelCase> &info)
{
    return FilterName(info.param.filter) + "_at_" + casename::Real(info.param.x);
}

TEST_P(KernelTest, HasTheKnownValue)
{
    EXPECT_NEAR(clResampler::Kernel(GetParam().filter, GetParam().x), GetParam().expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Values, KernelTest,
                         ::testing::Values(KernelCase{1, 0.5, 1.0}, KernelCase{1, -0.5, 0.0}, KernelCase{2, 0.25, 0.75},
                                           KernelCase{3, 1.0, 0.125}, KernelCase{4, 0.0, 2.0 / 3.0},
                                           KernelCase{4, 1.0, 1.0 / 6.0}, KernelCase{5, 0.5, 0.5},
                                           KernelCase{7, 0.0, 8.0 / 9.0}, KernelCase{7, 1.0, 1.0 / 18.0},
                                           KernelCase{6, 0.0, 1.0}, KernelCase{6, 2.0, 0.0},
                                           KernelCase{6, 0.5, 0.6079271018540267}, KernelCase{42, 3.5, 0.0}),
                         KernelName);

TEST(ResampleTest, FilterSupportsWidenWithTheKernel)
{
    EXPECT_EQ(clResampler::Support(1), 0.5);
    EXPECT_EQ(clResampler::Support(3), 1.5);
    EXPECT_EQ(clResampler::Support(7), 2.0);
    EXPECT_EQ(clResampler::Support(6), 3.0);
    EXPECT_EQ(clResampler::Support(8), 3.0);
}

} // namespace

namespace {

// A picture whose every pixel differs from its neighbours, so any change of weights shows.
clImage Noisy(int width, int height, unsigned seed)
{
    clImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            image.SetPixel(x, y, clPixel{static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed >> 16),
                                         static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 4)});
        }
    return image;
}

bool SamePixels(const clImage &a, const clImage &b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (!(a.GetPixel(x, y) == b.GetPixel(x, y)))
                return false;
    return true;
}

class ResampleAllTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(ResampleAllTest, GivesEveryPictureExactlyWhatResampleGives)
{
    // Five pictures of a sheet's size and one of another size, shrunk and grown.
    std::vector<clImage> sources;
    for (unsigned i = 0; i < 5; ++i)
        sources.push_back(Noisy(30, 40, i + 1));
    sources.push_back(Noisy(17, 9, 99));
    for (const auto &[width, height] : std::vector<std::pair<int, int>>{{18, 24}, {45, 60}}) {
        std::vector<clImage> expected(sources.size());
        std::vector<clImage> actual(sources.size());
        std::vector<const clImage *> from;
        std::vector<clImage *> to;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            ASSERT_TRUE(expected[i].Create(width, height));
            ASSERT_TRUE(actual[i].Create(width, height));
            ASSERT_TRUE(clResampler::Resample(sources[i], expected[i], clImage::kFilterLanczos3));
            from.push_back(&sources[i]);
            to.push_back(&actual[i]);
        }
        ASSERT_TRUE(clResampler::ResampleAll(from, to, clImage::kFilterLanczos3, GetParam()));
        for (std::size_t i = 0; i < sources.size(); ++i)
            EXPECT_TRUE(SamePixels(actual[i], expected[i])) << "picture " << i << " at " << width << "x" << height;
    }
}

TEST(ResampleAllTest, RefusesListsThatDoNotMatch)
{
    clImage source = Noisy(4, 4, 1);
    clImage target(2, 2);
    clImage empty;
    EXPECT_FALSE(clResampler::ResampleAll({&source}, {&target, &target}, 6));
    EXPECT_FALSE(clResampler::ResampleAll({&source}, {&empty}, 6));
    EXPECT_TRUE(clResampler::ResampleAll({}, {}, 6));
}

std::string ThreadsName(const ::testing::TestParamInfo<unsigned> &info)
{
    return info.param == 0 ? std::string("AllCores") : std::to_string(info.param) + "Threads";
}

INSTANTIATE_TEST_SUITE_P(Threads, ResampleAllTest, ::testing::Values(0u, 1u, 2u, 3u, 8u), ThreadsName);

} // namespace
