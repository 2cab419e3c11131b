// The game list's rows over the player's records: favourites and summary values read from a
// fixture settings store, the most-played and most-recent marks, the order of every column,
// the cells' texts and the status text, and the groups answered from the rows.
#include "kreGameListRows.h"

#include "clRegistryKey.h"
#include "clXMLDocument.h"
#include "kreGameGroups.h"
#include "kreGroupsTestSupport.h"
#include "kreSettings.h"
#include "kreStatisticsText.h"
#include "recordsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace groupstest;

constexpr std::uint64_t kDay = kreGameListRows::kFileTimeDay;
// Noon of some day, as a file time.
constexpr std::uint64_t kNoon = 150'000 * kDay + kDay / 2;

std::uint64_t FileTime(const kreGameRow &row) { return row.LastPlayed(); }

void SetLastPlayed(kreGameRow &row, std::uint64_t fileTime)
{
    row.values.lastTimeLow = static_cast<std::uint32_t>(fileTime);
    row.values.lastTimeHigh = static_cast<std::uint32_t>(fileTime >> 32);
}

class GameListRowsTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        LoadCatalogue(m_catalogue);
        ASSERT_TRUE(m_settings.StartWithNewPlayer("Ann"));
    }

    void WriteGame(const char *game, std::initializer_list<std::pair<const char *, std::int32_t>> values)
    {
        clRegistryKey key;
        ASSERT_TRUE(m_settings.OpenGameKey(game, true, key));
        for (const auto &[name, value] : values)
            key.WriteNumber(name, value);
    }

    // One row per fixture game with the given games played (normal games), in catalogue order.
    std::vector<kreGameRow> RowsPlayed(const std::vector<int> &games) const
    {
        std::vector<kreGameRow> rows;
        for (std::size_t i = 0; i < games.size(); ++i) {
            kreGameRow row;
            row.entry = m_catalogue.Entry(static_cast<int>(i));
            row.values.gamesPlayed = games[i];
            rows.push_back(row);
        }
        return rows;
    }

    static std::vector<int> Marked(const std::vector<kreGameRow> &rows, bool kreGameRow::*mark)
    {
        std::vector<int> marked;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].*mark)
                marked.push_back(static_cast<int>(i));
        }
        return marked;
    }

    kreCatalogue m_catalogue;
    kreSettings m_settings;
};

TEST_F(GameListRowsTest, LoadReadsTheStoredSummaryValuesAndTheFavouriteMark)
{
    WriteGame("Spider", {{"GamesPlayed", 7}, {"GamesWon", 3}, {"BestTime", 1234}, {"ClimbGames", 2},
                         {"Victories", 4}, {"LastTimeLow", 5}, {"LastTimeHigh", 6}, {"Favorite", 1}});
    WriteGame("Klondike", {{"Favorite", 0}, {"GamesPlayed", 1}});

    kreGameListRows rows;
    rows.Load(m_settings, m_catalogue, kNoon);

    ASSERT_EQ(rows.Count(), m_catalogue.Count());
    const kreGameRow &spider = rows.Row(rows.IndexOf("Spider"));
    EXPECT_EQ(spider.values.gamesPlayed, 7);
    EXPECT_EQ(spider.values.gamesWon, 3);
    EXPECT_EQ(spider.values.bestTime, 1234);
    EXPECT_EQ(spider.LastPlayed(), (std::uint64_t{6} << 32) | 5);
    EXPECT_TRUE(spider.favorite);
    const kreGameFigures figures = rows.FiguresOf(*m_catalogue.Find("Spider"));
    EXPECT_TRUE(figures.favorite);
    EXPECT_EQ(figures.gamesPlayed, 7);
    EXPECT_EQ(figures.climbGames, 2);
    EXPECT_EQ(figures.victories, 4);
    // A popular game the player took off the favourites stays off.
    EXPECT_FALSE(rows.Row(rows.IndexOf("Klondike")).favorite);
    EXPECT_FALSE(rows.Row(rows.IndexOf("Golf")).favorite);
}

TEST_F(GameListRowsTest, APopularGameNeverTouchedStartsAsAFavouriteAndIsStoredSo)
{
    clRegistryKey key;
    ASSERT_FALSE(m_settings.OpenGameKey("FreeCell", false, key));

    kreGameListRows rows;
    rows.Load(m_settings, m_catalogue, kNoon);

    EXPECT_TRUE(rows.Row(rows.IndexOf("FreeCell")).favorite);
    ASSERT_TRUE(m_settings.OpenGameKey("FreeCell", false, key));
    bool favourite = false;
    EXPECT_TRUE(key.ReadBool("Favorite", favourite));
    EXPECT_TRUE(favourite);
    // Games that are not popular get no key from being listed.
    EXPECT_FALSE(m_settings.OpenGameKey("Golf", false, key));
}

TEST_F(GameListRowsTest, LoadMarksByThePlayersCounts)
{
    m_settings.Player().played = 1;
    m_settings.Player().recent = 1;
    WriteGame("Golf", {{"GamesPlayed", 4}, {"LastTimeLow", 10}});
    WriteGame("Pyramid", {{"ClimbGames", 9}, {"LastTimeLow", 20}});

    kreGameListRows rows;
    rows.Load(m_settings, m_catalogue, kNoon);

    EXPECT_TRUE(rows.FiguresOf(*m_catalogue.Find("Pyramid")).mostPlayed);
    EXPECT_FALSE(rows.FiguresOf(*m_catalogue.Find("Golf")).mostPlayed);
    EXPECT_TRUE(rows.FiguresOf(*m_catalogue.Find("Pyramid")).mostRecent);
    EXPECT_FALSE(rows.FiguresOf(*m_catalogue.Find("Golf")).mostRecent);
}

struct PlayedCase {
    const char *name;
    std::vector<int> games;
    int played;
    std::vector<int> marked;
};

class MostPlayedTest : public GameListRowsTest, public ::testing::WithParamInterface<PlayedCase> {};

TEST_P(MostPlayedTest, Marks)
{
    std::vector<kreGameRow> rows = RowsPlayed(GetParam().games);
    kreGameListRows::MarkMostPlayed(rows, GetParam().played);
    EXPECT_EQ(Marked(rows, &kreGameRow::mostPlayed), GetParam().marked);
}

const PlayedCase kPlayedCases[] = {
    {"TieWithTheLastIsMarkedToo", {9, 7, 7, 4, 4, 4}, 5, {0, 1, 2, 3, 4, 5}},
    {"OrderedByGamesNotByCatalogue", {1, 9, 0, 7, 2, 0}, 2, {1, 3}},
    {"StopsAtTheFirstGameNeverPlayed", {0, 3, 0, 0, 2, 0}, 5, {1, 4}},
    {"NoGamesNoMarks", {0, 0, 0, 0}, 5, {}},
    {"CountBelowOneMeansEveryPlayedGame", {1, 0, 2, 3}, 0, {0, 2, 3}},
    {"CountAboveTheRowsMeansEveryPlayedGame", {1, 0, 2, 3}, 50, {0, 2, 3}},
    {"EqualTotalsKeepCatalogueOrder", {5, 5, 5, 5}, 2, {0, 1, 2, 3}},
};
INSTANTIATE_TEST_SUITE_P(Rows, MostPlayedTest, ::testing::ValuesIn(kPlayedCases),
                         [](const auto &item) { return std::string(item.param.name); });

TEST_F(GameListRowsTest, MostPlayedCountsClimbGamesWithTheOthers)
{
    std::vector<kreGameRow> rows = RowsPlayed({3, 2, 0});
    rows[2].values.climbGames = 4;
    kreGameListRows::MarkMostPlayed(rows, 1);
    EXPECT_EQ(Marked(rows, &kreGameRow::mostPlayed), std::vector<int>({2}));
}

TEST_F(GameListRowsTest, MostRecentTakesTheCountThenEveryGamePlayedToday)
{
    std::vector<kreGameRow> rows = RowsPlayed({0, 0, 0, 0, 0, 0});
    SetLastPlayed(rows[0], kNoon - 3 * kDay);    // days ago
    SetLastPlayed(rows[1], kNoon - 60);          // today, a little earlier
    SetLastPlayed(rows[2], kNoon - 2 * 3600 * 10'000'000ULL); // today, two hours ago
    SetLastPlayed(rows[3], kNoon - kDay);        // yesterday
    SetLastPlayed(rows[4], kNoon - kDay / 2 + 1); // today, just after midnight
    kreGameListRows::MarkMostRecent(rows, 2, kNoon);
    EXPECT_EQ(Marked(rows, &kreGameRow::mostRecent), std::vector<int>({1, 2, 4}));
}

TEST_F(GameListRowsTest, MostRecentWithFewerPlayedGamesThanTheCountMarksOnlyThose)
{
    std::vector<kreGameRow> rows = RowsPlayed({0, 0, 0, 0});
    SetLastPlayed(rows[3], kNoon - 5 * kDay);
    kreGameListRows::MarkMostRecent(rows, 2, kNoon);
    EXPECT_EQ(Marked(rows, &kreGameRow::mostRecent), std::vector<int>({3}));
    EXPECT_EQ(FileTime(rows[0]), 0u);
}

// Two rows per column: `first` comes before `second` in the column's forward order.
struct OrderCase {
    const char *name;
    int column;
    kreSummaryValues first;
    kreSummaryValues second;
    const char *firstGame = "Golf";
    const char *secondGame = "Golf";
};

kreSummaryValues Values(std::int32_t games, std::int32_t won, std::int32_t best = 0, std::int32_t mean = 0)
{
    kreSummaryValues values;
    values.gamesPlayed = games;
    values.gamesWon = won;
    values.bestTime = best;
    values.averageTime = mean;
    return values;
}

kreSummaryValues Climb(std::int32_t games, std::int32_t score, std::int32_t time)
{
    kreSummaryValues values;
    values.climbGames = games;
    values.climbScore = score;
    values.climbTime = time;
    return values;
}

kreSummaryValues Last(std::uint32_t high, std::uint32_t low)
{
    kreSummaryValues values;
    values.lastTimeHigh = high;
    values.lastTimeLow = low;
    return values;
}

class ColumnOrderTest : public GameListRowsTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ColumnOrderTest, ForwardAndComplement)
{
    const OrderCase &c = GetParam();
    kreGameRow first{m_catalogue.Find(c.firstGame), false, false, false, c.first};
    kreGameRow second{m_catalogue.Find(c.secondGame), false, false, false, c.second};
    const int code = c.column + 1;
    EXPECT_LT(kreGameListRows::Compare(first, second, code), 0);
    EXPECT_GT(kreGameListRows::Compare(second, first, code), 0);
    EXPECT_GT(kreGameListRows::Compare(first, second, ~code), 0);
    EXPECT_LT(kreGameListRows::Compare(second, first, ~code), 0);
}

using R = kreGameListRows;
const OrderCase kOrderCases[] = {
    {"NameAlphabeticalIgnoringCase", R::kName, {}, {}, "FreeCell", "golf"},
    {"CategoryAlphabetical", R::kCategory, {}, {}, "FreeCell", "Golf"},
    {"MoreGamesFirst", R::kGames, Values(5, 0), Values(4, 4)},
    {"MoreWinsFirst", R::kWins, Values(5, 3), Values(9, 2)},
    {"NoWinsOnBothSidesByGames", R::kWins, Values(5, 0), Values(2, 0)},
    {"HigherRateFirst", R::kRate, Values(2, 1), Values(10, 4)},
    {"NoGamesRatesBelowNoWins", R::kRate, Values(3, 0), Values(0, 0)},
    {"LargerBestTimeFirst", R::kBest, Values(1, 1, 900), Values(9, 9, 800)},
    {"NoBestTimesByGames", R::kBest, Values(4, 0), Values(3, 0)},
    {"LargerMeanTimeFirst", R::kMean, Values(1, 1, 0, 700), Values(9, 9, 0, 600)},
    {"NoMeanTimesByGames", R::kMean, Values(4, 0), Values(1, 0)},
    {"MostRecentFirst", R::kLastPlayed, Last(2, 0), Last(1, 99)},
    {"PlayedBeforeNeverPlayed", R::kLastPlayed, Last(0, 1), Last(0, 0)},
    {"HigherClimbScoreFirst", R::kScore, Climb(1, 300, 900), Climb(5, 200, 100)},
    {"EqualScoresShorterTimeFirst", R::kScore, Climb(1, 300, 100), Climb(1, 300, 200)},
    {"HigherLevelFirst", R::kLevel, Climb(6, 0, 0), Climb(5, 900, 0)},
    {"LargerClimbTimeFirst", R::kTime, Climb(1, 0, 500), Climb(1, 900, 400)},
    {"EqualTimesHigherScoreFirst", R::kTime, Climb(1, 50, 500), Climb(1, 40, 500)},
};
INSTANTIATE_TEST_SUITE_P(Columns, ColumnOrderTest, ::testing::ValuesIn(kOrderCases),
                         [](const auto &item) { return std::string(item.param.name); });

TEST(GameListSortCode, ASecondClickOnTheSameColumnTurnsTheOrder)
{
    const int wins = kreGameListRows::kWins;
    const int once = kreGameListRows::ClickedSortCode(0, wins);
    EXPECT_EQ(once, wins + 1);
    const int twice = kreGameListRows::ClickedSortCode(once, wins);
    EXPECT_EQ(twice, ~(wins + 1));
    EXPECT_EQ(kreGameListRows::SortColumn(twice), wins);
    EXPECT_EQ(kreGameListRows::ClickedSortCode(twice, wins), wins + 1);
    EXPECT_EQ(kreGameListRows::ClickedSortCode(twice, kreGameListRows::kName), 1);
    EXPECT_EQ(kreGameListRows::SortColumn(0), -1);
}

TEST_F(GameListRowsTest, TwoClicksOnWinsPutTheFewestWinsFirst)
{
    std::vector<kreGameRow> rows = RowsPlayed({5, 5, 5});
    rows[0].values.gamesWon = 2;
    rows[1].values.gamesWon = 0;
    rows[2].values.gamesWon = 4;
    const int code = kreGameListRows::ClickedSortCode(kreGameListRows::ClickedSortCode(0, R::kWins), R::kWins);
    std::stable_sort(rows.begin(), rows.end(),
                     [code](const kreGameRow &a, const kreGameRow &b) { return R::Compare(a, b, code) < 0; });
    EXPECT_EQ(rows[0].values.gamesWon, 0);
    EXPECT_EQ(rows[2].values.gamesWon, 4);
}

TEST_F(GameListRowsTest, CellsOfAGameNeverPlayedAreEmptyPastNameAndCategory)
{
    const kreGameRow row{m_catalogue.Find("Golf"), false, false, false, {}};
    EXPECT_EQ(R::CellText(row, R::kName), "Golf");
    EXPECT_EQ(R::CellText(row, R::kCategory), m_catalogue.Find("Golf")->Category());
    for (int column = R::kGames; column < R::kColumnCount; ++column)
        EXPECT_EQ(R::CellText(row, column), "") << column;
}

TEST_F(GameListRowsTest, CellsShowTheFiguresThatApply)
{
    kreGameRow row{m_catalogue.Find("Golf"), false, false, false, Values(8, 3, 1234, 2345)};
    row.values.climbGames = 2;
    row.values.climbScore = 410;
    row.values.climbTime = 615;
    EXPECT_EQ(R::CellText(row, R::kGames), "8");
    EXPECT_EQ(R::CellText(row, R::kWins), "3");
    EXPECT_EQ(R::CellText(row, R::kRate), " 37.5%");
    EXPECT_EQ(R::CellText(row, R::kBest), "02:03.4");
    EXPECT_EQ(R::CellText(row, R::kMean), "03:54.5");
    EXPECT_EQ(R::CellText(row, R::kScore), "410");
    EXPECT_EQ(R::CellText(row, R::kLevel), "2");
    EXPECT_EQ(R::CellText(row, R::kTime), "01:01.5");
    EXPECT_EQ(R::CellText(row, R::kLastPlayed), "");
    row.values.gamesWon = 0;
    EXPECT_EQ(R::CellText(row, R::kWins), "0");
    EXPECT_EQ(R::CellText(row, R::kBest), "");
}

TEST_F(GameListRowsTest, LastPlayedShowsTheStoredLocalTimeWithoutSeconds)
{
    kreDate date;
    date.year = 2026;
    date.month = 12;
    date.day = 15;
    date.hour = 17;
    date.minute = 42;
    date.second = 31;
    kreGameRow row{m_catalogue.Find("Golf"), false, false, false, Last(0, 0)};
    SetLastPlayed(row, date.FileTime());
    date.second = 0;
    EXPECT_EQ(R::CellText(row, R::kLastPlayed), kreStatisticsText::DateText(date));
}

TEST_F(GameListRowsTest, StatusTexts)
{
    kreGameRow row{m_catalogue.Find("Golf"), false, false, false, Values(4, 1)};
    const std::string base = " Golf [" + m_catalogue.Find("Golf")->Category() + "]";
    EXPECT_EQ(R::StatusText(&row, false, 10), base + " -  25.0% (Games: 4)");
    EXPECT_EQ(R::StatusText(&row, true, 10), base);
    row.values.climbGames = 3;
    row.values.climbScore = 120;
    EXPECT_EQ(R::StatusText(&row, true, 10), base + " - Score: 120 (Level: 3)");
    row.values = {};
    EXPECT_EQ(R::StatusText(&row, false, 10), base);
    EXPECT_EQ(R::StatusText(nullptr, false, 1), " 1 game");
    EXPECT_EQ(R::StatusText(nullptr, false, 135), " 135 games");
    EXPECT_EQ(R::StatusText(nullptr, false, 0), " 0 games");
}

TEST_F(GameListRowsTest, GroupsShowTheGamesTheStoredRecordsAdmit)
{
    WriteGame("Spider", {{"GamesPlayed", 3}, {"GamesWon", 1}, {"Victories", 1}});
    WriteGame("Golf", {{"ClimbGames", 2}, {"Victories", 2}});
    WriteGame("Klondike", {{"Favorite", 0}});
    kreGameListRows rows;
    rows.Load(m_settings, m_catalogue, kNoon);

    kreGameGroups groups;
    clXMLDocument document;
    ASSERT_TRUE(document.Load((kData / "current.xml").c_str()));
    ASSERT_TRUE(groups.LoadDocument(document, m_catalogue));
    auto shown = [&](const char *group) {
        std::vector<std::string> names;
        for (const kreGameInfo *entry : groups.GamesShown(groups.IndexOf(group), m_catalogue, rows))
            names.push_back(entry->Name());
        return names;
    };
    const kreGameGroup favourites("Favourites", kreGameGroup::kFavorite, kreGameGroup::kFavorites, 0);
    const kreGameGroup notLost("Not Lost", kreGameGroup::kDynamic, kreGameGroup::kNotLost, 0);
    const kreGameGroup played("Most Played", kreGameGroup::kDynamic, kreGameGroup::kMostPlayed, 0);
    auto admitted = [&](const kreGameGroup &group) {
        std::vector<std::string> names;
        for (int i = 0; i < m_catalogue.Count(); ++i) {
            const kreGameInfo &entry = *m_catalogue.Entry(i);
            if (group.ShowsGame(entry, rows.FiguresOf(entry), kTableWidth, kTableHeight))
                names.push_back(entry.Name());
        }
        return names;
    };
    EXPECT_EQ(admitted(favourites), std::vector<std::string>({"FreeCell"}));
    EXPECT_EQ(admitted(played), std::vector<std::string>({"Spider", "Golf"}));
    std::vector<std::string> notLostNames = admitted(notLost);
    EXPECT_EQ(std::count(notLostNames.begin(), notLostNames.end(), "Spider"), 0);
    EXPECT_EQ(std::count(notLostNames.begin(), notLostNames.end(), "Golf"), 1);
    EXPECT_EQ(shown("All Games").size(), static_cast<std::size_t>(m_catalogue.Count()));
}

} // namespace
