#pragma once
// The building blocks shared by every picture of the default deck: the palette, the suit pips
// and the rank glyphs. The glyphs are our own stroke letters rather than a system font, so the
// deck comes out the same on every machine that builds it, whatever fonts are installed.

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace kreDeckArt {

// Suits in card-code order: clubs, diamonds, hearts, spades.
enum class Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

inline bool IsRed(Suit suit) { return suit == Suit::Diamonds || suit == Suit::Hearts; }

namespace Colour {
inline const QColor kRed{196, 18, 36};
inline const QColor kBlack{22, 22, 26};
inline const QColor kPaper{255, 254, 250};
inline const QColor kEdge{120, 120, 126};
inline const QColor kGold{222, 172, 40};
inline const QColor kGoldDark{150, 104, 14};
inline const QColor kBlue{30, 70, 160};
inline const QColor kSkin{246, 214, 182};
inline const QColor kInk{40, 30, 30};
} // namespace Colour

inline QColor SuitColour(Suit suit) { return IsRed(suit) ? Colour::kRed : Colour::kBlack; }

// A suit pip filling a box of 1 × 1 centred on the origin (its point or stem downwards).
QPainterPath PipPath(Suit suit);

// The outline of a rank or letter glyph: ranks 1 (ace) to 13 (king); letters as characters
// ('J', 'O', 'K', 'E', 'R'). The skeleton is stroked with the given weight (in units of the
// glyph's 100-unit height) and the result spans y 0..100 and x 0..Width.
QPainterPath RankGlyph(int rank, double weight);
QPainterPath LetterGlyph(char letter, double weight);

// Draws a glyph path scaled to the box's height, centred in it and narrowed when wider.
void FillGlyph(QPainter &painter, const QPainterPath &glyph, const QRectF &box, const QColor &colour);

// Fills a pip path into a box (keeping the pip's proportions), upright or upside down.
void FillPip(QPainter &painter, Suit suit, const QRectF &box, const QColor &colour, bool upsideDown = false);

// The rounded outline of a card of the given size; the radius grows with the card.
QPainterPath CardOutline(double width, double height, double inset = 0.0);
double CornerRadius(double width);

} // namespace kreDeckArt
