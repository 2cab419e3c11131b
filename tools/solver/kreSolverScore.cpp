#include "kreSolverScore.h"

#include "kreCodes.h"
#include "table/krePile.h"
#include "table/kreTable.h"

#include <algorithm>
#include <vector>

namespace {

class KeyHash {
public:
    void Add(std::uint64_t value)
    {
        m_hash ^= value + 0x9e3779b97f4a7c15ULL + (m_hash << 6) + (m_hash >> 2);
        m_hash *= 0xff51afd7ed558ccdULL;
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

std::uint64_t PileKey(const krePile &pile)
{
    KeyHash hash;
    hash.Add(static_cast<std::uint64_t>(pile.Kind()) << 48 | static_cast<std::uint64_t>(pile.Count()) << 32 |
             static_cast<std::uint32_t>(pile.redealsUsed));
    for (int i = 0; i < pile.Count(); ++i) {
        const kreCard &card = *pile.At(i);
        hash.Add(static_cast<std::uint64_t>(card.code) << 1 | card.faceDown);
    }
    return hash.Value();
}

// A card sent to the third foundation or the second cell instead of the first makes no real
// difference, so the key takes these piles as a set: one position, not eight, for an ace.
bool IsInterchangeable(int kind)
{
    return kind == krePileKind::kFoundation || kind == krePileKind::kReserve;
}

bool IsOpenPlace(int kind)
{
    return kind == krePileKind::kTableau || kind == krePileKind::kReserve;
}

// Face-up neighbours one rank apart, either way: most games build down, a few up.
int SequenceScore(const krePile &pile, const kreSolverScore::Weights &weights)
{
    int score = 0;
    int suitRun = 0;
    for (int i = 1; i < pile.Count(); ++i) {
        const kreCard &lower = *pile.At(i - 1);
        const kreCard &upper = *pile.At(i);
        const int step = lower.Rank() - upper.Rank();
        if (lower.faceDown || upper.faceDown || (step != 1 && step != -1)) {
            suitRun = 0;
            continue;
        }
        score += weights.inSequence;
        if (step == 1 && lower.Colour() != upper.Colour())
            score += weights.alternate;
        if (lower.Suit() != upper.Suit()) {
            suitRun = 0;
            continue;
        }
        score += weights.inSuit + weights.suitRun * suitRun;
        ++suitRun;
    }
    return score;
}

// Cards lying above a lower card: each must move before the lower one can go home.
int BlockingCount(const krePile &pile)
{
    int blocking = 0;
    int lowest = kreCard::kRanks + 1;
    for (int i = 0; i < pile.Count(); ++i) {
        const int rank = pile.At(i)->Rank();
        if (rank > lowest)
            ++blocking;
        else
            lowest = rank;
    }
    return blocking;
}

int OpenPlaceScore(const krePile &pile, const kreSolverScore::Weights &weights)
{
    int score = pile.IsEmpty() ? weights.empty : 0;
    if (pile.IsEmpty() && pile.Kind() == krePileKind::kTableau)
        score += weights.emptyTableau;
    for (int i = 0; i < pile.Count(); ++i)
        score -= pile.At(i)->faceDown ? weights.faceDown : 0;
    score -= pile.Kind() == krePileKind::kTableau ? weights.onTableau * pile.Count() : 0;
    return score + SequenceScore(pile, weights) - weights.blocking * BlockingCount(pile);
}

} // namespace

namespace kreSolverScore {

std::uint64_t PositionKey(const kreTable &table)
{
    KeyHash hash;
    std::vector<std::uint64_t> interchangeable;
    for (int p = 0; p < table.Count(); ++p) {
        const krePile &pile = *table.At(p);
        if (IsInterchangeable(pile.Kind()))
            interchangeable.push_back(PileKey(pile));
        else
            hash.Add(PileKey(pile));
    }
    std::sort(interchangeable.begin(), interchangeable.end());
    for (std::uint64_t key : interchangeable)
        hash.Add(key);
    return hash.Value();
}

// Cards lying above the lowest card of each suit still in play, the card that suit's foundation
// most likely needs next: each must move before that card can go home.
int BuriedCount(const kreTable &table)
{
    constexpr int kSuits = kreSuit::kSpades + 1;
    int lowest[kSuits] = {};
    for (int &rank : lowest)
        rank = kreCard::kRanks + 1;
    for (int p = 0; p < table.Count(); ++p) {
        const krePile &pile = *table.At(p);
        if (!IsOpenPlace(pile.Kind()))
            continue;
        for (int i = 0; i < pile.Count(); ++i) {
            const kreCard &card = *pile.At(i);
            const int suit = card.Suit();
            if (suit > kreSuit::kNone && suit < kSuits)
                lowest[suit] = std::min(lowest[suit], card.Rank());
        }
    }
    int buried = 0;
    for (int p = 0; p < table.Count(); ++p) {
        const krePile &pile = *table.At(p);
        if (!IsOpenPlace(pile.Kind()))
            continue;
        for (int i = 0; i < pile.Count(); ++i) {
            const kreCard &card = *pile.At(i);
            const int suit = card.Suit();
            if (suit > kreSuit::kNone && suit < kSuits && card.Rank() == lowest[suit])
                buried += pile.Count() - 1 - i;
        }
    }
    return buried;
}

int Score(const kreTable &table, int deckCount, const Weights &weights)
{
    int score = weights.buried != 0 ? -weights.buried * BuriedCount(table) : 0;
    int onTable = 0;
    for (int p = 0; p < table.Count(); ++p) {
        const krePile &pile = *table.At(p);
        onTable += pile.Count();
        if (pile.Kind() == krePileKind::kFoundation)
            score += weights.home * pile.Count();
        else if (IsOpenPlace(pile.Kind()))
            score += OpenPlaceScore(pile, weights);
    }
    return score + weights.home * (deckCount - onTable);
}

} // namespace kreSolverScore
