// Backing up and restoring every player's logs and saved games: where the files go, which
// questions are asked, what is skipped, what is reported, and the statistics after a restore.

#include "kreBackup.h"

#include "kreGameLog.h"
#include "kreSettings.h"
#include "recordsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Answers the questions from a script and notes everything the player would see.
class ScriptedQuestions : public kreBackupQuestions {
public:
    std::deque<std::string> folders; // an empty script cancels the folder browser
    std::deque<bool> answers;        // an empty script answers no
    std::vector<std::string> seen;

    bool ChooseFolder(const std::string &title, std::string &folder) override
    {
        seen.push_back("choose " + title);
        if (folders.empty())
            return false;
        folder = folders.front();
        folders.pop_front();
        return true;
    }
    bool Confirm(const std::string &caption, const std::string &text) override
    {
        seen.push_back("ask " + caption + ": " + text);
        const bool yes = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.pop_front();
        return yes;
    }
    void Tell(const std::string &caption, const std::string &text) override
    {
        seen.push_back("tell " + caption + ": " + text);
    }
};

std::string ReadText(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path &path, const std::string &text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Choose(std::string_view title) { return "choose " + std::string(title); }
std::string Tell(std::string_view caption, std::string_view text)
{
    return "tell " + std::string(caption) + ": " + std::string(text);
}
std::string Ask(std::string_view caption, std::string_view text)
{
    return "ask " + std::string(caption) + ": " + std::string(text);
}

const std::vector<std::string> kRecordFiles = {"klondike.log", "klondike.brindle", "spider.climb",
                                               "spider.brindlec"};

class BackupTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // The test's own folder must not name the product, or every chosen folder would.
        ASSERT_EQ(m_root.string().find("Quillon"), std::string::npos) << m_root;
        m_data = PlayerFolder("x").parent_path();
        for (const char *player : {"Ann", "Bob"})
            for (const std::string &file : kRecordFiles)
                WriteText(PlayerFolder(player) / file, std::string(player) + " " + file);
        WriteText(PlayerFolder("Ann") / "notes.txt", "not a record");
        WriteText(PlayerFolder("Ann") / ".log", "no name");
        m_chosen = m_root / "chosen";
        fs::create_directories(m_chosen);
    }

    kreBackup::Outcome Backup(const std::vector<std::string> &players = {"Ann", "Bob"})
    {
        return kreBackup::Backup(players, m_data.string(), m_questions);
    }
    kreBackup::Outcome Restore(const std::vector<std::string> &players,
                               const std::vector<kreStatistics::Game> &games = {})
    {
        return kreBackup::Restore(players, m_data.string(), "Ann", games, m_questions);
    }
    // Every record file of both players lies in folder/<player>, as written in SetUp.
    void ExpectCopiesIn(const fs::path &folder)
    {
        for (const char *player : {"Ann", "Bob"})
            for (const std::string &file : kRecordFiles)
                EXPECT_EQ(ReadText(folder / player / file), std::string(player) + " " + file) << player << file;
    }

    fs::path m_data;
    fs::path m_chosen;
    ScriptedQuestions m_questions;
};

TEST_F(BackupTest, GoesIntoASubFolderOfTheChosenFolderNamedAfterTheProduct)
{
    m_questions.folders = {m_chosen.string()};
    EXPECT_EQ(Backup(), kreBackup::Outcome::kDone);
    ExpectCopiesIn(m_chosen / "Quillon");
    EXPECT_FALSE(fs::exists(m_chosen / "Quillon" / "Ann" / "notes.txt"));
    EXPECT_FALSE(fs::exists(m_chosen / "Quillon" / "Ann" / ".log"));
    EXPECT_EQ(m_questions.seen, (std::vector<std::string>{Choose(kreBackup::kBackupTitle),
                                                          Tell(kreBackup::kBackupCaption, kreBackup::kBackupDone)}));
}

TEST_F(BackupTest, AFolderWhosePathNamesTheProductIsUsedAsItIs)
{
    const fs::path chosen = m_root / "my Quillon backups";
    fs::create_directories(chosen);
    m_questions.folders = {chosen.string()};
    EXPECT_EQ(Backup(), kreBackup::Outcome::kDone);
    ExpectCopiesIn(chosen);
    EXPECT_FALSE(fs::exists(chosen / "Quillon"));
}

TEST_F(BackupTest, ANonEmptyFolderAsksAndNoStops)
{
    WriteText(m_chosen / "Quillon" / "Ann" / "klondike.log", "older");
    m_questions.folders = {m_chosen.string()};
    m_questions.answers = {false};
    EXPECT_EQ(Backup(), kreBackup::Outcome::kCancelled);
    EXPECT_EQ(ReadText(m_chosen / "Quillon" / "Ann" / "klondike.log"), "older");
    EXPECT_FALSE(fs::exists(m_chosen / "Quillon" / "Bob"));
    EXPECT_EQ(m_questions.seen, (std::vector<std::string>{Choose(kreBackup::kBackupTitle),
                                                          Ask(kreBackup::kBackupCaption, kreBackup::kNotEmpty)}));
}

TEST_F(BackupTest, ANonEmptyFolderAsksAndYesOverwrites)
{
    WriteText(m_chosen / "Quillon" / "Ann" / "klondike.log", "older");
    m_questions.folders = {m_chosen.string()};
    m_questions.answers = {true};
    EXPECT_EQ(Backup(), kreBackup::Outcome::kDone);
    ExpectCopiesIn(m_chosen / "Quillon");
}

TEST_F(BackupTest, AnEmptyExistingFolderDoesNotAsk)
{
    fs::create_directories(m_chosen / "Quillon");
    m_questions.folders = {m_chosen.string()};
    EXPECT_EQ(Backup(), kreBackup::Outcome::kDone);
    EXPECT_EQ(m_questions.seen.size(), 2u);
}

TEST_F(BackupTest, WithoutPlayersItStillSucceeds)
{
    m_questions.folders = {m_chosen.string()};
    EXPECT_EQ(Backup({}), kreBackup::Outcome::kDone);
    EXPECT_TRUE(fs::is_directory(m_chosen / "Quillon"));
}

TEST_F(BackupTest, CancellingTheFolderBrowserCopiesNothing)
{
    EXPECT_EQ(Backup(), kreBackup::Outcome::kCancelled);
    EXPECT_FALSE(fs::exists(m_chosen / "Quillon"));
}

// Folders nobody can write to, not even the administrator the tests may run as.
struct UnusableFolder {
    const char *label;
    bool underAFile; // a path below a regular file; otherwise the path as it stands
    const char *path;
};

const UnusableFolder kUnusableFolders[] = {
    {"BelowAFile", true, "plain.txt/backups"},
    {"KernelFolder", false, "/proc"},
};

class UnusableFolderTest : public BackupTest, public ::testing::WithParamInterface<UnusableFolder> {};

TEST_P(UnusableFolderTest, IsReportedAndTheBrowserOpensAgain)
{
    std::string path = GetParam().path;
    if (GetParam().underAFile) {
        WriteText(m_root / "plain.txt", "a file");
        path = (m_root / path).string();
    }
    m_questions.folders = {path, m_chosen.string()};
    EXPECT_EQ(Backup(), kreBackup::Outcome::kDone);
    EXPECT_EQ(m_questions.seen,
              (std::vector<std::string>{Choose(kreBackup::kBackupTitle), Tell("", kreBackup::kUnusableFolder),
                                        Choose(kreBackup::kBackupTitle),
                                        Tell(kreBackup::kBackupCaption, kreBackup::kBackupDone)}));
    ExpectCopiesIn(m_chosen / "Quillon");
}

INSTANTIATE_TEST_SUITE_P(Folders, UnusableFolderTest, ::testing::ValuesIn(kUnusableFolders),
                         [](const ::testing::TestParamInfo<UnusableFolder> &testCase) { return std::string(testCase.param.label); });

TEST_F(BackupTest, APlayerFolderThatCannotBeMadeFailsThatPlayerOnly)
{
    WriteText(m_chosen / "Quillon" / "Ann", "a file where Ann's folder belongs");
    m_questions.folders = {m_chosen.string()};
    m_questions.answers = {true};
    EXPECT_EQ(Backup(), kreBackup::Outcome::kFailed);
    EXPECT_EQ(m_questions.seen.back(), Tell("", kreBackup::kBackupFailed));
    EXPECT_EQ(ReadText(m_chosen / "Quillon" / "Bob" / "klondike.log"), "Bob klondike.log");
}

TEST_F(BackupTest, ASingleFileThatCannotBeWrittenFailsTheBackup)
{
    fs::create_directories(m_chosen / "Quillon" / "Bob" / "spider.climb");
    m_questions.folders = {m_chosen.string()};
    m_questions.answers = {true};
    EXPECT_EQ(Backup(), kreBackup::Outcome::kFailed);
    EXPECT_EQ(m_questions.seen.back(), Tell("", kreBackup::kBackupFailed));
    EXPECT_EQ(std::count(m_questions.seen.begin(), m_questions.seen.end(), Tell("", kreBackup::kBackupFailed)), 1);
    EXPECT_EQ(ReadText(m_chosen / "Quillon" / "Bob" / "klondike.log"), "Bob klondike.log");
}

class RestoreTest : public BackupTest {
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        // A set-up that stopped has no chosen folder: "Quillon" alone would be the working
        // folder's.
        if (HasFatalFailure())
            return;
        m_backup = m_chosen / "Quillon";
        for (const char *player : {"Ann", "Cyd"})
            for (const std::string &file : kRecordFiles)
                WriteText(m_backup / player / file, std::string("backup of ") + player + " " + file);
        fs::remove_all(PlayerFolder("Ann"));
    }
    fs::path m_backup;
};

TEST_F(RestoreTest, CopiesThePlayersThatExistAndIgnoresTheOthers)
{
    m_questions.folders = {m_chosen.string()};
    m_questions.answers = {true};
    EXPECT_EQ(Restore({"Ann", "Bob"}), kreBackup::Outcome::kDone);
    for (const std::string &file : kRecordFiles)
        EXPECT_EQ(ReadText(PlayerFolder("Ann") / file), "backup of Ann " + file);
    // Bob has no folder in the backup: his files stay as they were.
    EXPECT_EQ(ReadText(PlayerFolder("Bob") / "klondike.log"), "Bob klondike.log");
    EXPECT_FALSE(fs::exists(PlayerFolder("Cyd")));
    EXPECT_EQ(m_questions.seen,
              (std::vector<std::string>{Choose(kreBackup::kRestoreTitle),
                                        Ask(kreBackup::kRestoreCaption, kreBackup::kRestoreQuestion),
                                        Tell(kreBackup::kRestoreCaption, kreBackup::kRestoreDone)}));
}

TEST_F(RestoreTest, TheProductFolderOfTheBackupItselfCanBeChosen)
{
    m_questions.folders = {m_backup.string()};
    m_questions.answers = {true};
    EXPECT_EQ(Restore({"Ann"}), kreBackup::Outcome::kDone);
    EXPECT_EQ(ReadText(PlayerFolder("Ann") / "klondike.log"), "backup of Ann klondike.log");
}

TEST_F(RestoreTest, NoCopiesNothing)
{
    m_questions.folders = {m_chosen.string()};
    m_questions.answers = {false};
    EXPECT_EQ(Restore({"Ann", "Bob"}), kreBackup::Outcome::kCancelled);
    EXPECT_FALSE(fs::exists(PlayerFolder("Ann") / "klondike.log"));
}

TEST_F(RestoreTest, OverwritesAndLeavesNoTemporaryFiles)
{
    WriteText(PlayerFolder("Ann") / "klondike.log", "a longer log that the backup replaces");
    m_questions.folders = {m_chosen.string()};
    m_questions.answers = {true};
    EXPECT_EQ(Restore({"Ann"}), kreBackup::Outcome::kDone);
    EXPECT_EQ(ReadText(PlayerFolder("Ann") / "klondike.log"), "backup of Ann klondike.log");
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(PlayerFolder("Ann")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"klondike.brindle", "klondike.log", "spider.brindlec", "spider.climb"}));
}

TEST_F(RestoreTest, AFileThatCannotBeWrittenIsReportedAndTheRestKept)
{
    fs::create_directories(PlayerFolder("Ann") / "spider.climb");
    m_questions.folders = {m_chosen.string()};
    m_questions.answers = {true};
    EXPECT_EQ(Restore({"Ann"}), kreBackup::Outcome::kFailed);
    EXPECT_EQ(m_questions.seen.back(), Tell("", kreBackup::kRestoreFailed));
    EXPECT_EQ(ReadText(PlayerFolder("Ann") / "klondike.log"), "backup of Ann klondike.log");
}

TEST_F(RestoreTest, TheStatisticsShownAfterwardsAreTheRestoredOnes)
{
    ASSERT_TRUE(kreSettings::AddPlayer("Ann"));
    {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenWrite("software\\Brindle\\Quillon\\1.0\\players\\Ann\\Klondike"));
        key.WriteNumber("GamesPlayed", 999);
        key.WriteNumber("GamesWon", 998);
    }
    std::string log = "#BRINDLE V1\r\n";
    for (int number = 1; number <= 3; ++number) {
        kreGameResult result;
        result.gameNumber = number;
        result.won = number != 2;
        result.score = 10 * number;
        result.time = 100 * number;
        result.date = {2026, 3, 0, 14, 21, 5, 9, 0};
        result.date.SetDayOfWeek();
        log += kreLogLine::Format(result) + "\r\n";
    }
    WriteText(m_backup / "Ann" / "klondike.log", log);
    m_questions.folders = {m_chosen.string()};
    m_questions.answers = {true};
    EXPECT_EQ(Restore({"Ann"}, {{"klondike", "Klondike"}}), kreBackup::Outcome::kDone);
    kreSummaryValues shown;
    ASSERT_TRUE(kreStatistics::ReadSummary("Ann", "Klondike", shown));
    EXPECT_EQ(shown.gamesPlayed, 3);
    EXPECT_EQ(shown.gamesWon, 2);
}

TEST(RecordFileTest, KnowsTheFourKinds)
{
    for (const char *name : {"a.log", "a.climb", "a.brindle", "a.brindlec"})
        EXPECT_TRUE(kreBackup::IsRecordFile(name)) << name;
    for (const char *name : {"a.txt", "a.log.tmp~", ".log", "a.LOG", "a.brindle2", "groups.xml"})
        EXPECT_FALSE(kreBackup::IsRecordFile(name)) << name;
}

} // namespace
