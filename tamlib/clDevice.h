#pragma once
// The drawing surface the window shows: one block of 32-bit pixels in the image layout (blue,
// green, red, alpha; rows top first; stride 4 x width) into which everything on the table is
// drawn in software. The window layer only copies finished rectangles of it to the screen; on
// Qt it wraps Bits() in a QImage of Format_RGB32 (the alpha byte means nothing on screen, and
// backgrounds filled from plain colours leave it 0).
//
// A device holds at most one surface. Re-creating the surface frees the old pixels first, so
// every image wrapping them must be wrapped again (CreateSurface does that for the image it
// is given).

#include "clImage.h"
#include "clRect.h"

#include <cstdint>
#include <memory>

class clDevice {
public:
    clDevice() = default;
    clDevice(const clDevice &) = delete;
    clDevice &operator=(const clDevice &) = delete;

    // A new zero-filled surface of width x height, wrapped in image (which becomes a view of
    // it). False, with the device left without a surface and image emptied, for non-positive
    // or too large sizes or when the memory cannot be had.
    bool CreateSurface(int width, int height, clImage &image);
    void DeleteSurface();

    bool HasSurface() const { return m_pixels != nullptr; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Stride() const { return m_width * 4; }
    std::uint8_t *Bits() { return m_pixels.get(); }
    const std::uint8_t *Bits() const { return m_pixels.get(); }

    // Copies the width x height rectangle at (sourceX, sourceY) of the surface unchanged to
    // (x, y) of target (a window's back buffer), cut to both.
    void CopyTo(clImage &target, int x, int y, int width, int height, int sourceX, int sourceY) const;
    // The same rectangle at the same coordinates.
    void CopyTo(clImage &target, const clRect &rect) const;

private:
    std::unique_ptr<std::uint8_t[]> m_pixels;
    int m_width = 0;
    int m_height = 0;
};
