// The command-line player as a user runs it: output formats and exit statuses.
#include "cliRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// quillon-cli with the arguments as a shell reads them, the script (printf escapes) as input.
cliRun::Outcome RunCli(const std::string &arguments, const std::string &script = "")
{
    return cliRun::Run("printf " + cliRun::Quote(script) + " | " QUILLON_BUILD_DIR "/bin/quillon-cli " + arguments +
                       " 2>&1");
}

TEST(QuillonCliPlay, ShowPrintsEveryPileAndTheStatus)
{
    const cliRun::Outcome result = RunCli("show KLONDIKE 1");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("\nt0: QS\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("\nt6: #7D #4S #8H #AD #AS #3D 7H\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("status: playing score: 0 moves: 0\n"), std::string::npos);
}

TEST(QuillonCliPlay, GamesListsCodeNameFileAndDecks)
{
    const cliRun::Outcome result = RunCli("games");
    ASSERT_EQ(result.status, 0);
    EXPECT_NE(result.output.find("1\tKlondike\tklondike\t1\n"), std::string::npos) << result.output;
}

TEST(QuillonCliPlay, LegalMovesAreRecordedAndUndone)
{
    const cliRun::Outcome result = RunCli("play klondike 1 --list", "move t4 t2\\nshow\\nundo\\n");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("t2: #4C #8D QH JC\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("status: playing score: 0 moves: 1\n"), std::string::npos);
    // After the undo the move is legal again and the list offers it.
    EXPECT_NE(result.output.find("\nmove t4 t2\n"), std::string::npos);
    EXPECT_NE(result.output.find("\nclick s0\n"), std::string::npos);
}

// A message the game shows instead of a move is printed where a player would see it, and the
// refused click leaves the table as it was.
TEST(QuillonCliPlay, AGameMessageIsPrintedAndTheClickRefused)
{
    const cliRun::Outcome result = RunCli("play \"tiny spider\" 1 --defs " QUILLON_TEST_DATA "/cli/spaces.xml", "click s0\\n");
    EXPECT_EQ(result.status, 3) << result.output; // a refused command
    EXPECT_NE(result.output.find("Fill 'em up!: All tableau piles must be filled prior to a deal.\n"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("illegal: line 1: click s0\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("\nt2:\nstatus: playing score: 0 moves: 0\n"), std::string::npos) << result.output;
}

struct FailureCase {
    const char *name;
    const char *arguments;
    const char *script;
    int status;
    const char *text;
};

class QuillonCliFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(QuillonCliFailure, ExitsWithItsStatusAndSaysWhy)
{
    const FailureCase &c = GetParam();
    const cliRun::Outcome result = RunCli(c.arguments, c.script);
    EXPECT_EQ(result.status, c.status) << result.output;
    EXPECT_NE(result.output.find(c.text), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuillonCliFailure,
    ::testing::Values(
        FailureCase{"IllegalMove", "play klondike 1", "move t2 t0\\n", 3, "illegal: line 1: move t2 t0"},
        FailureCase{"UndoWithNothingDone", "play klondike 1", "# nothing yet\\nundo\\n", 3, "illegal: line 2: undo"},
        FailureCase{"NoSuchPile", "play klondike 1", "move t9 t0\\n", 3, "illegal: line 1"},
        FailureCase{"UnknownGame", "show nosuchgame 1", "", 2, "no game named"},
        FailureCase{"BadNumber", "show klondike 0", "", 2, "not a game number"},
        FailureCase{"UnknownCommand", "play klondike 1", "fly t0\\n", 2, "unknown command"},
        FailureCase{"UnreadableDefinitions", "games --defs /nonexistent/defs.kregames", "", 2, "cannot read"}),
    [](const ::testing::TestParamInfo<FailureCase> &param) { return std::string(param.param.name); });

} // namespace
