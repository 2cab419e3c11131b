#pragma once
// The texts the statistics, results and victory dialogs show: the summary rows, the history
// list's rows with their sort order, times and ordinal numbers. The dialogs only fill their
// lists from these.

#include "kreResultHistory.h"
#include "kreStatistics.h"

#include <string>
#include <vector>

namespace kreStatisticsText {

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
