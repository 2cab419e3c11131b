// quillon-cli check, run as a maintainer runs it: the shipped vorta.kregames passes every game;
// a fixture with a misspelt keyword fails, naming the keyword, its element and its attribute;
// the closing line counts, table by table, the codes the file's games use of all there are;
// a file that is no definitions file is refused.
#include "cliRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = QUILLON_BUILD_DIR "/bin/quillon-cli";

using cliRun::Outcome;

Outcome RunCheck(const fs::path &file)
{
    return cliRun::Run(cliRun::Quote(kProgram.string()) + " check " + cliRun::Quote(file.string()) + " 2>&1");
}

class QuillonCliCheckTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(kProgram)) << kProgram << " is not built"; }
};

TEST_F(QuillonCliCheckTest, ShippedGamesAllPass)
{
    const Outcome outcome = RunCheck(QUILLON_BUILD_DIR "/bin/vorta.kregames");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("game Klondike: ok"), std::string::npos);
    EXPECT_EQ(outcome.output.find("FAILED"), std::string::npos);
    EXPECT_NE(outcome.output.find(" 0 failed\n"), std::string::npos);
}

TEST_F(QuillonCliCheckTest, MisspeltKeywordFailsItsGameByName)
{
    const Outcome outcome = RunCheck(QUILLON_TEST_DATA "/checker/unknown-keyword.xml");
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("game Misspelt Stock: FAILED\n"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("unknown keyword \"dealstocktowast\" in STOCK \"quick\""), std::string::npos)
        << outcome.output;
    EXPECT_NE(outcome.output.find("game Sound: ok\n"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("2 games checked, 1 passed, 1 failed"), std::string::npos) << outcome.output;
}

TEST_F(QuillonCliCheckTest, CoverageLineCountsEachCodeOnceAndEndsTheOutput)
{
    const Outcome outcome = RunCheck(QUILLON_TEST_DATA "/checker/coverage.xml");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    const std::size_t line = outcome.output.rfind("\ncodes used: ");
    ASSERT_NE(line, std::string::npos) << outcome.output;
    const std::string coverage = outcome.output.substr(line + 1);
    EXPECT_EQ(coverage.find('\n'), coverage.size() - 1) << "the coverage line is the last line: " << coverage;
    EXPECT_NE(coverage.find("; DEAL method 2 of 51;"), std::string::npos) << coverage;
    EXPECT_NE(coverage.find("; BUILD and MOVE type 1 of 8;"), std::string::npos) << coverage;
    EXPECT_NE(coverage.find("; UPDATE type 0 of 31;"), std::string::npos) << coverage;
}

TEST_F(QuillonCliCheckTest, UnreadableFileIsRefused)
{
    const Outcome outcome = RunCheck(QUILLON_TEST_DATA "/checker/no-such-file.xml");
    EXPECT_EQ(outcome.status, 2) << outcome.output;
    EXPECT_EQ(outcome.output.find("game "), std::string::npos);
}

} // namespace
