#pragma once
// What every interface picture is drawn with: the palette, small cards with a pip, picture
// sheets with alpha, and the way out to a PNG file through the class library's writer.

#include "kreDeckArt.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace kreIfaceArt {

namespace Colour {
inline const QColor kFelt{18, 110, 52};
inline const QColor kFeltDark{8, 64, 30};
inline const QColor kFeltLight{40, 150, 80};
inline const QColor kInk{34, 40, 52};
inline const QColor kNavy{28, 52, 112};
inline const QColor kSky{70, 130, 210};
inline const QColor kCream{252, 248, 236};
inline const QColor kGold{228, 178, 44};
inline const QColor kGoldDark{150, 104, 14};
inline const QColor kRed{196, 28, 40};
inline const QColor kGreen{40, 150, 60};
inline const QColor kGrey{128, 132, 140};
inline const QColor kWhite{255, 255, 255};
} // namespace Colour

// A transparent picture of the given size.
QImage NewPicture(int width, int height);

// A painter with anti-aliasing on.
void Prepare(QPainter &painter);

// A card in the rectangle: paper with a thin edge, and optionally a pip of the suit in its
// middle (size as a fraction of the card's width).
void DrawCard(QPainter &painter, const QRectF &rect, int suit = -1, double pipSize = 0.5);
// A card back: the navy back with a light border.
void DrawBack(QPainter &painter, const QRectF &rect);
// A pip alone, filling the box.
void DrawPip(QPainter &painter, int suit, const QRectF &box);

// Writes the picture as a PNG file (RGBA) with the class library's writer; false on failure.
bool Save(const QImage &picture, const QString &path);

} // namespace kreIfaceArt
