#include "clBmpReader.h"

#include "clImage.h"

#include <cstring>

namespace clBmpReader {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::size_t kPaletteOffset = kFileHeaderSize + kInfoHeaderSize;

std::uint32_t ReadU32(const std::uint8_t *p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::int32_t ReadI32(const std::uint8_t *p)
{
    return static_cast<std::int32_t>(ReadU32(p));
}

std::uint16_t ReadU16(const std::uint8_t *p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

struct Header {
    int width = 0;
    int height = 0;
    int bits = 0;
    std::size_t pixelOffset = 0;
    std::size_t rowBytes = 0; // one stored row, padded to 4 bytes
    std::size_t paletteCount = 0;
};

// Reads and checks the header; every size it hands on is known to lie inside the data.
bool ReadHeader(const std::uint8_t *data, std::size_t size, Header &header)
{
    if (size < kPaletteOffset || data[0] != 'B' || data[1] != 'M')
        return false;
    const std::uint32_t pixelOffset = ReadU32(data + 10);
    const std::uint32_t infoSize = ReadU32(data + 14);
    const std::int32_t width = ReadI32(data + 18);
    const std::int32_t height = ReadI32(data + 22);
    const std::uint16_t planes = ReadU16(data + 26);
    const std::uint16_t bits = ReadU16(data + 28);
    const std::uint32_t compression = ReadU32(data + 30);
    const std::uint32_t coloursUsed = ReadU32(data + 46);
    if (infoSize != kInfoHeaderSize || compression != 0 || planes != 1)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    // Rows must be stored bottom first (positive height); the pixel count bound keeps every
    // size computed below inside 64 bits and the image's own 32-bit byte count.
    if (width < 1 || height < 1 || static_cast<std::int64_t>(width) * height > clImage::kMaxPixels)
        return false;
    const std::uint64_t rowBits = static_cast<std::uint64_t>(width) * bits;
    const std::uint64_t rowBytes = (rowBits + 31) / 32 * 4;
    if (pixelOffset < kPaletteOffset || pixelOffset > size ||
        rowBytes * static_cast<std::uint64_t>(height) > size - pixelOffset)
        return false;
    std::size_t paletteCount = 0;
    if (bits <= 8) {
        const std::uint32_t full = 1u << bits;
        paletteCount = coloursUsed == 0 ? full : coloursUsed;
        if (paletteCount > full || kPaletteOffset + paletteCount * 4 > size)
            return false;
    }
    header.width = width;
    header.height = height;
    header.bits = bits;
    header.pixelOffset = pixelOffset;
    header.rowBytes = static_cast<std::size_t>(rowBytes);
    header.paletteCount = paletteCount;
    return true;
}

clPixel PaletteEntry(const std::uint8_t *data, unsigned index)
{
    const std::uint8_t *entry = data + kPaletteOffset + static_cast<std::size_t>(index) * 4;
    return clPixel{entry[0], entry[1], entry[2], 255};
}

// One row of palette indices; false when an index lies past the palette.
bool ConvertIndexedRow(const std::uint8_t *data, const Header &header, const std::uint8_t *source, clPixel *target)
{
    const int perByte = 8 / header.bits;
    const unsigned mask = (1u << header.bits) - 1;
    for (int x = 0; x < header.width; ++x) {
        const int shift = 8 - header.bits * (x % perByte + 1);
        const unsigned index = (source[x / perByte] >> shift) & mask;
        if (index >= header.paletteCount)
            return false;
        target[x] = PaletteEntry(data, index);
    }
    return true;
}

void ConvertRow(const Header &header, const std::uint8_t *source, clPixel *target)
{
    switch (header.bits) {
    case 16:
        for (int x = 0; x < header.width; ++x) {
            const unsigned value = ReadU16(source + 2 * x);
            target[x] = clPixel{static_cast<std::uint8_t>((value & 0x1F) << 3),
                                static_cast<std::uint8_t>(((value >> 5) & 0x1F) << 3),
                                static_cast<std::uint8_t>(((value >> 10) & 0x1F) << 3), 255};
        }
        break;
    case 24:
        for (int x = 0; x < header.width; ++x) {
            const std::uint8_t *p = source + 3 * x;
            // Pure magenta is the sheet painter's "transparent" colour.
            if (p[0] == 255 && p[1] == 0 && p[2] == 255)
                target[x] = clPixel{128, 128, 128, 0};
            else
                target[x] = clPixel{p[0], p[1], p[2], 255};
        }
        break;
    case 32:
        std::memcpy(target, source, static_cast<std::size_t>(header.width) * 4);
        break;
    default:
        break;
    }
}

} // namespace

bool Decode(const std::uint8_t *data, std::size_t size, clImage &image)
{
    Header header;
    if (data == nullptr || !ReadHeader(data, size, header))
        return false;
    clImage result;
    if (!result.Create(header.width, header.height))
        return false;
    for (int row = 0; row < header.height; ++row) {
        const std::uint8_t *source = data + header.pixelOffset + header.rowBytes * static_cast<std::size_t>(row);
        clPixel *target = result.Row(header.height - 1 - row);
        if (header.bits <= 8) {
            if (!ConvertIndexedRow(data, header, source, target))
                return false;
        } else {
            ConvertRow(header, source, target);
        }
    }
    image = std::move(result);
    return true;
}

} // namespace clBmpReader
