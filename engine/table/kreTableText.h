#pragma once
// The table as plain text: one line per pile in layout order, "<kind><index>: <cards>", the
// cards from the bottom up, separated by spaces. Kinds are s stock, f foundation, t tableau,
// r reserve, w waste, y symbol; a card is its rank (A23456789TJQK) and suit (CDHS), with "#"
// before a face-down card and "*" after a card a pairing game holds selected. The command-line
// player prints this and the tests compare it, so the format stays as it is.
//
//   s0: #AC #2C #3C
//   t0: #KS QH*

#include <string>

struct kreCard;
class krePile;
class kreTable;

namespace kreTableText {

// s, f, t, r, w or y; '?' for a code that is no pile kind.
char KindLetter(int kind);
// "QH", "#QH" when face down, "QH*" when selected; a joker or no card is "??".
std::string CardText(const kreCard &card);
// One pile's line, without the line end: "t0: #KS QH", or "t0:" when empty.
std::string PileText(const krePile &pile);
// Every pile's line, each ended by "\n".
std::string TableText(const kreTable &table);

} // namespace kreTableText
