#include "kreStatistics.h"

#include "kreGameLog.h"
#include "kreSettings.h"
#include "recordsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::string kAnn = "Ann";

kreGameResult Result(std::int32_t number, bool won, std::int32_t score, std::int32_t time)
{
    kreGameResult result;
    result.gameNumber = number;
    result.won = won;
    result.score = score;
    result.time = time;
    result.date = {2026, 3, 0, 14, 21, 5, 9, 0};
    result.date.SetDayOfWeek();
    return result;
}

std::string ReadText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteText(const std::filesystem::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class StatisticsTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        ASSERT_TRUE(kreSettings::AddPlayer(kAnn));
    }
    std::filesystem::path Log() const { return PlayerFolder(kAnn) / "klondike.log"; }
    std::filesystem::path ClimbLog() const { return PlayerFolder(kAnn) / "klondike.climb"; }
    void Load(kreStatistics &statistics) { ASSERT_TRUE(statistics.Load(kAnn, "klondike", "Klondike", true)); }
};

TEST(LogLineTest, FormatsTheFieldsAndReadsThemBack)
{
    const kreGameResult result = Result(1234, true, 52, 1817);
    const std::string line = kreLogLine::Format(result);
    EXPECT_EQ(line.substr(0, 35), "1234,W,52,1817,2026-03-14 21:05:09,");
    EXPECT_EQ(line.size(), 43u);
    kreGameResult read;
    ASSERT_TRUE(kreLogLine::Parse(line, read));
    EXPECT_TRUE(read.IsRepeatOf(result));
    EXPECT_EQ(read.date, result.date);
}

struct ForgedLine {
    const char *label;
    int at;           // offset of the change in the line, -1: cut the last character off
    const char *with; // replacement text
};

class ForgedLineTest : public ::testing::TestWithParam<ForgedLine> {};

TEST_P(ForgedLineTest, IsRefused)
{
    std::string line = kreLogLine::Format(Result(1234, false, 52, 1817));
    if (GetParam().at < 0)
        line.pop_back();
    else
        line.replace(static_cast<std::size_t>(GetParam().at), std::string(GetParam().with).size(), GetParam().with);
    kreGameResult read;
    EXPECT_FALSE(kreLogLine::Parse(line, read)) << line;
}

INSTANTIATE_TEST_SUITE_P(Changes, ForgedLineTest,
                         ::testing::Values(ForgedLine{"GameNumber", 0, "2"}, ForgedLine{"LossMadeWin", 5, "W"},
                                           ForgedLine{"Score", 7, "9"}, ForgedLine{"Time", 10, "0"},
                                           ForgedLine{"Year", 15, "5"}, ForgedLine{"Second", 33, "8"},
                                           ForgedLine{"Separator", 19, "/"}, ForgedLine{"Cut", -1, ""},
                                           ForgedLine{"TrailingText", 43, " "}),
                         [](const ::testing::TestParamInfo<ForgedLine> &param) {
                             return std::string(param.param.label);
                         });

// The committed log was written by an earlier build: the check value may never change, or every
// player's logs would be refused.
TEST_F(StatisticsTest, ALogOfAnEarlierBuildStillReads)
{
    std::filesystem::create_directories(PlayerFolder(kAnn));
    std::filesystem::copy_file(std::filesystem::path(QUILLON_TEST_DATA) / "logs" / "klondike.log", Log());
    kreStatistics statistics;
    Load(statistics);
    EXPECT_EQ(statistics.TakeNotice(), "");
    const kreResultHistory &normal = statistics.History(kreStatistics::Which::kNormal);
    ASSERT_EQ(normal.GamesPlayed(), 3);
    EXPECT_EQ(normal.Oldest(0).gameNumber, 1234);
    EXPECT_EQ(normal.Oldest(1).score, -12);
    EXPECT_EQ(normal.Oldest(2).date.second, 59);
    EXPECT_EQ(normal.BestWinningTime(), 905);
}

TEST_F(StatisticsTest, RecordedResultsAreReadBackAfterARestart)
{
    kreStatistics statistics;
    Load(statistics);
    EXPECT_TRUE(statistics.Record(Result(7, true, 52, 1200), false));
    EXPECT_TRUE(statistics.Record(Result(8, false, 12, 3000), false));
    EXPECT_FALSE(statistics.Record(Result(8, false, 12, 3000), false));
    EXPECT_FALSE(statistics.Record(Result(0, true, 52, 10), false));
    const std::string text = ReadText(Log());
    EXPECT_EQ(text.substr(0, 13), "#BRINDLE V1\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    ExpectChildPasses("StatisticsTest.ChildReadsTheRecordedResults");
}

TEST_F(StatisticsTest, ChildReadsTheRecordedResults)
{
    if (!IsChild())
        GTEST_SKIP() << "only run by another test";
    kreStatistics statistics;
    Load(statistics);
    const kreResultHistory &normal = statistics.History(kreStatistics::Which::kNormal);
    EXPECT_EQ(normal.GamesPlayed(), 2);
    EXPECT_EQ(normal.Wins(), 1);
    EXPECT_EQ(normal.Oldest(0).gameNumber, 7);
    EXPECT_EQ(normal.Oldest(1).score, 12);
    kreSummaryValues stored;
    ASSERT_TRUE(kreStatistics::ReadSummary(kAnn, "Klondike", stored));
    EXPECT_EQ(stored.gamesPlayed, 2);
    EXPECT_EQ(stored.bestTime, 1200);
}

TEST_F(StatisticsTest, SummaryValuesEqualWhatTheLogRebuildGives)
{
    kreStatistics playing;
    Load(playing);
    for (int number = 1; number <= 30; ++number)
        playing.Record(Result(number, number % 3 != 0, number * 2, 600 + number), false);
    playing.Record(Result(1, true, 40, 900), true);
    playing.Record(Result(2, false, 10, 800), true);
    kreSummaryValues recorded;
    ASSERT_TRUE(kreStatistics::ReadSummary(kAnn, "Klondike", recorded));
    {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenWrite("software\\Brindle\\Quillon\\1.0\\players\\Ann\\Klondike"));
        key.WriteNumber("GamesPlayed", 999);
    }
    kreStatistics::RebuildAll(kAnn, {{"klondike", "Klondike"}});
    kreSummaryValues rebuilt;
    ASSERT_TRUE(kreStatistics::ReadSummary(kAnn, "Klondike", rebuilt));
    EXPECT_EQ(rebuilt, recorded);
    EXPECT_EQ(rebuilt.gamesPlayed, 30);
    EXPECT_EQ(rebuilt.gamesWon, 20);
    EXPECT_EQ(rebuilt.climbGames, 2);
    EXPECT_EQ(rebuilt.climbScore, 50);
    EXPECT_EQ(rebuilt.climbTime, 850);
    EXPECT_EQ(rebuilt.victories, 21);
    EXPECT_EQ(rebuilt.lastTimeLow | std::uint64_t(rebuilt.lastTimeHigh) << 32, Result(1, true, 0, 0).date.FileTime());
}

struct DamagedLog {
    const char *label;
    bool climb;
    const char *text; // {LINE n} stands for a correct line of game n
};

class DamagedLogTest : public StatisticsTest, public ::testing::WithParamInterface<DamagedLog> {};

std::string Expand(std::string text)
{
    for (int n = 1; n <= 9; ++n) {
        const std::string mark = "{LINE " + std::to_string(n) + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, mark.size(), kreLogLine::Format(Result(n, n != 2, 10 * n, 100 * n)));
    }
    return text;
}

TEST_P(DamagedLogTest, IsKeptAsideAndItsHistoryStartsEmpty)
{
    const DamagedLog &c = GetParam();
    const std::filesystem::path path = c.climb ? ClimbLog() : Log();
    const std::filesystem::path other = c.climb ? Log() : ClimbLog();
    std::filesystem::create_directories(PlayerFolder(kAnn));
    const std::string text = Expand(c.text);
    WriteText(path, text);
    WriteText(other, Expand("#BRINDLE V1\r\n{LINE 1}\r\n{LINE 2}\r\n"));
    WriteText(path.string() + ".bad", "an earlier damaged log");
    WriteText(PlayerFolder(kAnn) / "klondike.brindlec", "save");

    kreStatistics statistics;
    Load(statistics);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadText(path.string() + ".bad2"), text);
    EXPECT_EQ(ReadText(path.string() + ".bad"), "an earlier damaged log");
    const std::string notice = statistics.TakeNotice();
    EXPECT_NE(notice.find(path.filename().string() + ".bad2"), std::string::npos) << notice;
    EXPECT_EQ(statistics.TakeNotice(), "");
    const kreResultHistory &damaged =
        statistics.History(c.climb ? kreStatistics::Which::kClimb : kreStatistics::Which::kNormal);
    const kreResultHistory &kept =
        statistics.History(c.climb ? kreStatistics::Which::kNormal : kreStatistics::Which::kClimb);
    EXPECT_EQ(damaged.GamesPlayed(), 0);
    EXPECT_EQ(kept.GamesPlayed(), 2);
    EXPECT_EQ(statistics.History(kreStatistics::Which::kCombined).GamesPlayed(), 2);
    EXPECT_EQ(std::filesystem::exists(PlayerFolder(kAnn) / "klondike.brindlec"), !c.climb);

    // The next result begins a new log.
    statistics.Record(Result(3, true, 1, 1), c.climb);
    std::vector<kreGameResult> results;
    EXPECT_EQ(kreGameLog::Read(path.string(), false, results), kreGameLog::Status::Read);
}

INSTANTIATE_TEST_SUITE_P(
    Logs, DamagedLogTest,
    ::testing::Values(DamagedLog{"OtherVersion", false, "#BRINDLE V2\r\n{LINE 1}\r\n"},
                      DamagedLog{"NoHeader", false, "{LINE 1}\r\n"},
                      DamagedLog{"NoLineEndAtAll", false, "not a log"},
                      DamagedLog{"ForgedLine", false, "#BRINDLE V1\r\n{LINE 1}\r\n9,W,52,100,2026-03-14 21:05:09,00000000\r\n"},
                      DamagedLog{"TruncatedLineInside", false, "#BRINDLE V1\r\n1,W,10,10\r\n{LINE 2}\r\n"},
                      DamagedLog{"ClimbOutOfSequence", true, "#BRINDLE V1\r\n{LINE 1}\r\n{LINE 2}\r\n{LINE 4}\r\n"},
                      DamagedLog{"ClimbForgedLine", true, "#BRINDLE V1\r\n{LINE 1}\r\n2,W,99,100,2026-03-14 21:05:09,12345678\r\n"}),
    [](const ::testing::TestParamInfo<DamagedLog> &param) { return std::string(param.param.label); });

TEST_F(StatisticsTest, ALineCutShortByACrashIsIgnoredAndCutOffBeforeTheNextLine)
{
    std::filesystem::create_directories(PlayerFolder(kAnn));
    const std::string whole = "#BRINDLE V1\r\n" + kreLogLine::Format(Result(1, true, 5, 50)) + "\r\n";
    WriteText(Log(), whole + "2,W,5");
    kreStatistics statistics;
    Load(statistics);
    EXPECT_EQ(statistics.History(kreStatistics::Which::kNormal).GamesPlayed(), 1);
    EXPECT_EQ(statistics.TakeNotice(), "");
    statistics.Record(Result(3, false, 1, 70), false);
    EXPECT_EQ(ReadText(Log()), whole + kreLogLine::Format(Result(3, false, 1, 70)) + "\r\n");
}

TEST_F(StatisticsTest, AHeaderCutShortByACrashBeginsTheLogAnew)
{
    std::filesystem::create_directories(PlayerFolder(kAnn));
    WriteText(Log(), "#BRIND");
    kreStatistics statistics;
    Load(statistics);
    EXPECT_EQ(statistics.TakeNotice(), "");
    statistics.Record(Result(3, false, 1, 70), false);
    EXPECT_EQ(ReadText(Log()), "#BRINDLE V1\r\n" + kreLogLine::Format(Result(3, false, 1, 70)) + "\r\n");
}

TEST_F(StatisticsTest, ClearingDeletesOnlyItsOwnLog)
{
    kreStatistics statistics;
    Load(statistics);
    statistics.Record(Result(1, true, 5, 50), false);
    statistics.Record(Result(1, true, 6, 50), true);
    WriteText(PlayerFolder(kAnn) / "klondike.brindlec", "save");
    statistics.ClearClimb();
    EXPECT_FALSE(std::filesystem::exists(ClimbLog()));
    EXPECT_FALSE(std::filesystem::exists(PlayerFolder(kAnn) / "klondike.brindlec"));
    EXPECT_TRUE(std::filesystem::exists(Log()));
    EXPECT_EQ(statistics.History(kreStatistics::Which::kCombined).GamesPlayed(), 1);
    statistics.ClearNormal();
    EXPECT_FALSE(std::filesystem::exists(Log()));
    EXPECT_EQ(statistics.History(kreStatistics::Which::kCombined).GamesPlayed(), 0);
}

TEST_F(StatisticsTest, FileNamesThatLeaveThePlayersFolderAreRefused)
{
    kreStatistics statistics;
    for (const char *name : {"../klondike", "..", "a/b", "a\\b", ""})
        EXPECT_FALSE(statistics.Load(kAnn, name, "Klondike", true)) << name;
    EXPECT_FALSE(statistics.Load("../Ann", "klondike", "Klondike", true));
    statistics.Record(Result(1, true, 5, 50), false);
    EXPECT_FALSE(std::filesystem::exists(m_root / "Brindle" / "klondike.log"));
    EXPECT_FALSE(std::filesystem::exists(m_root / "Brindle" / "Quillon" / "klondike.log"));
}

} // namespace
