#pragma once
// Where the searches of automatic play and Hint begin. The starts are kept for the whole program
// run, not per game and not in saved games: a search that found something begins there again
// next time, so repeated hints on a table walk through its piles instead of repeating the first.

#include "kreCodes.h"

struct kreSearchStarts {
    static constexpr int kKinds = krePileKind::kLast + 1;

    int autoPlay = 0;            // layout index of the pile the standard rule asks first
    int hint[kKinds] = {};       // by pile kind: the pile a card-move hint search begins with
    int pairHint[kKinds] = {};   // by pile kind: the same for the pair search

    // The program's starts, those of the calling thread (the player's game plays on one).
    static kreSearchStarts &Program();
    // Back to the first piles, as at program start (the tests begin each case here).
    static void Reset() { Program() = kreSearchStarts(); }
};
