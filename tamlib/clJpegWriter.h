#pragma once
// JPEG encoding through libjpeg (colour, 4:2:0), used for test pictures and screenshots where
// size matters more than exactness. The alpha is dropped.

#include <cstdint>
#include <vector>

class clImage;

namespace clJpegWriter {

// Replaces bytes with the encoded file; quality 1..100. False for an empty image or a libjpeg
// failure.
bool Encode(const clImage &image, int quality, std::vector<std::uint8_t> &bytes);

} // namespace clJpegWriter
