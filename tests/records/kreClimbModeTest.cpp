#include "kreClimbMode.h"

#include "kreSettings.h"
#include "recordsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::string kAnn = "Ann";

std::string ReadText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

kreGameResult Win(std::int32_t number)
{
    kreGameResult result;
    result.gameNumber = number;
    result.won = true;
    result.score = 52;
    result.time = 900;
    result.date = kreDate::Now();
    return result;
}

class ClimbModeTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        ASSERT_TRUE(kreSettings::AddPlayer(kAnn));
        ASSERT_TRUE(m_statistics.Load(kAnn, "klondike", "Klondike", true));
    }
    std::filesystem::path ClimbLog() const { return PlayerFolder(kAnn) / "klondike.climb"; }

    kreStatistics m_statistics;
    kreClimbMode m_climb{m_statistics};
};

TEST_F(ClimbModeTest, LevelsRiseWithWinsAndLossesAndTheLogCarriesThemInOrder)
{
    EXPECT_EQ(kreClimbMode::ChooseStart(false, 0), kreClimbMode::Start::kBeginClimb);
    EXPECT_EQ(m_climb.BeginClimb(), 1);
    EXPECT_EQ(m_climb.Level(), 1);
    ASSERT_TRUE(m_statistics.Record(Win(1), true));
    // A won level is recorded by the victory and not again by Next.
    EXPECT_EQ(m_climb.LeaveLevel(1, 52, 900), 2);
    EXPECT_EQ(m_climb.LeaveLevel(2, 10, 300), 3); // lost by Next, even without a move
    EXPECT_EQ(m_climb.LeaveLevel(3, 0, 0), 4);
    EXPECT_EQ(m_climb.StoredNumberAfterVictory(), 4);
    const kreResultHistory &climb = m_statistics.History(kreStatistics::Which::kClimb);
    EXPECT_EQ(climb.GamesPlayed(), 3);
    EXPECT_EQ(climb.Wins(), 1);
    EXPECT_EQ(climb.Oldest(2).gameNumber, 3);
    EXPECT_FALSE(climb.Oldest(2).won);
    const std::string log = ReadText(ClimbLog());
    EXPECT_NE(log.find("\r\n3,L,0,0,"), std::string::npos) << log;
    EXPECT_FALSE(std::filesystem::exists(PlayerFolder(kAnn) / "klondike.log"));

    kreStatistics reloaded;
    ASSERT_TRUE(reloaded.Load(kAnn, "klondike", "Klondike", false));
    EXPECT_EQ(kreClimbMode(reloaded).Level(), 4);
    EXPECT_EQ(kreClimbMode::ChooseStart(false, 4), kreClimbMode::Start::kNextLevel);
    EXPECT_EQ(kreClimbMode::ChooseStart(true, 4), kreClimbMode::Start::kResumeSave);
}

TEST_F(ClimbModeTest, AnEditedClimbLogRestartsTheClimbAtLevelOne)
{
    m_climb.BeginClimb();
    for (int level = 1; level <= 3; ++level)
        m_statistics.Record(Win(level), true);
    std::ofstream(PlayerFolder(kAnn) / "klondike.brindlec") << "save";
    std::string log = ReadText(ClimbLog());
    const std::size_t second = log.find("\r\n2,") + 2;
    log[second] = '5';
    std::ofstream(ClimbLog(), std::ios::binary) << log;

    kreStatistics reloaded;
    ASSERT_TRUE(reloaded.Load(kAnn, "klondike", "Klondike", true));
    EXPECT_EQ(kreClimbMode(reloaded).Level(), 1);
    EXPECT_FALSE(std::filesystem::exists(PlayerFolder(kAnn) / "klondike.brindlec"));
    EXPECT_TRUE(std::filesystem::exists(PlayerFolder(kAnn) / "klondike.climb.bad"));
    EXPECT_FALSE(reloaded.TakeNotice().empty());
}

TEST(ClimbModeCommandsTest, NewSelectPreviousAndOpenDoNotExistInClimbMode)
{
    for (const int command : {kreClimbMode::kNewCommand, kreClimbMode::kSelectCommand, kreClimbMode::kPreviousCommand,
                              kreClimbMode::kOpenCommand}) {
        EXPECT_FALSE(kreClimbMode::IsCommandEnabled(command, true)) << command;
        EXPECT_TRUE(kreClimbMode::IsCommandEnabled(command, false)) << command;
    }
    EXPECT_TRUE(kreClimbMode::IsCommandEnabled(kreClimbMode::kNextCommand, true));
    EXPECT_TRUE(kreClimbMode::IsGameSavingChecked(false, true));
    EXPECT_FALSE(kreClimbMode::IsGameSavingEnabled(true));
    EXPECT_FALSE(kreClimbMode::IsGameSavingChecked(false, false));
    EXPECT_EQ(kreClimbMode::Title("Klondike", true), "Klondike - Climb Mode");
    EXPECT_EQ(kreClimbMode::Title("Klondike", false), "Klondike");
    EXPECT_EQ(kreClimbMode::StatusText("Klondike", 120, 3), "Klondike - Score: 120 (Level: 3)");
    EXPECT_EQ(kreClimbMode::StatusText("Klondike", 0, 0), "");
}

TEST(ClimbModeCommandsTest, LeavingSavesWithAMoveOrInClimbMode)
{
    EXPECT_TRUE(kreClimbMode::ShouldSaveOnLeaving(false, false, false, true));
    EXPECT_TRUE(kreClimbMode::ShouldSaveOnLeaving(true, false, true, false));
    EXPECT_FALSE(kreClimbMode::ShouldSaveOnLeaving(true, true, false, false));
    EXPECT_FALSE(kreClimbMode::ShouldSaveOnLeaving(false, false, true, false));
}

} // namespace
