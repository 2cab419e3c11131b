#include "deal/kreShuffle.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace kreShuffle {

namespace {

constexpr int kClubs = 1;
constexpr int kDiamonds = 2;
constexpr int kHearts = 3;
constexpr int kSpades = 4;

// The deck variants this file tells apart, by their CARDS "type" codes.
constexpr int kOneSuit = 1;
constexpr int kTwoSuits = 2;
constexpr int kPiquet = 4;
constexpr int kEuchre = 5;
constexpr int kNoKings = 6;
constexpr int kNoKingsQueens = 7;
constexpr int kAmazons = 8;

// The FreeCell deal numbers its cards rank-major: ace of clubs, ace of diamonds, ace of
// hearts, ace of spades, two of clubs ...
int CodeOfFreeCellIndex(int index)
{
    const int rank = index / 4 + 1;
    const int suit = index % 4 + 1;
    return (suit - 1) * 13 + (rank - 1);
}

} // namespace

int PickPosition(double real, int count)
{
    const int j = static_cast<int>(count * real);
    return std::min(j, count - 1);
}

bool DealFreeCell(std::int32_t gameNumber, std::span<int> codes)
{
    if (gameNumber > kLastFreeCellGame)
        return false;
    kreCompatibleRandom random;
    random.Seed(static_cast<std::uint32_t>(gameNumber));
    std::array<int, kFreeCellCards> left{};
    std::iota(left.begin(), left.end(), 0);
    const int positions = std::min(static_cast<int>(codes.size()), kFreeCellCards);
    int remaining = kFreeCellCards;
    for (int i = 0; i < positions; ++i) {
        const int j = random.Next() % remaining;
        codes[i] = CodeOfFreeCellIndex(left[j]);
        left[j] = left[remaining - 1];
        --remaining;
    }
    return true;
}

int VariantSuit(int deckVariant, bool freecellShuffle, int suit)
{
    if (suit < kClubs || suit > kSpades)
        return suit;
    if (deckVariant == kOneSuit)
        return kSpades;
    if (deckVariant != kTwoSuits)
        return suit;
    // With the FreeCell deal each suit folds onto the suit of its own colour; otherwise onto
    // the suit of the other colour.
    if (freecellShuffle) {
        if (suit == kClubs)
            return kSpades;
        if (suit == kDiamonds)
            return kHearts;
    } else {
        if (suit == kDiamonds)
            return kSpades;
        if (suit == kClubs)
            return kHearts;
    }
    return suit;
}

bool IsRemovedRank(int deckVariant, int rank)
{
    const bool lowCards = rank >= 2 && rank <= 6;
    switch (deckVariant) {
    case kPiquet:
        return lowCards;
    case kEuchre:
        return rank >= 2 && rank <= 8;
    case kNoKings:
        return rank == 13;
    case kNoKingsQueens:
        return rank == 12 || rank == 13;
    case kAmazons:
        return lowCards || rank == 13;
    default:
        return false;
    }
}

} // namespace kreShuffle
