#include "kreStatisticsText.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <tuple>

namespace kreStatisticsText {

namespace {

std::string Printed(const char *format, auto... values)
{
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string NumberOrNone(bool has, std::int32_t value)
{
    return has ? Printed("%d", value) : std::string("(n/a)");
}

std::string TimeOrNone(bool has, std::int32_t tenths)
{
    return has ? Time(tenths) : std::string("(n/a)");
}

bool DateBefore(const kreDate &a, const kreDate &b)
{
    return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second, a.millisecond) <
           std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second, b.millisecond);
}

} // namespace

std::string DateText(const kreDate &date)
{
    const QLocale locale = QLocale::system();
    const QString day = locale.toString(QDate(date.year, date.month, date.day), QLocale::ShortFormat);
    // The locale's short time, without its seconds.
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("[^hHmaApPt ]?s+")));
    const QString time = locale.toString(QTime(date.hour, date.minute), format);
    return Printed("%s %s", day.toUtf8().constData(), time.toUtf8().constData());
}

std::string Time(std::int32_t tenths)
{
    return Printed("%02d:%02d.%1d", tenths / 600, tenths / 10 % 60, tenths % 10);
}

std::string Ordinal(std::int32_t number)
{
    const std::int32_t last = number % 10;
    const bool teen = number % 100 / 10 == 1;
    const char *suffix = teen ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return Printed("%d%s", number, suffix);
}

std::vector<std::string> SummaryRows(const kreResultHistory &history, kreStatistics::Which which, bool climbModeOn)
{
    const bool climb = which == kreStatistics::Which::kClimb;
    const std::int32_t games = history.GamesPlayed();
    const std::int32_t wins = history.Wins();
    std::vector<std::string> rows;
    if (climb) {
        rows.push_back(Printed("Total Score: %lld", static_cast<long long>(history.TotalScore())));
        rows.push_back("Average Time: " + TimeOrNone(games > 0, history.AverageTime()));
        rows.emplace_back();
    }
    const std::string rate = games > 0 ? Printed("(%4.1f%%)", wins * 100.0 / games) : std::string();
    rows.push_back(Printed("Games: %d, Wins: %d, Losses: %d  %s", games, wins, history.Losses(), rate.c_str()));
    rows.push_back(history.StreakLength() == 0
                       ? std::string("(no games played)")
                       : Printed("%s Streak: %d Games", history.IsStreakWinning() ? "Winning" : "Losing",
                                 history.StreakLength()));
    rows.push_back("Best Winning Time: " + TimeOrNone(wins > 0, history.BestWinningTime()));
    rows.push_back("Average Score: " + NumberOrNone(games > 0, history.AverageScore()));
    if (!climb)
        rows.push_back("Average Winning Time: " + TimeOrNone(wins > 0, history.AverageTime()));
    rows.push_back("Highest Non-Winning Score: " + NumberOrNone(wins < games, history.HighestLosingScore()));
    if (!climb || climbModeOn) {
        for (const int count : {10, 100}) {
            int recentWins = 0, recentLosses = 0;
            history.CountRecent(count, recentWins, recentLosses);
            rows.push_back(Printed("Last %d Games - Wins: %d, Losses: %d", count, recentWins, recentLosses));
        }
    }
    return rows;
}

std::vector<HistoryRow> HistoryRows(const kreResultHistory &history, bool withDate)
{
    std::vector<HistoryRow> rows;
    rows.reserve(static_cast<std::size_t>(history.Shown()));
    for (int i = 0; i < history.Shown(); ++i) {
        const kreGameResult &result = history.Oldest(i);
        HistoryRow row;
        row.result = result;
        row.score = Printed("%d", result.score);
        row.time = Time(result.time);
        row.game = Printed(result.climb ? "%d+" : "%d", result.gameNumber);
        if (withDate)
            row.date = DateText(result.date);
        rows.push_back(std::move(row));
    }
    return rows;
}

void SortRows(std::vector<HistoryRow> &rows, Column column, bool reversed)
{
    auto before = [column](const HistoryRow &a, const HistoryRow &b) {
        switch (column) {
        case Column::kScore:
            return a.result.score > b.result.score;
        case Column::kTime:
            return a.result.time < b.result.time;
        case Column::kGame:
            return a.result.gameNumber < b.result.gameNumber;
        case Column::kDate:
        default:
            return DateBefore(a.result.date, b.result.date);
        }
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const HistoryRow &a, const HistoryRow &b) { return reversed ? before(b, a) : before(a, b); });
}

std::string StatisticsTitle(const std::string &gameName) { return Printed(kStatisticsTitle, gameName.c_str()); }

kreStatistics::Which TabHistory(int tab)
{
    switch (tab) {
    case 1:
        return kreStatistics::Which::kClimb;
    case 2:
        return kreStatistics::Which::kNormal;
    default:
        return kreStatistics::Which::kCombined;
    }
}

int OpeningTab(bool fromGameList, bool climbMode)
{
    if (fromGameList)
        return 0;
    return climbMode ? 1 : 2;
}

std::int32_t NumberUp(std::int32_t number)
{
    return number < 1 || number == std::numeric_limits<std::int32_t>::max() ? 1 : number + 1;
}

std::int32_t NumberDown(std::int32_t number)
{
    return number <= 1 ? std::numeric_limits<std::int32_t>::max() : number - 1;
}

std::string PlayText(std::int32_t number) { return number > 0 ? Printed("Play #%d", number) : std::string("Play"); }

std::int32_t ReadNumber(const std::string &text)
{
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos || last - first + 1 > 10)
        return 0;
    std::int64_t value = 0;
    for (std::size_t i = first; i <= last; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
        value = value * 10 + (text[i] - '0');
    }
    return value >= 1 && value <= std::numeric_limits<std::int32_t>::max() ? static_cast<std::int32_t>(value) : 0;
}

std::string RankLine(Rank rank, std::int32_t place, std::int32_t total, bool climb)
{
    const char *label = rank == Rank::kOverall ? "Overall rank" : "Best game rank";
    if (place <= 0 || total <= 0)
        return Printed("%s: [unranked]", label);
    return Printed(climb ? "%s: %s of %d (+)" : "%s: %s of %d", label, Ordinal(place).c_str(), total);
}

std::vector<ChartPoint> ChartPoints(const kreResultHistory &history, int count)
{
    std::vector<ChartPoint> points;
    const int shown = history.Shown();
    const int first = std::max(0, shown - std::max(0, count));
    // The oldest result shown is the (games played - shown + 1)-th game of the history.
    const int offset = history.GamesPlayed() - shown;
    for (int i = first; i < shown; ++i) {
        const kreGameResult &result = history.Oldest(i);
        points.push_back(ChartPoint{offset + i + 1, result.won, result.score, result.time, result.gameNumber});
    }
    return points;
}

} // namespace kreStatisticsText
