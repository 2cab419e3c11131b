// Deals of tiny GAME definitions, compared with the table they must give (kreTableText).
//
// Most cases deal game 2147483647, the unshuffled deck, with "swap" false, so the cards come off
// the dealing pile in creation order (AC 2C ... KC AD ... KS) and every expected table can be
// worked out by hand. Shuffled deals are pinned by number; a second process deals them again.

#include "deal/kreDealTestSupport.h"

#include "kreCodes.h"
#include "kreDefinitionFile.h"
#include "game/kreHeadless.h"
#include "table/krePileKinds.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"

#include "clXMLDocument.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

using kreLegalityTest::CaseName;
using kreLegalityTest::LoadGame;
using namespace kreDealTesting;

namespace {

// Loads the case's GAME content, deals its number and compares the whole table text with the
// expected one. DealText gives "refused" when DealGame fails, so a refused deal fails against any
// expected table.
TEST_P(kreDealTest, DealsTheExpectedTable)
{
    const DealCase &c = GetParam();
    auto game = LoadGame(c.game);
    // A null game ends the test here, before DealText dereferences it.
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(DealText(*game, c.number), c.table);
}

// Two games from the same definition: one deals only the case's number, the other deals 12345 and
// 2 first. Equal tables and equal foundation bases show that a deal rebuilds everything from its
// number and keeps nothing from earlier deals, such as a base rank a method set on a foundation.
TEST_P(kreDealTest, DealsTheSameAfterOtherNumbers)
{
    const DealCase &c = GetParam();
    auto fresh = LoadGame(c.game);
    auto used = LoadGame(c.game);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(used, nullptr);
    // The returned text is dropped; these deals matter only for the state they leave in the game.
    DealText(*used, 12345);
    DealText(*used, 2);
    EXPECT_EQ(DealText(*used, c.number), DealText(*fresh, c.number));
    // Base rank, symbol and empty suit do not show in the table text, so they are compared on
    // their own.
    EXPECT_EQ(FoundationBases(*used), FoundationBases(*fresh));
}

// Two tableau piles of two and two reserves of one: the runs by kind show in every method.
#define TWO_RUNS "<LAYOUT><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU><RESERVE count=\"2\"><START count=\"1\"/></RESERVE></LAYOUT>"
// Two foundations and three tableau piles of two, for the methods that play while dealing.
#define PLAYING "<LAYOUT><FOUNDATION count=\"2\"/><TABLEAU count=\"3\"><START count=\"2\"/></TABLEAU></LAYOUT>"

// With kUnshuffled and swap false the cards come as AC 2C 3C and so on, so each table follows from
// the method alone. Default deals the tableau row by row (AC t0, 2C t1, 3C t0, 4C t1), then the
// reserves get 5C and 6C. Broad deals one row across all four piles first: AC 2C 3C 4C, then 5C
// 6C. In AutoFill the first row AC 2C 3C all goes up to f0, 4C 5C 6C fill the gaps, and 7C 8C 9C
// make the second row. Autorow leaves those gaps empty, so all six cards end on f0.
const DealCase kCases[] = {
    {"Default", TWO_RUNS "<DEAL swap=\"false\"/>", kUnshuffled, "t0: AC 3C\nt1: 2C 4C\nr0: 5C\nr1: 6C\n"},
    {"Broad", TWO_RUNS "<DEAL swap=\"false\" method=\"broad\"/>", kUnshuffled, "t0: AC 5C\nt1: 2C 6C\nr0: 3C\nr1: 4C\n"},
    {"Deep", TWO_RUNS "<DEAL swap=\"false\" method=\"deep\"/>", kUnshuffled, "t0: AC 2C\nt1: 3C 4C\nr0: 5C\nr1: 6C\n"},
    {"Reverse", TWO_RUNS "<DEAL swap=\"false\" method=\"reverse\"/>", kUnshuffled, "t0: 4C 6C\nt1: 3C 5C\nr0: 2C\nr1: AC\n"},
    {"Grow",
     "<LAYOUT><TABLEAU count=\"3\"><START type=\"increasing\"/></TABLEAU></LAYOUT><DEAL swap=\"false\" method=\"grow\"/>",
     kUnshuffled, "t0: 4C\nt1: 2C 5C\nt2: AC 3C 6C\n"},
    {"Base",
     "<LAYOUT><FOUNDATION count=\"2\"><PILE base=\"none\"/></FOUNDATION><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU>"
     "</LAYOUT><DEAL swap=\"false\" method=\"base\"/>",
     kUnshuffled, "f0: AC\nf1: 6C\nt0: 3C 4C\nt1: 2C 5C\n"},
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
     "f0: AC\nf1:\nt0: 4C 5C\nt1: 2C 6C\nt2: 3C 7C\n"},
    {"AutoFill", PLAYING "<DEAL swap=\"false\" method=\"autofill\"/>", kUnshuffled,
     "f0: AC 2C 3C\nf1:\nt0: 4C 7C\nt1: 5C 8C\nt2: 6C 9C\n"},
    {"AutoRow", PLAYING "<DEAL swap=\"false\" method=\"autorow\"/>", kUnshuffled,
     "f0: AC 2C 3C 4C 5C 6C\nf1:\nt0:\nt1:\nt2:\n"},
    {"AutoRowFill", PLAYING "<DEAL swap=\"false\" method=\"autorowfill\"/>", kUnshuffled,
     "f0: AC 2C 3C\nf1:\nt0: 4C 7C\nt1: 5C 8C\nt2: 6C 9C\n"},
    {"Dummy",
     "<LAYOUT><STOCK><START count=\"3\"/></STOCK><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT>"
     "<DEAL swap=\"false\" method=\"dummy\"/>",
     kUnshuffled, "s0: AC 2C 3C\nt0: 4C 6C\nt1: 5C 7C\n"},
    {"RevealTop",
     "<LAYOUT><TABLEAU count=\"2\"><START count=\"2\" face=\"down\"/></TABLEAU></LAYOUT>"
     "<DEAL swap=\"false\" method=\"revealtop\"/>",
     kUnshuffled, "t0: #AC 3C\nt1: #2C 4C\n"},
};

// How many cards each pile is given when the start counts leave it open or ask too much.
const DealCase kStartCountCases[] = {
    {"TableauSharesWhatTheStockLeaves",
     "<LAYOUT><STOCK><START count=\"24\"/></STOCK><TABLEAU count=\"7\"/></LAYOUT><DEAL swap=\"false\"/>", kUnshuffled,
     "s0: #KS #QS #JS #TS #9S #8S #7S #6S #5S #4S #3S #2S #AS #KH #QH #JH #TH #9H #8H #7H #6H #5H #4H #3H\n"
     "t0: AC 8C 2D 9D\nt1: 2C 9C 3D TD\nt2: 3C TC 4D JD\nt3: 4C JC 5D QD\nt4: 5C QC 6D KD\nt5: 6C KC 7D AH\n"
     "t6: 7C AD 8D 2H\n"},
    {"FirstPilesTakeTheOddCards", "<LAYOUT><TABLEAU count=\"5\"/></LAYOUT><DEAL swap=\"false\"/>", kUnshuffled,
     "t0: AC 6C JC 3D 8D KD 5H TH 2S 7S QS\nt1: 2C 7C QC 4D 9D AH 6H JH 3S 8S KS\nt2: 3C 8C KC 5D TD 2H 7H QH 4S 9S\n"
     "t3: 4C 9C AD 6D JD 3H 8H KH 5S TS\nt4: 5C TC 2D 7D QD 4H 9H AS 6S JS\n"},
    {"MoreThanTheDeckLeavesTheLastPilesShort",
     "<LAYOUT><TABLEAU count=\"3\"><START count=\"20\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>", kUnshuffled,
     "t0: AC 4C 7C TC KC 3D 6D 9D QD 2H 5H 8H JH AS 4S 7S TS KS\n"
     "t1: 2C 5C 8C JC AD 4D 7D TD KD 3H 6H 9H QH 2S 5S 8S JS\n"
     "t2: 3C 6C 9C QC 2D 5D 8D JD AH 4H 7H TH KH 3S 6S 9S QS\n"},
    {"PilesStopAtTheirCapacity", "<LAYOUT><TABLEAU count=\"2\"><PILE size=\"3\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>",
     kUnshuffled, "t0: AC 3C 5C\nt1: 2C 4C 6C\n"},
    {"StockTooSmallForTheDeckKeepsTheFirstCards",
     "<LAYOUT><STOCK><PILE size=\"5\"/></STOCK><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT>"
     "<DEAL swap=\"false\"/>",
     kUnshuffled, "s0: #5C\nt0: AC 3C\nt1: 2C 4C\n"},
    {"FaceOne", "<LAYOUT><TABLEAU><START count=\"7\" face=\"one\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>", kUnshuffled, "t0: #AC 2C 3C 4C 5C 6C 7C\n"},
    {"FaceTopDown", "<LAYOUT><TABLEAU><START count=\"7\" face=\"topdown\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>",
     kUnshuffled, "t0: AC 2C 3C 4C 5C 6C #7C\n"},
    {"BaseCardOfDeckZero",
     "<CARDS decks=\"2\"/><LAYOUT><TABLEAU><START count=\"2\" rank=\"ace\" suit=\"clubs\"/></TABLEAU></LAYOUT>"
     "<DEAL swap=\"false\"/>",
     kUnshuffled, "t0: AC 2C\n"},
    {"BaseRankSameAsBefore",
     "<LAYOUT><TABLEAU><START count=\"1\" rank=\"ace\"/></TABLEAU><TABLEAU><START count=\"1\" rank=\"same\" suit=\"hearts\"/></TABLEAU></LAYOUT>"
     "<DEAL swap=\"false\"/>",
     kUnshuffled, "t0: AS\nt1: AH\n"},
};

// The deck variants: the suits they fold and the ranks the short decks leave out.
const DealCase kDeckCases[] = {
    {"OneSuit", "<CARDS type=\"onesuit\"/><LAYOUT><TABLEAU><START count=\"14\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>",
     kUnshuffled, "t0: AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS\n"},
    {"TwoSuits", "<CARDS type=\"twosuits\"/><LAYOUT><TABLEAU><START count=\"14\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>",
     kUnshuffled, "t0: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AS\n"},
    {"TwoSuitsFreeCell",
     "<CARDS type=\"twosuits\" shuffle=\"freecell\"/><LAYOUT><TABLEAU><START count=\"14\"/></TABLEAU></LAYOUT>"
     "<DEAL swap=\"false\"/>",
     kUnshuffled, "t0: AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AH\n"},
    {"Chinese", "<CARDS type=\"chinese\"/><LAYOUT><TABLEAU/></LAYOUT><DEAL swap=\"false\"/>", kUnshuffled,
     "t0: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD "
     "KD\n"},
    {"Piquet", "<CARDS type=\"piquet\"/><LAYOUT><TABLEAU/></LAYOUT><DEAL swap=\"false\"/>", kUnshuffled,
     "t0: AC 7C 8C 9C TC JC QC KC AD 7D 8D 9D TD JD QD KD AH 7H 8H 9H TH JH QH KH AS 7S 8S 9S TS JS QS KS\n"},
    {"Euchre", "<CARDS type=\"euchre\"/><LAYOUT><TABLEAU/></LAYOUT><DEAL swap=\"false\"/>", kUnshuffled,
     "t0: AC 9C TC JC QC KC AD 9D TD JD QD KD AH 9H TH JH QH KH AS 9S TS JS QS KS\n"},
    {"NoKings", "<CARDS type=\"nokings\"/><LAYOUT><TABLEAU/></LAYOUT><DEAL swap=\"false\"/>", kUnshuffled,
     "t0: AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH AS 2S "
     "3S 4S 5S 6S 7S 8S 9S TS JS QS\n"},
    {"NoKingsQueens", "<CARDS type=\"nokingsqueens\"/><LAYOUT><TABLEAU/></LAYOUT><DEAL swap=\"false\"/>", kUnshuffled,
     "t0: AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH AS 2S 3S 4S 5S "
     "6S 7S 8S 9S TS JS\n"},
    {"Amazons", "<CARDS type=\"amazons\"/><LAYOUT><TABLEAU/></LAYOUT><DEAL swap=\"false\"/>", kUnshuffled,
     "t0: AC 7C 8C 9C TC JC QC AD 7D 8D 9D TD JD QD AH 7H 8H 9H TH JH QH AS 7S 8S 9S TS JS QS\n"},
};

// The stock takes what the seven increasing piles leave: 52 - (1+2+...+7) = 24 cards. With face
// "top", only each pile's top card is face up. With swap left at its default, the unshuffled
// tableau starts from KS, the reverse of the swap-false order.
#define KLONDIKE "<LAYOUT><STOCK/><FOUNDATION count=\"4\"/><TABLEAU count=\"7\"><START type=\"increasing\" face=\"top\"/></TABLEAU></LAYOUT>"
// Eight tableau piles share 52 = 8 × 6 + 4 cards, so the first four piles take 7 cards and the
// last four take 6, as FreeCell1 and FreeCell617 show.
#define FREECELL "<CARDS shuffle=\"freecell\"/><LAYOUT><RESERVE count=\"4\"/><FOUNDATION count=\"4\"/><TABLEAU count=\"8\"/></LAYOUT>"
// Two decks give 104 cards, of which the four tableau piles take only 12. Repeats such as the two
// 6D in TwoDecks come from the second deck.
#define TWO_DECKS "<CARDS decks=\"2\"/><LAYOUT><FOUNDATION count=\"8\"/><TABLEAU count=\"4\"><START count=\"3\"/></TABLEAU></LAYOUT>"

// Shuffled deals, pinned by number.
const DealCase kShuffledCases[] = {
    {"Klondike1", KLONDIKE, 1,
     "s0: #6C #9C #5S #3H #7S #TS #6S #2S #2H #5H #QC #AH #KD #2C #AC #KS #9S #7C #3C #TD #6H #TC #QD #4D\n"
     "f0:\nf1:\nf2:\nf3:\nt0: QS\nt1: #KC 2D\nt2: #4C #8D QH\nt3: #JS #5D #8C 9H\n"
     "t4: #5C #KH #6D #8S JC\nt5: #JD #JH #3S #9D #TH 4H\nt6: #7D #4S #8H #AD #AS #3D 7H\n"},
    {"KlondikeUnshuffledIsReversed", KLONDIKE, kUnshuffled,
     "s0: #AC #2C #3C #4C #5C #6C #7C #8C #9C #TC #JC #QC #KC #AD #2D #3D #4D #5D #6D #7D #8D #9D #TD #JD\n"
     "f0:\nf1:\nf2:\nf3:\nt0: KS\nt1: #QS 6S\nt2: #JS #5S KH\nt3: #TS #4S #QH 8H\n"
     "t4: #9S #3S #JH #7H 4H\nt5: #8S #2S #TH #6H #3H AH\nt6: #7S #AS #9H #5H #2H #KD QD\n"},
    {"FreeCell1", FREECELL, 1,
     "r0:\nr1:\nr2:\nr3:\nf0:\nf1:\nf2:\nf3:\nt0: JD KD 2S 4C 3S 6D 6S\n"
     "t1: 2D KC KS 5C TD 8S 9C\nt2: 9H 9S 9D TS 4S 8D 2H\nt3: JC 5S QD QH TH QS 6H\n"
     "t4: 5D AD JS 4H 8H 6C\nt5: 7H QC AS AC 2C 3D\nt6: 7C KH AH 4D JH 8C\n"
     "t7: 5H 3H 3C 7S 7D TC\n"},
    {"FreeCell617", FREECELL, 617,
     "r0:\nr1:\nr2:\nr3:\nf0:\nf1:\nf2:\nf3:\nt0: 7D TD TH KD 4C 4S JD\n"
     "t1: AD 7S QC 5H QS TS KS\nt2: 5C QD 3H 9S 9C 2H KC\nt3: 3S AC 9D 3C 9H 5D 4H\n"
     "t4: 5S 6D 6S 8S 7C JC\nt5: 8C 8H 8D 7H 6H 6C\nt6: 2D AS 3D 4D 2C JH\n"
     "t7: AH KH TC JS 2S QH\n"},
    {"Default", TWO_RUNS, 7, "t0: 5S 6D\nt1: 9H TC\nr0: 4S\nr1: JC\n"},
    {"Broad", TWO_RUNS "<DEAL method=\"broad\"/>", 7, "t0: 5S 4S\nt1: 9H JC\nr0: 6D\nr1: TC\n"},
    {"Deep", TWO_RUNS "<DEAL method=\"deep\"/>", 7, "t0: 5S 9H\nt1: 6D TC\nr0: 4S\nr1: JC\n"},
    {"Reverse", TWO_RUNS "<DEAL method=\"reverse\"/>", 7, "t0: TC JC\nt1: 6D 4S\nr0: 9H\nr1: 5S\n"},
    {"Grow", "<LAYOUT><TABLEAU count=\"3\"><START type=\"increasing\"/></TABLEAU></LAYOUT><DEAL method=\"grow\"/>", 7, "t0: TC\nt1: 9H 4S\nt2: 5S 6D JC\n"},
    {"Base", "<LAYOUT><FOUNDATION count=\"2\"><PILE base=\"none\"/></FOUNDATION><TABLEAU count=\"2\"><START count=\"2\"/>"
     "</TABLEAU></LAYOUT><DEAL method=\"base\"/>", 7,
     "f0: 5S\nf1: JC\nt0: 6D TC\nt1: 9H 4S\n"},
    {"MatchAll", "<LAYOUT><TABLEAU count=\"2\"><START count=\"3\" rank=\"king\"/></TABLEAU></LAYOUT><DEAL method=\"matchall\"/>",
     7,
     "t0: KH KC KD\nt1: KS 5S 9H\n"},
    {"DownFirst", "<LAYOUT><TABLEAU count=\"3\"><START type=\"increasing\" face=\"top\"/></TABLEAU></LAYOUT>"
     "<DEAL method=\"downfirst\"/>", 7, "t0: TC\nt1: #5S 4S\nt2: #9H #6D JC\n"},
    {"AutoBase", PLAYING "<DEAL method=\"autobase\"/>", 3,
     "f0: AD\nf1:\nt0: KH 3C\nt1: 6H 2D\nt2: 2C QS\n"},
    {"AutoFill", PLAYING "<DEAL method=\"autofill\"/>", 3,
     "f0: AD 2D\nf1:\nt0: KH 3C\nt1: 6H\nt2: 2C QS\n"},
    {"AutoRow", PLAYING "<DEAL method=\"autorow\"/>", 3,
     "f0: AD 2D\nf1:\nt0: KH\nt1: 6H 3C\nt2: 2C\n"},
    {"AutoRowFill", PLAYING "<DEAL method=\"autorowfill\"/>", 3,
     "f0: AD 2D\nf1:\nt0: KH 3C\nt1: 6H AS\nt2: 2C QS\n"},
    {"Dummy", "<LAYOUT><STOCK><START count=\"3\"/></STOCK><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT>"
     "<DEAL method=\"dummy\"/>", 7, "s0: 5S 9H 6D\nt0: TC JC\nt1: 4S AC\n"},
    {"RevealTop", "<LAYOUT><TABLEAU count=\"2\"><START count=\"2\" face=\"down\"/></TABLEAU></LAYOUT><DEAL method=\"revealtop\"/>",
     7,
     "t0: #5S 6D\nt1: #9H TC\n"},
    {"TwoDecks", TWO_DECKS, 1,
     "f0:\nf1:\nf2:\nf3:\nf4:\nf5:\nf6:\nf7:\nt0: 3C QD TD\nt1: 5C TC 4S\nt2: 6D 3H 3S\n"
     "t3: 6D 8S 2S\n"},
    {"SplitDeck", TWO_DECKS "<DEAL method=\"splitdeck\"/>", 1,
     "f0:\nf1:\nf2:\nf3:\nf4:\nf5:\nf6:\nf7:\nt0: 3C TC 4H\nt1: 5C 3H JC\nt2: 6D 8S KD\n"
     "t3: QD 4S 8H\n"},
    {"FourDecks", "<CARDS decks=\"4\"/><LAYOUT><TABLEAU count=\"4\"><START count=\"3\"/></TABLEAU></LAYOUT>", 1,
     "t0: 8S 2H 4S\nt1: 5D KS KD\nt2: 8C QH KD\nt3: 6S TS 9C\n"},
    {"Piquet", "<CARDS type=\"piquet\"/><LAYOUT><TABLEAU count=\"4\"/></LAYOUT>", 1,
     "t0: QS 7D QH 8S TH TC KS QC\nt1: KC 8D 8C 9D AS TD AC TS\nt2: JS KH 8H AD 7H 7C KD 7S\n"
     "t3: JD JH 9H JC QD 9S AH 9C\n"},
    {"TwoSuitsFreeCell", "<CARDS type=\"twosuits\" shuffle=\"freecell\"/><LAYOUT><TABLEAU count=\"4\"><START count=\"3\"/></TABLEAU>"
     "</LAYOUT>", 1,
     "t0: JH 5H KH\nt1: 2H 7H KS\nt2: 9H 7S 9S\nt3: JS 5H 5S\n"},
};

// Each suite runs both TEST_P tests over one table of cases. CaseName names every test after its
// case, so names must be unique within a table. The suite prefix keeps repeats such as Default in
// kCases and kShuffledCases apart.
INSTANTIATE_TEST_SUITE_P(Methods, kreDealTest, testing::ValuesIn(kCases), CaseName<DealCase>);
INSTANTIATE_TEST_SUITE_P(StartCounts, kreDealTest, testing::ValuesIn(kStartCountCases), CaseName<DealCase>);
INSTANTIATE_TEST_SUITE_P(Decks, kreDealTest, testing::ValuesIn(kDeckCases), CaseName<DealCase>);
INSTANTIATE_TEST_SUITE_P(Shuffled, kreDealTest, testing::ValuesIn(kShuffledCases), CaseName<DealCase>);

// The freecell shuffle still applies at 10000000. At 10000001 the freecell game deals exactly like
// the same layout without the shuffle attribute.
TEST(kreDealTest, FreeCellNumbersAboveTenMillionUseTheStandardShuffle)
{
    auto freecell = LoadGame(FREECELL);
    auto standard = LoadGame("<LAYOUT><RESERVE count=\"4\"/><FOUNDATION count=\"4\"/><TABLEAU count=\"8\"/></LAYOUT>");
    ASSERT_NE(freecell, nullptr);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(DealText(*freecell, 10000001), DealText(*standard, 10000001));
    EXPECT_NE(DealText(*freecell, 10000000), DealText(*standard, 10000000));
}

// There are two decks, but four piles of 13 ask for just 52 cards, the size of one deck.
TEST(kreDealTest, SplitDeckDealsTheFirstDeckFirst)
{
    auto game = LoadGame("<CARDS decks=\"2\"/><LAYOUT><TABLEAU count=\"4\"><START count=\"13\"/></TABLEAU></LAYOUT>"
                         "<DEAL method=\"splitdeck\"/>");
    ASSERT_NE(game, nullptr);
    // Game 99 is shuffled, so the checks do not rest on creation order.
    ASSERT_TRUE(game->DealGame(99));
    std::array<int, 52> seen = {};
    for (int k = 0; k < 4; ++k) {
        const krePile &pile = *game->Table().Pile(krePileKind::kTableau, k);
        ASSERT_EQ(pile.Count(), 13);
        for (int i = 0; i < pile.Count(); ++i) {
            // No card from a deck other than deck 0 may reach the tableau.
            EXPECT_EQ(pile.At(i)->deck, 0);
            // seen is indexed by card code, which for these 52 cards must stay within 0..51.
            ++seen[pile.At(i)->code];
        }
    }
    // 52 entries equal to one means every code occurs exactly once; a repeated code would leave
    // another code at zero.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 52);
}

// Foundations without a base take the rank of their first card, a dynamic tableau base follows
// the first foundation, and foundations based "as the foundations" follow the first one holding
// cards. Another deal in between must leave no trace.
TEST(kreDealTest, BasesDecidedByTheDeal)
{
    // Foundations 0 and 1 have no base and start with one card each. Foundations 2 and 3 take
    // their base from the foundations and build down in suit. The single tableau pile has a
    // dynamic base and builds down alternating.
    auto game = LoadGame("<LAYOUT><FOUNDATION count=\"2\"><PILE base=\"none\"/><START count=\"1\"/></FOUNDATION>"
                         "<FOUNDATION count=\"2\"><PILE base=\"foundation\"/><BUILD type=\"downinsuit\"/></FOUNDATION>"
                         "<TABLEAU><PILE base=\"dynamic\"/><BUILD type=\"downalternating\"/></TABLEAU></LAYOUT>"
                         "<DEAL swap=\"false\"/>");
    ASSERT_NE(game, nullptr);
    auto pile = [&](int kind, int index) -> const krePile & { return *game->Table().Pile(kind, index); };
    // Writes base rank, terminus and symbol separated by slashes, then the two flags side by side
    // without a slash. So "10" means dynamic and not from the foundations, and "01" means the
    // reverse.
    auto state = [&](const krePile &p) {
        return std::to_string(p.baseRank) + "/" + std::to_string(p.terminus) + "/" + std::to_string(p.symbol) + "/" +
               std::to_string(p.baseDynamic) + std::to_string(p.baseFromFoundation);
    };
    // The four foundations in order, then tableau 0, joined by spaces, so one string compares the
    // whole state at once.
    auto states = [&] {
        return state(pile(krePileKind::kFoundation, 0)) + " " + state(pile(krePileKind::kFoundation, 1)) + " " +
               state(pile(krePileKind::kFoundation, 2)) + " " + state(pile(krePileKind::kFoundation, 3)) + " " +
               state(pile(krePileKind::kTableau, 0));
    };
    ASSERT_TRUE(game->DealGame(kUnshuffled));
    // AC and 2C start the first two foundations, each ending on the rank below its base; the
    // tableau builds down from below the ace, so from the king; the downward foundations take
    // the rank below the first foundation's ace.
    const std::string unshuffled = "1/13/3/10 2/1/4/10 13/13/15/01 13/13/15/01 13/1/15/10";
    EXPECT_EQ(states(), unshuffled);

    // A shuffled number, where the bottom card of f0 decides the other bases.
    ASSERT_TRUE(game->DealGame(5));
    const int first = pile(krePileKind::kFoundation, 0).Bottom()->Rank();
    EXPECT_EQ(pile(krePileKind::kFoundation, 0).baseRank, first);
    // The rank below the first base wraps from the ace to the king: a first card of rank 1 gives
    // 13, and a 7 gives 6.
    EXPECT_EQ(pile(krePileKind::kFoundation, 2).baseRank, first == 1 ? 13 : first - 1);
    EXPECT_EQ(pile(krePileKind::kTableau, 0).baseRank, first == 1 ? 13 : first - 1);

    // Dealing the unshuffled game again must reproduce the first states exactly, so nothing set
    // for game 5 may survive.
    ASSERT_TRUE(game->DealGame(kUnshuffled));
    EXPECT_EQ(states(), unshuffled);
}

TEST(kreDealTest, DealingLeavesTheTableReadyToPlay)
{
    // The layout has a stock that moves one card, and seven increasing tableau piles with only the
    // top card face up. A stock action deals to the waste and refreshes the stock with limit 2.
    auto game = LoadGame("<LAYOUT width=\"9\" height=\"4\"><STOCK><MOVE max=\"1\"/></STOCK>"
                         "<TABLEAU count=\"7\"><START type=\"increasing\" face=\"top\"/></TABLEAU></LAYOUT>"
                         "<RULES><ACTION><STOCK quick=\"dealstocktowaste\" empty=\"refreshstock\" limit=\"2\"/></ACTION></RULES>");
    ASSERT_NE(game, nullptr);
    // The headless view records animations and whether key labels are shown, which the checks
    // below read.
    kreHeadlessTableView view;
    game->SetTableView(&view);
    krePile &stock = *game->Table().Pile(krePileKind::kStock, 0);
    // Whatever CountRedeal records before the deal, redealsUsed must be back to zero once the deal
    // is done.
    stock.CountRedeal();
    ASSERT_TRUE(game->DealGame(3));

    EXPECT_EQ(stock.redealsUsed, 0);
    EXPECT_EQ(stock.symbol, krePileSymbol::kRedeal);
    // With the default method the stock itself is the dealing pile, unlike with the dummy method
    // below.
    EXPECT_EQ(&game->Dealer().DealingPile(), &stock);
    // 52 cards minus the 1+2+...+7 = 28 on the tableau leaves 24.
    ASSERT_EQ(stock.Count(), 24);
    // The stock's top card stays unlocked, while the card at index 0 is locked.
    EXPECT_TRUE(stock.Top() != nullptr && !stock.Top()->locked);
    EXPECT_TRUE(stock.At(0)->locked);
    EXPECT_TRUE(view.AreKeyLabelsShown());
    // 28 equals the number of cards the tableau received.
    EXPECT_EQ(view.Animations(), 28);
    EXPECT_EQ(game->GameNumber(), 3);
    // These coordinates pin the hidden pile's place for this 9 by 4 layout.
    EXPECT_DOUBLE_EQ(game->Dealer().HiddenPile().base.x, 4.0);
    EXPECT_DOUBLE_EQ(game->Dealer().HiddenPile().base.y, 4.1);
}

TEST(kreDealTest, DummyDealsFromTheHiddenPile)
{
    auto game = LoadGame("<LAYOUT><STOCK/><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT><DEAL method=\"dummy\"/>");
    ASSERT_NE(game, nullptr);
    // Game 8 is shuffled; the dummy method makes the dealer's hidden pile the dealing pile instead
    // of the stock.
    ASSERT_TRUE(game->DealGame(8));
    EXPECT_EQ(&game->Dealer().DealingPile(), &game->Dealer().HiddenPile());
    // The stock takes what the tableau leaves, like any other pile.
    EXPECT_EQ(game->Table().Pile(krePileKind::kStock, 0)->Count(), 48);
    // After the tableau's 4 cards and the stock's 48, nothing is left in the hidden pile.
    EXPECT_TRUE(game->Dealer().HiddenPile().IsEmpty());
}

// The deck size for each CARDS setting: 78 = 2 × 39 for the chinese deck, whose 39 cards are
// listed in kDeckCases.
TEST(kreDealTest, DeckSizes)
{
    struct Case {
        const char *cards;
        int count;
    };
    for (const Case c : {Case{"<CARDS/>", 52}, Case{"<CARDS decks=\"2\"/>", 104}, Case{"<CARDS decks=\"4\"/>", 208},
                         Case{"<CARDS type=\"chinese\" decks=\"2\"/>", 78}}) {
        auto game = LoadGame(std::string(c.cards) + "<LAYOUT><TABLEAU/></LAYOUT>");
        ASSERT_NE(game, nullptr) << c.cards;
        EXPECT_EQ(game->Deck().Count(), c.count) << c.cards;
        ASSERT_TRUE(game->DealGame(1));
        // A lone tableau pile with no start count takes the whole deck, up to its default
        // capacity. Larger decks therefore stop at kDefaultCapacity.
        EXPECT_EQ(game->Table().Pile(krePileKind::kTableau, 0)->Count(), std::min(c.count, krePile::kDefaultCapacity))
            << c.cards;
    }
}

TEST(kreDealTest, RefusesNumbersBelowOneAndGamesWithoutADeck)
{
    auto game = LoadGame(KLONDIKE);
    ASSERT_NE(game, nullptr);
    // Numbers below one are refused, and a refused deal leaves GameNumber at 0.
    EXPECT_FALSE(game->DealGame(0));
    EXPECT_FALSE(game->DealGame(-5));
    EXPECT_EQ(game->GameNumber(), 0);
    // A default-constructed game has no definition and so no deck to deal.
    kreSolitaireGame empty;
    EXPECT_FALSE(empty.DealGame(1));
}

// The second process: prints the shuffled cases when run as the child of the test below.
constexpr const char *kChildVariable = "QUILLON_DEAL_CHILD";

// Builds one line per shuffled case, "deal name: table", with the table's newlines turned into '|'
// so each case stays on a single output line. With dealOthersFirst it first deals c.number % 1000
// + 1, for example 618 before 617 and 648 before 2147483647. The parent's expected text is
// therefore built after other deals, while the child's is not.
std::string ChildReport(bool dealOthersFirst)
{
    std::string report;
    for (const DealCase &c : kShuffledCases) {
        auto game = LoadGame(c.game);
        // A case that fails to load ends the report at once, returning only a message naming that
        // case.
        if (game == nullptr)
            return "unreadable " + std::string(c.name);
        if (dealOthersFirst)
            DealText(*game, c.number % 1000 + 1);
        std::string table = DealText(*game, c.number);
        std::replace(table.begin(), table.end(), '\n', '|');
        report += "deal " + std::string(c.name) + ": " + table + "\n";
    }
    return report;
}

TEST(kreDealChild, PrintsDeals)
{
    // In a normal run this test skips. Only with the environment variable set does it print the
    // report to stdout, where the parent reads it.
    if (std::getenv(kChildVariable) == nullptr)
        GTEST_SKIP() << "runs only as the child of SameDealsInASecondProcess";
    std::fputs(ChildReport(false).c_str(), stdout);
}

// Runs this same test binary a second time as a child limited to kreDealChild.PrintsDeals. Its
// report must match the one built here.
TEST(kreDealTest, SameDealsInASecondProcess)
{
#ifdef __linux__
    const std::string expected = ChildReport(true);
    char self[4096] = {};
    // readlink writes no terminating zero, so the zeroed buffer and the size minus one keep the
    // path terminated.
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    // The variable is set for the child's command only. The path sits in single quotes so spaces
    // survive the shell, and 2>&1 merges stderr into the output.
    const std::string command =
        std::string(kChildVariable) + "=1 '" + self + "' --gtest_filter=kreDealChild.PrintsDeals 2>&1";
    FILE *child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, child) != nullptr)
        output += buffer;
    // A nonzero status means the child failed; its whole output is shown with the failure.
    ASSERT_EQ(pclose(child), 0) << output;
    std::string dealt;
    std::istringstream lines(output);
    // Keeps only lines starting with "deal ", dropping the gtest lines the child prints around
    // them; rfind at position 0 is a prefix test.
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("deal ", 0) == 0)
            dealt += line + "\n";
    }
    EXPECT_EQ(dealt, expected);
#else
    GTEST_SKIP() << "needs /proc/self/exe";
#endif
}

} // namespace
