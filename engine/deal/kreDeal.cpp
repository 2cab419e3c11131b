// The deal of a running game: creating the deck once per game screen, and for every deal the
// shuffle that turns the game number into the deck order and the distribution by the dealer.

#include "game/kreSolitaireGame.h"

#include "kreCodes.h"
#include "deal/kreShuffle.h"

#include "clError.h"

#include <algorithm>
#include <array>
#include <span>

bool kreSolitaireType::DealGame(std::int32_t gameNumber)
{
    if (gameNumber < 1 || m_deck.Count() == 0)
        return false;
    SetGameNumber(gameNumber);
    m_random.Seed(gameNumber);
    ShuffleDeck();
    DealCards();
    UpdatePiles();
    return true;
}

bool kreSolitaireGame::CreateDeck()
{
    const bool built = m_settings.deckVariant == kreDeckVariant::kChinese ? m_deck.CreateChinese(m_settings.decks, 0)
                                                                          : m_deck.Create(m_settings.decks, 0);
    if (!built)
        return false;
    try {
        m_dealer.Initialize();
    } catch (const clError &) {
        m_deck.Clear();
        return false;
    }
    ApplySuitVariants();
    return true;
}

void kreSolitaireGame::ShuffleDeck()
{
    if (!m_settings.freecellShuffle || !DealNumberedFreeCell())
        ShuffleStandard();
    for (int i = 0; i < m_table.Count(); ++i)
        m_table.At(i)->Clear();
    m_dealer.Clear();
}

void kreSolitaireGame::DealCards()
{
    m_freeMovesUsed = 0;
    ClearSelection();
    // Bases, symbols and rules that play changed (an opened pack, a base set by a move) go back
    // to what the game started with, so the number deals as it always does.
    m_table.RestoreStartSettings();
    m_dealer.Deal(View(), [this](const kreLocation &from, const kreLocation &to) { return CanMoveCards(from, to); });
}

void kreSolitaireGame::ApplySuitVariants()
{
    if (m_settings.deckVariant != kreDeckVariant::kOneSuit && m_settings.deckVariant != kreDeckVariant::kTwoSuits)
        return;
    for (int i = 0; i < m_deck.Count(); ++i) {
        kreCard &card = *m_deck.CardAt(i);
        card.SetSuit(kreShuffle::VariantSuit(m_settings.deckVariant, m_settings.freecellShuffle, card.Suit()));
    }
}

bool kreSolitaireGame::DealNumberedFreeCell()
{
    std::array<int, kreShuffle::kFreeCellCards> codes = {};
    const int positions = std::min(m_deck.Count(), kreShuffle::kFreeCellCards);
    if (!kreShuffle::DealFreeCell(GameNumber(), std::span<int>(codes.data(), positions)))
        return false;
    // Every card back to its creation value first: the deal assigns only the first 52
    // positions, and a larger deck must not keep the values of the previous deal beyond them.
    m_deck.Reset();
    for (int i = 0; i < positions; ++i) {
        const int code = codes[i];
        m_deck.CardAt(i)->SetValue(code % kreCard::kRanks + 1, code / kreCard::kRanks + 1);
    }
    ApplySuitVariants();
    return true;
}

void kreSolitaireGame::ShuffleStandard()
{
    m_deck.Reset();
    ApplySuitVariants();
    // Only the values move; each record keeps its id and its place in the deck order.
    kreShuffle::ShuffleStandard(m_random, GameNumber(), m_deck.Count(), m_settings.dealSwap, [this](int i, int j) {
        kreCard &a = *m_deck.CardAt(i);
        kreCard &b = *m_deck.CardAt(j);
        std::swap(a.code, b.code);
        std::swap(a.deck, b.deck);
    });
}
