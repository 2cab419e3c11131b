// The card moves a game allows beyond its piles' settings: the moves its FORCE rule makes itself
// (so that they replay) and the KLUDGE exceptions. Every pile here takes no card by its own
// rules, so each accepted move is the rule's; the refused ones show where the rule stops.

#include "kreTinyGameSupport.h"

#include "kreCodes.h"
#include "game/kreSolitaireGame.h"

#include <gtest/gtest.h>

#include <string>

using kreLegalityTest::At;
using kreLegalityTest::LoadGame;
using kreLegalityTest::Place;

namespace {

#define SHUT "<PILE base=\"none\"/><BUILD type=\"none\"/>"
// A stock, two foundations, four tableau piles, two reserves and a waste, all taking nothing.
#define CLOSED_GAME(rules)                                                                                             \
    "<CARDS decks=\"2\"/><LAYOUT><STOCK/><FOUNDATION count=\"2\">" SHUT "</FOUNDATION><TABLEAU count=\"4\">" SHUT     \
    "<MOVE type=\"any\"/></TABLEAU><RESERVE count=\"2\">" SHUT "</RESERVE><WASTE>" SHUT "</WASTE></LAYOUT>"          \
    "<RULES>" rules "</RULES>"
// Tableau piles building and moving down in suit on any empty pile, under a foundation that
// builds up in suit; four decks for runs of one card.
#define ORSAMERANK(kludge)                                                                                             \
    "<CARDS decks=\"4\"/><LAYOUT><FOUNDATION><PILE base=\"any\"/><BUILD type=\"upinsuit\"/></FOUNDATION>"          \
    "<TABLEAU count=\"2\"><PILE base=\"any\"/><BUILD type=\"downinsuit\"/><MOVE type=\"downinsuit\"/></TABLEAU>"    \
    "</LAYOUT><RULES><KLUDGE type=\"" kludge "\"/></RULES>"
#define FORCE(action) CLOSED_GAME("<FORCE action=\"" action "\"/>")
#define FORCE_WITH(action, legality) CLOSED_GAME("<FORCE action=\"" action "\"/><LEGALITY type=\"" legality "\"/>")

struct MoveCase {
    const char *name;
    const char *game;
    const char *table;
    const char *from; // "t1": the top card of the pile; "t1:0": the card at that index
    const char *to;   // the target pile, at its card count
    bool expected;
};

std::ostream &operator<<(std::ostream &out, const MoveCase &c)
{
    return out << c.name;
}

kreLocation FromOf(const kreSolitaireGame &game, const std::string &text)
{
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos)
        return At(text.substr(0, colon), std::stoi(text.substr(colon + 1)));
    const krePile *pile = game.FindPile(At(text));
    return At(text, pile != nullptr ? pile->TopIndex() : 0);
}

class kreGameMovesTest : public testing::TestWithParam<MoveCase> {};

TEST_P(kreGameMovesTest, AnswersWhetherTheGameAllowsTheMove)
{
    const MoveCase &c = GetParam();
    auto game = LoadGame(c.game);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    const kreLocation from = FromOf(*game, c.from);
    const krePile *source = game->FindPile(from);
    const krePile *target = game->FindPile(At(c.to));
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(source->At(from.card), nullptr);
    const kreLocation to = At(c.to, target->Count());
    const std::string before = kreTableText::TableText(game->Table());
    EXPECT_EQ(game->CanMoveCards(from, to), c.expected);
    EXPECT_EQ(game->IsMoveLegal(kreMove::CardMove(source->At(from.card)->id, from, to)), c.expected);
    EXPECT_EQ(kreTableText::TableText(game->Table()), before) << "a test must not change the table";
    // Anywhere but on the top of the target pile, nothing is legal.
    EXPECT_FALSE(game->CanMoveCards(from, At(c.to, target->Count() + 1)));
}

const MoveCase kCases[] = {
    {"EveryGameDealsToTheWaste", CLOSED_GAME(""), "s0: 5H", "s0", "w0", true},
    {"NoGameDealsFromBelowTheStockTop", CLOSED_GAME(""), "s0: 5H 6H", "s0:0", "w0", false},
    {"NoRuleNoFill", CLOSED_GAME(""), "s0: 5H", "s0", "t0", false},
    // Spaces filled from the stock.
    {"FillFromStockIntoSpace", FORCE("fillspacefromstock"), "s0: 5H", "s0", "t0", true},
    {"FillFromStockOntoCard", FORCE("fillspacefromstock"), "s0: 5H\nt0: 9C", "s0", "t0", false},
    {"FillFromStockFromWaste", FORCE("fillspacefromstock"), "w0: 5H", "w0", "t0", false},
    {"FillFromStockRevealIntoSpace", FORCE("fillspacefromstockandreveal"), "s0: 5H", "s0", "t0", true},
    {"TerraceFillsFromStock", FORCE("terrace"), "s0: 5H", "s0", "t0", true},
    {"IntermentFillsFromStock", FORCE("interment"), "s0: 5H", "s0", "t0", true},
    {"MonacoFillsFromStock", FORCE("monaco"), "s0: 5H", "s0", "t0", true},
    {"FillFromStock2OntoCard", FORCE("fillspacefromstock2"), "s0: 5H\nt0: 9C", "s0", "t0", true},
    {"FillFromWasteStock6OntoCard", FORCE("fillspacefromwastestock6"), "s0: 5H\nt0: 9C", "s0", "t0", true},
    {"IndianPatienceOntoCard", FORCE("indianpatience"), "s0: 5H\nt0: 9C", "s0", "t0", true},
    // Spaces filled from the stock or a waste, or a waste alone.
    {"FillFromStockWasteFromWaste", FORCE("fillspacefromstockwaste"), "w0: 5H", "w0", "t0", true},
    {"FillFromWasteStockFromStock", FORCE("fillspacefromwastestock"), "s0: 5H", "s0", "t0", true},
    {"FillFromWasteStockFromReserve", FORCE("fillspacefromwastestock"), "r0: 5H", "r0", "t0", false},
    {"SimplexFillsFromWaste", FORCE("simplex"), "w0: 5H", "w0", "t0", true},
    {"FillFromWasteFromWaste", FORCE("fillspacefromwaste"), "w0: 5H", "w0", "t0", true},
    {"FillFromWasteFromStock", FORCE("fillspacefromwaste"), "s0: 5H", "s0", "t0", false},
    {"QCFillsFromWaste", FORCE("qc"), "w0: 5H", "w0", "t0", true},
    // Spaces filled from a reserve, and the rules that mix their sources.
    {"FillFromReserve", FORCE("fillspacefromreserve"), "r1: 5H", "r1", "t0", true},
    {"HeadsAndTailsFromReserve", FORCE("headsandtails"), "r0: 5H", "r0", "t0", true},
    {"HeadsAndTailsFromWaste", FORCE("headsandtails"), "w0: 5H", "w0", "t0", false},
    {"SeniorWranglerFillsFromReserve", FORCE("seniorwrangler"), "r0: 5H", "r0", "t0", true},
    {"FortFromReserve", FORCE("fort"), "r0: 5H", "r0", "t0", true},
    {"FortFromFoundation", FORCE("fort"), "f0: 5H", "f0", "t0", false},
    {"PigtailFromStock", FORCE("pigtail"), "s0: 5H", "s0", "t0", true},
    {"PigtailFromWaste", FORCE("pigtail"), "w0: 5H", "w0", "t0", false},
    {"BritishConstitutionFromTableau", FORCE("britishconstitution"), "t1: 5H", "t1", "t0", true},
    {"BritishConstitutionFromStock", FORCE("britishconstitution"), "s0: 5H", "s0", "t0", false},
    {"TetsolFromTableau", FORCE("tetsol"), "t3: 5H 6H", "t3:0", "t0", true},
    {"TetsolFromReserve", FORCE("tetsol"), "r0: 5H", "r0", "t0", false},
    // Closing up the tableau: the face-up part of the next pile, or of a later one across empty
    // piles only (a pair removal leaves two), or two along over a card where the game's rule says
    // so; closing to the right mirrors closing to the left.
    {"CloseLeftOneAlong", FORCE("movetableauleft"), "t1: 5H 6H", "t1:0", "t0", true},
    {"CloseLeftFaceUpPart", FORCE("movetableauleft"), "t1: #9S 5H 6H", "t1:1", "t0", true},
    {"CloseLeftPartOfTheFaceUpPart", FORCE("movetableauleft"), "t1: #9S 5H 6H", "t1:2", "t0", false},
    {"CloseLeftFaceDownCard", FORCE("movetableauleft"), "t1: #9S 5H", "t1:0", "t0", false},
    {"CloseLeftTwoAlong", FORCE("movetableauleft"), "t2: 5H", "t2", "t0", true},
    {"CloseLeftThreeAlong", FORCE("movetableauleft"), "t3: 5H 6H", "t3:0", "t0", true},
    {"CloseLeftOverACard", FORCE("movetableauleft"), "t1: 9C\nt2: 5H", "t2", "t0", false},
    {"CloseLeftOverACardMarriage", FORCE_WITH("movetableauleft", "marriage"), "t1: 9C\nt2: 5H", "t2", "t0", true},
    {"CloseLeftThreeAlongOverACard", FORCE("movetableauleft"), "t2: 9C\nt3: 5H", "t3", "t0", false},
    {"CloseLeftTwoAlongMarriage", FORCE_WITH("movetableauleft", "marriage"), "t2: 5H", "t2", "t0", true},
    {"CloseLeftRightward", FORCE("movetableauleft"), "t0: 5H", "t0", "t1", false},
    {"CloseLeftOntoCard", FORCE("movetableauleft"), "t0: 9C\nt1: 5H", "t1", "t0", false},
    {"CloseRightOneAlong", FORCE("movetableauright"), "t2: 5H", "t2", "t3", true},
    {"CloseRightTwoAlong", FORCE("movetableauright"), "t1: 5H", "t1", "t3", true},
    {"CloseRightOverACard", FORCE("movetableauright"), "t1: 5H\nt2: 9C", "t1", "t3", false},
    {"CloseRightTwoAlongMarriage", FORCE_WITH("movetableauright", "marriage"), "t1: 5H", "t1", "t3", true},
    {"CloseRightFromTheRightMarriage", FORCE_WITH("movetableauright", "marriage"), "t3: 5H", "t3", "t1", false},
    {"CloseRightLeftward", FORCE("movetableauright"), "t3: 5H", "t3", "t2", false},
    // The accordion rule lets a pile go only leftward, one or two along, yet the closing up it
    // is played with makes its own moves, rightward or across more spaces, and they replay.
    {"CloseRightOneAlongAccordion", FORCE_WITH("movetableauright", "accordion"), "t2: 5H", "t2", "t3", true},
    {"CloseRightTwoAlongAccordion", FORCE_WITH("movetableauright", "accordion"), "t1: 5H", "t1", "t3", true},
    {"CloseLeftThreeAlongAccordion", FORCE_WITH("movetableauleft", "accordion"), "t3: 5H", "t3", "t0", true},
    {"CloseRightOntoACardAccordion", FORCE_WITH("movetableauright", "accordion"), "t2: 5H\nt3: 5C", "t2", "t3",
     false},
    {"CloseRightFaceDownCardAccordion", FORCE_WITH("movetableauright", "accordion"), "t2: #9S 5H", "t2:0", "t3",
     false},
    // Reserves filled from the waste and stock, or the stock alone.
    {"FillReserveFromWaste", FORCE("fillreservefromwastestock"), "w0: 5H", "w0", "r1", true},
    {"FillReserveFromStock", FORCE("fillreservefromstockwaste"), "s0: 5H", "s0", "r0", true},
    {"FillReserveFromTableau", FORCE("fillreservefromstock"), "t0: 5H", "t0", "r0", false},
    {"HiddenTreasuresFillsReserve", FORCE("hiddentreasures"), "w0: 5H", "w0", "r0", true},
    {"OctaveStockToReserve", FORCE("octave"), "s0: 5H", "s0", "r0", true},
    {"OctaveWasteToReserve", FORCE("octave"), "w0: 5H", "w0", "r0", false},
    // The game-named moves.
    {"IntermentFirstReserveOn", FORCE("interment"), "r0: 5H 6H", "r0", "r1", true},
    {"IntermentBackToFirstReserve", FORCE("interment"), "r1: 5H", "r1", "r0", false},
    {"SeniorWranglerReserveUpWhole", FORCE("seniorwrangler"), "r1: 5H 6H", "r1:0", "f1", true},
    {"SeniorWranglerOtherFoundation", FORCE("seniorwrangler"), "r1: 5H 6H", "r1:0", "f0", false},
    {"SeniorWranglerTopOfAReserve", FORCE("seniorwrangler"), "r1: 5H 6H", "r1", "f1", false},
    {"SimplexSetOfFourUp", FORCE("simplex"), "t2: 5H 5S 5D 5C", "t2:0", "f0", true},
    {"SimplexThreeCards", FORCE("simplex"), "t2: 5H 5S 5D", "t2:0", "f0", false},
    {"SimplexPartOfAPile", FORCE("simplex"), "t2: 9C 5H 5S 5D 5C", "t2:1", "f0", false},
    // orsamerank: runs of one rank leave and land where the piles' own order would not let them.
    {"OrSameRankRunOntoItsOrder", ORSAMERANK("orsamerank"), "t0: 5H 5H\nt1: 6H", "t0:0", "t1", true},
    {"OrSameRankCardOntoItsRank", ORSAMERANK("orsamerank"), "t0: 5H\nt1: 5H", "t0", "t1", true},
    {"OrSameRankRunOntoItsRank", ORSAMERANK("orsamerank"), "t0: 5H 5H\nt1: 5H", "t0:0", "t1", true},
    {"OrSameRankOtherRank", ORSAMERANK("orsamerank"), "t0: 5H\nt1: 7H", "t0", "t1", false},
    {"OrSameRankKeepsTheSuit", ORSAMERANK("orsamerank"), "t0: 5H\nt1: 5S", "t0", "t1", false},
    {"OrSameRankMixedRun", ORSAMERANK("orsamerank"), "t0: 5H 5H 4H\nt1: 6H", "t0:0", "t1", false},
    {"OrSameRankNotToAFoundation", ORSAMERANK("orsamerank"), "t0: 5H\nf0: 5H", "t0", "f0", false},
    {"StandardSameRank", ORSAMERANK("none"), "t0: 5H\nt1: 5H", "t0", "t1", false},
    {"StandardSameRankRun", ORSAMERANK("none"), "t0: 5H 5H\nt1: 6H", "t0:0", "t1", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, kreGameMovesTest, testing::ValuesIn(kCases), kreLegalityTest::CaseName<MoveCase>);

} // namespace
