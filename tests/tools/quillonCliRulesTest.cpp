// quillon-cli rules: each pile's rules in words after a deal, one line a pile in layout order,
// and unusable command lines refused.

#include "cliRun.h"
#include "clCompiler.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kProgram = QUILLON_BUILD_DIR "/bin/quillon-cli";
const std::string kGames = QUILLON_TEST_DATA "/cli/games.xml";

CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
cliRun::Outcome Rules(const std::vector<std::string> &words)
{
    std::string command = cliRun::Quote(kProgram) + " rules";
    for (const std::string &word : words)
        command += " " + cliRun::Quote(word);
    return cliRun::Run(command + " 2>&1");
}
CL_GCC_RESTRICT_FALSE_POSITIVE_END

// The line of one pile ("f1: ...") in the output, without its end; empty when it has none.
std::string LineOf(const std::string &output, const std::string &pile)
{
    const std::string text = "\n" + output;
    const std::size_t at = text.find("\n" + pile + ": ");
    if (at == std::string::npos)
        return std::string();
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST(QuillonCliRulesTest, PrintsEveryPileInLayoutOrderAfterTheFirstDeal)
{
    const cliRun::Outcome outcome = Rules({"tiny patience", "--defs", kGames});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "s0: Stock: No building\n"
                              "w0: Waste: No building in empty pile\n"
                              "f0: Foundation: Ace in empty pile\n"
                              "f1: Foundation: Ace in empty pile\n"
                              "f2: Foundation: Ace in empty pile\n"
                              "f3: Foundation: Ace in empty pile\n"
                              "t0: Tableau: Build down by alternate color - move card group (down by alternate color)\n"
                              "t1: Tableau: Build down by alternate color - move card group (down by alternate color)\n"
                              "t2: Tableau: Build down by alternate color - move card group (down by alternate color)\n"
                              "t3: Tableau: Build down by alternate color - move card group (down by alternate color)\n");
}

TEST(QuillonCliRulesTest, NumberOneIsTheDealWhenNoneIsGiven)
{
    const cliRun::Outcome given = Rules({"Tiny Cells", "1", "--defs", kGames});
    const cliRun::Outcome omitted = Rules({"Tiny Cells", "--defs", kGames});
    EXPECT_EQ(given.status, 0);
    EXPECT_EQ(given.output, omitted.output);
    EXPECT_EQ(LineOf(given.output, "r1"), "r1: Reserve: Any card in empty pile");
    EXPECT_EQ(LineOf(given.output, "t3"), "t3: Tableau: Build down by alternate color - move single cards only");
}

// The shipped Canfield's foundations take the rank its deal turns up: a queen in game 1, a
// king in game 2.
TEST(QuillonCliRulesTest, TheDealOfTheNumberSetsTheBases)
{
    const cliRun::Outcome first = Rules({"canfield", "1"});
    const cliRun::Outcome second = Rules({"canfield", "2"});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(LineOf(first.output, "f1"), "f1: Foundation: Queen in empty pile");
    EXPECT_EQ(LineOf(second.output, "f1"), "f1: Foundation: King in empty pile");
    EXPECT_EQ(LineOf(first.output, "f0"), "f0: Foundation: Build up in suit, wrapping King to Ace");
}

struct RefusedCase {
    const char *name;
    std::vector<std::string> words;
    const char *message;
};

std::ostream &operator<<(std::ostream &out, const RefusedCase &c)
{
    return out << c.name;
}

class QuillonCliRulesRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(QuillonCliRulesRefusedTest, SaysWhyAndAnswersTwo)
{
    const RefusedCase &c = GetParam();
    const cliRun::Outcome outcome = Rules(c.words);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.output, std::string("quillon-cli: ") + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuillonCliRulesRefusedTest,
    testing::Values(
        RefusedCase{"NoGame", {"--defs", kGames}, "rules needs a game and may take a game number"},
        RefusedCase{"TooManyWords", {"Tiny Cells", "1", "2", "--defs", kGames},
                    "rules needs a game and may take a game number"},
        RefusedCase{"UnknownGame", {"nosuch", "--defs", kGames}, "no game named 'nosuch'"},
        RefusedCase{"NumberZero", {"Tiny Cells", "0", "--defs", kGames},
                    "'0' is not a game number (1 to 2147483647)"},
        RefusedCase{"NumberTooLarge", {"Tiny Cells", "2147483648", "--defs", kGames},
                    "'2147483648' is not a game number (1 to 2147483647)"},
        RefusedCase{"OptionOfAnotherCommand", {"Tiny Cells", "--list", "--defs", kGames}, "unknown option '--list'"}),
    [](const testing::TestParamInfo<RefusedCase> &param) { return std::string(param.param.name); });

} // namespace
