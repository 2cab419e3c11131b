#pragma once
// Reader of BMP file images (a whole file held in memory), the format of card sheets.
// Handled: the 40-byte information header, uncompressed, bottom row first, one plane, and
// 1, 4, 8 (palette), 16 (5-5-5), 24 and 32 bits a pixel. Every header number is checked
// against the data before a byte of pixels is read; anything else is refused.

#include <cstddef>
#include <cstdint>

class clImage;

namespace clBmpReader {

// Converts the file image into image (which then owns its pixels). False, with image
// unchanged, for a file that is broken or of a kind not handled.
//  - 24 bits: alpha 255, except pure magenta, which becomes transparent grey (128, 128, 128, 0).
//  - 32 bits: the fourth byte is taken as the alpha, whatever it holds.
//  - 1, 4, 8 and 16 bits: alpha 255.
bool Decode(const std::uint8_t *data, std::size_t size, clImage &image);

} // namespace clBmpReader
