// The command-line player's saved games and statistics, run as a user runs them: a game played
// and saved, the file loaded in another run, damaged files refused, statistics read from logs.
// Each test runs the program with a settings store and data folder of its own.
#include "cliRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

const std::string kWinScript = QUILLON_TEST_DATA "/cli/win-klondike-4.txt";

class QuillonCliRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        m_root = std::filesystem::temp_directory_path() / ("quillon-cli-records-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        // The first half of a winning script, and the rest.
        std::ifstream in(kWinScript);
        std::ofstream first(m_root / "first.txt"), rest(m_root / "rest.txt");
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            (number <= 40 ? first : rest) << line << "\n";
        if (Run("load /nonexistent").output.find("records library") != std::string::npos)
            GTEST_SKIP() << "quillon-cli was built without the records library";
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    cliRun::Outcome Run(const std::string &arguments) const
    {
        return cliRun::Run("XDG_CONFIG_HOME=" + cliRun::Quote((m_root / "config").string()) +
                           " XDG_DATA_HOME=" + cliRun::Quote((m_root / "data").string()) +
                           " " QUILLON_BUILD_DIR "/bin/quillon-cli " + arguments + " </dev/null 2>&1");
    }
    std::string File(const std::string &name) const { return cliRun::Quote((m_root / name).string()); }
    std::string Bytes(const std::string &name) const
    {
        std::ifstream in(m_root / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void WriteBytes(const std::string &name, const std::string &bytes) const
    {
        std::ofstream(m_root / name, std::ios::binary) << bytes;
    }

    std::filesystem::path m_root;
};

TEST_F(QuillonCliRecords, ASavedGameResumesWhereItWasAndPlaysOnToTheWin)
{
    const cliRun::Outcome played = Run("play klondike 4 --autoplay " + File("first.txt") + " --save " + File("k.brindle"));
    ASSERT_EQ(played.status, 0) << played.output;
    const cliRun::Outcome loaded = Run("load " + File("k.brindle"));
    ASSERT_EQ(loaded.status, 0) << loaded.output;
    EXPECT_EQ(loaded.output, played.output);
    const cliRun::Outcome won = Run("load --autoplay " + File("k.brindle") + " " + File("rest.txt"));
    ASSERT_EQ(won.status, 0) << won.output;
    EXPECT_NE(won.output.find("status: won score: 52"), std::string::npos) << won.output;
}

TEST_F(QuillonCliRecords, UndoneMovesComeBackAsRedoAfterLoading)
{
    WriteBytes("undo.txt", "click s0\nclick s0\nclick s0\nundo\nundo\n");
    WriteBytes("redo.txt", "redo\nredo\n");
    const cliRun::Outcome played = Run("play klondike 4 " + File("undo.txt") + " --save " + File("u.brindle"));
    ASSERT_EQ(played.status, 0) << played.output;
    EXPECT_NE(played.output.find("moves: 1\n"), std::string::npos) << played.output;
    const cliRun::Outcome redone = Run("load " + File("u.brindle") + " " + File("redo.txt"));
    ASSERT_EQ(redone.status, 0) << redone.output;
    EXPECT_NE(redone.output.find("moves: 3\n"), std::string::npos) << redone.output;
    WriteBytes("more.txt", "redo\nredo\nredo\n");
    EXPECT_EQ(Run("load " + File("u.brindle") + " " + File("more.txt")).status, 3);
}

TEST_F(QuillonCliRecords, TheGameNameIsMatchedIgnoringCase)
{
    ASSERT_EQ(Run("play klondike 4 " + File("first.txt") + " --autoplay --save " + File("k.brindle")).status, 0);
    std::string bytes = Bytes("k.brindle");
    bytes.replace(8, 8, "KLONDIKE");
    WriteBytes("upper.brindle", bytes);
    const cliRun::Outcome loaded = Run("load " + File("upper.brindle"));
    EXPECT_EQ(loaded.status, 0) << loaded.output;
}

struct DamagedFile {
    const char *label;
    std::size_t at;        // where the bytes are changed (npos: cut the file to length)
    const char *bytes;     // the new bytes
    std::size_t length;    // the length kept when cutting
    const char *message;
};

class QuillonCliDamagedFile : public QuillonCliRecords, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(QuillonCliDamagedFile, IsRefusedWithAClearMessage)
{
    const DamagedFile &c = GetParam();
    ASSERT_EQ(Run("play klondike 4 --autoplay " + File("first.txt") + " --save " + File("k.brindle")).status, 0);
    std::string bytes = Bytes("k.brindle");
    if (c.at == std::string::npos)
        bytes.resize(c.length);
    else
        bytes.replace(c.at, std::string(c.bytes).size(), c.bytes);
    WriteBytes("bad.brindle", bytes);
    const cliRun::Outcome loaded = Run("load " + File("bad.brindle"));
    EXPECT_EQ(loaded.status, 2) << loaded.output;
    EXPECT_NE(loaded.output.find(c.message), std::string::npos) << loaded.output;
    EXPECT_EQ(loaded.output.find("status:"), std::string::npos) << loaded.output;
}

INSTANTIATE_TEST_SUITE_P(
    Files, QuillonCliDamagedFile,
    ::testing::Values(DamagedFile{"OtherMagic", 0, "XSOL", 0, "not a saved game"},
                      DamagedFile{"CutInTheMoves", std::string::npos, "", 100, "more moves than the file holds"},
                      DamagedFile{"CutInTheHeader", std::string::npos, "", 50, "not a saved game"},
                      DamagedFile{"OtherGameNumber", 72, "\x05", 0, "do not replay on game"},
                      DamagedFile{"UnknownGame", 8, "Nowhere!", 0, "no game named 'Nowhere!'"}),
    [](const ::testing::TestParamInfo<DamagedFile> &param) { return std::string(param.param.label); });

TEST_F(QuillonCliRecords, StatsShowsAPlayersResultsFromTheLog)
{
    std::filesystem::create_directories(m_root / "data" / "Brindle" / "Quillon" / "Ann");
    std::filesystem::copy_file(QUILLON_TEST_DATA "/logs/klondike.log",
                               m_root / "data" / "Brindle" / "Quillon" / "Ann" / "klondike.log");
    const cliRun::Outcome stats = Run("stats --player Ann klondike");
    ASSERT_EQ(stats.status, 0) << stats.output;
    EXPECT_NE(stats.output.find("Statistics for Klondike\n[Klondike]\nGames: 3, Wins: 2, Losses: 1  (66.7%)\n"),
              std::string::npos)
        << stats.output;
    EXPECT_NE(stats.output.find("[Solitaire]\nGames: 3, Wins: 2"), std::string::npos) << stats.output;
    EXPECT_NE(stats.output.find("Best Winning Time: 01:30.5\n"), std::string::npos) << stats.output;
    EXPECT_NE(stats.output.find("\nL -12\t05:00.0\t77\t"), std::string::npos) << stats.output;
    const cliRun::Outcome all = Run("stats --player Ann");
    EXPECT_EQ(all.status, 0);
    EXPECT_NE(all.output.find("Statistics for Klondike"), std::string::npos) << all.output;
    EXPECT_EQ(all.output.find("Statistics for Spider"), std::string::npos) << all.output;
}

TEST_F(QuillonCliRecords, StatsRefusesANameThatLeavesTheDataFolder)
{
    const cliRun::Outcome stats = Run("stats --player .. klondike");
    EXPECT_EQ(stats.status, 2);
    EXPECT_NE(stats.output.find("cannot be a player's name"), std::string::npos) << stats.output;
    EXPECT_EQ(Run("stats klondike").status, 2); // no current player
}

} // namespace
