// Automatic play to the foundations: where each AUTOPLAY rule stops, AutoMove and its
// availability, autoplay after a player's move (one entry per card), and AutoMove on pinned
// deals of shipped games.

#include "kreTinyGameSupport.h"

#include "play/kreAutoPlay.h"
#include "kreCodes.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"
#include "clCompiler.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using kreLegalityTest::At;
using kreLegalityTest::LoadGame;
using kreLegalityTest::Place;

namespace {

// Four foundations, three tableau piles and two free cells.
const std::string kLayout = "<LAYOUT><FOUNDATION count=\"4\"/><TABLEAU count=\"3\"/>"
                            "<RESERVE count=\"2\"><PILE size=\"1\"/></RESERVE></LAYOUT>";
// One foundation that takes a whole run from king to ace at once, as in the spider games.
const char *const kRunLayout = "<LAYOUT><FOUNDATION><PILE size=\"13\" base=\"king\" terminus=\"ace\"/>"
                               "<BUILD type=\"downinsequence\" min=\"13\" max=\"13\"/><MOVE type=\"none\"/></FOUNDATION>"
                               "<TABLEAU count=\"2\"><BUILD type=\"downinsequence\"/><MOVE type=\"downinsequence\"/>"
                               "</TABLEAU></LAYOUT>";

std::string Body(const char *layout, const char *autoPlay)
{
    return std::string(layout != nullptr ? layout : kLayout) + "<RULES><AUTOPLAY type=\"" + autoPlay + "\"/></RULES>";
}

CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
std::string Occupied(const kreSolitaireGame &game)
{
    std::string text;
    for (int i = 0; i < game.Table().Count(); ++i) {
        const krePile &pile = *game.Table().At(i);
        if (!pile.IsEmpty())
            text += (text.empty() ? "" : "\n") + kreTableText::PileText(pile);
    }
    return text;
}
CL_GCC_RESTRICT_FALSE_POSITIVE_END

kreMove CardMove(const kreSolitaireGame &game, const kreLocation &from, const kreLocation &to)
{
    const krePile *pile = game.FindPile(from);
    const kreCard *card = pile != nullptr ? pile->At(from.card) : nullptr;
    return kreMove::CardMove(card != nullptr ? card->id : kreCard::kNoCard, from, to);
}

struct AutoPlayCase {
    const char *name;
    const char *type;
    const char *layout; // nullptr: kLayout
    const char *table;
    const char *expected;
    int played; // cards (or runs) played, one history entry each
};

std::ostream &operator<<(std::ostream &out, const AutoPlayCase &c)
{
    return out << c.name;
}

class kreAutoPlayTest : public testing::TestWithParam<AutoPlayCase> {
protected:
    void SetUp() override { kreSearchStarts::Reset(); }
};

TEST_P(kreAutoPlayTest, StopsWhereTheRuleSays)
{
    const AutoPlayCase &c = GetParam();
    auto game = LoadGame(Body(c.layout, c.type));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    int steps = 0;
    while (steps <= 52 && game->AutoPlayStep(false))
        ++steps;
    EXPECT_EQ(Occupied(*game), c.expected);
    EXPECT_EQ(steps, c.played);
    EXPECT_EQ(game->History().Count(), c.played);
}

const char *const kAcesAndFours = "f0: AC\nf1: AD 2D 3D 4D\nf2: AH 2H 3H 4H\nf3: AS 2S 3S 4S\nt0: 5D\nt1: 9H 2C";

const AutoPlayCase kAutoPlayCases[] = {
    {"StandardPlaysAll", "standard", nullptr, "f0: AC\nt0: 3C 2C\nt1: AD\nr0: 2D", "f0: AC 2C 3C\nf1: AD 2D", 4},
    {"BalancedTwoAheadOfTheLowest", "balanced", nullptr, kAcesAndFours,
     "f0: AC 2C\nf1: AD 2D 3D 4D\nf2: AH 2H 3H 4H\nf3: AS 2S 3S 4S\nt0: 5D\nt1: 9H", 1},
    {"BalancedOnlyAcesAndTwosWhileOneIsEmpty", "balanced", nullptr, "f0: AC\nf1: AD 2D\nf2: AH\nt0: 3D\nt1: 2C\nt2: 9S 2H",
     "f0: AC 2C\nf1: AD 2D\nf2: AH 2H\nt0: 3D\nt2: 9S", 2},
    {"BalancedFromTheEmptyFoundations", "balanced", nullptr, "t0: 2C AC\nt1: 3C\nr1: AD",
     "f0: AC 2C\nf1: AD\nt1: 3C", 3},
    {"WholeSuit", "wholesuit", kRunLayout, "t0: #5D KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS",
     "f0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS\nt0: #5D", 1},
    {"WholeSuitNotMixed", "wholesuit", kRunLayout, "t0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AH",
     "t0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AH", 0},
    {"WholeSuitNotFromFaceDown", "wholesuit", kRunLayout, "t0: #KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS",
     "t0: #KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS", 0},
    {"WholeSequence", "wholesequence", kRunLayout, "t1: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AH",
     "f0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AH", 1},
    {"ReservesOnly", "reserves", nullptr, "t0: AC\nr1: AD", "f0: AD\nt0: AC", 1},
    {"None", "none", nullptr, "t0: AC", "t0: AC", 0},
    {"FoundationsKeepTheirCards", "standard", nullptr, "f2: AC", "f2: AC", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, kreAutoPlayTest, testing::ValuesIn(kAutoPlayCases),
                         kreLegalityTest::CaseName<AutoPlayCase>);

// AutoMove plays by the standard rule whatever the game's own rule, until nothing goes up.
TEST(kreAutoMoveTest, PlaysEverythingTheStandardRuleAllows)
{
    kreSearchStarts::Reset();
    auto game = LoadGame(Body(nullptr, "balanced"));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, kAcesAndFours));
    EXPECT_TRUE(game->CanAutoMove());
    game->AutoMove();
    EXPECT_EQ(Occupied(*game), "f0: AC 2C\nf1: AD 2D 3D 4D 5D\nf2: AH 2H 3H 4H\nf3: AS 2S 3S 4S\nt1: 9H");
    EXPECT_EQ(game->History().Count(), 2);
    EXPECT_FALSE(game->CanAutoMove());
}

TEST(kreAutoMoveTest, NothingWhilePausedOrWithoutAutomaticPlay)
{
    for (const char *type : {"none", "standard"}) {
        auto game = LoadGame(Body(nullptr, type));
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(Place(*game, "t0: AC"));
        game->SetPaused(true);
        game->AutoMove();
        EXPECT_EQ(Occupied(*game), "t0: AC") << type;
        game->SetPaused(false);
        game->AutoMove();
        EXPECT_EQ(Occupied(*game), std::string(type) == "none" ? "t0: AC" : "f0: AC") << type;
    }
}

struct AvailabilityCase {
    const char *name;
    const char *type;
    const char *table;
    bool available;
};

std::ostream &operator<<(std::ostream &out, const AvailabilityCase &c)
{
    return out << c.name;
}

class kreCanAutoMoveTest : public testing::TestWithParam<AvailabilityCase> {};

TEST_P(kreCanAutoMoveTest, TellsWhetherACardCanGoUp)
{
    const AvailabilityCase &c = GetParam();
    auto game = LoadGame(Body(nullptr, c.type));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    EXPECT_EQ(game->CanAutoMove(), c.available);
}

const AvailabilityCase kAvailabilityCases[] = {
    {"TopCardGoesUp", "balanced", "f0: AC\nt0: 9H 2C", true},
    {"FromACell", "standard", "r1: AH", true},
    {"BuriedCardDoesNot", "standard", "t0: AC 9H", false},
    {"FoundationCardDoesNot", "standard", "f0: AC", false},
    {"FaceDownCardDoesNot", "standard", "t0: #AC", false},
    {"GameWithoutAutomaticPlay", "none", "t0: AC", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, kreCanAutoMoveTest, testing::ValuesIn(kAvailabilityCases),
                         kreLegalityTest::CaseName<AvailabilityCase>);

// After a player's move each card autoplay sends up is an entry of its own, so four Undo steps
// take back a move that sent three cards up.
TEST(kreAutoPlayAfterMoveTest, EachCardUpIsAnEntryOfItsOwn)
{
    kreSearchStarts::Reset();
    auto game = LoadGame(Body(nullptr, "standard"));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, "t0: 9H AC\nt1: 2C\nt2: 9S 3C\nr0: 5D"));
    const std::string start = kreTableText::TableText(game->Table());
    game->RecordUserMove(CardMove(*game, At("r0", 0), At("r1", 0)), false);
    EXPECT_EQ(Occupied(*game), "f0: AC 2C 3C\nt0: 9H\nt2: 9S\nr1: 5D");
    EXPECT_EQ(game->History().Position(), 4);
    for (int i = 0; i < 4; ++i)
        game->Undo();
    EXPECT_EQ(kreTableText::TableText(game->Table()), start);
}

// With Ctrl held nothing follows the move; the next move without it plays what it can.
TEST(kreAutoPlayAfterMoveTest, NothingFollowsAMoveMadeWithCtrl)
{
    kreSearchStarts::Reset();
    auto game = LoadGame(Body(nullptr, "standard"));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, "t0: AC\nt1: 2C\nt2: 9H 3C"));
    game->RecordUserMove(CardMove(*game, At("t0", 0), At("f0", 0)), false, false);
    EXPECT_EQ(Occupied(*game), "f0: AC\nt1: 2C\nt2: 9H 3C");
    EXPECT_EQ(game->History().Position(), 1);
    game->RecordUserMove(CardMove(*game, At("t2", 1), At("r0", 0)), false);
    EXPECT_EQ(Occupied(*game), "f0: AC 2C 3C\nt2: 9H");
    EXPECT_EQ(game->History().Position(), 4);
}

TEST(kreAutoPlayAfterMoveTest, SwitchedOffMeansNoAutomaticPlay)
{
    auto game = LoadGame(Body(nullptr, "standard"));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, "t0: AC\nt1: 2C"));
    game->SetAutoPlayOn(false);
    game->RecordUserMove(CardMove(*game, At("t0", 0), At("f0", 0)), false);
    EXPECT_EQ(Occupied(*game), "f0: AC\nt1: 2C");
}

// ---- Pinned deals of shipped games ----------------------------------------------------------

const std::string kShippedGames = std::string(QUILLON_BUILD_DIR) + "/bin/vorta.kregames";

struct DealCase {
    const char *name;
    const char *game;
    int number;
    const char *foundationsAfterAutoMove;
    int played;
};

std::ostream &operator<<(std::ostream &out, const DealCase &c)
{
    return out << c.name;
}

std::string Foundations(const kreSolitaireGame &game)
{
    std::string text;
    for (int i = 0; i < game.Table().Count(krePileKind::kFoundation); ++i)
        text += kreTableText::PileText(*game.Table().Pile(krePileKind::kFoundation, i)) + "\n";
    return text;
}

class kreAutoMoveDealTest : public testing::TestWithParam<DealCase> {};

TEST_P(kreAutoMoveDealTest, PlaysTheCardsThatCanGoUp)
{
    const DealCase &c = GetParam();
    kreSearchStarts::Reset();
    kreSolitaireGame game;
    ASSERT_TRUE(game.LoadFromFile(kShippedGames.c_str(), c.game)) << game.LoadError();
    ASSERT_TRUE(game.CreateDeck());
    game.SetGameNumber(c.number);
    ASSERT_TRUE(game.DealGame(c.number));
    const std::string dealt = kreTableText::TableText(game.Table());
    EXPECT_TRUE(game.CanAutoMove());
    game.AutoMove();
    EXPECT_EQ(Foundations(game), c.foundationsAfterAutoMove);
    EXPECT_FALSE(game.CanAutoMove());
    EXPECT_EQ(game.History().Count(), c.played);
    while (game.History().CanStepBack())
        game.Undo();
    EXPECT_EQ(kreTableText::TableText(game.Table()), dealt);
}

const DealCase kDealCases[] = {
    {"FreeCell3", "FreeCell", 3, "f0: AH 2H\nf1:\nf2:\nf3:\n", 2},
    // Each card up uncovers the next: the forced turn-ups between them are part of the play.
    {"Klondike3", "Klondike", 3, "f0: AD\nf1: AS 2S\nf2:\nf3:\n", 3},
};

INSTANTIATE_TEST_SUITE_P(Deals, kreAutoMoveDealTest, testing::ValuesIn(kDealCases),
                         kreLegalityTest::CaseName<DealCase>);

// Each thread has starts of its own: a search on a thread of its own (the solver's worker)
// plays with automatic play too, and leaves the player's thread's starts as they were.
TEST(kreSearchStartsTest, ThreadsKeepStartsOfTheirOwn)
{
    kreSearchStarts::Reset();
    kreSearchStarts::Program().autoPlay = 3;
    kreSearchStarts::Program().hint[krePileKind::kTableau] = 2;
    int seen = -1;
    std::thread other([&seen] {
        seen = kreSearchStarts::Program().autoPlay;
        kreSearchStarts::Program().autoPlay = 5;
        kreSearchStarts::Program().hint[krePileKind::kTableau] = 6;
    });
    other.join();
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(kreSearchStarts::Program().autoPlay, 3);
    EXPECT_EQ(kreSearchStarts::Program().hint[krePileKind::kTableau], 2);
    kreSearchStarts::Reset();
}

} // namespace
