#pragma once
// One card of the game. The deck owns every card record; piles and groups only point at them,
// so a card is never copied while it moves. The record carries what the rules need (code, face,
// lock) and what the table needs to draw it (position, rotation, shown).
//
// A shuffle exchanges the values (code and deck) of two records; the id stays with the record,
// which is why move records name cards by id.

#include <cstdint>

namespace kreSuit {
enum Code : int { kNone = 0, kClubs = 1, kDiamonds = 2, kHearts = 3, kSpades = 4 };
} // namespace kreSuit

namespace kreColour {
enum Code : int { kNone = 0, kBlack = 1, kRed = 2 };
} // namespace kreColour

struct kreCard {
    static constexpr int kRanks = 13;
    static constexpr int kCodesPerDeck = 52;
    static constexpr int kFirstJoker = 52;
    static constexpr int kSecondJoker = 53;
    static constexpr int kNoCard = 54; // also the id of "no card" in move records

    std::uint8_t shown = 0;    // painted on the table (kept by the drawing layer)
    std::uint8_t faceDown = 0; // the back is shown
    std::uint8_t locked = 0;   // cannot be the bottom card of a pick-up
    std::uint8_t rotated = 0;  // lies sideways, as its pile does
    // Held in a pairing game's selection, and drawn highlighted; display state, kept by the
    // selection even on a card it only reads.
    mutable std::uint8_t selected = 0;
    std::int32_t code = kNoCard;
    std::int32_t id = 0;        // position in the deck's creation order
    std::int32_t drawIndex = 0; // drawing record; equal to id
    double x = 0.0;             // in card widths from the table's left edge
    double y = 0.0;             // in card heights from the table's top edge
    std::int32_t xoff = 0;      // extra pixels
    std::int32_t yoff = 0;
    std::int32_t deck = 0; // 0 to 3

    // The code of a rank (1 ace to 13 king) in a suit (kreSuit, 1 to 4).
    static constexpr int CodeOf(int rank, int suit) { return (suit - 1) * kRanks + (rank - 1); }
    static constexpr bool IsNormalCode(int code) { return code >= 0 && code < kCodesPerDeck; }

    // 1 ace to 13 king; 0 for a joker and for no card.
    int Rank() const { return IsNormalCode(code) ? code % kRanks + 1 : 0; }
    // kreSuit; 0 for a joker and for no card.
    int Suit() const { return IsNormalCode(code) ? code / kRanks + 1 : kreSuit::kNone; }
    // kreColour: clubs and spades black, diamonds and hearts red.
    int Colour() const;

    bool IsAce() const { return Rank() == 1; }
    bool IsTen() const { return Rank() == 10; }
    bool IsJack() const { return Rank() == 11; }
    bool IsQueen() const { return Rank() == 12; }
    bool IsKing() const { return Rank() == 13; }
    bool IsJoker() const { return code == kFirstJoker || code == kSecondJoker; }

    // Keep the suit and change the rank (1 to 13); nothing for jokers or out-of-range values.
    void SetRank(int rank);
    // Keep the rank and change the suit (1 to 4); the same guard.
    void SetSuit(int suit);
    // Both in range: the card becomes that card, also when it was a joker.
    void SetValue(int rank, int suit);
    // Kind 0 or 1: the first or the second joker.
    void SetJoker(int kind);

    // The position in card units; answers whether the card is shown.
    bool GetPosition(double &outX, double &outY) const;
    // Ignored when x or y is negative.
    void SetPosition(double newX, double newY, int newXoff, int newYoff);
    // Both coordinates differ by less than one card.
    bool SameSpot(const kreCard &other) const;
};
