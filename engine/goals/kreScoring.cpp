// The running score, by the GOAL scoring of the game, and the progress counts of the status
// bar. A score is a count of cards in their right place for the kind of game; the same number
// is shown, recorded in the statistics and sent to the high-score lists.

#include "game/kreSolitaireGame.h"

#include "kreCodes.h"
#include "goals/kreGoalsTable.h"
#include "game/kreSessionHost.h"

#include <cstdio>

namespace {

using Kind = krePileKind::Code;
constexpr Kind kStock = krePileKind::kStock;
constexpr Kind kFoundation = krePileKind::kFoundation;
constexpr Kind kTableau = krePileKind::kTableau;
constexpr Kind kReserve = krePileKind::kReserve;
constexpr Kind kWaste = krePileKind::kWaste;
constexpr Kind kSymbol = krePileKind::kSymbol;

// The status-bar parts: 0 holds the game number and 1 the score; the counts follow.
constexpr int kFirstCountPart = 2;
constexpr int kTextSize = 64;

// A pair counts while it is in order; the runs of a score never turn the corner.
constexpr kreRunRule kDownInSuit{kreSequence::kDown, krePattern::kInSuit, 1, kreRank::kAce};
constexpr kreRunRule kDownAlternating{kreSequence::kDown, krePattern::kAlternating, 1, kreRank::kAce};
constexpr kreRunRule kUpInSuit{kreSequence::kUp, krePattern::kInSuit, 1, kreRank::kKing};
constexpr int kOctavePileCards = 3;

// The pairs in order at the top of a pile, and one more for the right card at the bottom of
// a pile that is in order all the way down.
int TopPairsAndBase(const krePile &pile, const kreRunRule &rule, int baseRank)
{
    if (pile.IsEmpty())
        return 0;
    bool reachedBottom = false;
    const int pairs = kreGoalsTable::CountTopPairs(pile, rule, reachedBottom);
    return pairs + (reachedBottom && pile.Bottom()->Rank() == baseRank ? 1 : 0);
}

int SortedCards(const krePile &pile)
{
    if (pile.baseRank < kreRank::kAce || pile.baseRank > kreRank::kKing)
        return 0;
    int sorted = 0;
    for (int i = 0; i < pile.Count(); ++i)
        sorted += !pile.At(i)->faceDown && pile.At(i)->Rank() == pile.baseRank ? 1 : 0;
    return sorted;
}

// A corner pile (Jack, Queen or King symbol) that ends in its own card.
int CornerCard(const krePile &pile)
{
    const int rank = pile.symbol - krePileSymbol::kRankOffset;
    const bool corner = rank >= kreRank::kJack && rank <= kreRank::kKing;
    return corner && pile.Top() != nullptr && pile.Top()->Rank() == rank ? 1 : 0;
}

int KingsWayScore(const kreGoalsTable &goals)
{
    if (goals.All(kTableau, [](const krePile &pile) { return pile.Count() <= 1; }))
        return goals.CardsInGame() - goals.Piles(kTableau);
    const krePile *reserve = goals.Table().Pile(kReserve, 0);
    return goals.Cards(kWaste) + goals.Piles(kReserve) * (reserve != nullptr ? reserve->Count() : 0);
}

// A tableau pile started by a King and built down in alternating colours, up to three cards.
int OctaveCards(const krePile &pile)
{
    const kreCard *bottom = pile.Bottom();
    const bool built = bottom != nullptr && bottom->IsKing() && pile.Count() <= kOctavePileCards &&
                       kDownAlternating.IsRun(kreRun::Whole(pile));
    return built ? pile.Count() : 0;
}

// Redeals left on all stock and symbol piles; a pile without a limit counts -1.
int RedealsLeft(const kreGoalsTable &goals)
{
    const auto left = [](const krePile &pile) { return pile.redealLimit < 0 ? -1 : pile.RedealsLeft(); };
    return goals.Sum(kStock, left) + goals.Sum(kSymbol, left);
}

// The redeals are counted when the definition limits them on a stock or a symbol pile.
bool ShowsRedeals(const kreTable &table, const kreGameSettings &settings)
{
    return (table.Count(kStock) > 0 && settings.stockLimit != 0) ||
           (table.Count(kSymbol) > 0 && settings.symbolLimit != 0);
}

} // namespace

int kreSolitaireGame::GetScore() const
{
    const kreGoalsTable goals(m_table, m_settings, m_deck.Count());
    const auto sum = [&goals](int kind, auto &&measure) { return goals.Sum(kind, measure); };
    switch (m_settings.scoring) {
    case kreScoring::kFoundations:
        return goals.Cards(kFoundation);
    case kreScoring::kDiscard:
        return goals.Removed();
    case kreScoring::kEmptyStock:
        return goals.CardsInGame() - goals.Cards(kStock);
    case kreScoring::kGaps:
        return goals.GridInOrder(kreRank::kTwo);
    case kreScoring::kWaste:
        return goals.Cards(kWaste);
    case kreScoring::kGolf:
        return goals.AllEmpty(kTableau) ? goals.CardsInGame() : goals.Cards(kWaste);
    case kreScoring::kKingTut:
        return goals.AllEmpty(kTableau) ? goals.CardsInGame() : goals.Removed();
    case kreScoring::kSpider:
        return goals.Cards(kFoundation) +
               sum(kTableau, [](const krePile &pile) { return kreGoalsTable::CountTopPairs(pile, kDownInSuit); });
    case kreScoring::kDownInSuit:
        return sum(kTableau, [](const krePile &pile) { return TopPairsAndBase(pile, kDownInSuit, kreRank::kKing); });
    case kreScoring::kDownAlternating:
        return sum(kTableau,
                   [](const krePile &pile) { return TopPairsAndBase(pile, kDownAlternating, kreRank::kKing); });
    case kreScoring::kSameRank:
        return sum(kTableau, kreGoalsTable::CountFaceUpRankMates);
    case kreScoring::kSorted:
        return sum(kTableau, SortedCards);
    case kreScoring::kTableau:
        return goals.Cards(kTableau);
    case kreScoring::kUpInSuit:
        return sum(kTableau, [](const krePile &pile) { return TopPairsAndBase(pile, kUpInSuit, kreRank::kAce); });
    case kreScoring::kForwards:
        return goals.Cards(kStock) > 0 ? goals.Cards(kTableau) : goals.Removed();
    case kreScoring::kPuzzle:
        return goals.Cards(kFoundation) + sum(kReserve, kreGoalsTable::CountFaceUpRankMates);
    case kreScoring::kKingsInTheCorners:
        return sum(kTableau, CornerCard);
    case kreScoring::kKingsWay:
        return KingsWayScore(goals);
    case kreScoring::kMarriage:
        return IsGoalReached(kreGoalObject::kMarriage) ? goals.CardsInGame() : goals.Removed();
    case kreScoring::kMaze:
        return goals.WalkMaze().inOrder;
    case kreScoring::kOctave:
        return goals.Cards(kFoundation) + sum(kTableau, OctaveCards);
    case kreScoring::kSpacesAndAces:
        return goals.GridInOrder(kreRank::kAce);
    default:
        return goals.HasPiles(kFoundation) ? goals.Cards(kFoundation) : goals.Removed();
    }
}

void kreSolitaireGame::ShowPileCounts()
{
    const kreGoalsTable goals(m_table, m_settings, m_deck.Count());
    const bool stock = goals.HasPiles(kStock);
    const bool waste = goals.HasPiles(kWaste);
    char text[kTextSize];
    int part = kFirstCountPart;
    if (stock || waste) {
        if (stock && waste)
            std::snprintf(text, sizeof text, " Stock: %d  Waste: %d", goals.Cards(kStock), goals.Cards(kWaste));
        else if (stock)
            std::snprintf(text, sizeof text, " Stock: %d", goals.Cards(kStock));
        else
            std::snprintf(text, sizeof text, " Waste: %d", goals.Cards(kWaste));
        Host().SetStatusText(part++, text);
    }
    if (ShowsRedeals(m_table, m_settings)) {
        std::snprintf(text, sizeof text, " ReDeals: %d", RedealsLeft(goals));
        Host().SetStatusText(part, text);
    }
}

void kreSolitaireGame::SetupStatusPanes()
{
    const bool stock = m_table.Count(kStock) > 0;
    const bool waste = m_table.Count(kWaste) > 0;
    if (stock && waste)
        Host().AddStatusPart(" Stock: 000  Waste: 000 ");
    else if (stock)
        Host().AddStatusPart(" Stock: 000 ");
    else if (waste)
        Host().AddStatusPart(" Waste: 000 ");
    if (ShowsRedeals(m_table, m_settings))
        Host().AddStatusPart(" ReDeals: 0 ");
}
