#pragma once
// Small pictures and printing shared by the image tests.

#include "clImage.h"

#include <cstdint>
#include <ostream>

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
