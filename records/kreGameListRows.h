#pragma once
// The game list's rows: one per catalogue entry, with the player's favourite mark, the stored
// summary values of the game's statistics, and the most-played and most-recent marks worked out
// over all rows. The rows are what the groups ask (kreGroupStatistics) and what the list shows,
// sorts and describes in the status bar; the list itself only puts these texts on the screen.
//
// Favourites: a game whose key the player has not touched yet is a favourite when the catalogue
// calls it popular, and reading its row makes that key with "Favorite" = 1, so the options page
// and the game's own menu find the mark stored.

#include "kreGroupStatistics.h"
#include "kreStatistics.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class kreCatalogue;
class kreSettings;

struct kreGameRow {
    const kreGameInfo *entry = nullptr;
    bool favorite = false;
    bool mostPlayed = false;
    bool mostRecent = false;
    kreSummaryValues values;

    // The last play as a file time (100-nanosecond steps since 1601 in local time); 0 for never.
    std::uint64_t LastPlayed() const
    {
        return (static_cast<std::uint64_t>(values.lastTimeHigh) << 32) | values.lastTimeLow;
    }
    std::int64_t AllGames() const { return std::int64_t(values.gamesPlayed) + values.climbGames; }
};

class kreGameListRows : public kreGroupStatistics {
public:
    enum Column {
        kName, kCategory, kGames, kWins, kRate, kBest, kMean, kLastPlayed, kScore, kLevel, kTime,
    };
    static constexpr int kColumnCount = 11;
    static constexpr std::uint64_t kFileTimeDay = 864'000'000'000ULL;

    // Reads the current player's row of every catalogue entry from the settings store and marks
    // the "played" and "recent" settings' numbers of rows; today is the day of the file time now
    // (kreDate::Now().FileTime() where the caller has no other).
    void Load(const kreSettings &settings, const kreCatalogue &catalogue, std::uint64_t now);
    // The rows as given (tests, benchmarks), marked as Load marks them.
    void SetRows(std::vector<kreGameRow> rows, int played, int recent, std::uint64_t now);

    int Count() const { return static_cast<int>(m_rows.size()); }
    const kreGameRow &Row(int index) const { return m_rows[static_cast<std::size_t>(index)]; }
    // The row of a catalogue entry by name; -1 when the entry has none.
    int IndexOf(const std::string &name) const;

    kreGameFigures FiguresOf(const kreGameInfo &entry) const override;
    static kreGameFigures Figures(const kreGameRow &row);

    // Marks the rows with the most games (normal and climb together): the first `played` in
    // that order (every row when played < 1 or more than there are), none without games, and
    // every further row as often played as the last one marked.
    static void MarkMostPlayed(std::vector<kreGameRow> &rows, int played);
    // Marks the `recent` rows played last, and when there were that many, every other row
    // played on the day of now.
    static void MarkMostRecent(std::vector<kreGameRow> &rows, int recent, std::uint64_t now);

    // Sort codes: column + 1 sorts the column's forward way, its complement (~code, a negative
    // number) the other way, 0 keeps catalogue order. Below zero: a before b.
    static int Compare(const kreGameRow &a, const kreGameRow &b, int sortCode);
    static int SortColumn(int sortCode) { return sortCode > 0 ? sortCode - 1 : sortCode < 0 ? ~sortCode - 1 : -1; }
    // The code after a click on a column's header: the other way round when the column was the
    // one sorted last, else the column's forward way.
    static int ClickedSortCode(int previous, int column);

    // What a cell shows; empty where the figure does not apply (no games, no wins, ...).
    static std::string CellText(const kreGameRow &row, int column);
    // The status bar's message: the selected row's name and category with its rate or climb
    // score, or (row nullptr) the number of games shown.
    static std::string StatusText(const kreGameRow *row, bool climbMode, int shownCount);

private:
    void Index();

    std::vector<kreGameRow> m_rows;
    std::unordered_map<std::string, int> m_byName;
};
