#include "clImage.h"

#include "clAtomicFile.h"
#include "clBmpReader.h"
#include "clError.h"
#include "clJpegReader.h"
#include "clPngReader.h"
#include "clPngWriter.h"
#include "clResampler.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

clImage::MessageHandler &Handler()
{
    static clImage::MessageHandler handler;
    return handler;
}

bool IsValidSize(int width, int height)
{
    return width >= 1 && height >= 1 && static_cast<std::int64_t>(width) * height <= clImage::kMaxPixels;
}

std::unique_ptr<std::uint8_t[]> AllocatePixels(int width, int height, bool clear = true)
{
    const std::size_t bytes = static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height);
    if (!clear)
        return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[bytes]);
    return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[bytes]());
}

// The colour channels of one "over" step onto an opaque destination.
inline void BlendPixel(clPixel &d, std::uint8_t b, std::uint8_t g, std::uint8_t r, unsigned a)
{
    if (a == 0)
        return;
    if (a == 255) {
        d.b = b;
        d.g = g;
        d.r = r;
        return;
    }
    const unsigned rest = 255 - a;
    d.b = static_cast<std::uint8_t>((b * a + d.b * rest) / 255);
    d.g = static_cast<std::uint8_t>((g * a + d.g * rest) / 255);
    d.r = static_cast<std::uint8_t>((r * a + d.r * rest) / 255);
}

// "Over" onto a destination that has its own alpha v, keeping the result's alpha.
inline void ComposePixel(clPixel &d, clPixel s)
{
    const unsigned c = s.a;
    const unsigned v = d.a;
    if (c == 0)
        return;
    if (v == 0 || c == 255) {
        d = s;
        return;
    }
    if (v == 255) {
        BlendPixel(d, s.b, s.g, s.r, c);
        return;
    }
    const unsigned weight = v * (255 - c) / 255;
    const unsigned total = c + weight;
    d.b = static_cast<std::uint8_t>((s.b * c + d.b * weight) / total);
    d.g = static_cast<std::uint8_t>((s.g * c + d.g * weight) / total);
    d.r = static_cast<std::uint8_t>((s.r * c + d.r * weight) / total);
    d.a = static_cast<std::uint8_t>(255 - (255 - v) * (255 - c) / 255);
}

std::string LowerExtension(const char *path)
{
    const char *dot = std::strrchr(path, '.');
    const char *slash = std::max(std::strrchr(path, '/'), std::strrchr(path, '\\'));
    if (dot == nullptr || (slash != nullptr && dot < slash))
        return std::string();
    std::string extension(dot);
    for (char &c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

enum class ReadResult { Ok, CannotOpen, CannotRead };

ReadResult ReadWholeFile(const char *path, std::vector<std::uint8_t> &bytes)
{
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr)
        return ReadResult::CannotOpen;
    ReadResult result = ReadResult::CannotRead;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size >= 0 && size < 0x7FFFFFFF && std::fseek(file, 0, SEEK_SET) == 0) {
            try {
                bytes.resize(static_cast<std::size_t>(size));
                if (std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size())
                    result = ReadResult::Ok;
            } catch (const std::bad_alloc &) {
                result = ReadResult::CannotRead;
            }
        }
    }
    std::fclose(file);
    return result;
}

std::string FormatWithPath(const char *format, const char *path)
{
    std::string text(format);
    text.replace(text.find("%s"), 2, path);
    return text;
}

} // namespace

clImage::clImage(int width, int height)
{
    if (!Create(width, height))
        throw clError("clImage::CreateImage");
}

clImage::clImage(clImage &&other) noexcept
{
    *this = std::move(other);
}

clImage &clImage::operator=(clImage &&other) noexcept
{
    if (this != &other) {
        m_block = std::move(other.m_block);
        m_pixels = other.m_pixels;
        m_width = other.m_width;
        m_height = other.m_height;
        m_stride = other.m_stride;
        m_clip = other.m_clip;
        other.m_pixels = nullptr;
        other.m_width = other.m_height = other.m_stride = 0;
        other.m_clip = clRect{};
    }
    return *this;
}

void clImage::Adopt(std::unique_ptr<std::uint8_t[]> block, int width, int height)
{
    m_block = std::move(block);
    m_pixels = m_block.get();
    m_width = width;
    m_height = height;
    m_stride = width * 4;
    m_clip = Bounds();
}

bool clImage::Create(int width, int height)
{
    if (!IsValidSize(width, height))
        return false;
    auto block = AllocatePixels(width, height);
    if (!block)
        return false;
    Adopt(std::move(block), width, height);
    return true;
}

bool clImage::CreateUncleared(int width, int height)
{
    if (!IsValidSize(width, height))
        return false;
    auto block = AllocatePixels(width, height, false);
    if (!block)
        return false;
    Adopt(std::move(block), width, height);
    return true;
}

bool clImage::CreateCopy(const clImage &source)
{
    if (source.IsEmpty())
        return false;
    auto block = AllocatePixels(source.m_width, source.m_height, false);
    if (!block)
        return false;
    const std::size_t rowBytes = static_cast<std::size_t>(source.m_width) * 4;
    for (int y = 0; y < source.m_height; ++y)
        std::memcpy(block.get() + rowBytes * static_cast<std::size_t>(y), source.Row(y), rowBytes);
    Adopt(std::move(block), source.m_width, source.m_height);
    return true;
}

bool clImage::CreateView(clImage &parent, int x, int y, int width, int height)
{
    if (parent.IsEmpty() || x < 0 || y < 0 || width < 0 || height < 0 || x >= parent.m_width ||
        y >= parent.m_height)
        return false;
    if (width == 0)
        width = parent.m_width - x;
    if (height == 0)
        height = parent.m_height - y;
    if (width > parent.m_width - x || height > parent.m_height - y)
        return false;
    std::uint8_t *pixels = parent.m_pixels + static_cast<std::ptrdiff_t>(y) * parent.m_stride +
                           static_cast<std::ptrdiff_t>(x) * 4;
    const int stride = parent.m_stride;
    m_block.reset();
    m_pixels = pixels;
    m_width = width;
    m_height = height;
    m_stride = stride;
    m_clip = Bounds();
    return true;
}

bool clImage::Wrap(std::uint8_t *pixels, int width, int height, int stride)
{
    if (pixels == nullptr || !IsValidSize(width, height) || stride < width * 4)
        return false;
    m_block.reset();
    m_pixels = pixels;
    m_width = width;
    m_height = height;
    m_stride = stride;
    m_clip = Bounds();
    return true;
}

void clImage::Clear()
{
    m_block.reset();
    m_pixels = nullptr;
    m_width = m_height = m_stride = 0;
    m_clip = clRect{};
}

clRect clImage::DrawArea(const clImage &source, int x, int y, const std::optional<clRect> &sourceRect,
                         const std::optional<clRect> &clip, int &sourceX, int &sourceY) const
{
    if (IsEmpty() || source.IsEmpty())
        return clRect{};
    const clRect from = sourceRect.value_or(source.Bounds());
    const int dx = x - from.left;
    const int dy = y - from.top;
    const clRect area = from.Offset(dx, dy)
                            .Intersect(clip ? clip->Intersect(Bounds()) : m_clip)
                            .Intersect(source.Bounds().Offset(dx, dy));
    sourceX = area.left - dx;
    sourceY = area.top - dy;
    return area;
}

void clImage::Copy(const clImage &source, int x, int y, std::optional<clRect> sourceRect, std::optional<clRect> clip)
{
    int sx = 0, sy = 0;
    const clRect area = DrawArea(source, x, y, sourceRect, clip, sx, sy);
    if (area.IsEmpty())
        return;
    const std::size_t bytes = static_cast<std::size_t>(area.Width()) * 4;
    // Within one block of pixels (an image and its own view) a copy downwards must start at
    // the bottom row so that no row is overwritten before it is read.
    const bool bottomUp = std::less<const void *>()(source.Row(sy), Row(area.top));
    for (int i = 0; i < area.Height(); ++i) {
        const int row = bottomUp ? area.Height() - 1 - i : i;
        std::memmove(Row(area.top + row) + area.left, source.Row(sy + row) + sx, bytes);
    }
}

void clImage::Blend(const clImage &source, int x, int y, std::optional<clRect> sourceRect, std::optional<clRect> clip)
{
    int sx = 0, sy = 0;
    const clRect area = DrawArea(source, x, y, sourceRect, clip, sx, sy);
    for (int row = 0; row < area.Height(); ++row) {
        const clPixel *s = source.Row(sy + row) + sx;
        clPixel *d = Row(area.top + row) + area.left;
        for (int i = 0; i < area.Width(); ++i) {
            // Most pixels of a card are opaque: their colour goes over whole, the alpha stays.
            if (s[i].a == 255)
                d[i] = clPixel{s[i].b, s[i].g, s[i].r, d[i].a};
            else
                BlendPixel(d[i], s[i].b, s[i].g, s[i].r, s[i].a);
        }
    }
}

void clImage::BlendInverted(const clImage &source, int x, int y, std::optional<clRect> sourceRect,
                            std::optional<clRect> clip)
{
    int sx = 0, sy = 0;
    const clRect area = DrawArea(source, x, y, sourceRect, clip, sx, sy);
    for (int row = 0; row < area.Height(); ++row) {
        const clPixel *s = source.Row(sy + row) + sx;
        clPixel *d = Row(area.top + row) + area.left;
        for (int i = 0; i < area.Width(); ++i) {
            const clPixel p = s[i];
            BlendPixel(d[i], static_cast<std::uint8_t>(255 - p.b), static_cast<std::uint8_t>(255 - p.g),
                       static_cast<std::uint8_t>(255 - p.r), p.a);
        }
    }
}

void clImage::Compose(const clImage &source, int x, int y, std::optional<clRect> sourceRect, std::optional<clRect> clip)
{
    int sx = 0, sy = 0;
    const clRect area = DrawArea(source, x, y, sourceRect, clip, sx, sy);
    for (int row = 0; row < area.Height(); ++row) {
        const clPixel *s = source.Row(sy + row) + sx;
        clPixel *d = Row(area.top + row) + area.left;
        for (int i = 0; i < area.Width(); ++i)
            ComposePixel(d[i], s[i]);
    }
}

void clImage::Fill(std::uint32_t colour)
{
    const clRect clip = m_clip;
    m_clip = Bounds();
    FillRect(colour, Bounds());
    m_clip = clip;
}

void clImage::FillRect(std::uint32_t colour, const clRect &rect)
{
    const clRect area = rect.Intersect(m_clip);
    if (IsEmpty() || area.IsEmpty())
        return;
    const clPixel pixel = clPixel::FromColour(colour);
    for (int y = area.top; y < area.bottom; ++y)
        std::fill(Row(y) + area.left, Row(y) + area.right, pixel);
}

void clImage::SetAlpha(std::uint8_t alpha)
{
    for (int y = 0; y < m_height; ++y) {
        clPixel *row = Row(y);
        for (int x = 0; x < m_width; ++x)
            row[x].a = alpha;
    }
}

void clImage::Tint(std::uint32_t colour, int factor)
{
    const clPixel tint = clPixel::FromColour(colour);
    const unsigned scale = static_cast<unsigned>(std::clamp(factor, 0, 255));
    for (int y = 0; y < m_height; ++y) {
        clPixel *row = Row(y);
        for (int x = 0; x < m_width; ++x)
            row[x] = clPixel{tint.b, tint.g, tint.r, static_cast<std::uint8_t>(row[x].a * scale / 255)};
    }
}

void clImage::VerticalGradient(std::uint32_t colour, int rows)
{
    if (rows <= 0 || IsEmpty())
        return;
    if (rows == 1) {
        Fill(colour);
        return;
    }
    const clPixel top = clPixel::FromColour(colour);
    const int last = rows - 1;
    for (int y = 0; y < std::min(rows, m_height); ++y) {
        const int share = last - y;
        const clPixel pixel{static_cast<std::uint8_t>(top.b * share / last), static_cast<std::uint8_t>(top.g * share / last),
                            static_cast<std::uint8_t>(top.r * share / last), 255};
        std::fill(Row(y), Row(y) + m_width, pixel);
    }
}

void clImage::Stretch(const clImage &source, int width, int height)
{
    if (IsEmpty() || source.IsEmpty() || width <= 0 || height <= 0)
        return;
    if (width == source.m_width && height == source.m_height) {
        Copy(source, 0, 0);
        return;
    }
    const clRect area = clRect{0, 0, width, height}.Intersect(m_clip);
    if (area.IsEmpty())
        return;
    // Destination column x shows source column floor(x * sourceWidth / width): what an integer
    // accumulator stepping from the first column gives, computed once for every column.
    std::vector<int> columns(static_cast<std::size_t>(area.Width()));
    for (int x = area.left; x < area.right; ++x)
        columns[static_cast<std::size_t>(x - area.left)] =
            static_cast<int>(static_cast<std::int64_t>(x) * source.m_width / width);
    for (int y = area.top; y < area.bottom; ++y) {
        const clPixel *s = source.Row(static_cast<int>(static_cast<std::int64_t>(y) * source.m_height / height));
        clPixel *d = Row(y) + area.left;
        for (std::size_t i = 0; i < columns.size(); ++i)
            d[i] = s[columns[i]];
    }
}

void clImage::Tile(const clImage &source, int width, int height)
{
    if (IsEmpty() || source.IsEmpty())
        return;
    const clRect area = clRect{0, 0, width, height}.Intersect(m_clip);
    for (int y = area.top; y < area.bottom; ++y) {
        const clPixel *s = source.Row(y % source.m_height);
        clPixel *d = Row(y);
        int x = area.left;
        while (x < area.right) {
            const int sx = x % source.m_width;
            const int run = std::min(source.m_width - sx, area.right - x);
            std::memcpy(d + x, s + sx, static_cast<std::size_t>(run) * 4);
            x += run;
        }
    }
}

bool clImage::ResampleFrom(const clImage &source, int filter)
{
    if (IsEmpty() || source.IsEmpty() || m_width < 2 || m_height < 2)
        return false;
    return clResampler::Resample(source, *this, filter);
}

bool clImage::Resample(int width, int height, int filter)
{
    if (IsEmpty() || width < 2 || height < 2)
        return false;
    clImage result;
    if (!result.Create(width, height) || !result.ResampleFrom(*this, filter))
        return false;
    *this = std::move(result);
    return true;
}

bool clImage::LoadBitmap(const void *data, std::size_t size)
{
    if (data != nullptr && clBmpReader::Decode(static_cast<const std::uint8_t *>(data), size, *this))
        return true;
    ShowMessage("Invalid bitmap file data.");
    return false;
}

bool clImage::LoadPng(const void *data, std::size_t size)
{
    return data != nullptr && clPngReader::Decode(static_cast<const std::uint8_t *>(data), size, *this);
}

bool clImage::LoadJpeg(const void *data, std::size_t size)
{
    return data != nullptr && clJpegReader::Decode(static_cast<const std::uint8_t *>(data), size, *this);
}

bool clImage::LoadFile(const char *path)
{
    if (path == nullptr)
        return false;
    std::vector<std::uint8_t> bytes;
    switch (ReadWholeFile(path, bytes)) {
    case ReadResult::CannotOpen:
        ShowMessage(FormatWithPath("Cannot find '%s' file.", path));
        return false;
    case ReadResult::CannotRead:
        ShowMessage(FormatWithPath("Unable to load '%s' file.", path));
        return false;
    case ReadResult::Ok:
        break;
    }
    const std::string extension = LowerExtension(path);
    if ((extension == ".png" || extension == ".iface") && clPngReader::HasSignature(bytes.data(), bytes.size()) &&
        clPngReader::Decode(bytes.data(), bytes.size(), *this))
        return true;
    if ((extension == ".jpg" || extension == ".jpeg") && clJpegReader::Decode(bytes.data(), bytes.size(), *this))
        return true;
    if (clBmpReader::Decode(bytes.data(), bytes.size(), *this))
        return true;
    ShowMessage("Unable to load bitmap file.");
    return false;
}

bool clImage::SavePng(const char *path, bool keepAlpha) const
{
    std::vector<std::uint8_t> bytes;
    return clPngWriter::Encode(*this, keepAlpha, bytes) && clAtomicFile::Write(path, bytes.data(), bytes.size());
}

clImage::MessageHandler clImage::SetMessageHandler(MessageHandler handler)
{
    MessageHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

void clImage::ShowMessage(const std::string &message)
{
    if (Handler())
        Handler()(message);
}
