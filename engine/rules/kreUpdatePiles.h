#pragma once
// The per-game adjustments of the piles after every move and every deal (the UPDATE rules):
// run limits that follow the free cells and spaces, bases and build orders that follow the
// foundations, locks on cards that others cover, click actions that follow the stock. A game
// names its rule with a code of the definition; games differ here by that code only.
//
// A rule changes pile settings and, for a few games, turns or clears cards. It marks every pile
// whose look changed for repainting (the pile's relayout flag) and leaves the painting to the
// game. It reads nothing but the table and the settings, so a rule run twice changes nothing
// the second time.

class kreTable;
struct kreGameSettings;

namespace kreUpdatePiles {

// Runs the rule of an UPDATE code (kreUpdate) on the table; 0 and unknown codes change nothing.
void Apply(int code, kreTable &table, kreGameSettings &settings);

} // namespace kreUpdatePiles
