#pragma once
// The statistics of one player in one game: three histories rebuilt from the player's logs
// whenever a game starts, and the summary values in the player's per-game settings key that
// the game list shows without reading any log.
//
//   finished game -> Record -> combined history (+ climb or normal history)
//                            -> one line appended to <file>.climb or <file>.log
//                            -> summary values in players\<player>\<game name>
//
// The combined history holds every result; the normal history the results played outside
// climb mode; the climb history the climb results, whose average time is over all games.
//
// A damaged log is set aside (kreGameLog), its history starts empty, and Notice() tells the
// player once what happened and where the old log lies.

#include "kreResultHistory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class clRegistryKey;

// The summary values of one game, as the game list reads them.
struct kreSummaryValues {
    std::int32_t gamesPlayed = 0;  // "GamesPlayed"
    std::int32_t gamesWon = 0;     // "GamesWon"
    std::int32_t averageScore = 0; // "AverageScore"
    std::int32_t bestTime = 0;     // "BestTime"
    std::int32_t averageTime = 0;  // "AverageTime"
    std::int32_t climbGames = 0;   // "ClimbGames"
    std::int32_t climbScore = 0;   // "ClimbScore"
    std::int32_t climbTime = 0;    // "ClimbTime"
    std::uint32_t lastTimeLow = 0; // "LastTimeLow"
    std::uint32_t lastTimeHigh = 0; // "LastTimeHigh"
    std::int32_t victories = 0;    // "Victories"

    bool operator==(const kreSummaryValues &other) const = default;
};

class kreStatistics {
public:
    enum class Which { kCombined, kClimb, kNormal };

    kreStatistics();

    // Resets the histories and reads the player's log and climb log of the game, then writes
    // the summary values (for a player the settings hold); with opened (a game screen is
    // opening) the last-play time becomes now, otherwise it stays as it is. False when the
    // player or file name is refused.
    bool Load(const std::string &player, const std::string &fileName, const std::string &gameName, bool opened);
    // Records a finished game; climbMode marks it climb. False when nothing was recorded (game
    // number 0, or a repeat of the last result). A line that cannot be appended is lost; the
    // histories and summary values are updated all the same.
    bool Record(kreGameResult result, bool climbMode);
    // Empties the normal history and deletes the log.
    void ClearNormal();
    // Empties the climb history and deletes the climb log and the climb automatic save.
    void ClearClimb();

    const kreResultHistory &History(Which which) const;
    // The message for the player after a damaged log was set aside; empty when there is none.
    // It is given once: reading it clears it.
    std::string TakeNotice();

    const std::string &GameName() const { return m_gameName; }
    const std::string &LogPath() const { return m_logPath; }
    const std::string &ClimbPath() const { return m_climbPath; }

    // The summary values as the histories give them now (the last-play time left 0).
    kreSummaryValues Summary() const;
    // The stored summary values of a player's game; false when the game has none.
    static bool ReadSummary(const std::string &player, const std::string &gameName, kreSummaryValues &values);
    // The summary values of an open per-game key; values absent there keep what they hold.
    static void ReadSummary(const clRegistryKey &key, kreSummaryValues &values);

    // One catalogue entry for RebuildAll.
    struct Game {
        std::string fileName;
        std::string name;
    };
    // After a restore: loads every game's statistics (opened clear) so the summary values are
    // rewritten from the logs and the last-play times stay.
    static void RebuildAll(const std::string &player, const std::vector<Game> &games);

private:
    void Reset();
    void ReadLog();
    void ReadClimbLog();
    void RejectLog(bool climb);
    // Writes the summary values; lastPlay nullptr leaves the last-play time as it is.
    void WriteSummary(const kreDate *lastPlay) const;

    std::string m_player;
    std::string m_fileName;
    std::string m_gameName;
    std::string m_logPath;
    std::string m_climbPath;
    std::string m_notice;
    // Three rings of 2000 results are too large for the stack of a dialog's caller.
    std::unique_ptr<kreResultHistory> m_combined;
    std::unique_ptr<kreResultHistory> m_normal;
    std::unique_ptr<kreResultHistory> m_climb;
};
