#pragma once
// Small pictures and printing shared by the image tests.

#include "clImage.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Lets GoogleTest print pixels as (b, g, r, a).
inline void PrintTo(const clPixel &pixel, std::ostream *out)
{
    *out << "(" << int(pixel.b) << ", " << int(pixel.g) << ", " << int(pixel.r) << ", " << int(pixel.a) << ")";
}

namespace imagetest {

inline clImage Solid(int width, int height, clPixel pixel)
{
    clImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, pixel);
    return image;
}

// The pixel at (x, y) of a numbered picture: blue = x, green = y, red = x + y.
inline clPixel Spot(int x, int y)
{
    return clPixel{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x + y), 255};
}

// A picture whose every pixel says where it is.
inline clImage Numbered(int width, int height)
{
    clImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, Spot(x, y));
    return image;
}

} // namespace imagetest

namespace imagetest {

// A BMP file image built field by field, so that tests can write every depth and every broken
// header. Rows are given in stored order (bottom row first) without padding.
struct BmpFile {
    int bits = 24;
    int width = 1;
    int height = 1;
    int planes = 1;
    std::uint32_t infoSize = 40;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::vector<clPixel> palette;
    std::vector<std::vector<std::uint8_t>> rows;
    std::int64_t pixelOffset = -1; // -1: just after the palette
    bool placeRowsAtOffset = true;  // false: rows follow the palette whatever the offset says

    std::vector<std::uint8_t> Bytes() const
    {
        std::vector<std::uint8_t> out;
        auto put16 = [&out](std::uint32_t v) {
            out.push_back(static_cast<std::uint8_t>(v));
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        };
        auto put32 = [&put16](std::uint32_t v) {
            put16(v & 0xFFFF);
            put16(v >> 16);
        };
        const std::uint32_t offset =
            pixelOffset >= 0 ? static_cast<std::uint32_t>(pixelOffset) : static_cast<std::uint32_t>(54 + 4 * palette.size());
        out.push_back('B');
        out.push_back('M');
        put32(0); // file size: not read
        put32(0);
        put32(offset);
        put32(infoSize);
        put32(static_cast<std::uint32_t>(width));
        put32(static_cast<std::uint32_t>(height));
        put16(static_cast<std::uint32_t>(planes));
        put16(static_cast<std::uint32_t>(bits));
        put32(compression);
        put32(0); // image size: not read
        put32(2835);
        put32(2835);
        put32(coloursUsed);
        put32(0);
        for (const clPixel &entry : palette) {
            out.push_back(entry.b);
            out.push_back(entry.g);
            out.push_back(entry.r);
            out.push_back(0);
        }
        if (placeRowsAtOffset)
            out.resize(std::max<std::size_t>(out.size(), offset));
        const std::size_t rowStart = out.size();
        for (const auto &row : rows) {
            out.insert(out.end(), row.begin(), row.end());
            while ((out.size() - rowStart) % 4 != 0)
                out.push_back(0);
        }
        return out;
    }
};

// Collects the messages meant for the player while it lives.
class MessageCatcher {
public:
    MessageCatcher()
    {
        m_previous = clImage::SetMessageHandler([this](const std::string &text) { m_messages.push_back(text); });
    }
    ~MessageCatcher() { clImage::SetMessageHandler(m_previous); }
    MessageCatcher(const MessageCatcher &) = delete;
    MessageCatcher &operator=(const MessageCatcher &) = delete;

    const std::vector<std::string> &Messages() const { return m_messages; }

private:
    clImage::MessageHandler m_previous;
    std::vector<std::string> m_messages;
};

} // namespace imagetest
