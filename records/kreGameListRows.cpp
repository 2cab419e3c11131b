/*
 * Builds one row per catalogue entry from the current player's keys in the settings store, then
 * derives the marks, sort order, cell texts and status text from those rows. Load gathers the
 * names of the player's existing game keys, reads or creates each game's key, and passes the rows
 * to SetRows. SetRows marks the most-played and most-recent rows and rebuilds the name index.
 * FiguresOf serves the groups through that index, so the index has to be rebuilt whenever m_rows
 * changes. Compare, CellText and StatusText are static and only read the row they are given.
 */
#include "kreGameListRows.h"

#include "clDataFolder.h"
#include "clRegistryKey.h"
#include "kreCatalogue.h"
#include "kreSettings.h"
#include "kreStatisticsText.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <strings.h>
#include <unordered_set>

namespace {

std::string Printed(const char *format, auto... values)
{
    char text[256];
    // Output longer than 255 characters is cut short by snprintf. The format has to match the
    // values passed.
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// More first: below zero when a has more.
int MoreFirst(std::int64_t a, std::int64_t b) { return a > b ? -1 : a < b ? 1 : 0; }

double Rate(const kreGameRow &row)
{
    // Unplayed rows get -1, so they sort below every played row, even one at 0%. For example, 3
    // wins in 4 games gives 75.0.
    return row.values.gamesPlayed > 0 ? row.values.gamesWon * 100.0 / row.values.gamesPlayed : -1.0;
}

// Rows that both lack the figure (no wins, no time) go by their games instead.
int MoreFirstElseGames(std::int64_t a, std::int64_t b, const kreGameRow &rowA, const kreGameRow &rowB)
{
    // For example, two rows with no wins and 5 and 2 games: the row with 5 games goes first.
    if (a == 0 && b == 0)
        return MoreFirst(rowA.values.gamesPlayed, rowB.values.gamesPlayed);
    return MoreFirst(a, b);
}

int CompareForward(const kreGameRow &a, const kreGameRow &b, int column)
{
    const kreSummaryValues &x = a.values;
    const kreSummaryValues &y = b.values;
    switch (column) {
    case kreGameListRows::kName:
        return strcasecmp(a.entry->Name().c_str(), b.entry->Name().c_str());
    case kreGameListRows::kCategory:
        return strcasecmp(a.entry->Category().c_str(), b.entry->Category().c_str());
    case kreGameListRows::kGames:
        return MoreFirst(x.gamesPlayed, y.gamesPlayed);
    case kreGameListRows::kWins:
        return MoreFirstElseGames(x.gamesWon, y.gamesWon, a, b);
    case kreGameListRows::kRate: {
        const double rateA = Rate(a);
        const double rateB = Rate(b);
        return rateA > rateB ? -1 : rateA < rateB ? 1 : 0;
    }
    case kreGameListRows::kBest:
        return MoreFirstElseGames(x.bestTime, y.bestTime, a, b);
    case kreGameListRows::kMean:
        return MoreFirstElseGames(x.averageTime, y.averageTime, a, b);
    case kreGameListRows::kLastPlayed:
        return a.LastPlayed() > b.LastPlayed() ? -1 : a.LastPlayed() < b.LastPlayed() ? 1 : 0;
    case kreGameListRows::kScore:
        if (x.climbScore != y.climbScore)
            return MoreFirst(x.climbScore, y.climbScore);
        // Equal scores go by less climb time first. For example, with scores of 500 and times of
        // 300 and 400, MoreFirst gives 1, which is negated to -1, so the row with 300 goes first.
        return -MoreFirst(x.climbTime, y.climbTime);
    case kreGameListRows::kLevel:
        return MoreFirst(x.climbGames, y.climbGames);
    case kreGameListRows::kTime:
        if (x.climbTime != y.climbTime)
            return MoreFirst(x.climbTime, y.climbTime);
        // Equal climb times go by higher score.
        return MoreFirst(x.climbScore, y.climbScore);
    default:
        return 0;
    }
}

// The rows' indices ordered by a key, largest first, catalogue order among equals.
template <typename Key>
std::vector<std::size_t> OrderDescending(const std::vector<kreGameRow> &rows, Key key)
{
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // A stable sort keeps catalogue order among equal keys. That order decides which tied rows
    // fall inside the count in MarkMostPlayed and MarkMostRecent.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return key(rows[a]) > key(rows[b]); });
    return order;
}

// A count setting bounded to the rows there are.
std::size_t Bounded(int wanted, std::size_t count)
{
    // For example, wanted 0 gives count, wanted 5 with 3 rows gives 3, and wanted 2 with 3 rows
    // gives 2.
    return wanted < 1 || static_cast<std::size_t>(wanted) > count ? count : static_cast<std::size_t>(wanted);
}

kreDate DateOf(std::uint64_t fileTime)
{
    const std::uint64_t seconds = fileTime / 10'000'000ULL;
    // Whole days are counted from 1601-01-01 and the rest is split into hours, minutes and
    // seconds. For example, 864'000'000'000 is 86400 seconds, which is 1601-01-02 00:00:00.
    const QDate day = QDate(1601, 1, 1).addDays(static_cast<qint64>(seconds / 86400));
    kreDate date;
    date.year = day.year();
    date.month = day.month();
    date.day = day.day();
    date.hour = static_cast<std::int32_t>(seconds % 86400 / 3600);
    date.minute = static_cast<std::int32_t>(seconds % 3600 / 60);
    date.second = static_cast<std::int32_t>(seconds % 60);
    return date;
}

} // namespace

void kreGameListRows::Load(const kreSettings &settings, const kreCatalogue &catalogue, std::uint64_t now)
{
    // The games the player has keys for, named once: opening a key that is not there costs a
    // look through the whole store.
    std::unordered_set<std::string> touched;
    clRegistryKey player;
    std::vector<std::string> names;
    // When the name is refused or the key cannot be opened or listed, the set stays empty and
    // every game is treated as untouched.
    if (IsValidFolderName(settings.PlayerName()) &&
        player.OpenRead(std::string(kreSettings::kPlayersKey) + "\\" + settings.PlayerName()) && player.EnumKeys(names)) {
        for (const std::string &name : names)
            touched.insert(QString::fromStdString(name).toCaseFolded().toStdString());
    }
    player.Close();
    std::vector<kreGameRow> rows(static_cast<std::size_t>(catalogue.Count()));
    for (int i = 0; i < catalogue.Count(); ++i) {
        kreGameRow &row = rows[static_cast<std::size_t>(i)];
        row.entry = catalogue.Entry(i);
        // The popular mark is the default; a stored "Favorite" value read below takes its place.
        row.favorite = row.entry->IsPopular();
        const bool hasKey = touched.count(QString::fromStdString(row.entry->Name()).toCaseFolded().toStdString()) != 0;
        clRegistryKey key;
        if (hasKey && settings.OpenGameKey(row.entry->Name(), false, key)) {
            key.ReadBool("Favorite", row.favorite);
            kreStatistics::ReadSummary(key, row.values);
        } else if (!hasKey && row.favorite && settings.OpenGameKey(row.entry->Name(), true, key)) {
            key.WriteBool("Favorite", true);
        }
    }
    SetRows(std::move(rows), settings.Player().played, settings.Player().recent, now);
}

void kreGameListRows::SetRows(std::vector<kreGameRow> rows, int played, int recent, std::uint64_t now)
{
    m_rows = std::move(rows);
    // The marks only ever set flags to true, so rows passed in must come with their flags false.
    MarkMostPlayed(m_rows, played);
    MarkMostRecent(m_rows, recent, now);
    Index();
}

void kreGameListRows::Index()
{
    m_byName.clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_byName.emplace(m_rows[i].entry->Name(), static_cast<int>(i));
}

int kreGameListRows::IndexOf(const std::string &name) const
{
    const auto found = m_byName.find(name);
    return found != m_byName.end() ? found->second : -1;
}

kreGameFigures kreGameListRows::FiguresOf(const kreGameInfo &entry) const
{
    const int index = IndexOf(entry.Name());
    // The lookup is exact, so a name with other letter case finds no row and gets default figures.
    if (index < 0)
        return {};
    return Figures(Row(index));
}

kreGameFigures kreGameListRows::Figures(const kreGameRow &row)
{
    return {row.favorite, row.mostPlayed, row.mostRecent, row.values.gamesPlayed, row.values.climbGames,
            row.values.victories};
}

void kreGameListRows::MarkMostPlayed(std::vector<kreGameRow> &rows, int played)
{
    const std::vector<std::size_t> order = OrderDescending(rows, [](const kreGameRow &row) { return row.AllGames(); });
    const std::size_t count = Bounded(played, rows.size());
    std::size_t marked = 0;
    // For example, with totals of 9, 7, 7 and 4 and played = 2, the rows with 9 and the first 7
    // are marked here.
    while (marked < count && rows[order[marked]].AllGames() > 0)
        rows[order[marked++]].mostPlayed = true;
    // Tied rows are added only when the full count was reached, so rows without games never get
    // marked.
    if (marked < count || marked == 0)
        return;
    const std::int64_t last = rows[order[marked - 1]].AllGames();
    // This continues the example: the second 7 equals the last marked total, so it is marked as
    // well, making 3 rows.
    for (std::size_t i = marked; i < order.size() && rows[order[i]].AllGames() == last; ++i)
        rows[order[i]].mostPlayed = true;
}

void kreGameListRows::MarkMostRecent(std::vector<kreGameRow> &rows, int recent, std::uint64_t now)
{
    const std::vector<std::size_t> order =
        OrderDescending(rows, [](const kreGameRow &row) { return row.LastPlayed(); });
    const std::size_t count = Bounded(recent, rows.size());
    std::size_t marked = 0;
    while (marked < count && rows[order[marked]].LastPlayed() != 0)
        rows[order[marked++]].mostRecent = true;
    if (marked < count || marked == 0)
        return;
    // Integer division by one day of file time turns both now and each last play into a day
    // number.
    const std::uint64_t today = now / kFileTimeDay;
    for (std::size_t i = marked; i < order.size(); ++i) {
        const std::uint64_t last = rows[order[i]].LastPlayed();
        // For example, with recent = 1, the newest row is marked above, and any other row played
        // on today's day number is marked here too.
        if (last != 0 && last / kFileTimeDay == today)
            rows[order[i]].mostRecent = true;
    }
}

int kreGameListRows::Compare(const kreGameRow &a, const kreGameRow &b, int sortCode)
{
    const int column = SortColumn(sortCode);
    // A sort code of 0, or one naming no column, compares as equal, so a stable sort keeps
    // catalogue order.
    if (column < 0 || column >= kColumnCount)
        return 0;
    // For example, code 3 sorts column 2 forward. Its complement ~3 = -4 has SortColumn(-4) = 3 -
    // 1 = 2, and swaps the rows to sort the other way.
    return sortCode > 0 ? CompareForward(a, b, column) : CompareForward(b, a, column);
}

int kreGameListRows::ClickedSortCode(int previous, int column)
{
    // For example, clicking column 2 after code 3 gives ~3 = -4. Clicking it again gives 3, since
    // -4 is not above zero.
    return SortColumn(previous) == column && previous > 0 ? ~previous : column + 1;
}

std::string kreGameListRows::CellText(const kreGameRow &row, int column)
{
    const kreSummaryValues &v = row.values;
    const bool played = v.gamesPlayed > 0;
    const bool won = v.gamesWon > 0;
    const bool climbed = v.climbGames > 0;
    switch (column) {
    case kName:
        return row.entry->Name();
    case kCategory:
        return row.entry->Category();
    case kGames:
        return played ? Printed("%d", v.gamesPlayed) : std::string();
    case kWins:
        return played ? Printed("%d", v.gamesWon) : std::string();
    case kRate:
        // The width of 5 pads short rates, so 75.0 shows as " 75.0%".
        return played ? Printed("%5.1f%%", Rate(row)) : std::string();
    case kBest:
        // Best and mean times only mean something once a game has been won, so they stay empty
        // until then.
        return won ? kreStatisticsText::Time(v.bestTime) : std::string();
    case kMean:
        return won ? kreStatisticsText::Time(v.averageTime) : std::string();
    case kLastPlayed:
        return row.LastPlayed() != 0 ? kreStatisticsText::DateText(DateOf(row.LastPlayed())) : std::string();
    case kScore:
        return climbed ? Printed("%d", v.climbScore) : std::string();
    case kLevel:
        return climbed ? Printed("%d", v.climbGames) : std::string();
    case kTime:
        return climbed ? kreStatisticsText::Time(v.climbTime) : std::string();
    default:
        return {};
    }
}

std::string kreGameListRows::StatusText(const kreGameRow *row, bool climbMode, int shownCount)
{
    if (row == nullptr)
        return shownCount == 1 ? std::string(" 1 game") : Printed(" %d games", shownCount);
    const std::string base = " " + row->entry->Name() + " [" + row->entry->Category() + "]";
    if (climbMode) {
        if (row->values.climbGames > 0)
            return Printed("%s - Score: %d (Level: %d)", base.c_str(), row->values.climbScore, row->values.climbGames);
        return base;
    }
    if (row->values.gamesPlayed > 0) {
        const std::string rate = Printed("%5.1f%%", Rate(*row));
        // For example, " Name [Category] -  75.0% (Games: 4)". The padded rate leaves two spaces
        // after the dash.
        return Printed("%s - %s (Games: %d)", base.c_str(), rate.c_str(), row->values.gamesPlayed);
    }
    return base;
}
