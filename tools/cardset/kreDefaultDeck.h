#pragma once
// Quillon's own deck, drawn at any size: the mask, 52 cards, two jokers and "no card", eight
// backs and the sixteen pile symbols.

#include "kreDeckPictures.h"

#include <QSize>

namespace kreDefaultDeck {

kreDeckPictures Draw(QSize size);

} // namespace kreDefaultDeck
