#pragma once
// JPEG decoding through libjpeg, from bytes held in memory. Only pictures that decode to three
// colour components are taken; each pixel becomes (b, g, r, 255).

#include <cstddef>
#include <cstdint>

class clImage;

namespace clJpegReader {

// False, with image unchanged, for anything libjpeg refuses, grey or CMYK pictures, or a
// picture too large to hold.
bool Decode(const std::uint8_t *data, std::size_t size, clImage &image);

} // namespace clJpegReader
