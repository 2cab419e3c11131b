#include "clDevice.h"

#include <new>

bool clDevice::CreateSurface(int width, int height, clImage &image)
{
    DeleteSurface();
    image.Clear();
    if (width < 1 || height < 1 || static_cast<std::int64_t>(width) * height > clImage::kMaxPixels)
        return false;
    const std::size_t bytes = static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height);
    m_pixels.reset(new (std::nothrow) std::uint8_t[bytes]());
    if (!m_pixels)
        return false;
    m_width = width;
    m_height = height;
    return image.Wrap(m_pixels.get(), width, height, Stride());
}

void clDevice::DeleteSurface()
{
    m_pixels.reset();
    m_width = m_height = 0;
}

void clDevice::CopyTo(clImage &target, int x, int y, int width, int height, int sourceX, int sourceY) const
{
    if (!HasSurface() || width <= 0 || height <= 0)
        return;
    clImage surface;
    // The surface is only read: the view is a cheap way to reuse the clipped copy.
    if (!surface.Wrap(const_cast<std::uint8_t *>(m_pixels.get()), m_width, m_height, Stride()))
        return;
    target.Copy(surface, x, y, clRect::FromSize(sourceX, sourceY, width, height), target.Bounds());
}

void clDevice::CopyTo(clImage &target, const clRect &rect) const
{
    CopyTo(target, rect.left, rect.top, rect.Width(), rect.Height(), rect.left, rect.top);
}
