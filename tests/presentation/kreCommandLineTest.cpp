#include "kreCommandLine.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char *name;
    const char *line;
    const char *file;
    const char *player;
    const char *game;
};

const LineCase kLineCases[] = {
    {"Empty", "", "", "", ""},
    {"GameName", "Klondike", "", "", "Klondike"},
    {"ShortcutPlayerAndGame", "/p Ann \"Seven Piles\"", "", "Ann", "Seven Piles"},
    {"DashPlayerUpperCase", "-P Ann Klondike", "", "Ann", "Klondike"},
    {"QuotedPathWithBlank", "-o \"/home/ann/my games/k.brindle\"", "/home/ann/my games/k.brindle", "", ""},
    {"SlashOpenLowerCase", "/o k.brindle", "k.brindle", "", ""},
    {"LastGameCounts", "Klondike FreeCell", "", "", "FreeCell"},
    {"SwitchWithoutWord", "-p", "", "", ""},
    {"BlanksAround", "  \t Klondike  ", "", "", "Klondike"},
    {"UnclosedQuoteTakesTheRest", "\"Seven Piles", "", "", "Seven Piles"},
    {"LongerSwitchIsAGame", "-player", "", "", "-player"},
};

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, SplitsAndReads)
{
    const LineCase &wanted = GetParam();
    const kreCommandLine line = kreCommandLine::Parse(kreCommandLine::Split(wanted.line));
    EXPECT_EQ(line.file, wanted.file);
    EXPECT_EQ(line.player, wanted.player);
    EXPECT_EQ(line.game, wanted.game);
    EXPECT_EQ(line.HasPending(), *wanted.file != '\0' || *wanted.game != '\0');
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTest, ::testing::ValuesIn(kLineCases),
                         [](const ::testing::TestParamInfo<LineCase> &testCase) { return std::string(testCase.param.name); });

} // namespace
