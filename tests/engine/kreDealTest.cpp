// Deals of tiny GAME definitions, compared with the table they must give (kreTableText).
//
// Most cases deal game 2147483647, the unshuffled deck, with "swap" false, so the cards come off
// the dealing pile in creation order (AC 2C ... KC AD ... KS) and every expected table can be
// worked out by hand. Shuffled deals are pinned by number; a second process deals them again.

#include "kreCodes.h"
#include "kreDealer.h"
#include "kreDefinitionFile.h"
#include "kreHeadless.h"
#include "krePileKinds.h"
#include "kreSolitaireGame.h"
#include "kreTableText.h"

#include "clXMLDocument.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr std::int32_t kUnshuffled = 2147483647;

std::unique_ptr<kreSolitaireGame> LoadGame(const std::string &body)
{
    const std::string text = "<BRINDLE><GAME name=\"test\">" + body + "</GAME></BRINDLE>";
    clXMLDocument document;
    auto game = std::make_unique<kreSolitaireGame>();
    if (!kreDefinitionFile::OpenText(document, text.data(), text.size()) ||
        !kreDefinitionFile::SelectGame(document, 0) || !game->LoadDefinition(document) || !game->CreateDeck())
        return nullptr;
    return game;
}

// A stand-in for the rules of a foundation that builds up in suit: an empty one takes its base
// rank (any rank for base 14), a filled one the next rank of its top card's suit. It lets the
// methods that play to the foundations while dealing be checked apart from the rulebook.
kreDealer::MoveTest UpInSuitFoundations(const kreTable &table)
{
    return [&table](const kreLocation &from, const kreLocation &to) {
        const krePile *source = table.Find(from);
        const krePile *target = table.Find(to);
        if (source == nullptr || target == nullptr || to.kind != krePileKind::kFoundation || source->IsEmpty())
            return false;
        const kreCard &card = *source->Top();
        if (card.faceDown)
            return false;
        if (target->IsEmpty())
            return target->baseRank == kreRank::kAny || card.Rank() == target->baseRank;
        const kreCard &top = *target->Top();
        return card.Suit() == top.Suit() && card.Rank() == top.Rank() % 13 + 1;
    };
}

enum class Rules { Game, UpInSuit };

std::string DealText(kreSolitaireGame &game, std::int32_t number, Rules rules)
{
    if (rules == Rules::Game) {
        if (!game.DealGame(number))
            return "refused";
        return kreTableText::TableText(game.Table());
    }
    game.SetGameNumber(number);
    game.Random().Seed(number);
    game.ShuffleDeck();
    kreDealer dealer(game.Table(), game.Deck(), game.Settings());
    dealer.Initialize();
    kreHeadlessTableView view;
    dealer.Deal(view, UpInSuitFoundations(game.Table()));
    return kreTableText::TableText(game.Table());
}

struct DealCase {
    const char *name;
    const char *game; // the GAME element's content
    std::int32_t number;
    const char *table;
    Rules rules = Rules::Game;
};

std::ostream &operator<<(std::ostream &out, const DealCase &c)
{
    return out << c.name;
}

class kreDealTest : public testing::TestWithParam<DealCase> {};

TEST_P(kreDealTest, DealsTheExpectedTable)
{
    const DealCase &c = GetParam();
    auto game = LoadGame(c.game);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(DealText(*game, c.number, c.rules), c.table);
}

TEST_P(kreDealTest, DealsTheSameAfterOtherNumbers)
{
    const DealCase &c = GetParam();
    auto game = LoadGame(c.game);
    ASSERT_NE(game, nullptr);
    const std::string first = DealText(*game, c.number, c.rules);
    DealText(*game, 12345, c.rules);
    DealText(*game, 2, c.rules);
    EXPECT_EQ(DealText(*game, c.number, c.rules), first);
}

// Two tableau piles of two and two reserves of one: the runs by kind show in every method.
#define TWO_RUNS "<LAYOUT><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU><RESERVE count=\"2\"><START count=\"1\"/></RESERVE></LAYOUT>"
// Two foundations and three tableau piles of two, for the methods that play while dealing.
#define PLAYING "<LAYOUT><FOUNDATION count=\"2\"/><TABLEAU count=\"3\"><START count=\"2\"/></TABLEAU></LAYOUT>"

const DealCase kCases[] = {
    {"Default", TWO_RUNS "<DEAL swap=\"false\"/>", kUnshuffled, "t0: AC 3C\nt1: 2C 4C\nr0: 5C\nr1: 6C\n"},
    {"Broad", TWO_RUNS "<DEAL swap=\"false\" method=\"broad\"/>", kUnshuffled, "t0: AC 5C\nt1: 2C 6C\nr0: 3C\nr1: 4C\n"},
    {"Deep", TWO_RUNS "<DEAL swap=\"false\" method=\"deep\"/>", kUnshuffled, "t0: AC 2C\nt1: 3C 4C\nr0: 5C\nr1: 6C\n"},
    {"Reverse", TWO_RUNS "<DEAL swap=\"false\" method=\"reverse\"/>", kUnshuffled,
     "t0: 4C 6C\nt1: 3C 5C\nr0: 2C\nr1: AC\n"},
    {"Grow",
     "<LAYOUT><TABLEAU count=\"3\"><START type=\"increasing\"/></TABLEAU></LAYOUT><DEAL swap=\"false\" method=\"grow\"/>",
     kUnshuffled, "t0: 4C\nt1: 2C 5C\nt2: AC 3C 6C\n"},
    {"Base",
     "<LAYOUT><FOUNDATION count=\"2\"><PILE base=\"none\"/></FOUNDATION><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU>"
     "</LAYOUT><DEAL swap=\"false\" method=\"base\"/>",
     kUnshuffled, "f0: AC\nf1: 6C\nt0: 3C 4C\nt1: 2C 5C\n", Rules::UpInSuit},
    {"BaseCardsThenRoundRobin",
     "<LAYOUT><TABLEAU count=\"2\"><START count=\"3\" rank=\"king\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>",
     kUnshuffled, "t0: KS AC 3C\nt1: KH 2C 4C\n"},
    {"MatchAll",
     "<LAYOUT><TABLEAU count=\"2\"><START count=\"3\" rank=\"king\"/></TABLEAU></LAYOUT>"
     "<DEAL swap=\"false\" method=\"matchall\"/>",
     kUnshuffled, "t0: KS KH KD\nt1: KC AC 2C\n"},
    {"DownFirst",
     "<LAYOUT><TABLEAU count=\"3\"><START type=\"increasing\" face=\"top\"/></TABLEAU></LAYOUT>"
     "<DEAL swap=\"false\" method=\"downfirst\"/>",
     kUnshuffled, "t0: 4C\nt1: #AC 5C\nt2: #2C #3C 6C\n"},
    {"DefaultWithFaceTop",
     "<LAYOUT><TABLEAU count=\"3\"><START type=\"increasing\" face=\"top\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>",
     kUnshuffled, "t0: AC\nt1: #2C 4C\nt2: #3C #5C 6C\n"},
    {"AutoBase", PLAYING "<DEAL swap=\"false\" method=\"autobase\"/>", kUnshuffled,
     "f0: AC\nf1:\nt0: 4C 5C\nt1: 2C 6C\nt2: 3C 7C\n", Rules::UpInSuit},
    {"AutoFill", PLAYING "<DEAL swap=\"false\" method=\"autofill\"/>", kUnshuffled,
     "f0: AC 2C 3C\nf1:\nt0: 4C 7C\nt1: 5C 8C\nt2: 6C 9C\n", Rules::UpInSuit},
    {"AutoRow", PLAYING "<DEAL swap=\"false\" method=\"autorow\"/>", kUnshuffled,
     "f0: AC 2C 3C 4C 5C 6C\nf1:\nt0:\nt1:\nt2:\n", Rules::UpInSuit},
    {"AutoRowFill", PLAYING "<DEAL swap=\"false\" method=\"autorowfill\"/>", kUnshuffled,
     "f0: AC 2C 3C\nf1:\nt0: 4C 7C\nt1: 5C 8C\nt2: 6C 9C\n", Rules::UpInSuit},
    {"Dummy",
     "<LAYOUT><STOCK><START count=\"3\"/></STOCK><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT>"
     "<DEAL swap=\"false\" method=\"dummy\"/>",
     kUnshuffled, "s0: AC 2C 3C\nt0: 4C 6C\nt1: 5C 7C\n"},
    {"RevealTop",
     "<LAYOUT><TABLEAU count=\"2\"><START count=\"2\" face=\"down\"/></TABLEAU></LAYOUT>"
     "<DEAL swap=\"false\" method=\"revealtop\"/>",
     kUnshuffled, "t0: #AC 3C\nt1: #2C 4C\n"},
};

INSTANTIATE_TEST_SUITE_P(Methods, kreDealTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DealCase> &param) { return std::string(param.param.name); });

} // namespace
