/*
 * Checks the record of finished games and the text made from it. Results built by Result are added
 * to a kreResultHistory, whose counters, averages, best result, streaks and 2000-slot ring are
 * then read directly. kreStatisticsText turns the same history into summary rows, history rows it
 * can sort, and ordinal numbers. Each test builds its own history, so no state passes between
 * tests.
 */
#include "kreResultHistory.h"
#include "kreStatisticsText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Every field but the four arguments is fixed, the date included, so two results made from equal
// arguments are identical; the repeat test depends on this.
kreGameResult Result(std::int32_t number, bool won, std::int32_t score, std::int32_t time)
{
    kreGameResult result;
    result.gameNumber = number;
    result.won = won;
    result.score = score;
    result.time = time;
    result.date = {2026, 12, 2, 15, 9, 30, 5, 0};
    return result;
}

// climbOn defaults to false, the plain summary that most tests compare against.
std::vector<std::string> Rows(const kreResultHistory &history, kreStatistics::Which which, bool climbOn = false)
{
    return kreStatisticsText::SummaryRows(history, which, climbOn);
}

TEST(ResultHistoryTest, CountersAveragesAndStreaksFollowEachResult)
{
    // With false, AverageTime averages only the wins; the climb test passes true and averages
    // every game.
    auto history = std::make_unique<kreResultHistory>(false);
    EXPECT_TRUE(history->Add(Result(1, true, 52, 1200)));
    EXPECT_TRUE(history->Add(Result(2, true, 40, 900)));
    EXPECT_TRUE(history->Add(Result(3, true, 30, 1500)));
    EXPECT_TRUE(history->Add(Result(4, false, -7, 3000)));
    EXPECT_EQ(history->GamesPlayed(), 4);
    EXPECT_EQ(history->Wins(), 3);
    EXPECT_EQ(history->Losses(), 1);
    EXPECT_EQ(history->TotalScore(), 115);
    // Scores sum to 52 + 40 + 30 - 7 = 115, and 115 / 4 = 28.75 is cut to 28, not rounded.
    EXPECT_EQ(history->AverageScore(), 28);
    // Times are in tenths of a second: 900 appears in the rows below as 01:30.0.
    EXPECT_EQ(history->BestWinningTime(), 900);
    // (1200 + 900 + 1500) / 3 = 1200; the lost game's 3000 is left out.
    EXPECT_EQ(history->AverageTime(), 1200); // over the wins only
    EXPECT_EQ(history->HighestLosingScore(), -7);
    // Best favours the higher score: game 1 scored 52, so it beats game 2 even though game 2 has
    // the shortest time.
    EXPECT_EQ(history->Best().gameNumber, 1);
    const std::vector<std::string> rows = Rows(*history, kreStatistics::Which::kNormal);
    // 3 of 4 is 75.0%. The streak row reports the final loss. Both recent-game rows count all four
    // games, since fewer than ten were played.
    const std::vector<std::string> expected = {
        "Games: 4, Wins: 3, Losses: 1  (75.0%)", "Losing Streak: 1 Games", "Best Winning Time: 01:30.0",
        "Average Score: 28",  "Average Winning Time: 02:00.0", "Highest Non-Winning Score: -7",
        "Last 10 Games - Wins: 3, Losses: 1", "Last 100 Games - Wins: 3, Losses: 1"};
    EXPECT_EQ(rows, expected);
}

TEST(ResultHistoryTest, ClimbAveragesTimeOverAllGamesAndShowsItsTotals)
{
    auto history = std::make_unique<kreResultHistory>(true);
    history->Add(Result(1, true, 10, 100));
    history->Add(Result(2, false, 5, 300));
    // (100 + 300) / 2 = 200: with true, the loss counts toward the average time.
    EXPECT_EQ(history->AverageTime(), 200);
    const std::vector<std::string> on = Rows(*history, kreStatistics::Which::kClimb, true);
    ASSERT_GE(on.size(), 3u);
    // 10 + 5 = 15, and 200 tenths print as 00:20.0; an empty row separates these totals from the
    // usual rows.
    EXPECT_EQ(on[0], "Total Score: 15");
    EXPECT_EQ(on[1], "Average Time: 00:20.0");
    EXPECT_EQ(on[2], "");
    EXPECT_EQ(on.back(), "Last 100 Games - Wins: 1, Losses: 1");
    const std::vector<std::string> off = Rows(*history, kreStatistics::Which::kClimb, false);
    EXPECT_EQ(off.back(), "Highest Non-Winning Score: 5");
    // Turning climbOn off removes two rows net and leaves the list ending at the highest
    // non-winning score.
    EXPECT_EQ(off.size() + 2, on.size());
}

TEST(ResultHistoryTest, AnExactRepeatIsNotRecordedTwice)
{
    auto history = std::make_unique<kreResultHistory>();
    EXPECT_TRUE(history->Add(Result(9, true, 52, 700)));
    // Identical in every field, so Add returns false and nothing is counted; one tenth more of
    // time makes it a new result.
    EXPECT_FALSE(history->Add(Result(9, true, 52, 700)));
    EXPECT_TRUE(history->Add(Result(9, true, 52, 701)));
    EXPECT_EQ(history->GamesPlayed(), 2);
}

TEST(ResultHistoryTest, BestResultPrefersTheShorterTimeAndKeepsAnEqualOldOne)
{
    auto history = std::make_unique<kreResultHistory>();
    history->Add(Result(1, true, 52, 1200));
    // Equal scores of 52: game 2's 1100 beats game 1's 1200.
    history->Add(Result(2, true, 52, 1100));
    EXPECT_EQ(history->Best().gameNumber, 2);
    // A tie on both score and time keeps the earlier game 2.
    history->Add(Result(3, true, 52, 1100));
    EXPECT_EQ(history->Best().gameNumber, 2);
    // The loss is not chosen here, even with a score of 99 and a time of 10.
    history->Add(Result(4, false, 99, 10));
    EXPECT_EQ(history->Best().gameNumber, 2);
}

TEST(ResultHistoryTest, TheRingWrapsAt2000AndTheListStartsAtTheHead)
{
    auto history = std::make_unique<kreResultHistory>();
    // 2001 games fill all 2000 slots and overwrite the first; even numbers are wins.
    for (int number = 1; number <= 2001; ++number)
        history->Add(Result(number, number % 2 == 0, number, 100));
    EXPECT_EQ(history->GamesPlayed(), 2001);
    // Slot 0 now holds game 2001 and slot 1 holds game 2, the oldest kept, so the head is 1.
    EXPECT_EQ(history->Head(), 1);
    EXPECT_EQ(history->Place(0).gameNumber, 2001);
    // GamesPlayed still counts all 2001, while Shown and Oldest see only the 2000 kept; Oldest(i)
    // counts forward from game 2.
    EXPECT_EQ(history->Shown(), 2000);
    EXPECT_EQ(history->Oldest(0).gameNumber, 2);
    EXPECT_EQ(history->Oldest(1999).gameNumber, 2001);
    const std::vector<kreStatisticsText::HistoryRow> rows = kreStatisticsText::HistoryRows(*history, false);
    ASSERT_EQ(rows.size(), 2000u);
    // The history rows start at the oldest kept game, game 2.
    EXPECT_EQ(rows.front().game, "2");
    int wins = 0, losses = 0;
    // The last ten are games 1992 to 2001: five even numbers and five odd.
    history->CountRecent(10, wins, losses);
    EXPECT_EQ(wins, 5);
    EXPECT_EQ(losses, 5);
}

TEST(ResultHistoryTest, FewerGamesThanTheLastTenCountsThemAll)
{
    auto history = std::make_unique<kreResultHistory>();
    for (int number = 1; number <= 7; ++number)
        history->Add(Result(number, true, 1, 100));
    const std::vector<std::string> rows = Rows(*history, kreStatistics::Which::kNormal);
    // With seven games the last-ten row counts all seven; with no losses the highest non-winning
    // score has nothing to show.
    EXPECT_EQ(rows[rows.size() - 2], "Last 10 Games - Wins: 7, Losses: 0");
    EXPECT_EQ(rows[rows.size() - 3], "Highest Non-Winning Score: (n/a)");
}

TEST(ResultHistoryTest, NoGamesShowNoFigures)
{
    auto history = std::make_unique<kreResultHistory>();
    // With no games the percentage is left off, so the row ends in two spaces, and a no-games line
    // takes the place of the streak row.
    const std::vector<std::string> expected = {"Games: 0, Wins: 0, Losses: 0  ", "(no games played)",
                                               "Best Winning Time: (n/a)",     "Average Score: (n/a)",
                                               "Average Winning Time: (n/a)",  "Highest Non-Winning Score: (n/a)",
                                               "Last 10 Games - Wins: 0, Losses: 0",
                                               "Last 100 Games - Wins: 0, Losses: 0"};
    EXPECT_EQ(Rows(*history, kreStatistics::Which::kCombined), expected);
}

TEST(ResultHistoryTest, HistoryRowsSortByEachColumnAndReverse)
{
    auto history = std::make_unique<kreResultHistory>();
    history->Add(Result(5, true, 10, 300));
    kreGameResult climb = Result(2, false, 30, 100);
    climb.climb = true;
    history->Add(climb);
    history->Add(Result(9, true, 20, 200));
    // Game 2 was played as a climb, so its number gets a plus; its time of 100 prints as 00:10.0.
    std::vector<kreStatisticsText::HistoryRow> rows = kreStatisticsText::HistoryRows(*history, true);
    EXPECT_EQ(rows[1].game, "2+");
    EXPECT_EQ(rows[1].time, "00:10.0");
    EXPECT_FALSE(rows[1].date.empty());
    auto games = [&rows] {
        std::string order;
        for (const auto &row : rows)
            order += std::to_string(row.result.gameNumber);
        return order;
    };
    // Scores are 10, 30 and 20 for games 5, 2 and 9; kScore puts the highest first, giving 2, 9,
    // 5.
    kreStatisticsText::SortRows(rows, kreStatisticsText::Column::kScore, false);
    EXPECT_EQ(games(), "295");
    // Times are 300, 100 and 200; kTime puts the shortest first, which here gives the same order.
    kreStatisticsText::SortRows(rows, kreStatisticsText::Column::kTime, false);
    EXPECT_EQ(games(), "295");
    // kGame sorts numbers upward, and passing true reverses it to 9, 5, 2.
    kreStatisticsText::SortRows(rows, kreStatisticsText::Column::kGame, false);
    EXPECT_EQ(games(), "259");
    kreStatisticsText::SortRows(rows, kreStatisticsText::Column::kGame, true);
    EXPECT_EQ(games(), "952");
}

struct OrdinalCase {
    std::int32_t number;
    const char *text;
};

class OrdinalTest : public ::testing::TestWithParam<OrdinalCase> {};

// The suffix comes from the last digits: 11, 12 and 13, and numbers such as 111 that end in them,
// take th, while 102 takes nd.
TEST_P(OrdinalTest, TakesTheSuffixOfItsLastDigits)
{
    EXPECT_EQ(kreStatisticsText::Ordinal(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, OrdinalTest,
                         ::testing::Values(OrdinalCase{1, "1st"}, OrdinalCase{2, "2nd"}, OrdinalCase{3, "3rd"},
                                           OrdinalCase{4, "4th"}, OrdinalCase{11, "11th"}, OrdinalCase{12, "12th"},
                                           OrdinalCase{13, "13th"}, OrdinalCase{21, "21st"},
                                           OrdinalCase{111, "111th"}, OrdinalCase{102, "102nd"}),
                         [](const ::testing::TestParamInfo<OrdinalCase> &param) {
                             // Each case is named by its expected text, so a failure names the
                             // ordinal that went wrong.
                             return std::string(param.param.text);
                         });

} // namespace
