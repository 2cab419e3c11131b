#pragma once
// PNG encoding through libpng: 8-bit RGBA, or RGB when the alpha is of no interest (a screen
// surface), rows top first.

#include <cstdint>
#include <vector>

class clImage;

namespace clPngWriter {

// Replaces bytes with the encoded file; false for an empty image or a libpng failure.
bool Encode(const clImage &image, bool keepAlpha, std::vector<std::uint8_t> &bytes);

} // namespace clPngWriter
