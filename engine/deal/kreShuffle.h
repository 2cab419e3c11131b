#pragma once
// How a game number becomes the order of the deck. The algorithms work on deck positions only
// and leave the card records to the caller: the standard shuffle names the pairs of positions
// whose card values are exchanged, the numbered FreeCell deal names the card code each position
// gets, so the deck keeps its records (and their ids) where they are and only values move.
//
// The order of the draws, the ten passes and the final reversal are what every deal and every
// saved game rests on; any change here deals different games for the same numbers.

#include "deal/kreRandom.h"

#include <cstdint>
#include <span>
#include <utility>

namespace kreShuffle {

// The game whose passes are skipped: the deck stays in creation order.
constexpr std::int32_t kUnshuffledGame = 2147483647;
// Numbered FreeCell deals exist up to this game number; above it the standard shuffle runs.
constexpr std::int32_t kLastFreeCellGame = 10000000;
constexpr int kPasses = 10;
constexpr int kFreeCellCards = 52;

// The position a draw from NextReal picks among count positions. The state 2^31 - 1 would scale
// to exactly count; it is held to the last position.
int PickPosition(double real, int count);

// The standard shuffle of count deck positions for a game number: seeds random with the
// number, discards one real draw, makes ten passes of exchanges (none for kUnshuffledGame) and,
// with reverse set, reverses the deck. exchange(i, j) is called with i != j for every exchange
// of the card values at positions i and j, in order.
template <typename Exchange>
void ShuffleStandard(kreRandom &random, std::int32_t gameNumber, int count, bool reverse, Exchange &&exchange)
{
    random.Seed(gameNumber);
    random.NextReal();
    if (gameNumber != kUnshuffledGame) {
        for (int pass = 0; pass < kPasses; ++pass) {
            for (int i = 0; i < count; ++i) {
                const int j = PickPosition(random.NextReal(), count);
                if (j != i)
                    exchange(i, j);
            }
        }
    }
    if (reverse) {
        for (int i = 0; i < count / 2; ++i)
            exchange(i, count - 1 - i);
    }
}

// The same on a plain array of values (card codes, card pointers).
template <typename T>
void ShuffleStandard(kreRandom &random, std::int32_t gameNumber, std::span<T> values, bool reverse)
{
    ShuffleStandard(random, gameNumber, static_cast<int>(values.size()), reverse,
                    [values](int i, int j) { std::swap(values[i], values[j]); });
}

// The numbered FreeCell deal: fills codes[i] with the card code (suit - 1) * 13 + (rank - 1)
// of deck position i, for the first 52 positions at most. False, with nothing written, for a
// number above kLastFreeCellGame.
bool DealFreeCell(std::int32_t gameNumber, std::span<int> codes);

// The deck variant is the CARDS "type" code (kreDeckVariant): 0 standard, 1 onesuit,
// 2 twosuits, 3 chinese, 4 piquet, 5 euchre, 6 nokings, 7 nokingsqueens, 8 amazons.

// The suit a card of the given suit takes in the deck variant (1 clubs, 2 diamonds, 3 hearts,
// 4 spades; anything else, a joker's 0, is kept).
int VariantSuit(int deckVariant, bool freecellShuffle, int suit);

// Whether the short deck of the variant leaves out cards of the rank (1 ace to 13 king).
bool IsRemovedRank(int deckVariant, int rank);

} // namespace kreShuffle
