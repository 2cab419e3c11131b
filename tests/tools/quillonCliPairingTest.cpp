// quillon-cli playing shipped pairing games through clicks: cards selected (marked "*" in the
// table), pairs removed, the selection let go, a click that breaks the rule refused, and the
// legal-command list offering exactly the partners of a selected card.

#include "clCompiler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = QUILLON_BUILD_DIR "/bin/quillon-cli";
const fs::path kScripts = QUILLON_TEST_DATA "/cli";

struct Played {
    int status = -1;
    std::string out;
};

std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
class QuillonCliPairingTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("quillon-cli-pairing-" + std::to_string(getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // quillon-cli play with the words (none holds a quote), standard input from input.
    Played Play(const std::vector<std::string> &words, const std::string &input = std::string())
    {
        const fs::path in = m_folder / "stdin.txt";
        const fs::path out = m_folder / "stdout.txt";
        std::ofstream(in, std::ios::binary) << input;
        std::string command = "'" + kProgram.string() + "' play";
        for (const std::string &word : words)
            command += " '" + word + "'";
        command += " <'" + in.string() + "' >'" + out.string() + "' 2>/dev/null";
        const int status = std::system(command.c_str());
        Played run;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadFile(out);
        return run;
    }

    fs::path m_folder;
};
CL_GCC_RESTRICT_FALSE_POSITIVE_END

// Every line of text that starts with prefix.
std::vector<std::string> LinesStartingWith(const std::string &text, const std::string &prefix)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line);
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

TEST_F(QuillonCliPairingTest, PyramidScriptRemovesAPairAndMarksTheWaitingCard)
{
    const Played run = Play({"pyramid", "1", (kScripts / "pair-pyramid-1.txt").string()});
    ASSERT_EQ(run.status, 0) << run.out;
    // The table after "show", then the table at the end.
    const std::string shown = run.out.substr(0, run.out.find("status:"));
    const std::string last = run.out.substr(run.out.find("status:"));
    EXPECT_NE(shown.find("\nt23:\nt24: AS\nt25: 4H\nt26:\nt27: 7H*\n"), std::string::npos) << run.out;
    EXPECT_EQ(shown.find("w0: 4D"), std::string::npos);
    EXPECT_NE(last.find("\nt27: 7H\n"), std::string::npos) << "the deal let the selection go";
    EXPECT_NE(last.find("\nw0: 4D\nstatus: playing score: 2 moves: 2\n"), std::string::npos) << run.out;
    EXPECT_EQ(last.find('*'), std::string::npos);
}

TEST_F(QuillonCliPairingTest, ClickThatBreaksTheRuleIsRefusedAndClearsTheSelection)
{
    // 7 and 4 add up to eleven.
    const Played run = Play({"pyramid", "1"}, "click t27\nclick t25\n");
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.out.find("illegal: line 2: click t25\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nt25: 4H\nt26: 3D\nt27: 7H\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('*'), std::string::npos);
}

TEST_F(QuillonCliPairingTest, ListOffersThePartnersOfTheSelectedCard)
{
    const Played run = Play({"pyramid", "1", "--list"}, "click t26\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("\nt26: 3D*\n"), std::string::npos) << run.out;
    // The 10 completes the pair, the 3 itself is let go again, the stock deals; nothing else
    // on the table pairs with a 3 and the covered cards cannot be clicked.
    const std::vector<std::string> expected = {"click t23", "click t26", "click s0"};
    EXPECT_EQ(LinesStartingWith(run.out, "click "), expected) << run.out;
}

TEST_F(QuillonCliPairingTest, PelmanismTurnsCardsAndRemovesAPairOfOneRank)
{
    const Played run = Play({"pelmanism", "1", (kScripts / "pair-pelmanism-1.txt").string()});
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string shown = run.out.substr(0, run.out.find("status:"));
    const std::string last = run.out.substr(run.out.find("status:"));
    EXPECT_NE(shown.find("t0: #QS\nt1: #KC\nt2: #4C\nt3: JS\n"), std::string::npos) << run.out;
    EXPECT_NE(shown.find("\nt5: #JD\n"), std::string::npos);
    EXPECT_NE(last.find("\nt0: #QS\nt1: #KC\nt2: 4C\nt3:\nt4: #5C\nt5:\n"), std::string::npos) << run.out;
    EXPECT_NE(last.find("status: playing score: 2 moves: 7\n"), std::string::npos) << run.out;
}

} // namespace
