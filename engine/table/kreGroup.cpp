#include "table/kreGroup.h"

#include "kreCodes.h"

#include "clError.h"

#include <new>

kreGroup::kreGroup(int capacity)
{
    if (capacity == 0)
        throw clError("kreGroup::kreGroup");
    if (!Initialize(capacity))
        throw clError("kreGroup::Initialize");
}

kreGroup::kreGroup(kreCard *card)
{
    if (card == nullptr || !Initialize(1))
        throw clError("kreGroup::kreGroup");
    Push(card);
}

bool kreGroup::Initialize(int capacity)
{
    if (capacity < 1 || capacity > kMaxCapacity)
        return false;
    if (m_cards && m_slots >= capacity + 1) {
        m_capacity = capacity;
        m_count = 0;
        return true;
    }
    kreCard **storage = new (std::nothrow) kreCard *[capacity + 1]();
    if (storage == nullptr)
        return false;
    m_cards.reset(storage);
    m_slots = capacity + 1;
    m_capacity = capacity;
    m_count = 0;
    return true;
}

void kreGroup::Clear()
{
    m_count = 0;
}

bool kreGroup::Push(kreCard *card)
{
    if (card == nullptr || IsFull())
        return false;
    card->rotated = rotated ? 1 : 0;
    m_cards[m_count++] = card;
    return true;
}

int kreGroup::CopyTo(kreGroup &other, int start) const
{
    if (start < 0)
        return 0;
    int copied = 0;
    for (int i = start; i < m_count && other.Push(m_cards[i]); ++i)
        ++copied;
    return copied;
}

int kreGroup::MoveTo(kreGroup &other, int start)
{
    if (start < 0 || start >= m_count || &other == this)
        return 0;
    const int moved = CopyTo(other, start);
    const int left = m_count - start - moved;
    for (int i = 0; i < left; ++i)
        m_cards[start + i] = m_cards[start + moved + i];
    m_count = start + left;
    return moved;
}

bool kreGroup::MoveTopTo(kreGroup &pile, bool faceUp)
{
    if (m_count == 0 || pile.IsFull() || &pile == this)
        return false;
    kreCard *card = m_cards[--m_count];
    card->faceDown = faceUp ? 0 : 1;
    card->locked = faceUp ? 0 : 1;
    pile.Push(card);
    return true;
}

kreCard *kreGroup::RemoveAt(int index)
{
    if (index < 0 || index >= m_count)
        return nullptr;
    kreCard *card = m_cards[index];
    for (int i = index; i + 1 < m_count; ++i)
        m_cards[i] = m_cards[i + 1];
    --m_count;
    return card;
}

bool kreGroup::PassesSuitFilter(const kreCard &card, int suitFilter)
{
    switch (suitFilter) {
    case kreSuitFilter::kAny:
        return true;
    case kreSuitFilter::kRed:
        return card.Colour() == kreColour::kRed;
    case kreSuitFilter::kBlack:
        return card.Colour() == kreColour::kBlack;
    case kreSuitFilter::kSpades:
        return card.Suit() == kreSuit::kSpades;
    case kreSuitFilter::kHearts:
        return card.Suit() == kreSuit::kHearts;
    case kreSuitFilter::kDiamonds:
        return card.Suit() == kreSuit::kDiamonds;
    case kreSuitFilter::kClubs:
        return card.Suit() == kreSuit::kClubs;
    default:
        return false;
    }
}

kreCard *kreGroup::FindRemove(int rank, int suitFilter, bool anyDeck)
{
    if (rank == kreRank::kAny && suitFilter == kreSuitFilter::kAny)
        return RemoveAt(0);
    constexpr int kDeckPasses = 4;
    for (int pass = 0; pass < kDeckPasses; ++pass) {
        for (int i = 0; i < m_count; ++i) {
            const kreCard &card = *m_cards[i];
            const bool rankMatches = rank == kreRank::kAny || card.Rank() == rank;
            const bool deckMatches = anyDeck || card.deck == pass;
            if (rankMatches && deckMatches && PassesSuitFilter(card, suitFilter))
                return RemoveAt(i);
        }
    }
    return nullptr;
}
