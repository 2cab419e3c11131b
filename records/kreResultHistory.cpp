/*
 * Keeps one player's results in a fixed ring with running counters. Add updates the totals, the
 * streak, the best result and the ring in one pass. Oldest and CountRecent read the ring back
 * relative to m_head, which is the next slot to be written.
 */
#include "kreResultHistory.h"

#include <algorithm>

void kreResultHistory::Reset()
{
    m_ring.fill(kreGameResult());
    m_last = kreGameResult();
    m_best = kreGameResult();
    m_gamesPlayed = m_head = m_wins = m_losses = m_streak = 0;
    m_streakWinning = false;
    m_totalScore = 0;
    m_averageScore = m_highestLosingScore = m_bestTime = m_averageTime = 0;
    m_totalTime = 0;
}

void kreResultHistory::CopyFrom(const kreResultHistory &other)
{
    // Assignment overwrites every field, so the mode is saved before it and put back after it.
    const bool averageOverAll = m_averageOverAll;
    *this = other;
    m_averageOverAll = averageOverAll;
}

bool kreResultHistory::Add(const kreGameResult &result)
{
    if (result.IsRepeatOf(m_last))
        return false;
    m_last = result;
    m_totalScore += result.score;
    ++m_gamesPlayed;
    // Integer division truncates toward zero: a total of 7 over 2 games gives 3, and -7 gives -3.
    m_averageScore = static_cast<std::int32_t>(m_totalScore / m_gamesPlayed);
    if (m_averageOverAll) {
        m_totalTime += result.time;
        m_averageTime = static_cast<std::int32_t>(m_totalTime / m_gamesPlayed);
    }
    if (result.won) {
        // The first win sets the best time outright, since m_bestTime starts at 0 and std::min
        // would keep that 0.
        m_bestTime = m_wins == 0 ? result.time : std::min(m_bestTime, result.time);
        ++m_wins;
        if (!m_averageOverAll) {
            m_totalTime += result.time;
            m_averageTime = static_cast<std::int32_t>(m_totalTime / m_wins);
        }
        // A win extends a winning streak or starts a new one at 1; a loss does the mirror below.
        m_streak = m_streakWinning ? m_streak + 1 : 1;
        m_streakWinning = true;
    } else {
        // The first loss sets the highest non-winning score whatever its sign.
        m_highestLosingScore = m_losses == 0 ? result.score : std::max(m_highestLosingScore, result.score);
        ++m_losses;
        m_streak = m_streakWinning ? 1 : m_streak + 1;
        m_streakWinning = false;
    }
    m_ring[static_cast<std::size_t>(m_head)] = result;
    m_head = (m_head + 1) % kRingSize;
    if (m_gamesPlayed == 1 || result.Beats(m_best))
        m_best = result;
    return true;
}

const kreGameResult &kreResultHistory::Oldest(int index) const
{
    // Until the ring wraps, the oldest result is in slot 0; after that it is the slot m_head will
    // overwrite next. Example: after 2003 games m_head is 3, so index 0 reads slot 3.
    const int first = m_gamesPlayed < kRingSize ? 0 : m_head;
    return m_ring[static_cast<std::size_t>((first + index) % kRingSize)];
}

void kreResultHistory::CountRecent(int count, int &wins, int &losses) const
{
    wins = losses = 0;
    // Example: CountRecent(10) after 4 games reads only the 4 slots before m_head. Adding
    // kRingSize keeps the index non-negative when m_head - i is below 0.
    const int recent = std::min({count, m_gamesPlayed, kRingSize});
    for (int i = 1; i <= recent; ++i) {
        const kreGameResult &result = m_ring[static_cast<std::size_t>((m_head - i + kRingSize) % kRingSize)];
        (result.won ? wins : losses)++;
    }
}
