#pragma once
// The rank and suit arithmetic of runs: whether one card may lie on another in a run that is
// picked up or built, by a sequence (kreSequence codes), a pattern (krePattern codes), a rank
// step and a terminus. Ranks wrap: above the king comes the ace, below the ace the king, so a
// pile that must not turn the corner says so with its terminus.
//
// Everything here is a pure question on cards: no allocation, no exceptions, and an unknown
// code or a card without a rank (a joker, no card) is refused rather than guessed at.

#include <cstdint>

struct kreCard;
class kreGroup;
class krePile;

// A run of cards lying in a group, first to first + count - 1: the cards a move would carry,
// seen where they lie. It owns nothing, so testing a move copies no cards.
struct kreRun {
    const kreGroup *group = nullptr;
    int first = 0;
    int count = 0;

    // Every card of the group.
    static kreRun Whole(const kreGroup &group);
    // The cards from index first to the top; empty when first is outside the group.
    static kreRun From(const kreGroup &group, int first);

    bool IsEmpty() const { return count <= 0; }
    // The i-th card of the run from its bottom; nullptr outside the run.
    const kreCard *At(int i) const;
};

// How the cards of a run follow each other.
struct kreRunRule {
    std::int32_t sequence = 0;
    std::int32_t pattern = 0;
    std::int32_t step = 1;
    std::int32_t terminus = 0; // kreRank: nothing follows a card of this rank; 0 none

    // The pile's rule for runs taken from it, and for cards put on it.
    static kreRunRule Move(const krePile &pile);
    static kreRunRule Build(const krePile &pile);

    // A rank moved up or down by step, brought back into 1..13.
    static int RankUp(int rank, int step);
    static int RankDown(int rank, int step);

    // Sequence any with pattern any: every card follows every card, whatever its rank.
    bool AcceptsAll() const;

    // Whether card may lie on previous. sequence is the run's current sequence, which starts as
    // this rule's and which a terminus of ace-or-king turns: after a king the run goes down,
    // after an ace up, for the rest of the run.
    bool Follows(const kreCard &previous, const kreCard &card, std::int32_t &sequence) const;
    // The same for a single pair of cards.
    bool Follows(const kreCard &previous, const kreCard &card) const;
    // Whether every card of the run follows the one below it.
    bool IsRun(const kreRun &run) const;

private:
    bool FollowsInRank(int previousRank, int rank, std::int32_t &sequence) const;
    bool FollowsInSuit(const kreCard &previous, const kreCard &card) const;
};
