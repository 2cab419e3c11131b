#include "rules/kreSequence.h"

#include "kreCodes.h"
#include "table/krePile.h"

namespace {

constexpr int kRanks = 13;

// A rank code brought into 1..13, whatever the step that led to it.
int WrapRank(int rank)
{
    const int offset = (rank - 1) % kRanks;
    return (offset < 0 ? offset + kRanks : offset) + 1;
}

} // namespace

kreRun kreRun::Whole(const kreGroup &group)
{
    return kreRun{&group, 0, group.Count()};
}

kreRun kreRun::From(const kreGroup &group, int first)
{
    if (first < 0 || first >= group.Count())
        return kreRun{&group, 0, 0};
    return kreRun{&group, first, group.Count() - first};
}

const kreCard *kreRun::At(int i) const
{
    if (group == nullptr || i < 0 || i >= count)
        return nullptr;
    return group->At(first + i);
}

kreRunRule kreRunRule::Move(const krePile &pile)
{
    return kreRunRule{pile.moveSequence, pile.movePattern, pile.moveStep, pile.terminus};
}

kreRunRule kreRunRule::Build(const krePile &pile)
{
    return kreRunRule{pile.buildSequence, pile.buildPattern, pile.buildStep, pile.terminus};
}

int kreRunRule::RankUp(int rank, int step)
{
    // The step is reduced first so that no definition's number can overflow the sum.
    return WrapRank(rank + step % kRanks);
}

int kreRunRule::RankDown(int rank, int step)
{
    return WrapRank(rank - step % kRanks);
}

bool kreRunRule::AcceptsAll() const
{
    return sequence == kreSequence::kAny && pattern == krePattern::kAny;
}

bool kreRunRule::Follows(const kreCard &previous, const kreCard &card, std::int32_t &runSequence) const
{
    if (AcceptsAll())
        return true;
    return FollowsInRank(previous.Rank(), card.Rank(), runSequence) && FollowsInSuit(previous, card);
}

bool kreRunRule::Follows(const kreCard &previous, const kreCard &card) const
{
    std::int32_t runSequence = sequence;
    return Follows(previous, card, runSequence);
}

bool kreRunRule::IsRun(const kreRun &run) const
{
    if (run.IsEmpty() || run.At(0) == nullptr)
        return false;
    std::int32_t runSequence = sequence;
    for (int i = 1; i < run.count; ++i) {
        const kreCard *previous = run.At(i - 1);
        const kreCard *card = run.At(i);
        if (card == nullptr || !Follows(*previous, *card, runSequence))
            return false;
    }
    return true;
}

bool kreRunRule::FollowsInRank(int previousRank, int rank, std::int32_t &runSequence) const
{
    if (runSequence == kreSequence::kNone)
        return false;
    // Nothing is built on the terminus, whatever the sequence: a pile that takes any rank in
    // suit still ends at its terminus.
    if (terminus >= kreRank::kAce && terminus <= kreRank::kKing && previousRank == terminus)
        return false;
    if (runSequence == kreSequence::kAny)
        return true;
    if (previousRank < kreRank::kAce || previousRank > kreRank::kKing || rank < kreRank::kAce || rank > kreRank::kKing)
        return false;
    if (terminus == kreRank::kAceKing) {
        if (previousRank == kreRank::kKing)
            runSequence = kreSequence::kDown;
        else if (previousRank == kreRank::kAce)
            runSequence = kreSequence::kUp;
    } else if (terminus < kreRank::kNone || terminus > kreRank::kKing) {
        // The other rank codes name no terminus a pile could have, so they take nothing.
        return false;
    }
    const bool up = rank == RankUp(previousRank, step);
    const bool down = rank == RankDown(previousRank, step);
    const bool same = rank == previousRank;
    switch (runSequence) {
    case kreSequence::kUp:
        return up;
    case kreSequence::kDown:
        return down;
    case kreSequence::kSame:
        return same;
    case kreSequence::kUpOrDown:
        return up || down;
    case kreSequence::kUpOrSame:
        return up || same;
    case kreSequence::kDownOrSame:
        return down || same;
    default:
        return false;
    }
}

bool kreRunRule::FollowsInSuit(const kreCard &previous, const kreCard &card) const
{
    switch (pattern) {
    case krePattern::kAny:
        return true;
    case krePattern::kInSuit:
        return card.Suit() == previous.Suit();
    case krePattern::kAlternating:
        return card.Colour() != previous.Colour();
    case krePattern::kInColour:
        return card.Colour() == previous.Colour();
    case krePattern::kDiffering:
        return card.Suit() != previous.Suit();
    default:
        return false;
    }
}
