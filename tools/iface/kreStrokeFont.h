#pragma once
// Our own stroke letters for the text on the interface pictures: capitals, digits and a few
// signs drawn as lines on a grid 6 units high, stroked with round ends. No system font is
// used, so every machine draws the same pictures. Small letters are drawn as capitals.

#include <QColor>
#include <QPointF>
#include <QString>

class QPainter;

namespace kreStrokeFont {

// The width of text drawn with capitals height pixels high.
double Width(const QString &text, double height);

// Draws text with its capitals' top-left corner at topLeft; weight is the stroke width in
// pixels.
void Draw(QPainter &painter, const QString &text, QPointF topLeft, double height, double weight,
          const QColor &colour);

// The same, centred horizontally on centreX.
void DrawCentred(QPainter &painter, const QString &text, double centreX, double top, double height, double weight,
                 const QColor &colour);

// Whether the font has a glyph for the character (a blank counts).
bool HasGlyph(QChar c);

} // namespace kreStrokeFont
