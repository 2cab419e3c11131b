/*
 * Maps card-unit positions to pixels. Fitting makes a table exactly the layout's size, ToPixels
 * adds the centring margin to the rounded card-unit position and the pixel offsets, and CardRect
 * builds a card's rectangle from ToPixels and the card size.
 */
#include "table/kreTableGeometry.h"

#include "table/kreCard.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves round up, as the display rounds.
int RoundHalfUp(double value)
{
    // For example 2.5 gives 3 and -0.5 gives 0.
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

kreTableGeometry kreTableGeometry::Fitting(int columns, int rows, int cardWidth, int cardHeight)
{
    kreTableGeometry geometry;
    // Card sizes are at least 1 and columns and rows not negative, so width and height are never
    // negative.
    geometry.cardWidth = std::max(1, cardWidth);
    geometry.cardHeight = std::max(1, cardHeight);
    geometry.columns = std::max(0, columns);
    geometry.rows = std::max(0, rows);
    geometry.width = geometry.columns * geometry.cardWidth;
    geometry.height = geometry.rows * geometry.cardHeight;
    return geometry;
}

kreTablePoint kreTableGeometry::ToPixels(double x, double y, int xoff, int yoff) const
{
    // The layout is centred: the margin is what the table has beyond it, halved.
    const int left = (width - columns * cardWidth) / 2;
    const int top = (height - rows * cardHeight) / 2;
    // With cardWidth 71, x 1.5 gives 106.5, rounded to 107, before the margin and xoff are added.
    return kreTablePoint{left + RoundHalfUp(cardWidth * x) + xoff, top + RoundHalfUp(cardHeight * y) + yoff};
}

kreTableRect kreTableGeometry::CardRect(const kreCard &card) const
{
    const kreTablePoint corner = ToPixels(card.x, card.y, card.xoff, card.yoff);
    // A rotated card swaps the two sizes, so its rectangle is cardHeight wide.
    const int w = card.rotated ? cardHeight : cardWidth;
    const int h = card.rotated ? cardWidth : cardHeight;
    return kreTableRect{corner.x, corner.y, corner.x + w, corner.y + h};
}
