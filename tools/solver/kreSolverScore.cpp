#include "kreSolverScore.h"

#include "kreCodes.h"
#include "krePile.h"
#include "kreTable.h"

namespace {

// The weights: a card sent home is worth most, a face-down card costs about a third of it, an
// empty place and a card lying in sequence on its neighbour help.
constexpr int kHome = 100;
constexpr int kFaceDown = 30;
constexpr int kEmpty = 15;
constexpr int kInSequence = 8;
constexpr int kInSuit = 6;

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

bool IsOpenPlace(int kind)
{
    return kind == krePileKind::kTableau || kind == krePileKind::kReserve;
}

// Face-up neighbours one rank apart, either way: most games build down, a few up.
int SequenceScore(const krePile &pile)
{
    int score = 0;
    for (int i = 1; i < pile.Count(); ++i) {
        const kreCard &lower = *pile.At(i - 1);
        const kreCard &upper = *pile.At(i);
        if (lower.faceDown || upper.faceDown)
            continue;
        const int step = lower.Rank() - upper.Rank();
        if (step != 1 && step != -1)
            continue;
        score += kInSequence;
        if (lower.Suit() == upper.Suit())
            score += kInSuit;
    }
    return score;
}

} // namespace

namespace kreSolverScore {

std::uint64_t PositionKey(const kreTable &table)
{
    KeyHash hash;
    for (int p = 0; p < table.Count(); ++p) {
        const krePile &pile = *table.At(p);
        hash.Add(static_cast<std::uint64_t>(pile.Count()) << 32 | static_cast<std::uint32_t>(pile.redealsUsed));
        for (int i = 0; i < pile.Count(); ++i) {
            const kreCard &card = *pile.At(i);
            hash.Add(static_cast<std::uint64_t>(card.code) << 1 | card.faceDown);
        }
    }
    return hash.Value();
}

int Score(const kreTable &table)
{
    int score = 0;
    for (int p = 0; p < table.Count(); ++p) {
        const krePile &pile = *table.At(p);
        if (pile.Kind() == krePileKind::kFoundation) {
            score += kHome * pile.Count();
            continue;
        }
        if (!IsOpenPlace(pile.Kind()))
            continue;
        if (pile.IsEmpty())
            score += kEmpty;
        for (int i = 0; i < pile.Count(); ++i)
            score -= pile.At(i)->faceDown ? kFaceDown : 0;
        score += SequenceScore(pile);
    }
    return score;
}

} // namespace kreSolverScore
