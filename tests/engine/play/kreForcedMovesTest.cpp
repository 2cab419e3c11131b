// The FORCE step: what each rule does to a small table, that its moves join the history entry
// of the move that caused them (one Undo takes both back), and the clock game's loss message.

#include "kreTinyGameSupport.h"

#include "play/kreAutoPlay.h"
#include "kreCodes.h"
#include "game/kreHeadless.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"
#include "clCompiler.h"

#include <gtest/gtest.h>

#include <string>

using kreLegalityTest::At;
using kreLegalityTest::LoadGame;
using kreLegalityTest::Place;

namespace {

// A stock, two foundations, four tableau piles, two reserves and a waste; no automatic play.
const std::string kLayout = "<LAYOUT><STOCK/><FOUNDATION count=\"2\"/><TABLEAU count=\"4\"/><RESERVE count=\"2\"/>"
                            "<WASTE/></LAYOUT>";
// A single-card tableau pile before two others, for the rules that fill such piles apart.
const char *const kCellLayout = "<LAYOUT><STOCK/><TABLEAU count=\"1\"><PILE size=\"1\"/></TABLEAU>"
                                "<TABLEAU count=\"2\"/><RESERVE/><WASTE/></LAYOUT>";

// kLayout with tableau piles that build nothing.
const char *const kNoBuildLayout = "<LAYOUT><STOCK/><FOUNDATION count=\"2\"/><TABLEAU count=\"4\"><BUILD type=\"none\"/>"
                                   "</TABLEAU><RESERVE count=\"2\"/><WASTE/></LAYOUT>";

// The layout with the FORCE rule added to its RULES section (or to a new one).
std::string Body(const char *layout, const char *force)
{
    std::string body = layout != nullptr ? layout : kLayout;
    const std::string rule = std::string("<FORCE action=\"") + force + "\"/>";
    const std::size_t rules = body.find("<RULES>");
    if (rules == std::string::npos)
        return body + "<RULES>" + rule + "</RULES>";
    return body.insert(rules + 7, rule);
}

// The piles holding cards, one line each, in layout order.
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

// "t0:1>f0:0": the card at t0 index 1 moved to f0 at index 0.
kreMove CardMove(const kreSolitaireGame &game, const std::string &text)
{
    const std::size_t arrow = text.find('>');
    const std::size_t fromColon = text.find(':');
    const std::size_t toColon = text.find(':', arrow);
    const kreLocation from = At(text.substr(0, fromColon), std::stoi(text.substr(fromColon + 1, arrow)));
    const kreLocation to = At(text.substr(arrow + 1, toColon - arrow - 1), std::stoi(text.substr(toColon + 1)));
    const krePile *pile = game.FindPile(from);
    const kreCard *card = pile != nullptr ? pile->At(from.card) : nullptr;
    return kreMove::CardMove(card != nullptr ? card->id : kreCard::kNoCard, from, to);
}

struct ForceCase {
    const char *name;
    const char *force;
    const char *layout; // nullptr: kLayout
    const char *table;
    const char *last; // the move before, the history's only entry
    const char *expected;
};

std::ostream &operator<<(std::ostream &out, const ForceCase &c)
{
    return out << c.name;
}

class kreForcedMovesTest : public testing::TestWithParam<ForceCase> {};

TEST_P(kreForcedMovesTest, LeavesTheTableAsTheRuleSays)
{
    const ForceCase &c = GetParam();
    auto game = LoadGame(Body(c.layout, c.force));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    game->History().Append(CardMove(*game, c.last));
    game->ApplyForcedMoves();
    EXPECT_EQ(Occupied(*game), c.expected);
    EXPECT_EQ(game->History().Count(), 1) << "the forced moves join the last entry";
}

// A rebuild replays the forced moves through the rules: each must pass them on the table it
// was made on, and together they must leave the same table.
TEST_P(kreForcedMovesTest, ItsMovesReplayOnTheTableTheyWereMadeOn)
{
    const ForceCase &c = GetParam();
    auto game = LoadGame(Body(c.layout, c.force));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    game->History().Append(CardMove(*game, c.last));
    game->ApplyForcedMoves();
    const kreMove &entry = *game->History().At(0);
    if (entry.type != kreMoveType::kCompound)
        GTEST_SKIP() << "the rule made no move";
    ASSERT_TRUE(Place(*game, c.table));
    for (int i = 1; i < entry.n; ++i)
        EXPECT_TRUE(game->ReplayMove(*entry.Part(i))) << "forced move " << i;
    EXPECT_EQ(Occupied(*game), c.expected);
}

const char *const kBritishLayout = "<LAYOUT><STOCK/><TABLEAU count=\"26\"/><WASTE/></LAYOUT>";
const char *const kClockLayout = "<LAYOUT><TABLEAU count=\"2\"><PILE base=\"ace\"/></TABLEAU></LAYOUT>";
const char *const kRedealingLayout = "<LAYOUT><STOCK/><RESERVE count=\"2\"/></LAYOUT>"
                                     "<RULES><ACTION><STOCK empty=\"refreshstock\"/></ACTION></RULES>";
const char *const kSimplexLayout = "<LAYOUT><FOUNDATION><PILE base=\"any\" size=\"52\"/><BUILD type=\"any\"/></FOUNDATION>"
                                   "<TABLEAU count=\"3\"/><WASTE/></LAYOUT>";
const char *const kSuspensefulLayout = "<LAYOUT><TABLEAU count=\"20\"/></LAYOUT>";
const char *const kTetsolLayout = "<LAYOUT><STOCK/><TABLEAU count=\"6\"/></LAYOUT>";

// A move between tableau piles: what the player did before the rule runs.
constexpr const char *kMove = "t0:0>t1:0";

const ForceCase kForceCases[] = {
    {"RevealTopCard", "revealtopcard", nullptr, "t0: #5H #6C\nt1: #KS\nt2: 3D\nr0: #2C", kMove,
     "t0: #5H 6C\nt1: KS\nt2: 3D\nr0: #2C"},
    {"RevealTopReserve", "revealtopreserve", nullptr, "t0: #5C\nr0: #9D #AH", kMove, "t0: #5C\nr0: #9D AH"},
    {"RevealTableauRow", "revealtableaurow", nullptr, "t0: #5H\nt1: #6C\nt2: #7D\nt3: #8S", kMove,
     "t0: 5H\nt1: 6C\nt2: 7D\nt3: 8S"},
    {"RevealTableauRowNotWhileOneShows", "revealtableaurow", nullptr, "t0: #5H\nt1: 6C\nt2: #7D\nt3: #8S", kMove,
     "t0: #5H\nt1: 6C\nt2: #7D\nt3: #8S"},
    {"FillSpaceFromReserveOneCard", "fillspacefromreserve", nullptr, "t0: 5H\nt2: 6H\nr0: 2C\nr1: 3C 4C", kMove,
     "t0: 5H\nt1: 4C\nt2: 6H\nr0: 2C\nr1: 3C"},
    {"FillSpaceFromReserveReveal", "fillspacefromreservereveal", nullptr, "t0: #5H\nr0: 2C\nr1: 3C 4C", kMove,
     "t0: 5H\nt1: 4C\nt2: 2C\nr1: 3C"},
    {"FillSpaceFromStock", "fillspacefromstock", nullptr, "s0: 2C 3C 4C 5C 6C\nt0: 5H", kMove,
     "s0: 2C 3C\nt0: 5H\nt1: 6C\nt2: 5C\nt3: 4C"},
    {"FillSpaceFromStock2", "fillspacefromstock2", nullptr, "s0: 2C 3C 4C 5C 6C\nt0: 5H\nt1: 9H\nt2: 9S", kMove,
     "s0: 2C 3C 4C\nt0: 5H\nt1: 9H\nt2: 9S\nt3: 6C 5C"},
    {"FillSpaceFromStockRunsOut", "fillspacefromstock2", nullptr, "s0: 2C\nt0: 5H", kMove, "t0: 5H\nt1: 2C"},
    {"FillSpaceFromStockWaste", "fillspacefromstockwaste", nullptr, "s0: 2C\nt0: 5H\nt1: 5S\nw0: 3C 4C", kMove,
     "t0: 5H\nt1: 5S\nt2: 2C\nt3: 4C\nw0: 3C"},
    {"FillSpaceFromWaste", "fillspacefromwaste", nullptr, "t0: 5H\nt1: 5S\nt2: 5D\nw0: 3C 4C", kMove,
     "t0: 5H\nt1: 5S\nt2: 5D\nt3: 4C\nw0: 3C"},
    {"FillSpaceFromWasteStock", "fillspacefromwastestock", nullptr, "s0: 2C\nt0: 5H\nt1: 5S\nw0: 3C", kMove,
     "t0: 5H\nt1: 5S\nt2: 3C\nt3: 2C"},
    {"FillSpaceFromWasteStock4", "fillspacefromwastestock4", nullptr, "s0: 2C 3C 4C\nt0: 5H\nt1: 5S\nt2: 5D\nw0: 5C 6C",
     kMove, "s0: 2C\nt0: 5H\nt1: 5S\nt2: 5D\nt3: 6C 5C 4C 3C"},
    // The cards from the waste land on each other though the pile builds nothing: the fill, not
    // the build rule, puts them there, and a replay takes them the same way.
    {"FillSpaceFromWasteStock4OnAPileThatDoesNotBuild", "fillspacefromwastestock4", kNoBuildLayout,
     "s0: 2C 3C 4C\nt0: 5H\nt1: 5S\nt2: 5D\nw0: 9H QS", kMove, "s0: 2C\nt0: 5H\nt1: 5S\nt2: 5D\nt3: QS 9H 4C 3C"},
    {"FillSpaceFromStockAndReveal", "fillspacefromstockandreveal", nullptr, "s0: 2C\nt0: #5H\nt1: 5S\nt2: 5D", kMove,
     "t0: 5H\nt1: 5S\nt2: 5D\nt3: 2C"},
    {"FillReserveFromWasteStock", "fillreservefromwastestock", nullptr, "s0: 2C\nr1: 4C\nw0: 3C", kMove,
     "s0: 2C\nr0: 3C\nr1: 4C"},
    {"FillReserveFromStockWaste", "fillreservefromstockwaste", nullptr, "s0: 2C\nr1: 4C\nw0: 3C", kMove,
     "r0: 2C\nr1: 4C\nw0: 3C"},
    {"FillReserveFromStock", "fillreservefromstock", nullptr, "s0: 2C 3C 4C", kMove, "s0: 2C\nr0: 4C\nr1: 3C"},
    {"MoveTableauLeftStopsAtFaceDownCards", "movetableauleft", nullptr, "t0: 5H\nt2: #9S 8D 7C\nt3: 4S", kMove,
     "t0: 5H\nt1: 8D 7C\nt2: 9S\nt3: 4S"},
    {"MoveTableauLeftClosesUp", "movetableauleft", nullptr, "t1: 5H\nt2: 6C\nt3: 7D", kMove,
     "t0: 5H\nt1: 6C\nt2: 7D"},
    {"MoveTableauLeftClosesTwoSpaces", "movetableauleft", nullptr, "t0: 5H\nt3: 7D", kMove, "t0: 5H\nt1: 7D"},
    {"MoveTableauRightClosesUp", "movetableauright", nullptr, "t0: 5H\nt1: 6C\nt2: 7D", kMove,
     "t1: 5H\nt2: 6C\nt3: 7D"},
    {"RemoveRankSet", "removerankset", nullptr, "t0: 5H\nt1: 5S\nt2: 2C 5D\nt3: 5C", kMove,
     "t2: 2C\nw0: 5H 5S 5D 5C"},
    {"RemoveRankSetNeedsAllTops", "removerankset", nullptr, "t0: 5H\nt1: 6S\nt2: 5D\nt3: 5C", kMove,
     "t0: 5H\nt1: 6S\nt2: 5D\nt3: 5C"},
    {"BritishConstitution", "britishconstitution", kBritishLayout, "s0: 2C\nt0: 9H\nt24: 5H\nw0: 3C", kMove,
     "t0: 9H\nt24: 5H\nt25: 3C\nw0: 2C"},
    {"Clock", "clock", kClockLayout, "t0: #3C #9D AH\nt1: #4C 2S", kMove, "t0: AH #3C 9D\nt1: #4C 2S"},
    {"Fort", "fort", kCellLayout, "s0: 4C\nr0: 2C\nw0: 3C", kMove, "t0: 2C\nt1: 3C\nt2: 4C"},
    {"Foursome", "foursome", nullptr, "t0: 9H\nr0: 5H\nr1: 5C", kMove, "t0: 9H"},
    {"FoursomeNeedsOneRank", "foursome", nullptr, "r0: 5H\nr1: 6C", kMove, "r0: 5H\nr1: 6C"},
    {"HeadsAndTails", "headsandtails", nullptr, "t0: 5H\nr0: 2C\nr1: 3C", kMove, "t0: 5H\nt1: 3C\nr0: 2C"},
    {"HeadsAndTailsReserveBefore", "headsandtails", nullptr, "t0: 5H\nr0: 2C", kMove, "t0: 5H\nt1: 2C"},
    {"HiddenTreasuresEmptyFoundation", "hiddentreasures", nullptr, "f0: AH\nt0: 5H\nt1: #6C\nt2: #7D", "t3:0>f0:0",
     "f0: AH\nt0: 5H\nt1: 6C\nt2: #7D"},
    {"HiddenTreasuresFromTheLeft", "hiddentreasures", nullptr, "f0: AH 2H\nt1: #6C\nt2: #7D", "t0:0>f0:1",
     "f0: AH 2H\nt1: 6C\nt2: #7D"},
    {"HiddenTreasuresFirstPileShowsTwo", "hiddentreasures", nullptr, "f0: AH\nt0: #5H\nt1: #6C", "t3:0>f0:0",
     "f0: AH\nt0: 5H\nt1: 6C"},
    {"HiddenTreasuresOtherMoves", "hiddentreasures", nullptr, "s0: 2C\nf0: AH 2H\nt1: #6C\nw0: 3C", "t3:0>f0:1",
     "s0: 2C\nf0: AH 2H\nt1: #6C\nr0: 3C"},
    {"IndianPatience", "indianpatience", nullptr, "s0: #2C #3C #4C #5C\nt0: 5H\nt1: 5S\nt2: 5D", kMove,
     "s0: #2C\nt0: 5H\nt1: 5S\nt2: 5D\nt3: #5C 4C 3C"},
    {"IndianPatienceLoneCardShown", "indianpatience", nullptr, "s0: #2C\nt0: 5H\nt1: 5S\nt2: 5D", kMove,
     "t0: 5H\nt1: 5S\nt2: 5D\nt3: 2C"},
    {"Interment", "interment", nullptr, "s0: 2C\nt0: 5H\nt1: 5S\nt2: 5D\nr0: 7C 8C 9C", kMove,
     "t0: 5H\nt1: 5S\nt2: 5D\nt3: 2C\nr0: 7C 8C\nr1: 9C"},
    {"Monaco", "monaco", nullptr, "s0: 2C 3C\nt0: 5H\nt2: 6S", kMove, "t0: 5H\nt1: 6S\nt2: 3C\nt3: 2C"},
    {"OctaveAfterTheLastRedeal", "octave", nullptr, "s0: 2C 3C 4C", kMove, "s0: 2C\nr0: 4C\nr1: 3C"},
    {"OctaveNotWhileTheStockRedeals", "octave", kRedealingLayout, "s0: 2C 3C 4C", kMove, "s0: 2C 3C 4C"},
    {"Pigtail", "pigtail", kCellLayout, "s0: 4C 5C\nr0: 2C\nw0: 3C", kMove, "t0: 2C\nt1: 5C\nt2: 4C\nw0: 3C"},
    {"QC", "qc", nullptr, "t0: 5H\nt1: 5S\nt2: 5D\nw0: 4C AH", kMove, "f0: AH\nt0: 5H\nt1: 5S\nt2: 5D\nt3: 4C"},
    {"SeniorWrangler", "seniorwrangler", nullptr, "r0: AH 2H 3H\nr1: 5C", kMove, "f0: AH 2H 3H\nr1: 5C"},
    {"Simplex", "simplex", kSimplexLayout, "t0: 5H 5S 5D 5C\nt1: 9H 9C\nw0: 7C", kMove,
     "f0: 5H 5S 5D 5C\nt0: 7C\nt1: 9H 9C"},
    {"Suspenseful", "suspenseful", kSuspensefulLayout, "t0: #5H\nt1: #6H\nt14: 9C", kMove,
     "t0: 5H\nt1: #6H\nt14: 9C"},
    {"Terrace", "terrace", nullptr, "s0: 2C 3C\nt0: 5H\nt1: 5S\nt2: 5D", "t3:0>f0:0",
     "s0: 2C\nt0: 5H\nt1: 5S\nt2: 5D\nt3: 3C"},
    {"Tetsol", "tetsol", kTetsolLayout, "s0: 2C 3C\nt0: 5H\nt1: 6H\nt2: 7H\nt3: 8H\nt5: 9H", kMove,
     "s0: 2C\nt0: 5H\nt1: 3C\nt2: 7H\nt3: 8H\nt4: 6H\nt5: 9H"},
    {"UnderCover", "undercover", nullptr, "f0: AH\nt0: #9D\nr0: #5C\nr1: #6C", kMove,
     "f0: AH\nt0: 9D\nr0: 5C\nr1: #6C"},
    {"UnderCoverEasy", "undercovereasy", nullptr, "f0: AH\nt0: #9D\nr0: #5C\nr1: #6C", kMove,
     "f0: AH\nt0: 9D\nr0: 5C\nr1: 6C"},
};

INSTANTIATE_TEST_SUITE_P(Cases, kreForcedMovesTest, testing::ValuesIn(kForceCases),
                         kreLegalityTest::CaseName<ForceCase>);

// Terrace fills its spaces from the stock after the first move of a deal only.
TEST(kreForcedMovesTerraceTest, FillsSpacesOnlyAfterTheFirstMove)
{
    auto game = LoadGame(Body(nullptr, "terrace"));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, "s0: 2C 3C\nt0: 5H\nt1: 5S\nt2: 5D"));
    game->ApplyForcedMoves();
    game->History().Append(CardMove(*game, kMove));
    game->History().Append(CardMove(*game, kMove));
    game->ApplyForcedMoves();
    EXPECT_EQ(Occupied(*game), "s0: 2C 3C\nt0: 5H\nt1: 5S\nt2: 5D");
}

// A move and the forced moves after it are one history entry, which one Undo takes back.
struct UndoCase {
    const char *name;
    const char *force;
    const char *table;
    const char *move;
    const char *afterMove;
};

std::ostream &operator<<(std::ostream &out, const UndoCase &c)
{
    return out << c.name;
}

class kreForcedMovesUndoTest : public testing::TestWithParam<UndoCase> {};

TEST_P(kreForcedMovesUndoTest, OneUndoTakesTheMoveAndItsConsequencesBack)
{
    const UndoCase &c = GetParam();
    auto game = LoadGame(Body(nullptr, c.force));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    const std::string before = kreTableText::TableText(game->Table());
    game->RecordUserMove(CardMove(*game, c.move), false);
    EXPECT_EQ(Occupied(*game), c.afterMove);
    EXPECT_EQ(game->History().Position(), 1);
    game->Undo();
    EXPECT_EQ(kreTableText::TableText(game->Table()), before);
    EXPECT_EQ(game->History().Position(), 0);
}

const UndoCase kUndoCases[] = {
    {"RevealTopCard", "revealtopcard", "t0: #9C 5H\nt1: 6H", "t0:1>t1:1", "t0: 9C\nt1: 6H 5H"},
    {"FillSpaceFromStock2", "fillspacefromstock2", "s0: 2C 3C 4C\nt0: 5H\nt1: 6H\nt2: 9D\nt3: 9C",
     "t0:0>t1:1", "s0: 2C\nt0: 4C 3C\nt1: 6H 5H\nt2: 9D\nt3: 9C"},
    {"FillSpaceFromReserveReveal", "fillspacefromreservereveal", "t0: #9C 5H\nt1: 6S\nt2: #KD 4H\nr0: 2C 3C",
     "t2:1>t0:2", "t0: #9C 5H 4H\nt1: 6S\nt2: KD\nt3: 3C\nr0: 2C"},
};

INSTANTIATE_TEST_SUITE_P(Cases, kreForcedMovesUndoTest, testing::ValuesIn(kUndoCases),
                         kreLegalityTest::CaseName<UndoCase>);

// The clock game is lost when the kings are out before the other piles are sorted, and said so
// after every move that leaves it so; a sorted table is no loss.
TEST(kreForcedMovesClockTest, SaysWhenTheKingsAreOutTooEarly)
{
    auto game = LoadGame("<LAYOUT><TABLEAU><PILE base=\"king\" size=\"4\"/></TABLEAU>"
                         "<TABLEAU><PILE base=\"ace\"/></TABLEAU></LAYOUT><RULES><FORCE action=\"clock\"/></RULES>");
    ASSERT_NE(game, nullptr);
    kreHeadlessSession host;
    game->SetSessionHost(&host);
    ASSERT_TRUE(Place(*game, "t0: KC KD KH KS\nt1: AC AD AH AS"));
    game->ApplyForcedMoves();
    EXPECT_EQ(host.Messages(), 0) << "every pile sorted";
    ASSERT_TRUE(Place(*game, "t0: KC KD KH KS\nt1: AC AD AH 2S"));
    game->ApplyForcedMoves();
    game->ApplyForcedMoves();
    EXPECT_EQ(host.Messages(), 2);
    EXPECT_EQ(host.MessageTitle(), "Quillon");
    EXPECT_EQ(host.MessageText(), "This game is lost!");
}

} // namespace
