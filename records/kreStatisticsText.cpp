#include "kreStatisticsText.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cstdio>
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

} // namespace kreStatisticsText
