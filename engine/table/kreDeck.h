#pragma once
// The cards of one game: every card record, in creation order, and the deck order that
// shuffling and dealing work on. Piles only ever point into this deck, so it lives as long as
// the game screen and is created once per game.
//
// Creation order, per deck: clubs ace to king, diamonds, hearts, spades; a chinese deck has no
// clubs and takes hearts, spades, then diamonds. Jokers follow, alternating the two joker codes.
// The drawing records of the cards live with the display, indexed by each card's draw index.

#include "table/kreCard.h"

#include <memory>

class kreDeck {
public:
    // More decks than any game could lay out; creation refuses beyond it.
    static constexpr int kMaxDecks = 16;
    static constexpr int kMaxJokers = 16;
    static constexpr int kChineseCardsPerDeck = 39;

    kreDeck() = default;
    kreDeck(const kreDeck &) = delete;
    kreDeck &operator=(const kreDeck &) = delete;

    // False for decks < 1, negative jokers, sizes beyond the limits or no memory; the deck is
    // then empty.
    bool Create(int decks, int jokers);
    bool CreateChinese(int decks, int jokers);
    void Clear();

    // Every card back to its creation value, then Reorder.
    void Reset();
    // The deck order becomes the creation order; every card's id and draw index become its
    // position and its shown flag is cleared.
    void Reorder();

    // The i-th card in deck order; nullptr outside 0..Count()-1.
    kreCard *CardAt(int i) const;
    // The card whose id is id (ids are creation positions); nullptr when there is none.
    kreCard *CardById(int id) const;

    int Count() const { return m_count; }
    int Decks() const { return m_decks; }
    int Jokers() const { return m_jokers; }
    bool IsChinese() const { return m_chinese; }

private:
    bool Build(int decks, int jokers, bool chinese);
    void SetCreationValue(int index);

    std::unique_ptr<kreCard[]> m_cards;
    std::unique_ptr<kreCard *[]> m_order;
    int m_count = 0;
    int m_decks = 0;
    int m_jokers = 0;
    bool m_chinese = false;
};
