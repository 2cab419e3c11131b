// Hints and click-to-move: the order in which a hint is searched, the Hint command (one entry per
// hint, or the message when there is none), the pair hint of the pairing games, the FIND rules'
// destination orders, and hints on pinned deals of shipped games.

#include "kreTinyGameSupport.h"

#include "play/kreAutoPlay.h"
#include "kreCodes.h"
#include "game/kreHeadless.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"

#include <gtest/gtest.h>

#include <string>

using kreLegalityTest::At;
using kreLegalityTest::LoadGame;
using kreLegalityTest::Place;

namespace {

// A stock, two foundations, four tableau piles, a free cell and a waste.
const std::string kGame = "<LAYOUT><STOCK/><FOUNDATION count=\"2\"/><TABLEAU count=\"4\"/>"
                          "<RESERVE><PILE size=\"1\"/></RESERVE><WASTE/></LAYOUT>";

std::string Place(const kreLocation &location)
{
    return std::string(1, kreTableText::KindLetter(location.kind)) + std::to_string(location.pile) + ":" +
           std::to_string(location.card);
}

// "t0:1>f0:0", "pair 5C 8H", or "none".
std::string MoveText(const kreSolitaireGame &game, const kreMove &move)
{
    auto card = [&](int id) {
        const kreCard *record = game.Deck().CardById(id);
        return record != nullptr ? kreTableText::CardText(*record) : std::string("??");
    };
    switch (move.type) {
    case kreMoveType::kCardMove:
        return Place(move.from) + ">" + Place(move.to);
    case kreMoveType::kPair:
        return "pair " + card(move.card) + " " + card(move.value);
    default:
        return "none";
    }
}

std::string Suggested(kreSolitaireGame &game)
{
    kreMove move;
    return game.FindSuggestedMove(move) ? MoveText(game, move) : "none";
}

struct HintCase {
    const char *name;
    const char *table;
    const char *expected;
};

std::ostream &operator<<(std::ostream &out, const HintCase &c)
{
    return out << c.name;
}

class kreHintTest : public testing::TestWithParam<HintCase> {
protected:
    void SetUp() override { kreSearchStarts::Reset(); }
};

TEST_P(kreHintTest, FindsTheFirstMoveOfTheSearch)
{
    const HintCase &c = GetParam();
    auto game = LoadGame(kGame);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    const std::string before = kreTableText::TableText(game->Table());
    EXPECT_EQ(Suggested(*game), c.expected);
    EXPECT_EQ(kreTableText::TableText(game->Table()), before) << "searching changes nothing";
}

const HintCase kHintCases[] = {
    {"ReserveBeforeTableau", "t0: AS\nr0: AH", "r0:0>f0:0"},
    {"FoundationFirst", "t0: 5C AH\nt1: 6C", "t0:1>f0:0"},
    {"LargestRunFirst", "t0: 9H 8H 7H\nt1: TH\nt2: 8C", "t0:0>t1:1"},
    {"CellAfterTableau", "t0: 5H\nt1: 7H\nt2: 9C\nt3: 9S", "t0:0>r0:0"},
    {"FromTheWaste", "f0: AH\nt0: 9C\nt1: 9S\nt2: 9D\nt3: 9H\nr0: 5C\nw0: 2H", "w0:0>f0:1"},
    {"FaceDownCardsNever", "s0: #AH\nt0: #5H", "none"},
    {"NothingToDo", "", "none"},
};

INSTANTIATE_TEST_SUITE_P(Cases, kreHintTest, testing::ValuesIn(kHintCases), kreLegalityTest::CaseName<HintCase>);

// Pressing Hint plays the hint as an entry of its own, and again the next one; on a table
// without moves it says so and changes nothing.
TEST(kreHintCommandTest, PlaysOneMovePerPressAndSaysWhenThereIsNone)
{
    kreSearchStarts::Reset();
    auto game = LoadGame("<LAYOUT><FOUNDATION count=\"2\"/><TABLEAU count=\"3\"><PILE base=\"king\"/></TABLEAU></LAYOUT>");
    ASSERT_NE(game, nullptr);
    kreHeadlessSession host;
    kreHeadlessSound sound;
    game->SetSessionHost(&host);
    game->SetSoundSink(&sound);
    ASSERT_TRUE(Place(*game, "t0: 9C 2H\nt1: AH\nt2: 8C"));
    game->Hint();
    EXPECT_EQ(kreTableText::TableText(game->Table()), "f0: AH\nf1:\nt0: 9C 2H\nt1:\nt2: 8C\n");
    game->Hint();
    EXPECT_EQ(kreTableText::TableText(game->Table()), "f0: AH 2H\nf1:\nt0: 9C\nt1:\nt2: 8C\n");
    game->Hint();
    EXPECT_EQ(kreTableText::TableText(game->Table()), "f0: AH 2H\nf1:\nt0: 9C 8C\nt1:\nt2:\n");
    EXPECT_EQ(game->History().Position(), 3);
    EXPECT_EQ(sound.Count(kreSound::Card), 3);

    ASSERT_TRUE(Place(*game, "t0: 9C\nt1: 5H"));
    const std::string before = kreTableText::TableText(game->Table());
    game->Hint();
    EXPECT_EQ(kreTableText::TableText(game->Table()), before);
    EXPECT_EQ(game->History().Position(), 3);
    EXPECT_EQ(host.StatusText(game->MessagePart()), " no suggested moves available");
    EXPECT_EQ(sound.Last(), kreSound::Error);
}

TEST(kreHintCommandTest, OnlyTheWarningWhilePaused)
{
    auto game = LoadGame(kGame);
    ASSERT_NE(game, nullptr);
    kreHeadlessSound sound;
    game->SetSoundSink(&sound);
    ASSERT_TRUE(Place(*game, "t1: AH"));
    game->SetPaused(true);
    game->Hint();
    EXPECT_EQ(kreTableText::PileText(*game->FindPile(At("t1"))), "t1: AH");
    EXPECT_EQ(sound.Last(), kreSound::Warning);
}

// The message part is the one before the clock, after the game number, the score and the
// parts the pile counts need.
TEST(kreHintCommandTest, MessagePartFollowsTheCountParts)
{
    struct {
        const char *body;
        int part;
    } const cases[] = {
        {"<LAYOUT><TABLEAU/></LAYOUT>", 2},
        {"<LAYOUT><STOCK/><WASTE/></LAYOUT>", 3},
        {"<LAYOUT><STOCK/></LAYOUT><RULES><ACTION><STOCK empty=\"refreshstock\" limit=\"2\"/></ACTION></RULES>", 4},
    };
    for (const auto &c : cases) {
        auto game = LoadGame(c.body);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->MessagePart(), c.part) << c.body;
    }
}

// A whole pile moved onto an empty pile of its own kind is no hint: the next one would only
// move it back.
TEST(kreHintTest, NeverOnlyChangesPlaces)
{
    auto game = LoadGame("<LAYOUT><FOUNDATION count=\"2\"/><TABLEAU count=\"4\"><PILE base=\"king\"/></TABLEAU></LAYOUT>");
    ASSERT_NE(game, nullptr);
    for (const char *table : {"t0: KS\nt1: 7H\nt2: 9C", "f0: AH"}) {
        ASSERT_TRUE(Place(*game, table));
        EXPECT_EQ(Suggested(*game), "none") << table;
    }
    ASSERT_TRUE(Place(*game, "t0: 8C KS\nt1: 7H\nt2: 9C"));
    EXPECT_EQ(Suggested(*game), "t0:1>t3:0") << "a king from a pile with more cards does go to a space";
}

// A hint that was found is looked for first next time; a pile without one is passed over.
TEST(kreHintCommandTest, SearchBeginsWhereTheLastHintWasFound)
{
    kreSearchStarts::Reset();
    auto game = LoadGame(kGame);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, "t0: 9C\nt1: AH\nt2: 9S\nt3: AS\nr0: 2C"));
    EXPECT_EQ(Suggested(*game), "t1:0>f0:0");
    ASSERT_TRUE(Place(*game, "t0: AD\nt1: 9H\nt2: 9S\nt3: AS\nr0: 2C"));
    EXPECT_EQ(Suggested(*game), "t3:0>f0:0") << "t1 and t2 have none, t3 comes before t0";
    EXPECT_EQ(Suggested(*game), "t3:0>f0:0");
}

// In a pairing game the hint is a pair of top cards the rules accept.
TEST(kreHintPairTest, SuggestsAPairOfTopCards)
{
    kreSearchStarts::Reset();
    auto game = LoadGame("<LAYOUT><TABLEAU count=\"3\"/></LAYOUT><RULES><ACTION><TABLEAU quick=\"match13\"/>"
                         "</ACTION></RULES>");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, "t0: 5C\nt1: 8H\nt2: 9D"));
    EXPECT_EQ(Suggested(*game), "pair 5C 8H");
    game->Hint();
    EXPECT_EQ(kreTableText::TableText(game->Table()), "t0:\nt1:\nt2: 9D\n");
    EXPECT_EQ(game->History().Position(), 1);
}

// ---- Click-to-move by FIND rule ---------------------------------------------------------------

// Two foundations, four tableau piles that build down regardless of suit, and a free cell.
std::string FindGame(const char *find)
{
    return std::string("<LAYOUT><FOUNDATION count=\"2\"/><TABLEAU count=\"4\"><BUILD type=\"downinsequence\"/>"
                       "<MOVE type=\"downinsequence\"/></TABLEAU><RESERVE><PILE size=\"1\"/></RESERVE></LAYOUT>"
                       "<RULES><FIND type=\"") +
           find + "\"/></RULES>";
}

std::string Destination(kreSolitaireGame &game, const kreLocation &from)
{
    const krePile *pile = game.FindPile(from);
    const kreCard *card = pile != nullptr ? pile->At(from.card) : nullptr;
    kreMove move = kreMove::CardMove(card != nullptr ? card->id : kreCard::kNoCard, from, kreLocation());
    return game.FindDestination(move) ? Place(move.to) : "none";
}

struct FindCase {
    const char *name;
    const char *find;
    const char *table;
    const char *from;
    int card;
    const char *expected;
};

std::ostream &operator<<(std::ostream &out, const FindCase &c)
{
    return out << c.name;
}

class kreFindTest : public testing::TestWithParam<FindCase> {};

TEST_P(kreFindTest, TriesThePilesInTheRulesOrder)
{
    const FindCase &c = GetParam();
    auto game = LoadGame(FindGame(c.find));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    EXPECT_EQ(Destination(*game, At(c.from, c.card)), c.expected);
}

const char *const kSpaceAndTwoSixes = "t0: 5H\nt2: 6S\nt3: 6H";

const FindCase kFindCases[] = {
    {"StandardSpaceFirst", "standard", kSpaceAndTwoSixes, "t0", 0, "t1:0"},
    {"NonSpaceCardsFirst", "nonspace", kSpaceAndTwoSixes, "t0", 0, "t2:1"},
    {"NonSpaceThenSpace", "nonspace", "t0: 5H\nt2: 9S\nt3: 9H", "t0", 0, "t1:0"},
    {"InSuitFirst", "insuit", kSpaceAndTwoSixes, "t0", 0, "t3:1"},
    {"InSuitThenOtherCards", "insuit", "t0: 5H\nt2: 6S\nt3: 9H", "t0", 0, "t2:1"},
    {"FoundationBeforeAll", "insuit", "t0: AH\nt2: 2S", "t0", 0, "f0:0"},
    {"LeftmostSpaceFirst", "leftmost", kSpaceAndTwoSixes, "t0", 0, "t1:0"},
    {"SteppingWholePileToACell", "stepping", "t0: 5H\nt2: 9S", "t0", 0, "r0:0"},
    {"SteppingPartOfAPileToASpace", "stepping", "t0: 6C 5H\nt2: 9S", "t0", 1, "t1:0"},
    {"SteppingOntoACard", "stepping", "t0: 5H\nt2: 6S", "t0", 0, "t2:1"},
};

INSTANTIATE_TEST_SUITE_P(Cases, kreFindTest, testing::ValuesIn(kFindCases), kreLegalityTest::CaseName<FindCase>);

// "leftmost" begins with the first tableau pile every time; the standard search goes on from
// the pile where the last one stopped.
TEST(kreFindSearchTest, LeftmostStartsOverStandardGoesOn)
{
    for (const char *find : {"standard", "leftmost"}) {
        auto game = LoadGame(FindGame(find));
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(Place(*game, "t0: 6S\nt1: 5C\nt2: 6D\nr0: 4H"));
        EXPECT_EQ(Destination(*game, At("r0")), "t1:1") << find;
        ASSERT_TRUE(Place(*game, "t0: 6S\nt1: 5C\nt2: 6D\nr0: 5H"));
        EXPECT_EQ(Destination(*game, At("r0")), std::string(find) == "leftmost" ? "t0:1" : "t2:1") << find;
    }
}

// ---- Pinned deals of shipped games ----------------------------------------------------------

const std::string kShippedGames = std::string(QUILLON_BUILD_DIR) + "/bin/vorta.kregames";

struct DealHintCase {
    const char *name;
    const char *game;
    int number;
    const char *hints; // the moves of repeated Hint presses, one line each, up to six
};

std::ostream &operator<<(std::ostream &out, const DealHintCase &c)
{
    return out << c.name;
}

class kreHintDealTest : public testing::TestWithParam<DealHintCase> {};

TEST_P(kreHintDealTest, PlaysThePinnedMoves)
{
    const DealHintCase &c = GetParam();
    kreSearchStarts::Reset();
    kreSolitaireGame game;
    ASSERT_TRUE(game.LoadFromFile(kShippedGames.c_str(), c.game)) << game.LoadError();
    ASSERT_TRUE(game.CreateDeck());
    game.SetGameNumber(c.number);
    ASSERT_TRUE(game.DealGame(c.number));
    game.SetAutoPlayOn(false);
    std::string hints;
    for (int i = 0; i < 6; ++i) {
        kreMove move;
        const bool found = game.FindSuggestedMove(move);
        hints += (found ? MoveText(game, move) : "none") + "\n";
        const int entries = game.History().Position();
        game.Hint();
        EXPECT_EQ(game.History().Position(), entries + (found ? 1 : 0));
        if (!found)
            break;
    }
    EXPECT_EQ(hints, c.hints);
}

const DealHintCase kDealHintCases[] = {
    // Four cards to the cells, then a two that fits; after that every card could only go from
    // cell to cell, which is no hint.
    {"FreeCell1", "FreeCell", 1, "t0:6>r0:0\nt0:5>r1:0\nt0:4>r2:0\nt0:3>r3:0\nt0:2>t5:6\nnone\n"},
    // The forced turn-up after the first move gives the second; hints never deal from the stock.
    {"Klondike1", "Klondike", 1, "t4:4>t2:3\nt4:3>t3:4\nt6:6>t3:5\nnone\n"},
};

INSTANTIATE_TEST_SUITE_P(Deals, kreHintDealTest, testing::ValuesIn(kDealHintCases),
                         kreLegalityTest::CaseName<DealHintCase>);

} // namespace
