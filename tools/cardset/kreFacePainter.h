#pragma once
// Draws the faces of the default deck at any size: the card mask, the 52 cards, the two jokers
// and the "no card" picture. Each size is drawn afresh rather than scaled, so the small cards
// get their own proportions (relatively larger corner indices) and stay readable.

#include <QImage>
#include <QSize>

namespace kreFacePainter {

// The card's shape: white inside, transparent black outside, anti-aliased at the corners.
QImage Mask(QSize size);

// The face of a card code: 0..51 the cards ((suit − 1) × 13 + rank − 1 with suits clubs,
// diamonds, hearts, spades), 52 and 53 the red and black jokers, 54 "no card".
QImage Face(int code, QSize size);

} // namespace kreFacePainter
