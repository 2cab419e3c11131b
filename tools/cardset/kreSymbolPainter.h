#pragma once
// Draws the symbols shown on empty piles: a translucent card outline, empty for the blank
// symbol, with a "none" sign (no deal), a circular arrow (redeal) or a rank (ace to king).
// They are light and see-through so that they sit well on any table colour or picture.

#include <QImage>
#include <QSize>

namespace kreSymbolPainter {

// Symbol codes 0 nodeal, 1 redeal, 2 blank, 3..15 the ranks ace to king.
constexpr int kCount = 16;

QImage Symbol(int code, QSize size);

} // namespace kreSymbolPainter
