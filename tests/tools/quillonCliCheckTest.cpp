// quillon-cli check, run as a maintainer runs it: the shipped vorta.kregames passes every game;
// a fixture with a misspelt keyword fails, naming the keyword, its element and its attribute;
// a file that is no definitions file is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = QUILLON_BUILD_DIR "/bin/quillon-cli";

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome RunCheck(const fs::path &file)
{
    Outcome outcome;
    const std::string command = "'" + kProgram.string() + "' check '" + file.string() + "' 2>&1";
    std::FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return outcome;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        outcome.output.append(buffer, read);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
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

TEST_F(QuillonCliCheckTest, UnreadableFileIsRefused)
{
    const Outcome outcome = RunCheck(QUILLON_TEST_DATA "/checker/no-such-file.xml");
    EXPECT_EQ(outcome.status, 2) << outcome.output;
    EXPECT_EQ(outcome.output.find("game "), std::string::npos);
}

} // namespace
