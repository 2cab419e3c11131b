#pragma once
// The texts the statistics, results and victory dialogs show: the summary rows, the history
// list's rows with their sort order, times and ordinal numbers. The dialogs only fill their
// lists from these.

#include "kreResultHistory.h"
#include "kreStatistics.h"

#include <string>
#include <vector>

namespace kreStatisticsText {

// The dialogs' own texts.
constexpr const char *kStatisticsTitle = "Statistics for %s";
constexpr const char *kResultsCaption = "Victory";
constexpr const char *kClimbTab = "Climb Mode";
constexpr const char *kNormalTab = "Solitaire";
constexpr const char *kClearQuestion = "Are you sure you want to clear the statistics?";
constexpr const char *kClearTitle = "Clear Statistics";
// Shown in the online area while no high-score service is set up.
constexpr const char *kNoService = "No high-score service is set.";

// "Statistics for %s" with the game's name.
std::string StatisticsTitle(const std::string &gameName);

// The tabs of the statistics and results dialogs, left to right: the game's own (every
// result), "Climb Mode", "Solitaire".
constexpr int kTabCount = 3;
kreStatistics::Which TabHistory(int tab);
// The tab a dialog opens on: the game's own from the game list, else "Climb Mode" in climb mode
// and "Solitaire" outside it.
int OpeningTab(bool fromGameList, bool climbMode);

// The results dialog's game numbers: up after 2147483647 (or below 1) gives 1; down below 1
// gives 2147483647.
std::int32_t NumberUp(std::int32_t number);
std::int32_t NumberDown(std::int32_t number);
// "Play #%d" for a number above 0, else "Play".
std::string PlayText(std::int32_t number);
// The number a game-number field reads; 0 when it holds no number from 1 to 2147483647.
std::int32_t ReadNumber(const std::string &text);

// A rank line of the online area: "Overall rank: %s of %d" or "Best game rank: %s of %d" with
// the rank as an ordinal, " (+)" after it for a climb record's rank; "[unranked]" when the rank
// or the total is 0.
enum class Rank { kOverall, kBestGame };
std::string RankLine(Rank rank, std::int32_t place, std::int32_t total, bool climb);

// The chart of the player's recent games: the last count results of a history, oldest first,
// with their place in the history (1 the oldest result ever shown).
struct ChartPoint {
    int index = 0;
    bool won = false;
    std::int32_t score = 0;
    std::int32_t time = 0; // tenths
    std::int32_t gameNumber = 0;
};
constexpr int kChartGames = 100;
std::vector<ChartPoint> ChartPoints(const kreResultHistory &history, int count = kChartGames);

// "%02d:%02d.%1d": minutes, seconds, tenths.
std::string Time(std::int32_t tenths);
// The short date and the time without seconds, in the system's format, joined by a blank.
std::string DateText(const kreDate &date);
// "1st", "2nd", "3rd", "4th", "11th", "112th".
std::string Ordinal(std::int32_t number);

// The summary list of one history. climbModeOn: the climb history shows its last-games rows
// only while climb mode is on.
std::vector<std::string> SummaryRows(const kreResultHistory &history, kreStatistics::Which which, bool climbModeOn);

struct HistoryRow {
    kreGameResult result;
    std::string score; // "%d"; the row's picture shows result.won
    std::string time;
    std::string game;  // "%d", "%d+" for a climb result
    std::string date;  // the short date and the time without seconds; empty without the column
};

enum class Column { kScore, kTime, kGame, kDate };

// One row per result, oldest first.
std::vector<HistoryRow> HistoryRows(const kreResultHistory &history, bool withDate);
// Forward order: score descending, time ascending, game number ascending, date ascending; a
// second click on the same header reverses it. The sort is stable.
void SortRows(std::vector<HistoryRow> &rows, Column column, bool reversed);

} // namespace kreStatisticsText
