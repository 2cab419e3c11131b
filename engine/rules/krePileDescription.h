#pragma once
// A pile's rules in words: the one line the status bar shows while the pointer rests on the
// pile, and that "quillon-cli rules" prints. It is made from the pile's settings as the
// definition and the deal left them (kind, build and move rules, base, empty suit, terminus,
// quick action, redeals), or is the definition's own HINT text when it gives one.
//
// The phrases are fixed texts that players and the tests rely on, so they are
// kept word for word, odd spellings and all ("Dueces", "by alternate color"), rather than
// tidied. Nothing here changes the pile.

#include <string>

class krePile;

namespace krePileDescription {

// The longest line the status bar's message part is relied on to show whole: 127 characters,
// the most a status-bar part has traditionally held, and about what the part shows in a window
// a little over 1000 pixels wide. The shipped games' lines, held and empty, are checked against
// it; a definition's own hint may run longer and is cut by the bar.
constexpr int kLongestStatusText = 127;

// The whole status line: the hint for the pile's state when the definition gives one,
// verbatim; else " Kind: <build> <move>", or " <build> <move>" for a pile without a kind name
// (a symbol pile). A line whose move part is empty ends with one blank.
std::string DescribePile(const krePile &pile);

// What may be put on the pile: "Locked", the building rule while it holds cards, or what fills
// it while it is empty ("Ace in empty pile", "No redeals", ...).
std::string DescribeBuild(const krePile &pile);

// What may be taken from the pile or what a click on it pairs ("- move single cards only",
// "- pair ranks that add to 13, Kings singly"); empty for an inert or empty pile, one with a
// card hint, and one whose rules say nothing about moving.
std::string DescribeMove(const krePile &pile);

// The pieces the lines are made of, for those that show a rule on its own.
// A kreSequence code with its step, ending in one blank ("down ", "up by 2 "); "No building"
// for none; "any card " for any in the build part, nothing in the move part.
std::string SequencePhrase(int sequence, int step, bool isBuild);
// A krePattern code: "in suit", "by alternate color", ...; empty for a code that is none.
std::string PatternPhrase(int pattern);
// "Ace" to "King" for ranks 1 to 13; nullptr for any other code.
const char *RankName(int rank);
// The rule a click on a pile with this quick action (kreAction) applies to pairs and groups;
// empty for an action that pairs nothing.
std::string PairingPhrase(int quickAction);

} // namespace krePileDescription
