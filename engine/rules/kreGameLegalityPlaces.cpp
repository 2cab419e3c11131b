// The LEGALITY rules that read the table by where its piles lie: foundations that answer to
// the tableau pile below them or to a partner, grids of positions where a card must fit between
// its neighbours, and places marked for the picture cards. Like every legality test, they only
// ask.

#include "game/kreSolitaireGame.h"

#include "kreCodes.h"

namespace {

using krePileKind::kFoundation;
using krePileKind::kReserve;
using krePileKind::kStock;
using krePileKind::kTableau;

// Free Parking lays its tableau out in rows of thirteen positions.
constexpr int kFreeParkingRow = 13;
// Moojub's foundations open in rows of four, one column a suit.
constexpr int kMoojubColumns = 4;

bool IsOn(const kreLocation &location, int kind)
{
    return location.kind == kind;
}

const kreCard *TopOf(const kreTable &table, int kind, int index)
{
    const krePile *pile = table.Pile(kind, index);
    return pile != nullptr ? pile->Top() : nullptr;
}

const kreCard *BottomOf(const kreTable &table, int kind, int index)
{
    const krePile *pile = table.Pile(kind, index);
    return pile != nullptr ? pile->At(0) : nullptr;
}

// The card goes on after left in its suit, one rank higher.
bool Continues(const kreCard *left, const kreCard &card)
{
    return left != nullptr && left->Suit() == card.Suit() && card.Rank() == left->Rank() + 1;
}

// The card comes before right in its suit, one rank lower.
bool Precedes(const kreCard *right, const kreCard &card)
{
    return right != nullptr && right->Suit() == card.Suit() && card.Rank() == right->Rank() - 1;
}

int FirstEmpty(const kreTable &table, int kind)
{
    for (int i = 0; i < table.Count(kind); ++i) {
        if (table.Pile(kind, i)->IsEmpty())
            return i;
    }
    return -1;
}

int SuitBit(int suit)
{
    return 1 << suit;
}

// moojub: the lowest rank among the top cards of the reserves whose top card has a suit of the
// mask; a King when none of them shows a card.
int LowestShownRank(const kreTable &table, int suits)
{
    int lowest = kreRank::kKing;
    for (int i = 0; i < table.Count(kReserve); ++i) {
        const kreCard *top = TopOf(table, kReserve, i);
        if (top != nullptr && (suits & SuitBit(top->Suit())) != 0 && top->Rank() < lowest)
            lowest = top->Rank();
    }
    return lowest;
}

constexpr int kAllSuits = 0x1E;

} // namespace

// Each foundation takes the cards of the tableau pile below it, and an Ace opens the next free
// foundation; a seven follows the Ace of its suit.
kreSolitaireGame::Verdict kreSolitaireGame::Amazons(const kreLocation &from, const kreLocation &to,
                                                   const kreCard &moved) const
{
    if (!IsOn(to, kFoundation))
        return Verdict::kStandard;
    if (!IsOn(from, kTableau))
        return Verdict::kIllegal;
    const int home = moved.IsAce() ? FirstEmpty(m_table, kFoundation) : from.pile;
    if (to.pile != home)
        return Verdict::kIllegal;
    const kreCard *top = FindPile(to)->Top();
    if (moved.Rank() != kreRank::kSeven || top == nullptr || from.card != FindPile(from)->TopIndex())
        return Verdict::kStandard;
    if (top->Suit() != moved.Suit())
        return Verdict::kIllegal;
    return top->IsAce() ? Verdict::kLegal : Verdict::kStandard;
}

// A space of the grid takes the next card of the suit on its left (a 2 at the start of a row)
// or the card before the one on its right; the last position of a row looks left only.
kreSolitaireGame::Verdict kreSolitaireGame::FreeParking(const kreLocation &to, const kreCard &moved) const
{
    if (!IsOn(to, kTableau))
        return Verdict::kStandard;
    if (!FindPile(to)->IsEmpty())
        return Verdict::kIllegal;
    const int column = to.pile % kFreeParkingRow;
    const bool fitsLeft =
        column == 0 ? moved.Rank() == kreRank::kTwo : Continues(TopOf(m_table, kTableau, to.pile - 1), moved);
    const bool fitsRight = column != kFreeParkingRow - 1 && Precedes(TopOf(m_table, kTableau, to.pile + 1), moved);
    return fitsLeft || fitsRight ? Verdict::kStandard : Verdict::kIllegal;
}

// The picture cards go only to the places of the tableau that show their picture. Moves to
// other piles (the stock turning a picture card onto the waste) follow the standard rules: the
// turn is recorded as a card move and checked again when the game replays.
kreSolitaireGame::Verdict kreSolitaireGame::KingsInTheCorners(const kreLocation &to, const kreCard &moved) const
{
    if ((!moved.IsJack() && !moved.IsQueen() && !moved.IsKing()) || !IsOn(to, kTableau))
        return Verdict::kStandard;
    const bool marked = FindPile(to)->symbol == moved.Rank() + krePileSymbol::kRankOffset;
    return marked ? Verdict::kStandard : Verdict::kIllegal;
}

// The foundations come in pairs of one colour, the pairs at either end of a different colour.
// While the stock deals, the tableau plays only to the foundations, its second half only to the
// foundation above each pile or to a new one.
kreSolitaireGame::Verdict kreSolitaireGame::LittleSpider(const kreLocation &from, const kreLocation &to,
                                                        const kreCard &moved) const
{
    const krePile *stock = m_table.Pile(kStock, 0);
    const krePile *target = FindPile(to);
    if (stock != nullptr && !stock->IsEmpty() && IsOn(from, kTableau)) {
        if (!IsOn(to, kFoundation))
            return Verdict::kIllegal;
        const int half = m_table.Count(kTableau) / 2;
        if (from.pile >= half && to.pile != from.pile - half && !target->IsEmpty())
            return Verdict::kIllegal;
    }
    if (IsOn(to, kFoundation) && target->IsEmpty() && !CanStartLittleSpiderFoundation(to.pile, moved))
        return Verdict::kIllegal;
    return Verdict::kStandard;
}

bool kreSolitaireGame::CanStartLittleSpiderFoundation(int foundation, const kreCard &moved) const
{
    const int count = m_table.Count(kFoundation);
    const int partner = foundation ^ 1;
    const kreCard *partnerBottom = partner < count ? BottomOf(m_table, kFoundation, partner) : nullptr;
    if (partnerBottom != nullptr && partnerBottom->Colour() != moved.Colour())
        return false;
    for (const int mirror : {count - 1 - foundation, count - 1 - partner}) {
        if (mirror == foundation || mirror == partner)
            continue;
        const kreCard *bottom = BottomOf(m_table, kFoundation, mirror);
        if (bottom != nullptr && bottom->Colour() == moved.Colour())
            return false;
    }
    return true;
}

// The positions form a ring: a space takes the next card of the suit on its left (after a King,
// a 2 of another suit) or the card before the one on its right.
kreSolitaireGame::Verdict kreSolitaireGame::Maze(const kreLocation &to, const kreCard &moved) const
{
    if (!IsOn(to, kTableau))
        return Verdict::kStandard;
    if (!FindPile(to)->IsEmpty())
        return Verdict::kIllegal;
    const int count = m_table.Count(kTableau);
    const kreCard *left = TopOf(m_table, kTableau, (to.pile + count - 1) % count);
    const kreCard *right = TopOf(m_table, kTableau, (to.pile + 1) % count);
    const bool fitsLeft = left != nullptr && (left->IsKing() ? moved.Rank() == kreRank::kTwo && moved.Suit() != left->Suit()
                                                             : Continues(left, moved));
    return fitsLeft || Precedes(right, moved) ? Verdict::kStandard : Verdict::kIllegal;
}

// The foundations open one after another: the first four each with a new suit, the rows below
// in the suit of their column; each with the lowest rank its reserves show, and a card goes to
// the first foundation of its column that takes it.
kreSolitaireGame::Verdict kreSolitaireGame::Moojub(const kreLocation &from, const kreLocation &to,
                                                  const kreCard &moved) const
{
    if (!IsOn(to, kFoundation) || !FindPile(to)->IsEmpty())
        return Verdict::kStandard;
    const int i = to.pile;
    if (i == 0)
        return moved.Rank() == LowestShownRank(m_table, kAllSuits) ? Verdict::kStandard : Verdict::kIllegal;
    const krePile *previous = m_table.Pile(kFoundation, i - 1);
    if (previous == nullptr || previous->IsEmpty())
        return Verdict::kIllegal;
    if (i < kMoojubColumns) {
        int taken = 0;
        for (int f = 0; f < i; ++f) {
            if (const kreCard *bottom = BottomOf(m_table, kFoundation, f))
                taken |= SuitBit(bottom->Suit());
        }
        const bool fresh = (taken & SuitBit(moved.Suit())) == 0;
        return fresh && moved.Rank() == LowestShownRank(m_table, kAllSuits & ~taken) ? Verdict::kStandard
                                                                                      : Verdict::kIllegal;
    }
    const int column = i % kMoojubColumns;
    const kreCard *head = BottomOf(m_table, kFoundation, column);
    if (head == nullptr || head->Suit() != moved.Suit() ||
        moved.Rank() != LowestShownRank(m_table, SuitBit(moved.Suit())))
        return Verdict::kIllegal;
    for (int row = 0; row < i / kMoojubColumns; ++row) {
        const krePile &earlier = *m_table.Pile(kFoundation, column + kMoojubColumns * row);
        const kreMove there = kreMove::CardMove(moved.id, from, kreLocation{kFoundation, earlier.index, earlier.Count()});
        if (!earlier.IsFull() && IsMoveLegal(there))
            return Verdict::kIllegal;
    }
    return Verdict::kStandard;
}
