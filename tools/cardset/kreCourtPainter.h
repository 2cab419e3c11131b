#pragma once
// The figures of the default deck: the twelve court cards as classic double-ended busts and
// the two jokers as jesters. Each court differs by its rank (beard and crown, hair and crown,
// cap and feather), by what it holds and by the colours of its suit.

#include "kreDeckArt.h"

#include <QRectF>

class QPainter;

namespace kreCourtPainter {

// Draws a court card (rank 11 jack, 12 queen, 13 king) into its frame on the card.
void PaintCourt(QPainter &painter, int rank, kreDeckArt::Suit suit, const QRectF &frame);

// Draws a jester into the given area; the red joker is in colour, the black one in black,
// white and greys.
void PaintJoker(QPainter &painter, bool red, const QRectF &area);

} // namespace kreCourtPainter
