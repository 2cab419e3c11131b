#pragma once
// Draws the backs of the default deck: a white border round a patterned panel. The patterns
// are sized from the card's width, so every size of a back shows the same design.

#include <QImage>
#include <QSize>

namespace kreBackPainter {

// How many backs the default deck offers.
constexpr int kCount = 8;

// Back number 0..kCount−1 at the given size.
QImage Back(int number, QSize size);

} // namespace kreBackPainter
