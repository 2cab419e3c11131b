// The victory test of every GOAL object on tiny tables, the shading of completed piles, and the
// clock games' turns and loss.

#include "kreTinyGameSupport.h"

#include "kreCodes.h"
#include "game/kreHeadless.h"
#include "game/kreSolitaireGame.h"
#include "clCompiler.h"

#include <gtest/gtest.h>

#include <string>

using kreLegalityTest::At;
using kreLegalityTest::CaseName;
using kreLegalityTest::LoadGame;
using kreLegalityTest::Piles;
using kreLegalityTest::Place;

namespace {

// Builds a PILE element carrying a size attribute, with any extra attributes pasted in verbatim
// before the closing slash. For example, Sized(4, "base=\"ace\"") gives <PILE size="4"
// base="ace"/>.
std::string Sized(int size, const char *extra = "")
{
    return "<PILE size=\"" + std::to_string(size) + "\" " + extra + "/>";
}

// Assembles a definition fragment in this order: an optional GOAL element, then rest (for example
// a RULES block), then the LAYOUT. A null object leaves the GOAL element out entirely, which is
// how the default goal is exercised. Any other string, "nonsense" included, is emitted as the
// object attribute unchecked.
std::string Goal(const char *object, const std::string &layout, const std::string &rest = "")
{
    const std::string goal = object != nullptr ? "<GOAL object=\"" + std::string(object) + "\"/>" : "";
    return goal + rest + "<LAYOUT>" + layout + "</LAYOUT>";
}

// Two foundations of two cards, two tableau piles, and one pile of every other kind.
const std::string kAllKinds = Piles("STOCK", 1) + Piles("FOUNDATION", 2, Sized(2)) + Piles("TABLEAU", 2) +
                              Piles("RESERVE", 1) + Piles("WASTE", 1);
// Fills both two-card foundations of kAllKinds exactly. In table text each line names a pile and
// lists its cards from the bottom up, and a leading # marks a face-down card, as cases like
// DownInSuitBottomFaceDown show.
const std::string kFull = "f0: AC 2C\nf1: AD 2D\n";

// Twelve tableau piles: four rows of three for one deck (52 cards, 13 to a row).
const std::string kGrid = Piles("TABLEAU", 12, Sized(1));
// On the grid, rows begin at t0, t3, t6 and t9. Each row here holds the 2 and 3 of one suit and
// leaves its last position (t2, t5, t8, t11) empty, which the gaps goal accepts as won.
const std::string kGapsDone = "t0: 2C\nt1: 3C\nt3: 2D\nt4: 3D\nt6: 2H\nt7: 3H\nt9: 2S\nt10: 3S\n";
// Same shape as kGapsDone, but each row starts with the Ace. The spacesandaces goal wins on this
// table and rejects kGapsDone.
const std::string kAcesDone = "t0: AC\nt1: 2C\nt3: AD\nt4: 2D\nt6: AH\nt7: 2H\nt9: AS\nt10: 2S\n";

// King down to Ace in spades; kMixed has the same ranks alternating colour; kHearts runs Ace up to
// King.
const std::string kSpades = "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS";
const std::string kMixed = "KS QH JS TH 9S 8H 7S 6H 5S 4H 3S 2H AS";
const std::string kHearts = "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH";
// Thirteen ranks rising from 5 through King to Ace and on to 4, cycling the suits. The
// upinsequence cases win with it, so a rise from King to Ace counts as a step.
const std::string kWrapping = "5C 6D 7H 8S 9C TD JH QS KC AD 2H 3S 4C";

// Three tableau piles: t0 based on the jack, t1 on the queen, and t2 with no base.
const std::string kCorners =
    Piles("TABLEAU", 1, "<PILE base=\"jack\"/>") + Piles("TABLEAU", 1, "<PILE base=\"queen\"/>") + Piles("TABLEAU", 1);
// Fourteen positions: a run of 2 to King and the start of the next.
const std::string kMaze = Piles("TABLEAU", 14, Sized(1));
// Fills t0 to t11 with 2C up to KC, a full club run. The Maze cases add the next run on t12 and
// t13 to test where the following suit must start.
const std::string kClubsRun =
    "t0: 2C\nt1: 3C\nt2: 4C\nt3: 5C\nt4: 6C\nt5: 7C\nt6: 8C\nt7: 9C\nt8: TC\nt9: JC\nt10: QC\nt11: KC\n";

// One goal check: the case name, the definition text from Goal, the table text handed to Place,
// and the answer expected from IsWon.
struct GoalCase {
    std::string name;
    std::string game;
    std::string table;
    bool won;
};

// Lets gtest print a failing parameter as its name rather than as raw bytes.
std::ostream &operator<<(std::ostream &out, const GoalCase &c)
{
    return out << c.name;
}

class GoalTest : public testing::TestWithParam<GoalCase> {};

TEST_P(GoalTest, AnswersWhetherTheDealIsWon)
{
    const GoalCase &c = GetParam();
    auto game = LoadGame(c.game);
    ASSERT_NE(game, nullptr);
    // A table that Place refuses ends the case before IsWon is asked. The table text is streamed
    // after the expectation so a failure shows the layout.
    ASSERT_TRUE(Place(*game, c.table));
    EXPECT_EQ(game->IsWon(), c.won) << c.table;
}

// Each goal object has a winning table and one or more tables that change a single thing. Without
// a GOAL element, a layout with foundations wins when they are full. A layout without foundations
// wins only when no card is left, which is why DefaultWithoutFoundationsDiscards places an empty
// table.
const GoalCase kGoalCases[] = {
    {"Foundations", Goal("foundations", kAllKinds), kFull, true},
    {"FoundationsCardLeft", Goal("foundations", kAllKinds), kFull + "w0: 3C", false},
    {"FoundationsShort", Goal("foundations", kAllKinds), "f0: AC 2C\nf1: AD", false},
    {"DefaultWithFoundations", Goal(nullptr, kAllKinds), kFull, true},
    {"DefaultWithFoundationsShort", Goal(nullptr, kAllKinds), "f0: AC", false},
    {"DefaultWithoutFoundationsDiscards", Goal(nullptr, Piles("TABLEAU", 2)), "", true},
    {"DefaultWithoutFoundationsCardLeft", Goal(nullptr, Piles("TABLEAU", 2)), "t1: 5C", false},
    {"UnknownObjectIsDefault", Goal("nonsense", kAllKinds), kFull, true},
    {"Discard", Goal("discard", kAllKinds), "", true},
    {"DiscardCardOnFoundation", Goal("discard", kAllKinds), "f0: AC", false},
    {"Waste", Goal("waste", kAllKinds), "w0: AC 5D", true},
    {"WasteCardInReserve", Goal("waste", kAllKinds), "w0: AC\nr0: 5D", false},
    {"AcesUp", Goal("acesup", Piles("STOCK", 1) + Piles("TABLEAU", 4)), "t0: AC\nt1: AD\nt2: AH\nt3: AS", true},
    {"AcesUpTwoAcesInAPile", Goal("acesup", Piles("STOCK", 1) + Piles("TABLEAU", 4)), "t0: AC AD\nt2: AH\nt3: AS",
     false},
    {"AcesUpEmptyPile", Goal("acesup", Piles("TABLEAU", 2)), "t0: AC", false},
    {"AcesUpCardUnderAnAce", Goal("acesup", Piles("STOCK", 1) + Piles("TABLEAU", 4)), "t0: AC\nt1: AD\nt2: AH\nt3: 5C AS",
     false},
    {"AcesUpStockLeft", Goal("acesup", Piles("STOCK", 1) + Piles("TABLEAU", 1)), "s0: 5C\nt0: AC", false},
    {"AcesUpWithoutTableauAtOnce", Goal("acesup", Piles("STOCK", 1)), "s0: 5C", true},
    {"Gaps", Goal("gaps", kGrid), kGapsDone, true},
    {"GapsLastPositionFilled", Goal("gaps", kGrid), kGapsDone + "t11: AS", false},
    {"GapsWrongSuit", Goal("gaps", kGrid), "t0: 2C\nt1: 3D\nt3: 2D\nt4: 3C\nt6: 2H\nt7: 3H\nt9: 2S\nt10: 3S", false},
    {"GapsRowStartsWithThree", Goal("gaps", kGrid), "t0: 3C\nt1: 4C\nt3: 2D\nt4: 3D\nt6: 2H\nt7: 3H\nt9: 2S\nt10: 3S",
     false},
    {"SpacesAndAces", Goal("spacesandaces", kGrid), kAcesDone, true},
    {"SpacesAndAcesTwosFirst", Goal("spacesandaces", kGrid), kGapsDone, false},
    {"Empty", Goal("empty", kAllKinds), "s0: 5C\nf0: AC\nr0: 7C\nw0: 8C", true},
    {"EmptyCardOnTableau", Goal("empty", kAllKinds), "t1: 5C", false},
    {"EmptyStock", Goal("emptystock", kAllKinds), "t0: 5C\nw0: 6C", true},
    {"EmptyStockCardLeft", Goal("emptystock", kAllKinds), "s0: 5C", false},
    {"EmptyStockWaste", Goal("emptystockwaste", kAllKinds), "t0: 5C\nr0: 6C", true},
    {"EmptyStockWasteCardInWaste", Goal("emptystockwaste", kAllKinds), "w0: 6C", false},
    {"DownInSuit", Goal("downinsuit", kAllKinds), "t0: " + kSpades + "\nf0: AC\nw0: 5C", true},
    {"DownInSuitReserveLeft", Goal("downinsuit", kAllKinds), "t0: " + kSpades + "\nr0: 5C", false},
    {"DownInSuitBottomFaceDown", Goal("downinsuit", kAllKinds), "t0: #" + kSpades, false},
    {"DownInSuitTwelveCards", Goal("downinsuit", kAllKinds), "t0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S", false},
    {"DownInSuitAlternating", Goal("downinsuit", kAllKinds), "t0: " + kMixed, false},
    {"DownAlternatingReserveLeft", Goal("downalternating", kAllKinds), "t0: " + kMixed + "\nr0: 5C", true},
    {"DownAlternatingStockLeft", Goal("downalternating", kAllKinds), "t0: " + kMixed + "\ns0: 5C", false},
    {"DownAlternatingInSuit", Goal("downalternating", kAllKinds), "t0: " + kSpades, false},
    {"UpInSuit", Goal("upinsuit", kAllKinds), "t1: " + kHearts, true},
    {"UpInSuitFromTwo", Goal("upinsuit", kAllKinds), "t1: 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH", false},
    {"UpInSequenceTurnsTheCorner", Goal("upinsequence", kAllKinds), "t0: " + kWrapping, true},
    {"UpInSequenceStockLeft", Goal("upinsequence", kAllKinds), "t0: " + kWrapping + "\ns0: 6C", false},
    {"UpInSequenceGap", Goal("upinsequence", kAllKinds), "t0: 5C 6D 7H 8S 9C TD JH QS KC AD 2H 3S 5D", false},
    {"SameRank", Goal("samerank", Piles("TABLEAU", 3)), "t0: 5C 5D 5H 5S\nt2: 7C 7D 7H 7S", true},
    {"SameRankFaceDown", Goal("samerank", Piles("TABLEAU", 3)), "t0: 5C 5D #5H 5S", false},
    {"SameRankThree", Goal("samerank", Piles("TABLEAU", 3)), "t0: 5C 5D 5H", false},
    {"SameRankTwoDecks", Goal("samerank", Piles("TABLEAU", 1)) + "<CARDS decks=\"2\"/>", "t0: 5C 5D 5H 5S 5C 5D 5H 5S",
     true},
    {"Sorted", Goal("sorted", Piles("TABLEAU", 1, "<PILE base=\"5\"/>") + Piles("TABLEAU", 1)), "t0: 5C 5D\nt1: 9H KC",
     true},
    {"SortedOtherRank", Goal("sorted", Piles("TABLEAU", 1, "<PILE base=\"5\"/>")), "t0: 5C 6D", false},
    {"SortedFaceDown", Goal("sorted", Piles("TABLEAU", 1, "<PILE base=\"5\"/>")), "t0: 5C #5D", false},
    {"Tableau", Goal("tableau", Piles("TABLEAU", 2, Sized(2)) + Piles("STOCK", 1)), "t0: AC 9D\nt1: 3D 4D\ns0: 5C",
     true},
    {"TableauShort", Goal("tableau", Piles("TABLEAU", 2, Sized(2))), "t0: AC 9D\nt1: 3D", false},
    {"Puzzle", Goal("puzzle", Piles("FOUNDATION", 1, Sized(1)) + Piles("RESERVE", 2)), "f0: AC\nr1: AD AH AS", true},
    {"PuzzleReserveShort", Goal("puzzle", Piles("FOUNDATION", 1, Sized(1)) + Piles("RESERVE", 2)), "f0: AC\nr1: AD AH",
     false},
    {"PuzzleMixedRanks", Goal("puzzle", Piles("FOUNDATION", 1, Sized(1)) + Piles("RESERVE", 1)), "f0: AC\nr0: AD AH 2S",
     false},
    {"BlockTen", Goal("blockten", Piles("TABLEAU", 2) + Piles("STOCK", 1)), "t0: TC", true},
    {"BlockTenTwoCards", Goal("blockten", Piles("TABLEAU", 2)), "t0: TC\nt1: TD 9D", false},
    {"BlockTenNine", Goal("blockten", Piles("TABLEAU", 2)), "t0: 9C", false},
    {"KingsInTheCorners", Goal("kingsinthecorners", kCorners), "t0: 5C JC\nt1: QD", true},
    {"KingsInTheCornersWrongCard", Goal("kingsinthecorners", kCorners), "t0: JC\nt1: KD", false},
    {"KingsInTheCornersEmptyCorner", Goal("kingsinthecorners", kCorners), "t0: JC\nt2: QD", false},
    {"KingsWay", Goal("kingsway", Piles("TABLEAU", 3) + Piles("RESERVE", 1)), "t0: 5C\nt2: 6C\nr0: 7C 8C", true},
    {"KingsWayTwoCards", Goal("kingsway", Piles("TABLEAU", 3)), "t0: 5C 6C", false},
    {"Marriage", Goal("marriage", Piles("TABLEAU", 3)), "t0: QH\nt1: KH", true},
    {"MarriageThirdPileHoldsACard", Goal("marriage", Piles("TABLEAU", 3)), "t0: QH\nt1: KH\nt2: 5C", false},
    {"MarriageOnePile", Goal("marriage", Piles("TABLEAU", 1)), "t0: QH", false},
    {"Maze", Goal("maze", kMaze), kClubsRun + "t12: 2D\nt13: 3D", true},
    {"MazeWrapsToTheFirstPosition", Goal("maze", Piles("TABLEAU", 4, Sized(1))), "t0: 4C\nt2: 2C\nt3: 3C", true},
    {"MazeNextRunWrongSuit", Goal("maze", kMaze), kClubsRun + "t12: 2D\nt13: 3H", false},
    {"MazeWithoutTwo", Goal("maze", Piles("TABLEAU", 3, Sized(1))), "t0: 3C\nt1: 4C", false},
    {"Octave", Goal("octave", Piles("FOUNDATION", 1, Sized(1)) + Piles("TABLEAU", 2)),
     "f0: AC\nt0: KS QH JC\nt1: 9D 8S 7H", true},
    {"OctaveTwoCards", Goal("octave", Piles("FOUNDATION", 1, Sized(1)) + Piles("TABLEAU", 1)), "f0: AC\nt0: KS QH",
     false},
    {"OctaveSameColour", Goal("octave", Piles("FOUNDATION", 1, Sized(1)) + Piles("TABLEAU", 1)), "f0: AC\nt0: KS QS JH",
     false},
    {"Queens", Goal("queens", Piles("TABLEAU", 2)), "t0: QC\nt1: QD", true},
    {"QueensEmptyPile", Goal("queens", Piles("TABLEAU", 2)), "t0: QC", false},
    {"QueensCardUnderAQueen", Goal("queens", Piles("TABLEAU", 2)), "t0: QC\nt1: 5D QD", false},
    {"FoundationsOnly", Goal("foundationsonly", kAllKinds), kFull + "t0: 5C\ns0: 6C", true},
    {"FoundationsOnlyShort", Goal("foundationsonly", kAllKinds), "f0: AC 2C\nf1: AD", false},
    {"AllFoundations", Goal("allfoundations", kAllKinds), "f0: AC\nf1: AD", true},
    {"AllFoundationsCardLeft", Goal("allfoundations", kAllKinds), "f0: AC\nr0: AD", false},
};

// CaseName<GoalCase> is passed as the name generator, so each instance is named from its case.
INSTANTIATE_TEST_SUITE_P(Objects, GoalTest, testing::ValuesIn(kGoalCases), CaseName<GoalCase>);

// ---- Shading ------------------------------------------------------------------------------

struct ShadeCase {
    std::string name;
    std::string game;
    std::string table;
    std::string shaded; // the piles the view shades, as "f0 t1"
};

std::ostream &operator<<(std::ostream &out, const ShadeCase &c)
{
    return out << c.name;
}

class ShadeTest : public testing::TestWithParam<ShadeCase> {};

CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
std::string ShadedPiles(const kreSolitaireGame &game, const kreHeadlessTableView &view)
{
    // Walks the table in pile index order and joins each shaded pile as its kind letter plus
    // index, separated by single spaces. Shaded f0 and f1 give "f0 f1", and no shaded pile gives
    // the empty string that DiscardShadesNothing expects.
    std::string shaded;
    for (int i = 0; i < game.Table().Count(); ++i) {
        const krePile &pile = *game.Table().At(i);
        if (view.IsShaded(pile))
            shaded += (shaded.empty() ? "" : " ") + std::string(1, kreTableText::KindLetter(pile.Kind())) +
                      std::to_string(pile.index);
    }
    return shaded;
}
CL_GCC_RESTRICT_FALSE_POSITIVE_END

TEST_P(ShadeTest, ShadesThePilesTheTestFindsComplete)
{
    const ShadeCase &c = GetParam();
    auto game = LoadGame(c.game);
    ASSERT_NE(game, nullptr);
    // The headless view is attached before the cards are placed and before IsWon runs, so the
    // shading IsWon performs lands on this view.
    kreHeadlessTableView view;
    game->SetTableView(&view);
    ASSERT_TRUE(Place(*game, c.table));
    // Called only for its effect on the view; its answer is not checked here.
    game->IsWon();
    EXPECT_EQ(ShadedPiles(*game, view), c.shaded);
}

// With size two on every pile, any pile holding two cards counts as complete.
const std::string kTwoByTwo = Piles("FOUNDATION", 2, Sized(2)) + Piles("TABLEAU", 2, Sized(2));

// Each case lists which complete piles the goal shades. Under foundations, the full t0 stays
// unshaded. Under tableau, the full f0 stays unshaded. Under upinsequence, only the thirteen-card
// run on t0 is shaded, not the two cards on t1.
const ShadeCase kShadeCases[] = {
    {"Foundations", Goal("foundations", kTwoByTwo), "f1: AD 2D\nt0: 5C 6C", "f1"},
    {"DefaultWithFoundations", Goal(nullptr, kTwoByTwo), "f0: AC 2C\nf1: AD 2D", "f0 f1"},
    {"EmptyStock", Goal("emptystock", kTwoByTwo), "f0: AC 2C", "f0"},
    {"FoundationsOnly", Goal("foundationsonly", kTwoByTwo), "f0: AC 2C", "f0"},
    {"Tableau", Goal("tableau", kTwoByTwo), "f0: AC 2C\nt1: 5C 6C", "t1"},
    {"UpInSequence", Goal("upinsequence", Piles("TABLEAU", 2)), "t0: " + kWrapping + "\nt1: AC 2C", "t0"},
    {"DiscardShadesNothing", Goal("discard", kTwoByTwo), "f0: AC 2C\nt1: 5C 6C", ""},
};

INSTANTIATE_TEST_SUITE_P(Objects, ShadeTest, testing::ValuesIn(kShadeCases), CaseName<ShadeCase>);

TEST(GoalShading, PileBrokenUpAgainIsNoLongerShaded)
{
    auto game = LoadGame(Goal("foundations", kTwoByTwo));
    ASSERT_NE(game, nullptr);
    kreHeadlessTableView view;
    game->SetTableView(&view);
    // The first placement fills f0, so the first IsWon shades it.
    ASSERT_TRUE(Place(*game, "f0: AC 2C"));
    game->IsWon();
    ASSERT_TRUE(view.IsShaded(*game->FindPile(At("f0"))));
    // The second placement leaves f0 holding only AC. A later IsWon must then clear the shade it
    // set earlier instead of leaving it in place.
    ASSERT_TRUE(Place(*game, "f0: AC\nt0: 2C"));
    game->IsWon();
    EXPECT_FALSE(view.IsShaded(*game->FindPile(At("f0"))));
}

// ---- Clock --------------------------------------------------------------------------------

// An ace pile and a king pile of four cards each; the King pile is complete with four cards.
const std::string kClock =
    Goal("sorted", Piles("TABLEAU", 1, Sized(4, "base=\"ace\"")) + Piles("TABLEAU", 1, Sized(4, "base=\"king\"")),
         "<RULES><FORCE action=\"clock\"/></RULES>");

// One loss check under the clock rules: name, definition, table, and the answer expected from
// IsLost.
struct LossCase {
    std::string name;
    std::string game;
    std::string table;
    bool lost;
};

std::ostream &operator<<(std::ostream &out, const LossCase &c)
{
    return out << c.name;
}

class LossTest : public testing::TestWithParam<LossCase> {};

TEST_P(LossTest, AnswersWhetherTheKingsAreOutTooEarly)
{
    const LossCase &c = GetParam();
    auto game = LoadGame(c.game);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    EXPECT_EQ(game->IsLost(), c.lost);
}

// All four Kings sitting face up on the king pile, t1.
const std::string kKingsOut = "t1: KC KD KH KS\n";

// Only KingsOutEarly expects a loss: four face-up Kings on t1 while the ace pile still holds a
// face-down card. Sorted aces, an empty ace pile, a short or broken king pile, or the same table
// without the clock FORCE rule all answer no.
const LossCase kLossCases[] = {
    {"KingsOutEarly", kClock, kKingsOut + "t0: AC #5D", true},
    {"KingsOutWhenSorted", kClock, kKingsOut + "t0: AC AD AH AS", false},
    {"KingsOutWithTheRestEmpty", kClock, kKingsOut, false},
    {"KingPileShort", kClock, "t1: KC KD KH\nt0: AC #5D", false},
    {"KingUnderAFaceDownCard", kClock, "t1: 5C 6C #KH KS\nt0: AC #5D", false},
    {"KingNotOnTop", kClock, "t1: KC KD KH 5S\nt0: AC #5D", false},
    {"OtherForceNeverLoses",
     Goal("sorted", Piles("TABLEAU", 1, Sized(4, "base=\"ace\"")) + Piles("TABLEAU", 1, Sized(4, "base=\"king\""))),
     kKingsOut + "t0: AC #5D", false},
};

INSTANTIATE_TEST_SUITE_P(Clock, LossTest, testing::ValuesIn(kLossCases), CaseName<LossCase>);

TEST(ClockTurn, TopCardOfTheBaseRankOnAFaceDownCardGoesToTheBottom)
{
    auto game = LoadGame(kClock);
    ASSERT_NE(game, nullptr);
    // Pile cards are indexed from the bottom, so on t1 At(0) is the face-down QD, At(1) the
    // face-down 2C, and At(2) the King.
    ASSERT_TRUE(Place(*game, "t0: #5C 6C\nt1: #QD #2C KS"));
    const krePile &kings = *game->FindPile(At("t1"));
    kreMove toBottom;
    kreMove turnUp;
    // The King is the base rank of t1 and lies on a face-down card. So the turn sends At(2) to the
    // bottom and turns up At(1), the card it was covering.
    ASSERT_TRUE(game->FindClockTurn(toBottom, turnUp));
    EXPECT_EQ(toBottom, kreMove::CardOp(kings.At(2)->id, kreCardOp::kToBottom));
    EXPECT_EQ(turnUp, kreMove::CardOp(kings.At(1)->id, kreCardOp::kTurnUp));
}

TEST(ClockTurn, NoTurnWithoutAFaceDownCardUnderTheBaseRank)
{
    auto game = LoadGame(kClock);
    ASSERT_NE(game, nullptr);
    kreMove toBottom;
    kreMove turnUp;
    // Each table replaces the last on the same game. In the first, t0's top ace lies on a face-up
    // ace. In the second, t0's top card is face down and t1's King covers nothing. In the third,
    // neither top card is its pile's base rank.
    for (const char *table : {"t0: #5C AC AD\nt1: #QD", "t0: #5C #AC\nt1: KS", "t0: #5C 2C\nt1: #2D QS"}) {
        ASSERT_TRUE(Place(*game, table));
        EXPECT_FALSE(game->FindClockTurn(toBottom, turnUp)) << table;
    }
}

} // namespace
