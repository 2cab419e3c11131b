#pragma once
// A rectangle in pixels: left and top inside, right and bottom just outside, as the window
// system counts them. Plain data: drawing code builds, cuts and compares them in hot loops.

#include <algorithm>

struct clRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr clRect FromSize(int x, int y, int width, int height)
    {
        return clRect{x, y, x + width, y + height};
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }

    // The common part of two rectangles; empty (not necessarily all zero) when they do not meet.
    constexpr clRect Intersect(const clRect &other) const
    {
        return clRect{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                      std::min(bottom, other.bottom)};
    }

    constexpr clRect Offset(int dx, int dy) const { return clRect{left + dx, top + dy, right + dx, bottom + dy}; }

    constexpr bool operator==(const clRect &) const = default;
};
