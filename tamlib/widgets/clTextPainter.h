#pragma once
// Draws text onto a 32-bit picture with the system's fonts, as the splash and the about window
// write their version line.

#include <cstdint>

class clImage;

class clTextPainter {
public:
    explicit clTextPainter(clImage &image) : m_image(image) {}
    // Draws text in a bold or plain font of pixelSize, colour 0x00BBGGRR, left-aligned in the
    // rectangle (x, y, width, height) and cut to it.
    void Draw(const char *text, int x, int y, int width, int height, std::uint32_t colour, int pixelSize,
              bool bold);

private:
    clImage &m_image;
};
