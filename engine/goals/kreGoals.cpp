// What wins a deal, by the GOAL object of the game, and the one loss the engine detects: the
// clock games' King pile filled while the rest of the table is still unsorted.

#include "game/kreSolitaireGame.h"

#include "kreCodes.h"
#include "goals/kreGoalsTable.h"
#include "game/kreTableView.h"

#include <initializer_list>

namespace {

using Kind = krePileKind::Code;
constexpr Kind kStock = krePileKind::kStock;
constexpr Kind kFoundation = krePileKind::kFoundation;
constexpr Kind kTableau = krePileKind::kTableau;
constexpr Kind kReserve = krePileKind::kReserve;
constexpr Kind kWaste = krePileKind::kWaste;

constexpr int kFullSuit = kreCard::kRanks;
constexpr int kCardsPerRank = 4;

// The finished piles of the sequence games may turn the corner (an ace below a king).
constexpr kreRunRule kDownInSuit{kreSequence::kDown, krePattern::kInSuit, 1, kreRank::kNone};
constexpr kreRunRule kDownAlternating{kreSequence::kDown, krePattern::kAlternating, 1, kreRank::kNone};
constexpr kreRunRule kUpInSuit{kreSequence::kUp, krePattern::kInSuit, 1, kreRank::kNone};
constexpr kreRunRule kUpInSequence{kreSequence::kUp, krePattern::kAny, 1, kreRank::kNone};
// An octave pile goes down from its bottom card and stops at the ace.
constexpr kreRunRule kOctavePile{kreSequence::kDown, krePattern::kAlternating, 1, kreRank::kAce};
constexpr int kOctavePileCards = 3;

bool AreEmpty(const kreGoalsTable &goals, std::initializer_list<int> kinds)
{
    for (const int kind : kinds) {
        if (!goals.AllEmpty(kind))
            return false;
    }
    return true;
}

// Every tableau pile that holds cards is a finished run of one whole suit's length.
bool AreSuitRuns(const kreGoalsTable &goals, int bottomRank, const kreRunRule &rule)
{
    return goals.All(kTableau, [&](const krePile &pile) {
        return pile.IsEmpty() || kreGoalsTable::IsRunOf(pile, kFullSuit, bottomRank, rule);
    });
}

// Every tableau pile holds exactly one card, and test accepts it.
template <typename Test>
bool AreSingles(const kreGoalsTable &goals, Test &&test)
{
    return goals.All(kTableau, [&](const krePile &pile) { return pile.Count() == 1 && test(*pile.Top()); });
}

bool IsAcesUp(const kreGoalsTable &goals)
{
    if (!goals.HasPiles(kTableau))
        return true;
    return goals.AllEmpty(kStock) && AreSingles(goals, [](const kreCard &card) { return card.IsAce(); });
}

bool IsBlockTen(const kreGoalsTable &goals)
{
    return goals.AllEmpty(kStock) && goals.All(kTableau, [](const krePile &pile) {
        return pile.IsEmpty() || (pile.Count() == 1 && pile.Top()->IsTen());
    });
}

bool IsSorted(const kreGoalsTable &goals)
{
    return goals.All(kTableau, [](const krePile &pile) {
        const bool hasRank = pile.baseRank >= kreRank::kAce && pile.baseRank <= kreRank::kKing;
        return !hasRank || kreGoalsTable::IsAllOfRank(pile, pile.baseRank);
    });
}

// The reserves hold the rest of each rank that the foundations did not take.
bool IsPuzzle(const kreGoalsTable &goals)
{
    const int rest = kCardsPerRank * goals.Decks() - goals.Piles(kFoundation);
    return goals.AllComplete(kFoundation) && goals.AllEmpty(kTableau) &&
           goals.All(kReserve, [rest](const krePile &pile) {
               return pile.IsEmpty() ||
                      (pile.Count() == rest && kreGoalsTable::IsAllOfRank(pile, pile.Bottom()->Rank()));
           });
}

// A corner pile shows a Jack, Queen or King symbol and must end in that card.
int CornerRank(const krePile &pile)
{
    const int rank = pile.symbol - krePileSymbol::kRankOffset;
    return rank >= kreRank::kJack && rank <= kreRank::kKing ? rank : kreRank::kNone;
}

bool IsKingsInTheCorners(const kreGoalsTable &goals)
{
    return goals.All(kTableau, [](const krePile &pile) {
        const int rank = CornerRank(pile);
        return rank == kreRank::kNone || (pile.Top() != nullptr && pile.Top()->Rank() == rank);
    });
}

bool IsMarriage(const kreGoalsTable &goals)
{
    const kreTable &table = goals.Table();
    if (!goals.AllEmpty(kStock) || goals.Piles(kTableau) < 2)
        return false;
    for (int i = 0; i < goals.Piles(kTableau); ++i) {
        if (table.Pile(kTableau, i)->Count() != (i < 2 ? 1 : 0))
            return false;
    }
    return true;
}

bool IsOctave(const kreGoalsTable &goals)
{
    return goals.AllComplete(kFoundation) && goals.All(kTableau, [](const krePile &pile) {
        return pile.Count() == kOctavePileCards && kOctavePile.IsRun(kreRun::Whole(pile));
    });
}

// Every tableau pile that holds cards holds all cards of one rank, face up.
bool IsRankSorted(const kreGoalsTable &goals)
{
    return goals.IsSortedByRank(kCardsPerRank * goals.Decks());
}

// The King pile of a clock game, full and showing its King: the kings are all out.
bool AreKingsOut(const krePile &pile)
{
    const kreCard *top = pile.Top();
    if (pile.baseRank != kreRank::kKing || !pile.IsFull() || top == nullptr || top->faceDown || !top->IsKing())
        return false;
    return pile.Count() < 2 || !pile.At(pile.TopIndex() - 1)->faceDown;
}

// The piles the victory test of an object finds complete are drawn shaded while the player's
// shading setting is on; the others are drawn plain again (an undo may have broken them up).
template <typename Complete>
void ShadePiles(kreTableView &view, const kreGoalsTable &goals, int kind, Complete &&complete)
{
    goals.All(kind, [&](const krePile &pile) {
        view.ShadePile(pile, complete(pile));
        return true;
    });
}

void ShadeCompletedPiles(kreTableView &view, const kreGoalsTable &goals, int object)
{
    const auto full = [](const krePile &pile) { return pile.IsFull(); };
    switch (object) {
    case kreGoalObject::kNone:
    case kreGoalObject::kFoundations:
    case kreGoalObject::kEmptyStock:
    case kreGoalObject::kPuzzle:
    case kreGoalObject::kOctave:
    case kreGoalObject::kFoundationsOnly:
        ShadePiles(view, goals, kFoundation, full);
        break;
    case kreGoalObject::kTableau:
        ShadePiles(view, goals, kTableau, full);
        break;
    case kreGoalObject::kUpInSequence:
        ShadePiles(view, goals, kTableau, [](const krePile &pile) {
            return kreGoalsTable::IsRunOf(pile, kFullSuit, kreRank::kAny, kUpInSequence);
        });
        break;
    default:
        break;
    }
}

} // namespace

bool kreSolitaireGame::IsWon() const
{
    const kreGoalsTable goals(m_table, m_settings, m_deck.Count());
    ShadeCompletedPiles(View(), goals, m_settings.goalObject);
    return IsGoalReached(m_settings.goalObject);
}

bool kreSolitaireGame::IsGoalReached(int object) const
{
    const kreGoalsTable goals(m_table, m_settings, m_deck.Count());
    switch (object) {
    case kreGoalObject::kFoundations:
        return goals.AllComplete(kFoundation) && AreEmpty(goals, {kStock, kTableau, kReserve, kWaste});
    case kreGoalObject::kDiscard:
        return AreEmpty(goals, {kStock, kFoundation, kTableau, kReserve, kWaste});
    case kreGoalObject::kWaste:
        return AreEmpty(goals, {kStock, kFoundation, kTableau, kReserve});
    case kreGoalObject::kAcesUp:
        return IsAcesUp(goals);
    case kreGoalObject::kGaps:
        return goals.IsGridDone(kreRank::kTwo);
    case kreGoalObject::kEmpty:
        return goals.AllEmpty(kTableau);
    case kreGoalObject::kEmptyStock:
        return goals.AllEmpty(kStock);
    case kreGoalObject::kEmptyStockWaste:
        return AreEmpty(goals, {kStock, kWaste});
    case kreGoalObject::kDownInSuit:
        return AreEmpty(goals, {kStock, kReserve}) && AreSuitRuns(goals, kreRank::kKing, kDownInSuit);
    case kreGoalObject::kDownAlternating:
        return goals.AllEmpty(kStock) && AreSuitRuns(goals, kreRank::kKing, kDownAlternating);
    case kreGoalObject::kSameRank:
        return IsRankSorted(goals);
    case kreGoalObject::kSorted:
        return IsSorted(goals);
    case kreGoalObject::kTableau:
        return goals.AllComplete(kTableau);
    case kreGoalObject::kUpInSuit:
        return AreEmpty(goals, {kStock, kReserve}) && AreSuitRuns(goals, kreRank::kAce, kUpInSuit);
    case kreGoalObject::kUpInSequence:
        return AreEmpty(goals, {kStock, kReserve}) && AreSuitRuns(goals, kreRank::kAny, kUpInSequence);
    case kreGoalObject::kPuzzle:
        return IsPuzzle(goals);
    case kreGoalObject::kBlockTen:
        return IsBlockTen(goals);
    case kreGoalObject::kKingsInTheCorners:
        return IsKingsInTheCorners(goals);
    case kreGoalObject::kKingsWay:
        return goals.All(kTableau, [](const krePile &pile) { return pile.Count() <= 1; });
    case kreGoalObject::kMarriage:
        return IsMarriage(goals);
    case kreGoalObject::kMaze:
        return goals.WalkMaze().complete;
    case kreGoalObject::kOctave:
        return IsOctave(goals);
    case kreGoalObject::kQueens:
        return AreSingles(goals, [](const kreCard &card) { return card.IsQueen(); });
    case kreGoalObject::kSpacesAndAces:
        return goals.IsGridDone(kreRank::kAce);
    case kreGoalObject::kFoundationsOnly:
        return goals.AllComplete(kFoundation);
    case kreGoalObject::kAllFoundations:
        return AreEmpty(goals, {kStock, kTableau, kReserve, kWaste});
    default:
        return IsGoalReached(goals.HasPiles(kFoundation) ? kreGoalObject::kFoundations : kreGoalObject::kDiscard);
    }
}

bool kreSolitaireGame::IsLost() const
{
    if (m_settings.force != kreForce::kClock)
        return false;
    const kreGoalsTable goals(m_table, m_settings, m_deck.Count());
    const bool kingsOut = !goals.All(kTableau, [](const krePile &pile) { return !AreKingsOut(pile); });
    return kingsOut && !IsRankSorted(goals);
}

bool kreSolitaireGame::FindClockTurn(kreMove &toBottom, kreMove &turnUp) const
{
    for (int i = 0; i < m_table.Count(kTableau); ++i) {
        const krePile &pile = *m_table.Pile(kTableau, i);
        const kreCard *top = pile.Top();
        if (pile.Count() < 2 || top->faceDown || top->Rank() != pile.baseRank)
            continue;
        const kreCard &below = *pile.At(pile.TopIndex() - 1);
        if (below.faceDown) {
            toBottom = kreMove::CardOp(top->id, kreCardOp::kToBottom);
            turnUp = kreMove::CardOp(below.id, kreCardOp::kTurnUp);
            return true;
        }
    }
    return false;
}
