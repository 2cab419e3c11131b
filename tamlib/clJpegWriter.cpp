#include "clJpegWriter.h"

#include "clImage.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace clJpegWriter {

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

// Runs libjpeg; the output buffer it allocates is handed back through buffer and length so
// that the caller frees it whatever happens. Only plain data lives in this frame.
bool WritePicture(jpeg_compress_struct *info, ErrorManager *errors, const clImage *image, int quality,
                  unsigned char **buffer, unsigned long *length, std::uint8_t *scratch)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_mem_dest(info, buffer, length);
    info->image_width = static_cast<JDIMENSION>(image->Width());
    info->image_height = static_cast<JDIMENSION>(image->Height());
#ifdef JCS_EXTENSIONS
    info->input_components = 4;
    info->in_color_space = JCS_EXT_BGRA;
#else
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
#endif
    jpeg_set_defaults(info);
    jpeg_set_quality(info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height) {
        const clPixel *row = image->Row(static_cast<int>(info->next_scanline));
#ifdef JCS_EXTENSIONS
        (void)scratch;
        JSAMPROW rows[1] = {const_cast<JSAMPLE *>(reinterpret_cast<const JSAMPLE *>(row))};
#else
        for (int x = 0; x < image->Width(); ++x) {
            scratch[3 * x] = row[x].r;
            scratch[3 * x + 1] = row[x].g;
            scratch[3 * x + 2] = row[x].b;
        }
        JSAMPROW rows[1] = {scratch};
#endif
        jpeg_write_scanlines(info, rows, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

} // namespace

bool Encode(const clImage &image, int quality, std::vector<std::uint8_t> &bytes)
{
    if (image.IsEmpty() || image.Width() > JPEG_MAX_DIMENSION || image.Height() > JPEG_MAX_DIMENSION)
        return false;
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.output_message = OnMessage;
    std::vector<std::uint8_t> scratch(static_cast<std::size_t>(image.Width()) * 3);
    unsigned char *buffer = nullptr;
    unsigned long length = 0;
    jpeg_create_compress(&info);
    const bool ok = WritePicture(&info, &errors, &image, quality, &buffer, &length, scratch.data());
    jpeg_destroy_compress(&info);
    if (ok)
        bytes.assign(buffer, buffer + length);
    std::free(buffer);
    return ok;
}

} // namespace clJpegWriter
