#include "rules/kreUpdatePiles.h"

#include "rules/kreUpdatePilesRules.h"

#include "game/kreGameSettings.h"
#include "rules/kreSequence.h"
#include "game/kreSolitaireGame.h"
#include "game/kreTableView.h"

#include <algorithm>

namespace {

using namespace kreUpdateRules;

constexpr int kKingsPerDeck = 4;
// The first piles of the tableau that the suspenseful pyramid covers.
constexpr int kSuspensefulPiles = 24;

void SetLocked(krePile &pile, kreCard &card, bool locked)
{
    Set(pile, card.locked, locked ? 1 : 0);
}

// A new move max takes effect on the locks at once.
void SetMoveMax(krePile &pile, int max)
{
    Set(pile, pile.moveMax, max);
    pile.UpdateLocks();
}

// A run moved one card at a time parks its cards on empty piles on the way, so only an empty
// pile that takes any card can serve: a space that takes only a king, as in Eight Off, cannot
// hold the queen or the jack in the middle of a run.
bool HoldsAnyCard(const krePile &pile)
{
    return pile.IsEmpty() && pile.baseRank == kreRank::kAny && pile.emptySuit == kreSuitFilter::kAny;
}

// The spaces or free cells of a kind that a run can use on its way.
int CountOpenSpaces(kreTable &table, int kind)
{
    int open = 0;
    ForEachPile(table, kind, [&](const krePile &pile) { open += HoldsAnyCard(pile) ? 1 : 0; });
    return open;
}

// The longest run an empty pile takes: the run cannot use the pile itself on its way. A pile
// that takes no card at all keeps a limit of one.
int SpaceRunLimit(const krePile &space, int spaces, int cells)
{
    if (space.baseRank == kreRank::kNone)
        return 1;
    const int others = spaces - (HoldsAnyCard(space) ? 1 : 0);
    return (others + 1) * (cells + 1);
}

// The face-up cards at the top that descend one rank at a time in one suit; with wrap an ace
// may be followed by a king.
int TopRunInSuit(const krePile &pile, bool wrap)
{
    int run = 0;
    for (int i = pile.TopIndex(); i >= 0 && !pile.At(i)->faceDown; --i) {
        if (run > 0) {
            const kreCard &above = *pile.At(i + 1);
            const kreCard &card = *pile.At(i);
            const int below = wrap ? kreRunRule::RankDown(card.Rank(), 1) : card.Rank() - 1;
            if (above.Suit() != card.Suit() || above.Rank() != below)
                break;
        }
        ++run;
    }
    return run;
}

} // namespace

namespace kreUpdateRules {

// ---- Run limits ---------------------------------------------------------------------------

// Runs as long as the free cells and spaces allow moving them one card at a time. Trapdoor
// also lets a run in suit go whole.
void UpdateFreeCell(kreTable &table, bool runsInSuit)
{
    const int spaces = CountOpenSpaces(table, krePileKind::kTableau);
    const int cells = CountOpenSpaces(table, krePileKind::kReserve);
    const int run = (spaces + 1) * (cells + 1);
    ForEachPile(table, krePileKind::kTableau, [&](krePile &pile) {
        Set(pile, pile.buildMax, pile.IsEmpty() ? SpaceRunLimit(pile, spaces, cells) : run);
        SetMoveMax(pile, runsInSuit ? std::max(run, TopRunInSuit(pile, true)) : run);
    });
}

void UpdateSeaTowers(kreTable &table)
{
    const int run = CountOpenSpaces(table, krePileKind::kReserve) + 1;
    ForEachPile(table, krePileKind::kTableau, [&](krePile &pile) {
        Set(pile, pile.buildMax, run);
        SetMoveMax(pile, run);
    });
}

void UpdateAntares(kreTable &table)
{
    constexpr int kFirstLimited = 4;
    const int run = CountOpenSpaces(table, krePileKind::kReserve) + 1;
    for (int i = kFirstLimited; i < table.Count(krePileKind::kTableau); ++i)
        SetMoveMax(*table.Pile(krePileKind::kTableau, i), run);
}

// Single cards move, except that a king with every face-up card on it moves as a whole.
void UpdateHarp(kreTable &table)
{
    ForEachPile(table, krePileKind::kTableau, [&](krePile &pile) {
        if (pile.IsEmpty())
            return;
        int lowest = 0;
        while (lowest < pile.Count() && pile.At(lowest)->faceDown)
            ++lowest;
        kreCard *card = pile.At(lowest);
        const bool kingLeads = card != nullptr && card->IsKing();
        SetMoveMax(pile, kingLeads ? 0 : 1);
        if (kingLeads)
            SetLocked(pile, *card, false);
    });
}

void UpdateScorpionTowers(kreTable &table, int decks)
{
    const int run = CountOpenSpaces(table, krePileKind::kReserve) + 1;
    int kingsAtBottom = 0;
    ForEachPile(table, krePileKind::kTableau, [&](krePile &pile) {
        SetMoveMax(pile, std::max(run, TopRunInSuit(pile, false)));
        kingsAtBottom += !pile.IsEmpty() && pile.Bottom()->IsKing() ? 1 : 0;
    });
    const bool kingsPlaced = kingsAtBottom >= kKingsPerDeck * decks;
    ForEachPile(table, krePileKind::kTableau, [&](krePile &pile) {
        if (kingsPlaced)
            SetBase(pile, kreRank::kAny, krePileSymbol::kBlank);
        else
            SetBase(pile, kreRank::kKing, krePileSymbol::kKing);
    });
}

// One card at a time onto a space of the kind, any number onto cards.
void LimitSpaces(kreTable &table, int kind)
{
    ForEachPile(table, kind, [&](krePile &pile) { Set(pile, pile.buildMax, pile.IsEmpty() ? 1 : 0); });
}

// ---- Covered cards ------------------------------------------------------------------------

// A top card is locked while the top card of a later pile lies over it.
void UpdatePyramid(kreTable &table, int piles)
{
    const int count = std::min(piles, table.Count(krePileKind::kTableau));
    for (int i = 0; i < count; ++i) {
        krePile &pile = *table.Pile(krePileKind::kTableau, i);
        kreCard *top = pile.Top();
        if (top == nullptr)
            continue;
        bool covered = false;
        for (int j = i + 1; j < count && !covered; ++j) {
            const kreCard *over = table.Pile(krePileKind::kTableau, j)->Top();
            covered = over != nullptr && over->SameSpot(*top);
        }
        SetLocked(pile, *top, covered);
    }
}

// A grid of piles lying alternately sideways and upright: a card is free while one of its
// narrow ends is, so it is locked while the piles at both of them hold cards. Sideways cards
// have their narrow ends left and right, upright ones above and below; the edges of the grid
// are always free. The waste then builds up or down, turning at neither end.
void UpdateQuilt(kreTable &table, int width)
{
    const int count = table.Count(krePileKind::kTableau);
    const int lastRow = (count - 1) / width;
    auto holdsCards = [&](int index) {
        const krePile *pile = table.Pile(krePileKind::kTableau, index);
        return pile != nullptr && !pile->IsEmpty();
    };
    for (int i = 0; i < count; ++i) {
        krePile &pile = *table.Pile(krePileKind::kTableau, i);
        kreCard *card = pile.Bottom();
        if (card == nullptr)
            continue;
        const int column = i % width;
        const int row = i / width;
        bool locked = false;
        if (pile.rotated)
            locked = column != 0 && column != width - 1 && holdsCards(i - 1) && holdsCards(i + 1);
        else
            locked = row != 0 && row != lastRow && holdsCards(i - width) && holdsCards(i + width);
        SetLocked(pile, *card, locked);
    }
    if (krePile *waste = First(table, krePileKind::kWaste)) {
        const kreCard *top = waste->Top();
        int sequence = kreSequence::kUpOrDown;
        if (top != nullptr && top->IsAce())
            sequence = kreSequence::kUp;
        else if (top != nullptr && top->IsKing())
            sequence = kreSequence::kDown;
        Set(*waste, waste->buildSequence, sequence);
    }
}

} // namespace kreUpdateRules

void kreUpdatePiles::Apply(int code, kreTable &table, kreGameSettings &settings)
{
    using namespace kreUpdateRules;
    switch (code) {
    case kreUpdate::kFreeCell:
        return UpdateFreeCell(table, false);
    case kreUpdate::kSeaTowers:
        return UpdateSeaTowers(table);
    case kreUpdate::kPyramid:
        return UpdatePyramid(table, table.Count(krePileKind::kTableau));
    case kreUpdate::kAntares:
        return UpdateAntares(table);
    case kreUpdate::kBritishSquare:
        return UpdateBritishSquare(table);
    case kreUpdate::kCrazyQuilt:
        return UpdateQuilt(table, 8);
    case kreUpdate::kDarwin:
        return UpdateDarwin(table);
    case kreUpdate::kDoubleFives:
        return UpdateDoubleFives(table, settings);
    case kreUpdate::kDutchess:
        return UpdateDutchess(table);
    case kreUpdate::kEightByEight:
        return LimitSpaces(table, krePileKind::kTableau);
    case kreUpdate::kFlow:
        return LimitSpaces(table, krePileKind::kReserve);
    case kreUpdate::kFortressMoat:
        return UpdateFortressMoat(table);
    case kreUpdate::kFreeParking:
        return ClearAces(table);
    case kreUpdate::kGaps:
        return UpdateGaps(table);
    case kreUpdate::kGolf:
        return UpdateGolf(table);
    case kreUpdate::kGrandDuchess:
        return UpdateGrandDuchess(table);
    case kreUpdate::kGreatWheel:
        return UpdateGreatWheel(table);
    case kreUpdate::kHarp:
        return UpdateHarp(table);
    case kreUpdate::kIndianPatience:
        return UpdateIndianPatience(table);
    case kreUpdate::kKleineNapoleon:
        return UpdateKleineNapoleon(table);
    case kreUpdate::kKnittingPairs:
        return UpdateQuilt(table, 6);
    case kreUpdate::kMissMilligan:
        return UpdateMissMilligan(table);
    case kreUpdate::kMoojub:
        return UpdateMoojub(table);
    case kreUpdate::kNumeration:
        return UpdateNumeration(table);
    case kreUpdate::kOctave:
        return UpdateOctave(table);
    case kreUpdate::kScorpionTowers:
        return UpdateScorpionTowers(table, settings.decks);
    case kreUpdate::kSolidSquare:
        return UpdateSquareFoundations(table);
    case kreUpdate::kSuspenseful:
        return UpdatePyramid(table, kSuspensefulPiles);
    case kreUpdate::kTerrace:
        return UpdateTerrace(table, settings.legality != kreLegality::kTerraceEasy);
    case kreUpdate::kTrapDoor:
        return UpdateFreeCell(table, true);
    case kreUpdate::kTwoCastles:
        return UpdateTwoCastles(table);
    default:
        return;
    }
}

void kreSolitaireGame::UpdatePiles()
{
    kreUpdatePiles::Apply(m_settings.update, m_table, m_settings);
    for (int i = 0; i < m_table.Count(); ++i) {
        krePile &pile = *m_table.At(i);
        if (pile.relayout) {
            pile.relayout = false;
            View().ShowPile(pile);
        }
    }
}
