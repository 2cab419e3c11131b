#include "clPngReader.h"

#include "clImage.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

namespace clPngReader {

namespace {

// Everything that must survive a libpng error lives here, in the caller's frame, so that the
// long jump out of libpng never skips a destructor.
struct ReadState {
    const std::uint8_t *data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
    std::vector<std::uint8_t> samples;
    std::vector<png_bytep> rows;
    int width = 0;
    int height = 0;
    int channels = 0;
};

void ReadBytes(png_structp png, png_bytep target, png_size_t length)
{
    auto *state = static_cast<ReadState *>(png_get_io_ptr(png));
    if (state->size - state->position < length)
        png_error(png, "truncated");
    std::memcpy(target, state->data + state->position, length);
    state->position += length;
}

[[noreturn]] void OnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void AskForEightBitBgr(png_structp png, png_infop info)
{
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_palette_to_rgb(png);
    png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// Runs libpng; only plain data lives in this frame.
bool ReadSamples(png_structp png, png_infop info, ReadState *state)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, state, ReadBytes);
    png_read_info(png, info);
    AskForEightBitBgr(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int channels = png_get_channels(png, info);
    if (png_get_bit_depth(png, info) != 8 || channels < 1 || channels > 4 || width < 1 || height < 1 ||
        static_cast<std::uint64_t>(width) * height > static_cast<std::uint64_t>(clImage::kMaxPixels))
        return false;
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes < static_cast<std::size_t>(width) * static_cast<std::size_t>(channels))
        return false;
    state->samples.resize(rowBytes * height);
    state->rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        state->rows[y] = state->samples.data() + rowBytes * y;
    png_read_image(png, state->rows.data());
    png_read_end(png, nullptr);
    state->width = static_cast<int>(width);
    state->height = static_cast<int>(height);
    state->channels = channels;
    return true;
}

void ConvertRow(const std::uint8_t *source, int channels, int width, clPixel *target)
{
    switch (channels) {
    case 1:
        for (int x = 0; x < width; ++x)
            target[x] = clPixel{source[x], source[x], source[x], 255};
        break;
    case 2:
        for (int x = 0; x < width; ++x)
            target[x] = clPixel{source[2 * x], source[2 * x], source[2 * x], source[2 * x + 1]};
        break;
    case 3:
        for (int x = 0; x < width; ++x)
            target[x] = clPixel{source[3 * x], source[3 * x + 1], source[3 * x + 2], 255};
        break;
    default:
        std::memcpy(target, source, static_cast<std::size_t>(width) * 4);
        break;
    }
}

} // namespace

bool HasSignature(const std::uint8_t *data, std::size_t size)
{
    return data != nullptr && size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool Decode(const std::uint8_t *data, std::size_t size, clImage &image)
{
    if (!HasSignature(data, size))
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    ReadState state;
    state.data = data;
    state.size = size;
    bool ok = false;
    try {
        ok = info != nullptr && ReadSamples(png, info, &state);
    } catch (const std::bad_alloc &) {
        ok = false;
    }
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    if (!ok)
        return false;
    clImage result;
    if (!result.Create(state.width, state.height))
        return false;
    for (int y = 0; y < state.height; ++y)
        ConvertRow(state.rows[static_cast<std::size_t>(y)], state.channels, state.width, result.Row(y));
    image = std::move(result);
    return true;
}

} // namespace clPngReader
