#include "clJpegReader.h"

#include "clImage.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace clJpegReader {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

void OnMessage(j_common_ptr) {}

// Runs libjpeg into target, which the caller created; only plain data lives in this frame.
bool ReadPicture(jpeg_decompress_struct *info, ErrorManager *errors, const std::uint8_t *data, std::size_t size,
                 clImage *target)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    jpeg_read_header(info, TRUE);
    if (info->out_color_space != JCS_RGB ||
        static_cast<std::uint64_t>(info->image_width) * info->image_height >
            static_cast<std::uint64_t>(clImage::kMaxPixels))
        return false;
#ifdef JCS_EXTENSIONS
    info->out_color_space = JCS_EXT_BGRA; // libjpeg-turbo writes our layout, alpha 255, directly
#endif
    jpeg_start_decompress(info);
    if (!target->Create(static_cast<int>(info->output_width), static_cast<int>(info->output_height)))
        return false;
    while (info->output_scanline < info->output_height) {
        clPixel *row = target->Row(static_cast<int>(info->output_scanline));
        JSAMPROW rows[1] = {reinterpret_cast<JSAMPLE *>(row)};
        jpeg_read_scanlines(info, rows, 1);
#ifndef JCS_EXTENSIONS
        // Plain libjpeg gives r, g, b packed at the row's start: spread it from the end back.
        const auto *rgb = reinterpret_cast<const std::uint8_t *>(row);
        for (int x = static_cast<int>(info->output_width) - 1; x >= 0; --x)
            row[x] = clPixel{rgb[3 * x + 2], rgb[3 * x + 1], rgb[3 * x], 255};
#endif
    }
    jpeg_finish_decompress(info);
    return true;
}

} // namespace

bool Decode(const std::uint8_t *data, std::size_t size, clImage &image)
{
    if (data == nullptr || size == 0)
        return false;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.output_message = OnMessage;
    clImage result;
    jpeg_create_decompress(&info);
    const bool ok = ReadPicture(&info, &errors, data, size, &result);
    jpeg_destroy_decompress(&info);
    if (ok)
        image = std::move(result);
    return ok;
}

} // namespace clJpegReader
