// quillon-cli as the build leaves it in bin/: the games list, the table, scripts played through
// the gestures, refused commands and unusable input.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = QUILLON_BUILD_DIR "/bin/quillon-cli";
const fs::path kData = QUILLON_TEST_DATA "/cli";
const std::string kGames = (kData / "games.xml").string();

std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Quoted(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct Output {
    int status = -1;
    std::string out;
    std::string err;
};

class QuillonCliTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("quillon-cli-test-" + std::to_string(getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Runs the program with the words (each quoted), standard input from input.
    Output Program(const std::vector<std::string> &words, const std::string &input = std::string())
    {
        const fs::path in = m_folder / "stdin.txt";
        const fs::path out = m_folder / "stdout.txt";
        const fs::path err = m_folder / "stderr.txt";
        std::ofstream(in, std::ios::binary) << input;
        std::string command = Quoted(kProgram.string());
        for (const std::string &word : words)
            command += ' ' + Quoted(word);
        command += " <" + Quoted(in.string()) + " >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
        const int status = std::system(command.c_str());
        Output run;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadFile(out);
        run.err = ReadFile(err);
        return run;
    }

    fs::path m_folder;
};

constexpr const char *kUnshuffledStock =
    "s0: #AC #2C #3C #4C #5C #6C #7C #8C #9C #TC #JC #QC #KC #AD #2D #3D #4D #5D #6D #7D #8D #9D #TD #JD #QD #KD #AH "
    "#2H #3H #4H #5H #6H #7H #8H #9H #TH #JH #QH #KH";

TEST_F(QuillonCliTest, GamesListsEveryEntryWithCodeNameFileAndDecks)
{
    const Output run = Program({"games", "--defs", kGames});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "901\tTiny Patience\ttinypatience\t1\n"
                       "903\tTiny Cells\ttinycells\t1\n"
                       "902\tSecond Game\tsecond\t2\n");
}

TEST_F(QuillonCliTest, ShowPrintsTheDealtTableAndItsStatus)
{
    const Output run = Program({"show", "TINY patience", "2147483647", "--defs", kGames});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kUnshuffledStock) + " #AS #2S #3S #4S #5S\n"
                                                       "w0:\nf0:\nf1:\nf2:\nf3:\n"
                                                       "t0: #KS 9S\nt1: #QS 8S\nt2: #JS 7S\nt3: #TS 6S\n"
                                                       "status: playing score: 0 moves: 0\n");
    // The file name names the same game; another number deals another table.
    EXPECT_EQ(Program({"show", "tinypatience", "2147483647", "--defs", kGames}).out, run.out);
    const Output other = Program({"show", "tinypatience", "1", "--defs", kGames});
    EXPECT_EQ(other.status, 0);
    EXPECT_NE(other.out, run.out);
}

TEST_F(QuillonCliTest, ShowReadsTheInstalledGamesByDefault)
{
    const Output run = Program({"show", "klondike", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Program({"show", "KLONDIKE", "1"}).out, run.out);
    std::istringstream lines(run.out);
    std::vector<std::string> piles;
    for (std::string line; std::getline(lines, line);)
        piles.push_back(line);
    ASSERT_EQ(piles.size(), 14u) << run.out;
    EXPECT_EQ(piles[6], "t0: QS");
    EXPECT_EQ(piles[12].substr(0, 4), "t6: ");
    EXPECT_EQ(piles[13], "status: playing score: 0 moves: 0");
}

TEST_F(QuillonCliTest, PlayCarriesTheScriptOutAndPrintsShowHintAndTheTable)
{
    const Output run = Program({"play", "tiny patience", "2147483647", "--defs", kGames, (kData / "spades.txt").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string table = std::string(kUnshuffledStock) + "\n"
                                                              "w0: 5S 4S\nf0: AS 2S 3S\nf1:\nf2:\nf3:\n"
                                                              "t0: #KS 9S\nt1: #QS 8S\nt2: #JS 7S\nt3: #TS 6S\n"
                                                              "status: playing score: 3 moves: 8\n";
    EXPECT_EQ(run.out, table + "hint: move w0:2 f0\n" + table);
}

TEST_F(QuillonCliTest, PlayReadsStandardInputAndAutoplayOnlyWithTheOption)
{
    const std::string script = "click s0\nclick s0\nclick s0\nclick s0\nclick s0\n";
    const Output plain = Program({"play", "tinypatience", "2147483647", "--defs", kGames}, script);
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_NE(plain.out.find("\nw0: 5S 4S 3S 2S AS\nf0:\n"), std::string::npos) << plain.out;
    const Output automatic = Program({"play", "tinypatience", "2147483647", "--autoplay", "--defs", kGames}, script);
    ASSERT_EQ(automatic.status, 0) << automatic.err;
    EXPECT_NE(automatic.out.find("\nw0:\nf0: AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS\n"), std::string::npos) << automatic.out;
}

TEST_F(QuillonCliTest, AnIllegalCommandPrintsItsLineAndTheTableAndExitsWith3)
{
    const std::string script = "# 5S cannot go on 9S\nclick s0\n\nmove w0 t0   # refused\nclick s0\n";
    const Output run = Program({"play", "tinypatience", "2147483647", "--defs", kGames, "--list"}, script);
    EXPECT_EQ(run.status, 3);
    const std::string expected = "illegal: line 4: move w0 t0\n" + std::string(kUnshuffledStock) +
                                 " #AS #2S #3S #4S\nw0: 5S\nf0:\nf1:\nf2:\nf3:\n"
                                 "t0: #KS 9S\nt1: #QS 8S\nt2: #JS 7S\nt3: #TS 6S\n"
                                 "status: playing score: 0 moves: 1\n";
    EXPECT_EQ(run.out, expected);
}

TEST_F(QuillonCliTest, ListPrintsEveryLegalCommandInScriptForm)
{
    const Output run = Program({"play", "tiny cells", "2147483647", "--list", "--defs", kGames, (kData / "cells.txt").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string table = "r0:\nr1:\nf0: AC 2C 3C 4C 5C\nf1:\nf2:\nf3:\n"
                              "t0: KS 9S 5S AS TH 6H 2H JD 7D 3D QC 8C\n"
                              "t1: QS 8S 4S KH 9H 5H AH TD 6D 2D JC 7C\n"
                              "t2: JS 7S 3S QH 8H 4H KD 9D 5D AD TC 6C\n"
                              "t3: TS 6S 2S JH 7H 3H QD 8D 4D KC 9C\n"
                              "status: playing score: 5 moves: 5\n";
    // The five on the foundation may go to a cell, any top card to a cell, the six of clubs up.
    const std::string commands = "click f0\ndblclick f0\nmove f0 r0\nmove f0 r1\n"
                                 "click t0\ndblclick t0\nmove t0 r0\nmove t0 r1\n"
                                 "click t1\ndblclick t1\nmove t1 r0\nmove t1 r1\n"
                                 "click t2\ndblclick t2\nmove t2 r0\nmove t2 r1\nmove t2 f0\n"
                                 "click t3\ndblclick t3\nmove t3 r0\nmove t3 r1\n"
                                 "undo\nsnapshot\nhint\n";
    EXPECT_EQ(run.out, table + commands);
}

struct BadInput {
    const char *name;
    std::vector<std::string> words;
    const char *script;
    const char *message; // part of the message on the error stream
};

std::ostream &operator<<(std::ostream &out, const BadInput &c)
{
    return out << c.name;
}

class QuillonCliBadInputTest : public QuillonCliTest, public testing::WithParamInterface<BadInput> {};

TEST_P(QuillonCliBadInputTest, ExitsWith2AndSaysWhy)
{
    const BadInput &c = GetParam();
    std::vector<std::string> words = c.words;
    for (std::string &word : words) {
        if (word == "GAMES")
            word = kGames;
        else if (word.rfind("DATA/", 0) == 0)
            word = (kData / word.substr(5)).string();
    }
    const Output run = Program(words, c.script);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("status:"), std::string::npos) << "nothing is played";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuillonCliBadInputTest,
    testing::Values(
        BadInput{"NoCommand", {}, "", "usage:"},
        BadInput{"UnknownCommand", {"deal"}, "", "unknown command 'deal'"},
        BadInput{"UnknownOption", {"show", "klondike", "1", "--fast"}, "", "unknown option '--fast'"},
        BadInput{"DefsWithoutFile", {"games", "--defs"}, "", "--defs needs a file name"},
        BadInput{"MissingDefinitions", {"games", "--defs", "DATA/absent.xml"}, "", "cannot read the game definitions"},
        BadInput{"DefinitionsThatAreNoXml", {"games", "--defs", "DATA/spades.txt"}, "", "cannot read the game definitions"},
        BadInput{"UnknownGame", {"show", "Nonesuch", "1", "--defs", "GAMES"}, "", "no game named 'Nonesuch'"},
        BadInput{"NumberZero", {"show", "tinycells", "0", "--defs", "GAMES"}, "", "'0' is not a game number"},
        BadInput{"NumberTooLarge", {"show", "tinycells", "2147483648", "--defs", "GAMES"}, "", "is not a game number"},
        BadInput{"NumberWithLetters", {"show", "tinycells", "12x", "--defs", "GAMES"}, "", "is not a game number"},
        BadInput{"ShowWithoutNumber", {"show", "tinycells"}, "", "show needs a game and a game number"},
        BadInput{"MissingScript", {"play", "tinycells", "1", "--defs", "GAMES", "DATA/absent.txt"}, "",
                 "cannot read the script"},
        BadInput{"UnknownScriptCommand", {"play", "tinycells", "1", "--defs", "GAMES"}, "move t0 r0\njump t0\n",
                 "line 2: unknown command 'jump'"},
        BadInput{"MoveWithoutTarget", {"play", "tinycells", "1", "--defs", "GAMES"}, "move t0\n",
                 "line 1: 'move' needs a pile and a target"},
        BadInput{"NoPile", {"play", "tinycells", "1", "--defs", "GAMES"}, "click q1\n", "line 1: 'q1' is no pile"},
        BadInput{"CardIndexOnATarget", {"play", "tinycells", "1", "--defs", "GAMES"}, "move t0 t1:3\n",
                 "'t1:3' is no target pile"},
        BadInput{"TrailingWord", {"play", "tinycells", "1", "--defs", "GAMES"}, "undo now\n", "unexpected 'now'"}),
    [](const testing::TestParamInfo<BadInput> &param) { return std::string(param.param.name); });

} // namespace
