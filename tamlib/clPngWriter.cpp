#include "clPngWriter.h"

#include "clImage.h"

#include <png.h>

#include <csetjmp>
#include <new>

namespace clPngWriter {

namespace {

void WriteBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto *bytes = static_cast<std::vector<std::uint8_t> *>(png_get_io_ptr(png));
    bool grown = true;
    try {
        bytes->insert(bytes->end(), data, data + length);
    } catch (const std::bad_alloc &) {
        grown = false;
    }
    // The error leaves through libpng by a long jump, so it is raised outside the handler.
    if (!grown)
        png_error(png, "out of memory");
}

void Flush(png_structp) {}

[[noreturn]] void OnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Runs libpng; only plain data lives in this frame (the output vector is the caller's).
bool WriteRows(png_structp png, png_infop info, const clImage *image, bool keepAlpha, std::vector<std::uint8_t> *bytes)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, bytes, WriteBytes, Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image->Width()), static_cast<png_uint_32>(image->Height()), 8,
                 keepAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    if (!keepAlpha)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image->Height(); ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(image->Row(y)));
    png_write_end(png, nullptr);
    return true;
}

} // namespace

bool Encode(const clImage &image, bool keepAlpha, std::vector<std::uint8_t> &bytes)
{
    if (image.IsEmpty())
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    std::vector<std::uint8_t> encoded;
    bool ok = false;
    try {
        ok = info != nullptr && WriteRows(png, info, &image, keepAlpha, &encoded);
    } catch (const std::bad_alloc &) {
        ok = false;
    }
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    if (ok)
        bytes = std::move(encoded);
    return ok;
}

} // namespace clPngWriter
