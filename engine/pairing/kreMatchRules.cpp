#include "pairing/kreMatchRules.h"

#include "table/kreCard.h"
#include "kreCodes.h"
#include "table/krePile.h"
#include "table/kreTable.h"

#include <cstdlib>

namespace {

using namespace kreAction;

bool DifferByOne(const kreCard &a, const kreCard &b)
{
    return std::abs(a.Rank() - b.Rank()) == 1;
}

bool AreQueenAndKing(const kreCard &a, const kreCard &b)
{
    return (a.IsQueen() && b.IsKing()) || (a.IsKing() && b.IsQueen());
}

// The card removed alone by one click, for the actions that have one.
bool IsSingle(int action, const kreCard &card)
{
    switch (action) {
    case kMatch13:
    case kMatch13Pairs:
        return card.IsKing();
    case kMatch10:
        return card.IsTen();
    case kMatch15Aces:
    case kGroupEighteens:
        return card.IsAce();
    case kMatchNines:
        return card.Rank() == 9;
    case kCompareSuit:
        // The record of a discard names the card twice; the discard's own rule ran at the click.
        return true;
    default:
        return false;
    }
}

// The pair rules of two different cards, by family.
bool IsPairOfTwo(int action, const kreCard &x, const kreCard &y)
{
    const int a = x.Rank();
    const int b = y.Rank();
    switch (action) {
    case kMatchRank:
    case kRevealMatchRank:
        return a == b;
    case kMatch13:
        return a + b == 13;
    case kMatch14:
        return a + b == 14;
    case kMatch15:
        return a + b == 15 || (x.IsAce() && y.IsAce());
    case kMatchNear:
        return a == b || DifferByOne(x, y);
    case kMatchSuitOrRank:
        return a == b || x.Suit() == y.Suit();
    case kMatch10:
    case kMatch10Pairs:
        return a + b == 10 || (action == kMatch10Pairs && a == b && a >= 10);
    case kMatchElevens:
        return a + b == 11;
    case kMatch15Aces:
        return a + b == 15;
    case kMatchAdjacent:
        return DifferByOne(x, y) || (x.IsKing() && y.IsAce()) || (x.IsAce() && y.IsKing());
    case kMatchExit:
        return a + b == 11 || (x.IsJack() && y.IsJack()) || (AreQueenAndKing(x, y) && x.Suit() != y.Suit());
    case kMatch13Pairs:
        return a + b == 13 || a == b;
    case kMatchBlockTen:
        // Two Tens block each other; two face cards of a rank pair.
        return a + b == 10 || (a == b && a >= 11);
    case kMatchDozen:
        return AreQueenAndKing(x, y) || (!x.IsKing() && a + b == 12);
    case kMatchNines:
        return a + b == 9;
    case kMatchTens:
        return a + b == 10;
    case kMatchSeventeens:
        return a + b == 17;
    case kMatchSixteens:
        // An Ace pairs only with a 2.
        return x.IsAce() || y.IsAce() ? a + b == 3 : a + b == 16;
    case kMatchRankAndColor:
        return a == b && x.Colour() == y.Colour();
    case kMatchConsecutive:
        return DifferByOne(x, y);
    case kCompareSuit:
        return x.Suit() == y.Suit();
    default:
        return false;
    }
}

// The tableau pile whose top card is card, searching from the first pile up to the first empty
// one; 0 when none is.
int TableauPileOf(const kreTable &table, const kreCard &card)
{
    for (int i = 0; i < table.Count(krePileKind::kTableau); ++i) {
        const kreCard *top = table.Pile(krePileKind::kTableau, i)->Top();
        if (top == nullptr)
            break;
        if (top == &card)
            return i;
    }
    return 0;
}

// matchmarriage: one card or two neighbours inside the row, between two cards that agree in
// suit or rank.
bool IsMarriage(const kreTable &table, const kreCard &first, const kreCard &second)
{
    const int last = table.Count(krePileKind::kTableau) - 1;
    const int d = TableauPileOf(table, first);
    const int k = TableauPileOf(table, second);
    const int low = d < k ? d : k;
    const int high = d < k ? k : d;
    if (low <= 0 || high >= last || high - low > 1)
        return false;
    const kreCard *before = table.Pile(krePileKind::kTableau, low - 1)->Top();
    const kreCard *after = table.Pile(krePileKind::kTableau, high + 1)->Top();
    return before != nullptr && after != nullptr && (before->Suit() == after->Suit() || before->Rank() == after->Rank());
}

} // namespace

namespace kreMatchRules {

int Family(int action)
{
    switch (action) {
    case kMatchRankOrDealTableau:
        return kMatchRank;
    case kMatch13OrDealStock:
        return kMatch13;
    case kMatch14OrFillSpace:
    case kMatchBackwards:
        return kMatch14;
    default:
        return action;
    }
}

bool IsFaceCard(const kreCard &card)
{
    return card.Rank() >= 11;
}

bool IsNumberCard(const kreCard &card)
{
    return card.Rank() >= 1 && card.Rank() <= 10;
}

bool IsEligible(const kreCard &card)
{
    return card.faceDown == 0 && card.locked == 0;
}

bool IsPair(int action, const kreCard &first, const kreCard &second, bool same, const kreTable &table)
{
    // Jokers have no rank to match.
    if (first.Rank() == 0 || second.Rank() == 0)
        return false;
    const int family = Family(action);
    if (family == kMatchMarriage)
        return IsMarriage(table, first, second);
    return same ? IsSingle(family, first) : IsPairOfTwo(family, first, second);
}

bool IsFifteensSet(const kreCard *const *cards, int count)
{
    bool seen[14] = {};
    int sum = 0;
    bool small = true;
    for (int i = 0; i < count; ++i) {
        const int rank = cards[i]->Rank();
        small = small && rank >= 1 && rank <= 9;
        sum += rank;
        if (rank >= 10)
            seen[rank] = true;
    }
    const bool tenToKing = count == 4 && seen[10] && seen[11] && seen[12] && seen[13];
    return tenToKing || (count > 0 && small && sum == 15);
}

bool IsEighteensSet(const kreCard *const *cards, int count)
{
    if (count != 4)
        return false;
    bool seen[14] = {};
    int faces = 0;
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        const int rank = cards[i]->Rank();
        if (rank <= 1 || seen[rank])
            return false;
        seen[rank] = true;
        if (IsFaceCard(*cards[i]))
            ++faces;
        else
            sum += rank;
    }
    return faces == 1 && sum == 18;
}

} // namespace kreMatchRules
