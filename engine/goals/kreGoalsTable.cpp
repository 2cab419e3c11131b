/*
 * Computes each measure from the live table and the settings at every call; nothing is cached
 * between calls. Removed subtracts the cards on the five listed kinds of pile from the cards the
 * game plays with. The grid games derive their rows from that same card total, then read the
 * tableau row by row, with positions laid out in row-major order. WalkMaze reads every tableau
 * pile once in a loop that wraps round from a starting pile. The static helpers judge one pile at
 * a time and use no table state.
 */
#include "goals/kreGoalsTable.h"

#include "kreCodes.h"
#include "game/kreGameSettings.h"
#include "deal/kreShuffle.h"

#include <array>

namespace {

// Removed adds up only these kinds, so the cards of any kind left out of this list would be
// counted as removed.
constexpr int kKinds[] = {krePileKind::kStock, krePileKind::kFoundation, krePileKind::kTableau, krePileKind::kReserve,
                          krePileKind::kWaste};

// The card a grid position holds; a position holds at most one.
const kreCard *PositionCard(const krePile *pile)
{
    // A null pile reads as a position without a card, so the grid tests below fail on it instead
    // of dereferencing it.
    return pile != nullptr ? pile->Top() : nullptr;
}

} // namespace

kreGoalsTable::kreGoalsTable(const kreTable &table, const kreGameSettings &settings, int deckCards)
    : m_table(table), m_settings(settings), m_deckCards(deckCards)
{
}

int kreGoalsTable::Decks() const
{
    return m_settings.decks;
}

int kreGoalsTable::Cards(int kind) const
{
    return Sum(kind, [](const krePile &pile) { return pile.Count(); });
}

bool kreGoalsTable::AllEmpty(int kind) const
{
    return All(kind, [](const krePile &pile) { return pile.IsEmpty(); });
}

bool kreGoalsTable::AllComplete(int kind) const
{
    return All(kind, [](const krePile &pile) { return pile.IsFull(); });
}

int kreGoalsTable::CardsInGame() const
{
    int ranksLeftOut = 0;
    for (int rank = kreRank::kAce; rank <= kreRank::kKing; ++rank)
        ranksLeftOut += kreShuffle::IsRemovedRank(m_settings.deckVariant, rank) ? 1 : 0;
    // The deck size is divided by the rank count first, giving the cards of each rank. For
    // example, with 104 deck cards and 13 ranks that is 8 per rank; with one rank left out, the
    // game plays with 8 × 12 = 96 cards.
    return m_deckCards / kreCard::kRanks * (kreCard::kRanks - ranksLeftOut);
}

int kreGoalsTable::Removed() const
{
    int onPiles = 0;
    for (const int kind : kKinds)
        onPiles += Cards(kind);
    return CardsInGame() - onPiles;
}

int kreGoalsTable::Rows() const
{
    // For example, 52 cards in the game give 4 rows.
    return CardsInGame() / kreCard::kRanks;
}

int kreGoalsTable::RowLength() const
{
    const int rows = Rows();
    // Zero rows gives a length of 0 instead of a division by zero; for example, 56 tableau piles
    // over 4 rows give 14 positions per row.
    return rows > 0 ? Piles(krePileKind::kTableau) / rows : 0;
}

const krePile *kreGoalsTable::GridPile(int row, int position) const
{
    return m_table.Pile(krePileKind::kTableau, row * RowLength() + position);
}

int kreGoalsTable::RowInOrder(int row, int firstRank) const
{
    // The suit of the first card sets the suit of the whole row; an empty first position scores 0.
    const kreCard *first = PositionCard(GridPile(row, 0));
    if (first == nullptr)
        return 0;
    int inOrder = 0;
    // The last position is never read here, so a row scores at most RowLength() - 1.
    for (int position = 0; position < RowLength() - 1; ++position) {
        const kreCard *card = PositionCard(GridPile(row, position));
        if (card == nullptr || card->Rank() != firstRank + position || card->Suit() != first->Suit())
            break;
        ++inOrder;
    }
    return inOrder;
}

int kreGoalsTable::GridInOrder(int firstRank) const
{
    int inOrder = 0;
    for (int row = 0; row < Rows() && RowLength() > 0; ++row)
        inOrder += RowInOrder(row, firstRank);
    return inOrder;
}

bool kreGoalsTable::IsGridDone(int firstRank) const
{
    const int length = RowLength();
    if (length < 1)
        return false;
    for (int row = 0; row < Rows(); ++row) {
        const krePile *last = GridPile(row, length - 1);
        // A row fails unless every position before the last is in order and the last position
        // exists and is empty.
        if (RowInOrder(row, firstRank) != length - 1 || last == nullptr || !last->IsEmpty())
            return false;
    }
    return true;
}

kreGoalsTable::MazeWalk kreGoalsTable::WalkMaze() const
{
    const int piles = Piles(krePileKind::kTableau);
    int start = 0;
    while (start < piles) {
        const kreCard *bottom = m_table.Pile(krePileKind::kTableau, start)->Bottom();
        if (bottom != nullptr && bottom->Rank() == kreRank::kTwo)
            break;
        ++start;
    }
    MazeWalk walk;
    // Without any pile whose bottom card is a 2, the walk scores 0 and is incomplete.
    if (start == piles)
        return walk;
    int expected = kreRank::kTwo;
    int suit = kreSuit::kNone;
    for (int step = 0; step < piles; ++step) {
        const krePile &pile = *m_table.Pile(krePileKind::kTableau, (start + step) % piles);
        for (int i = 0; i < pile.Count(); ++i) {
            const kreCard &card = *pile.At(i);
            // Each 2 starts a new run, and its suit binds the cards up to the next King.
            if (expected == kreRank::kTwo)
                suit = card.Suit();
            if (card.Rank() != expected || card.Suit() != suit)
                return walk;
            ++walk.inOrder;
            // After a King the walk expects a 2 again, which may be of any suit.
            expected = expected == kreRank::kKing ? kreRank::kTwo : expected + 1;
        }
    }
    walk.complete = true;
    return walk;
}

bool kreGoalsTable::IsSortedByRank(int count) const
{
    return All(krePileKind::kTableau, [count](const krePile &pile) {
        return pile.IsEmpty() || (pile.Count() == count && IsAllOfRank(pile, pile.Bottom()->Rank()));
    });
}

int kreGoalsTable::CountTopPairs(const krePile &pile, const kreRunRule &rule, bool &reachedBottom)
{
    int pairs = 0;
    int i = pile.TopIndex();
    // The walk goes on past a pair that is out of order and stops only at a face-down card.
    while (i > 0 && !pile.At(i)->faceDown && !pile.At(i - 1)->faceDown) {
        pairs += rule.Follows(*pile.At(i - 1), *pile.At(i)) ? 1 : 0;
        --i;
    }
    // For a one-card pile the loop never runs, so the result depends only on whether that card is
    // face up.
    reachedBottom = i == 0 && !pile.At(0)->faceDown;
    return pairs;
}

int kreGoalsTable::CountTopPairs(const krePile &pile, const kreRunRule &rule)
{
    bool reachedBottom = false;
    return CountTopPairs(pile, rule, reachedBottom);
}

bool kreGoalsTable::IsRunOf(const krePile &pile, int count, int bottomRank, const kreRunRule &rule)
{
    // The check of count before Bottom() keeps an empty pile asked for 0 cards from being
    // dereferenced.
    if (pile.Count() != count || count < 1 || pile.Bottom()->faceDown)
        return false;
    if (bottomRank != kreRank::kAny && pile.Bottom()->Rank() != bottomRank)
        return false;
    return rule.IsRun(kreRun::Whole(pile));
}

int kreGoalsTable::CountFaceUpRankMates(const krePile &pile)
{
    std::array<int, kreCard::kRanks + 1> perRank = {};
    for (int i = 0; i < pile.Count(); ++i) {
        if (!pile.At(i)->faceDown)
            ++perRank[pile.At(i)->Rank()];
    }
    int mates = 0;
    for (int rank = kreRank::kAce; rank <= kreRank::kKing; ++rank)
        mates += perRank[rank] > 1 ? perRank[rank] : 0;
    return mates;
}

bool kreGoalsTable::IsAllOfRank(const krePile &pile, int rank)
{
    for (int i = 0; i < pile.Count(); ++i) {
        if (pile.At(i)->faceDown || pile.At(i)->Rank() != rank)
            return false;
    }
    return true;
}
