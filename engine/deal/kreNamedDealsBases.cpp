// Named DEAL methods that set the foundations' bases from the deal.

#include "deal/kreDealer.h"

#include "kreCodes.h"
#include "table/kreDeck.h"

#include <algorithm>

void kreDealer::SetAnnoDominiBases()
{
    // The four foundations take their bases from the digits of a year. The year is taken from
    // the deal itself, never from the clock: a game number must deal the same table next year
    // as today, or its saved games would no longer replay. Every year of this century can
    // come up, chosen by the order of the shuffled deck.
    if (m_table.Count(krePileKind::kFoundation) < 4)
        return;
    int mix = 0;
    for (int i = 0; i < m_deck.Count(); ++i)
        mix = (mix * 31 + m_deck.CardAt(i)->code) % 100;
    const int year = 2000 + mix;
    const int digits[4] = {year / 1000 % 10, year / 100 % 10, year / 10 % 10, year % 10};
    for (int k = 0; k < 4; ++k)
        SetBase(*Foundation(k), (digits[k] == 0 ? 10 : digits[k]) + 1);
}

void kreDealer::SetFiveAndDiamondBases()
{
    krePile *first = Foundation(0);
    if (first == nullptr)
        return;
    int rank = first->baseRank;
    int colour = first->IsEmpty() ? kreColour::kNone : first->Bottom()->Colour();
    for (int k = 1; k < m_table.Count(krePileKind::kFoundation); ++k) {
        krePile &foundation = *Foundation(k);
        if (rank >= kreRank::kAce && rank <= kreRank::kKing) {
            rank = rank + 2 > kreRank::kKing ? rank - 11 : rank + 2;
            SetBase(foundation, rank);
        }
        foundation.terminus = kreRank::kNone;
        if (colour != kreColour::kNone) {
            colour = colour == kreColour::kRed ? kreColour::kBlack : kreColour::kRed;
            foundation.emptySuit = colour == kreColour::kRed ? kreSuitFilter::kRed : kreSuitFilter::kBlack;
        }
    }
}

void kreDealer::SetInterregnumBases()
{
    // Foundation i is built from the rank after reserve i's top card, and reserve i feeds
    // that foundation only.
    const int pairs = std::min(m_table.Count(krePileKind::kFoundation), m_table.Count(krePileKind::kReserve));
    for (int k = 0; k < pairs; ++k) {
        krePile &reserve = *m_table.Pile(krePileKind::kReserve, k);
        reserve.sourceFilter = krePileFilter::All(false);
        *reserve.sourceFilter.RuleOf(krePileKind::kFoundation) = krePileFilter::Rule{true, krePileFilter::kSingle, k};
        const kreCard *top = reserve.Top();
        if (top != nullptr && top->Rank() != kreRank::kNone)
            SetBase(*Foundation(k), top->Rank() % kreCard::kRanks + 1);
    }
}
