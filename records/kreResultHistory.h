#pragma once
// The results of one player in one game: a ring of the last 2000 results with running totals,
// so recording a result and showing the statistics never read the logs.

#include "kreGameResult.h"

#include <array>
#include <cstdint>

class kreResultHistory {
public:
    static constexpr int kRingSize = 2000;

    // Whether the average time is taken over all games (climb) or over the wins only.
    explicit kreResultHistory(bool averageOverAll = false) : m_averageOverAll(averageOverAll) { Reset(); }

    void Reset();
    // Copies the results and counters of other; the averaging stays this history's own.
    void CopyFrom(const kreResultHistory &other);
    // Adds a result; false (nothing changed) when it repeats the last result.
    bool Add(const kreGameResult &result);

    // The place-th ring place, 0 to kRingSize - 1.
    const kreGameResult &Place(int place) const { return m_ring[static_cast<std::size_t>(place)]; }
    // The results oldest first: index 0 to Shown() - 1.
    int Shown() const { return m_gamesPlayed < kRingSize ? m_gamesPlayed : kRingSize; }
    const kreGameResult &Oldest(int index) const;
    // Wins and losses of the last count results (at most the games played).
    void CountRecent(int count, int &wins, int &losses) const;

    const kreGameResult &Last() const { return m_last; }
    const kreGameResult &Best() const { return m_best; }
    std::int32_t GamesPlayed() const { return m_gamesPlayed; }
    std::int32_t Head() const { return m_head; }
    std::int32_t Wins() const { return m_wins; }
    std::int32_t Losses() const { return m_losses; }
    std::int32_t StreakLength() const { return m_streak; }
    bool IsStreakWinning() const { return m_streakWinning; }
    // 64-bit, so thousands of high scores cannot overflow it.
    std::int64_t TotalScore() const { return m_totalScore; }
    std::int32_t AverageScore() const { return m_averageScore; }
    std::int32_t HighestLosingScore() const { return m_highestLosingScore; }
    std::int32_t BestWinningTime() const { return m_bestTime; }
    std::int32_t AverageTime() const { return m_averageTime; }
    std::int64_t TotalTime() const { return m_totalTime; }
    bool AveragesOverAll() const { return m_averageOverAll; }

private:
    bool m_averageOverAll;
    std::array<kreGameResult, kRingSize> m_ring;
    kreGameResult m_last;
    kreGameResult m_best;
    std::int32_t m_gamesPlayed = 0;
    std::int32_t m_head = 0;
    std::int32_t m_wins = 0;
    std::int32_t m_losses = 0;
    std::int32_t m_streak = 0;
    bool m_streakWinning = false;
    std::int64_t m_totalScore = 0;
    std::int32_t m_averageScore = 0;
    std::int32_t m_highestLosingScore = 0;
    std::int32_t m_bestTime = 0;
    std::int32_t m_averageTime = 0;
    std::int64_t m_totalTime = 0;
};
