#pragma once
// PNG decoding through libpng, from bytes held in memory. Every colour type and depth is
// brought to 8-bit samples in blue-green-red order: grey becomes (g, g, g, 255), grey with
// alpha (g, g, g, a), colour (b, g, r, 255), colour with alpha is taken as it is; palettes
// and transparency chunks are expanded first.

#include <cstddef>
#include <cstdint>

class clImage;

namespace clPngReader {

// True when the data starts with the 8-byte PNG signature.
bool HasSignature(const std::uint8_t *data, std::size_t size);

// False, with image unchanged, for anything libpng refuses or a picture too large to hold.
bool Decode(const std::uint8_t *data, std::size_t size, clImage &image);

} // namespace clPngReader
