#include "table/kreDeck.h"

#include <new>

namespace {

// The suits of a chinese deck, in creation order.
constexpr int kChineseSuits[] = {kreSuit::kHearts, kreSuit::kSpades, kreSuit::kDiamonds};

} // namespace

bool kreDeck::Create(int decks, int jokers)
{
    return Build(decks, jokers, false);
}

bool kreDeck::CreateChinese(int decks, int jokers)
{
    return Build(decks, jokers, true);
}

void kreDeck::Clear()
{
    m_cards.reset();
    m_order.reset();
    m_count = 0;
    m_decks = 0;
    m_jokers = 0;
    m_chinese = false;
}

bool kreDeck::Build(int decks, int jokers, bool chinese)
{
    Clear();
    if (decks < 1 || decks > kMaxDecks || jokers < 0 || jokers > kMaxJokers)
        return false;
    const int perDeck = chinese ? kChineseCardsPerDeck : kreCard::kCodesPerDeck;
    const int count = decks * perDeck + jokers;
    m_cards.reset(new (std::nothrow) kreCard[count]);
    m_order.reset(new (std::nothrow) kreCard *[count]);
    if (!m_cards || !m_order) {
        Clear();
        return false;
    }
    m_count = count;
    m_decks = decks;
    m_jokers = jokers;
    m_chinese = chinese;
    Reset();
    return true;
}

void kreDeck::SetCreationValue(int index)
{
    kreCard &card = m_cards[index];
    card = kreCard();
    const int perDeck = m_chinese ? kChineseCardsPerDeck : kreCard::kCodesPerDeck;
    const int normalCards = m_decks * perDeck;
    if (index >= normalCards) {
        card.code = kreCard::kFirstJoker + (index - normalCards) % 2;
        return;
    }
    const int inDeck = index % perDeck;
    const int rank = inDeck % kreCard::kRanks + 1;
    const int suitIndex = inDeck / kreCard::kRanks;
    const int suit = m_chinese ? kChineseSuits[suitIndex] : suitIndex + 1;
    card.code = kreCard::CodeOf(rank, suit);
    card.deck = index / perDeck;
}

void kreDeck::Reset()
{
    for (int i = 0; i < m_count; ++i)
        SetCreationValue(i);
    Reorder();
}

void kreDeck::Reorder()
{
    for (int i = 0; i < m_count; ++i) {
        kreCard &card = m_cards[i];
        card.id = i;
        card.drawIndex = i;
        card.shown = 0;
        m_order[i] = &card;
    }
}

kreCard *kreDeck::CardAt(int i) const
{
    return i >= 0 && i < m_count ? m_order[i] : nullptr;
}

kreCard *kreDeck::CardById(int id) const
{
    return id >= 0 && id < m_count ? &m_cards[id] : nullptr;
}
