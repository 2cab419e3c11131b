#pragma once
// The pictures of the game list's panes: the twenty catalogue icons by icon index (castle,
// golf, blackjack, addition, pyramid, FreeCell, Klondike, fan, Yukon, spider, pelmanism,
// matching, gaps, Canfield, thieves, default, one to four decks) and the six group pictures
// (all games, favourites, most popular, most played, most recent, other groups).

class QPainter;

namespace kreGameIcons {

// Draws icon index (0..kIconCount - 1) into the 32 x 32 square at the painter's origin; the
// painter may be scaled for the smaller size.
void Draw(QPainter &painter, int index);

} // namespace kreGameIcons
