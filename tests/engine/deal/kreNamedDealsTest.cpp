// Deals of the methods named after their games, each on a tiny GAME definition that uses it.
//
// Most cases deal game 2147483647 with "swap" false, so the cards come off the dealing pile in
// creation order and the expected table can be worked out by hand. The euchre deck keeps the
// tables short: AC 9C TC JC QC KC AD 9D ... KD AH 9H ... KH AS 9S ... KS.

#include "deal/kreDealTestSupport.h"

#include "kreCodes.h"
#include "kreDefinitionFile.h"
#include "table/krePileKinds.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"

#include "clXMLDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using kreLegalityTest::CaseName;
using kreLegalityTest::LoadGame;
using namespace kreDealTesting;

namespace {

// The 24-card euchre deck keeps the unshuffled tables short.
#define EUCHRE "<CARDS type=\"euchre\"/>"
// Pastes the method name into the DEAL element by string-literal concatenation, so the argument
// must be a literal. For example, UNSWAPPED("nestor") gives <DEAL swap="false" method="nestor"/>.
#define UNSWAPPED(method) "<DEAL swap=\"false\" method=\"" method "\"/>"

// Nestor deals row by row: AC to KC over t0 to t5, then AD to KD as the second row. Bakersdozen
// deals AC t0, 9C t1, TC t0, JC t1, QC t0, KC t1, then moves the king to the bottom of its pile,
// giving KC 9C JC. Doubleorquits gives AC 9C TC JC QC to t0 to t4 and skips KC, which is listed
// first in the stock and is its only face-down card. So t5 gets AD.
const DealCase kNamedCases[] = {
    {"Yukon", EUCHRE "<LAYOUT><TABLEAU count=\"3\"><START count=\"6\"/></TABLEAU></LAYOUT>" UNSWAPPED("yukon"), kUnshuffled, "t0: QC 9D QD 9H QH KH TS KS\nt1: #AC TC KC TD KD TH AS JS\nt2: #9C JC AD JD AH JH 9S QS\n"},
    {"Nestor", EUCHRE "<LAYOUT><TABLEAU count=\"6\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("nestor"), kUnshuffled, "t0: AC 9D\nt1: 9C TD\nt2: TC JD\nt3: JC QD\nt4: QC KD\nt5: KC AH\n"},
    {"Alliance", EUCHRE "<LAYOUT><TABLEAU count=\"2\"><START count=\"6\"/></TABLEAU><RESERVE><START count=\"1\"/></RESERVE></LAYOUT>" UNSWAPPED("alliance"), kUnshuffled, "t0: #AC TC QC AD TD QD\nt1: #9C JC KC 9D JD KD\nr0: AH\n"},
    {"AnnoDomini", EUCHRE "<LAYOUT><FOUNDATION count=\"4\"/><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("annodomini"), kUnshuffled, "f0:\nf1:\nf2:\nf3:\nt0: AC TC\nt1: 9C JC\n"},
    {"Archway", EUCHRE "<LAYOUT><STOCK/><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU><RESERVE><PILE base=\"queen\"/></RESERVE><RESERVE><PILE base=\"king\"/></RESERVE></LAYOUT>" UNSWAPPED("archway"), kUnshuffled, "s0: #KS #QS #JS #TS #9S #AS #KH #QH #JH #TH #9H #AH #KD #QD #JD #TD #9D #AD\nt0: AC TC\nt1: 9C JC\nr0: QC\nr1: KC\n"},
    {"BakersDozen", EUCHRE "<LAYOUT><TABLEAU count=\"2\"><START count=\"3\"/></TABLEAU></LAYOUT>" UNSWAPPED("bakersdozen"), kUnshuffled, "t0: AC TC QC\nt1: KC 9C JC\n"},
    {"Brisbane", EUCHRE "<LAYOUT><TABLEAU count=\"3\"><START count=\"3\"/></TABLEAU></LAYOUT>" UNSWAPPED("brisbane"), kUnshuffled, "t0: AC AD TD\nt1: 9C JC 9D\nt2: TC QC KC\n"},
    {"Citadel", EUCHRE "<LAYOUT><FOUNDATION count=\"2\"/><TABLEAU count=\"2\"/></LAYOUT>" UNSWAPPED("citadel"), kUnshuffled, "f0: AC\nf1: AD\nt0: TC QC TD QD AH TH QH AS TS QS\nt1: 9C JC KC 9D JD KD 9H JH KH 9S JS KS\n"},
    {"CloverLeaf", EUCHRE "<LAYOUT><FOUNDATION count=\"4\"/><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("cloverleaf"), kUnshuffled, "f0: KS\nf1: KC\nf2: AD\nf3: AH\nt0: AC TC\nt1: 9C JC\n"},
    {"DoubleFives", "<CARDS type=\"euchre\" decks=\"2\"/><LAYOUT><STOCK/><RESERVE/><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("doublefives"), kUnshuffled, "s0: #KS #QS #JS #TS #9S #AS #KH #QH #JH #TH #9H #AH #KD #QD #JD #TD #9D #AD #KC #QC #JC #TC #9C #AC\nr0: #KS #QS #JS #TS #9S #AS #KH #QH #JH #TH #9H #AH #KD #QD #JD #TD #9D #AD #KC #QC\nt0: AC TC\nt1: 9C JC\n"},
    {"DoubleOrQuits", EUCHRE "<LAYOUT><TABLEAU count=\"6\"><START count=\"1\"/></TABLEAU><STOCK/></LAYOUT>" UNSWAPPED("doubleorquits"), kUnshuffled, "t0: AC\nt1: 9C\nt2: TC\nt3: JC\nt4: QC\nt5: AD\ns0: #KC 9D TD JD QD KD AH 9H TH JH QH KH AS 9S TS JS QS KS\n"},
    {"Exit", EUCHRE "<LAYOUT><TABLEAU><START count=\"16\"/></TABLEAU><RESERVE><START count=\"1\"/></RESERVE><WASTE/></LAYOUT>" UNSWAPPED("exit"), kUnshuffled, "t0: AC 9C TC JC QC KC AD 9D TD QH QD KD AH 9H TH JH\nr0: JD\nw0:\n"},
    {"FiveAndDiamond", EUCHRE "<LAYOUT><FOUNDATION><START count=\"1\"/></FOUNDATION><FOUNDATION count=\"2\"/><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("fiveanddiamond"), kUnshuffled, "f0: AC\nf1:\nf2:\nt0: 9C JC\nt1: TC QC\n"},
    {"Floradora", EUCHRE "<LAYOUT><FOUNDATION><PILE base=\"king\"/></FOUNDATION><TABLEAU count=\"2\"><START count=\"3\"/></TABLEAU></LAYOUT>" UNSWAPPED("floradora"), kUnshuffled, "f0: KC\nt0: AC TC QC\nt1: 9C JC AD\n"},
    {"FrogReserve", EUCHRE "<LAYOUT><STOCK/><FOUNDATION count=\"2\"/><RESERVE><START count=\"4\"/></RESERVE></LAYOUT>" UNSWAPPED("frog"), kUnshuffled, "s0: #KC #AD #9D #TD #JD #QD #KD #AH #9H #TH #JH #QH #KH #AS #9S #TS #JS #QS #KS\nf0: AC\nf1:\nr0: 9C TC JC QC\n"},
    {"FrogStock", EUCHRE "<LAYOUT><STOCK/><FOUNDATION count=\"2\"/><TABLEAU><START count=\"1\"/></TABLEAU><RESERVE><START count=\"4\"/></RESERVE></LAYOUT>" UNSWAPPED("frog"), kUnshuffled, "s0: #KC #9D #TD #JD #QD #KD #AH #9H #TH #JH #QH #KH #AS #9S #TS #JS #QS #KS\nf0: AD\nf1:\nt0: AC\nr0: 9C TC JC QC\n"},
    // The second ace finds no empty foundation and stays in the reserve.
    {"FrogNoFoundationLeft", EUCHRE "<LAYOUT><STOCK/><FOUNDATION/><RESERVE><START count=\"7\"/></RESERVE></LAYOUT>" UNSWAPPED("frog"),
     kUnshuffled,
     "s0: #TD #JD #QD #KD #AH #9H #TH #JH #QH #KH #AS #9S #TS #JS #QS #KS\nf0: AC\nr0: 9C TC JC QC KC AD 9D\n"},
    {"Hypotenuse", EUCHRE "<LAYOUT><STOCK/><TABLEAU count=\"2\"><START count=\"1\" face=\"down\"/></TABLEAU></LAYOUT>" UNSWAPPED("hypotenuse"), kUnshuffled, "s0: #KS #QS #JS #TS #9S #AS #KH #QH #JH #TH #9H #AH #KD #QD #JD #TD #9D #AD #KC #QC\nt0: #AC TC\nt1: #9C JC\n"},
    {"Intelligence", EUCHRE "<LAYOUT><STOCK/><FOUNDATION count=\"2\"/><TABLEAU count=\"3\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("intelligence"), kUnshuffled, "s0: #KS #QS #JS #TS #9S #AS #KH #QH #JH #TH #9H #AH #KD #QD #JD #TD #9D #AD\nf0: AC\nf1:\nt0: JC\nt1: 9C QC\nt2: TC KC\n"},
    {"Interregnum", EUCHRE "<LAYOUT><FOUNDATION count=\"2\"/><RESERVE count=\"2\"><START count=\"2\"/></RESERVE><TABLEAU count=\"2\"><START count=\"1\"/></TABLEAU></LAYOUT>" UNSWAPPED("interregnum"), kUnshuffled, "f0:\nf1:\nr0: AC TC\nr1: 9C JC\nt0: QC\nt1: KC\n"},
    {"Kings", EUCHRE "<LAYOUT><FOUNDATION count=\"2\"/><TABLEAU count=\"2\"/></LAYOUT>" UNSWAPPED("kings"), kUnshuffled, "f0: AC\nf1:\nt0: TC QC AD TD QD AH TH QH AS TS QS\nt1: 9C JC KC 9D JD KD 9H JH KH 9S JS KS\n"},
    {"Marriage", EUCHRE "<LAYOUT><STOCK/><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("marriage"), kUnshuffled, "s0: #KH #KS #QS #JS #TS #9S #AS #JH #TH #9H #AH #KD #QD #JD #TD #9D #AD #KC #QC #JC\nt0: QH 9C\nt1: AC TC\n"},
    {"Microbe", "<CARDS type=\"euchre\" decks=\"2\"/><LAYOUT><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("microbe"), kUnshuffled, "t0: KS JS\nt1: QS TS\n"},
    {"Nationale", EUCHRE "<LAYOUT><FOUNDATION count=\"2\"/><TABLEAU count=\"3\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("nationale"), kUnshuffled, "f0: AC\nf1:\nt0: JC\nt1: 9C QC\nt2: TC KC\n"},
    {"Needle", EUCHRE "<LAYOUT><TABLEAU count=\"4\"><START count=\"5\"/></TABLEAU><RESERVE><START count=\"1\"/></RESERVE></LAYOUT>" UNSWAPPED("needle"), kUnshuffled, "t0: AC TC TD QD QH\nt1: 9C JC JD KD KH\nt2: QC AD AH TH AS\nt3: KC 9D 9H JH 9S\nr0: TS\n"},
    {"NeedleLastRun", EUCHRE "<LAYOUT><TABLEAU count=\"4\"><START count=\"3\"/></TABLEAU></LAYOUT>" UNSWAPPED("needle"), kUnshuffled, "t0: AC QC TD\nt1: 9C KC JD\nt2: TC AD QD\nt3: JC 9D KD\n"},
    {"Numeration", EUCHRE "<LAYOUT><FOUNDATION count=\"2\"><PILE base=\"ten\"/></FOUNDATION><FOUNDATION count=\"2\"/><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("numeration"), kUnshuffled, "f0: TS\nf1: TH\nf2:\nf3:\nt0: 9C JC\nt1: AC TC\n"},
    {"OpenPeek", EUCHRE "<LAYOUT><FOUNDATION><START count=\"1\"/></FOUNDATION><TABLEAU><START count=\"7\"/></TABLEAU></LAYOUT>" UNSWAPPED("openpeek"), kUnshuffled, "f0: AC\nt0: 9C TC JC QC KC 9D AD\n"},
    {"OpenPeekEqualCards", "<CARDS type=\"onesuit\"/><LAYOUT><FOUNDATION><START count=\"1\"/></FOUNDATION><TABLEAU><START count=\"30\"/></TABLEAU></LAYOUT>" UNSWAPPED("openpeek"), kUnshuffled, "f0: AS\nt0: 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS 2S 3S 4S 5S AS AS\n"},
    {"PrimeMinister", EUCHRE "<LAYOUT><TABLEAU><START count=\"2\" face=\"top\"/></TABLEAU><RESERVE><START count=\"1\"/></RESERVE><TABLEAU><START count=\"2\" face=\"top\"/></TABLEAU></LAYOUT>" UNSWAPPED("primeminister"), kUnshuffled, "t0: #AC 9C\nr0: TC\nt1: #JC QC\n"},
    {"Samara", EUCHRE "<LAYOUT><TABLEAU><START count=\"2\" face=\"top\"/></TABLEAU><RESERVE><START count=\"1\"/></RESERVE><TABLEAU><START count=\"2\" face=\"top\"/></TABLEAU></LAYOUT>" UNSWAPPED("samara"), kUnshuffled, "t0: #AC TC\nr0: JC\nt1: #9C QC\n"},
    {"PrinceSerg", EUCHRE "<LAYOUT><STOCK><START count=\"2\"/></STOCK><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("princeserg"), kUnshuffled, "s0: AC 9C\nt0: TC QC\nt1: JC KC\n"},
    {"RightAndLeft", EUCHRE "<LAYOUT><TABLEAU count=\"2\"><START count=\"3\"/></TABLEAU></LAYOUT>" UNSWAPPED("rightandleft"), kUnshuffled, "t0: TC 9C AC\nt1: JC QC KC\n"},
    {"Rittenhouse", EUCHRE "<LAYOUT><FOUNDATION count=\"2\"/><TABLEAU count=\"3\"/></LAYOUT>" UNSWAPPED("rittenhouse"), kUnshuffled, "f0: AD\nf1: AC\nt0: JC JD AH JH AS JS\nt1: 9C QC 9D QD 9H QH 9S QS\nt2: TC KC TD KD TH KH TS KS\n"},
    {"SeniorWrangler", "<LAYOUT><RESERVE count=\"4\"/><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("seniorwrangler"), kUnshuffled, "r0: AS\nr1: 2S\nr2: 3S\nr3: 4S\nt0: AC 3C\nt1: 2C 4C\n"},
    {"Speculation", EUCHRE "<LAYOUT><FOUNDATION count=\"2\"/><TABLEAU count=\"3\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("speculation"), kUnshuffled, "f0:\nf1:\nt0: AC JC\nt1: 9C QC\nt2: TC KC\n"},
    {"SuitYourself", EUCHRE "<LAYOUT><STOCK/><TABLEAU count=\"2\"><START count=\"1\"/></TABLEAU><WASTE><START count=\"1\"/></WASTE><FOUNDATION count=\"2\"><PILE base=\"ten\"/></FOUNDATION></LAYOUT>" UNSWAPPED("suityourself"), kUnshuffled, "s0: #KS #QS #JS #TS #9S #AS #KH #QH #JH #TH #9H #AH #KD #QD #JD #TD #9D #AD #KC #QC\nt0: AC\nt1: 9C\nw0: JC\nf0: TC\nf1:\n"},
    {"Suspenseful", EUCHRE "<LAYOUT><FOUNDATION count=\"4\"/><TABLEAU count=\"6\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("suspenseful"), kUnshuffled, "f0:\nf1:\nf2:\nf3:\nt0: #KS TC\nt1: #KH 9C\nt2: #KD AC\nt3: #KC AD\nt4: QC 9D\nt5: JC TD\n"},
    {"Thatcher", EUCHRE "<LAYOUT><RESERVE><START count=\"2\"/></RESERVE><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT><DEAL method=\"thatcher\"/>", kUnshuffled, "r0: AS AH\nt0: KS JS\nt1: QS TS\n"},
    {"ThirteenPacks", EUCHRE "<LAYOUT><STOCK/><WASTE><PILE symbol=\"ace\"/></WASTE><TABLEAU count=\"2\"/></LAYOUT>" UNSWAPPED("thirteenpacks"), kUnshuffled, "s0: #9C #TC #QC #AD #TD #KD #9H #TH #QH #AS #TS #KS\nw0:\nt0: AC KC JD AH KH JS\nt1: JC 9D QD JH 9S QS\n"},
};

// The named cases run under the same kreDealTest fixture as the general cases. Each must give its
// table, and the same table and foundation bases after other numbers have been dealt.
INSTANTIATE_TEST_SUITE_P(NamedMethods, kreDealTest, testing::ValuesIn(kNamedCases), CaseName<DealCase>);

// Bases, symbols and empty suits that the methods set, foundation by foundation.
struct BasesCase {
    // Also serves as the test name through BasesName, so it must be unique and made of letters and
    // digits.
    const char *name;
    const char *game;
    std::int32_t number;
    // Expected text in the FoundationBases format: base rank, symbol and empty suit for each
    // foundation, separated by spaces.
    const char *bases;
};

// Lets gtest print a failing case by its name.
std::ostream &operator<<(std::ostream &out, const BasesCase &c)
{
    return out << c.name;
}

class kreNamedDealBasesTest : public testing::TestWithParam<BasesCase> {};

// Deals once and compares only the foundations' bases, symbols and empty suits, none of which the
// table text shows.
TEST_P(kreNamedDealBasesTest, SetsTheFoundations)
{
    const BasesCase &c = GetParam();
    auto game = LoadGame(c.game);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->DealGame(c.number));
    EXPECT_EQ(FoundationBases(*game), c.bases);
}

// In every case here the symbol is the base rank plus two, as in 3/5, 11/13 and 13/15.
// FiveAndDiamond steps the bases by two from the ace, 1 3 5 up to 13, then wraps 13 + 2 = 15 to 2
// for the eighth foundation. The two CloverLeaf euchre cases differ only in swap: unswapped, the
// kings take the first two foundations; with swap at its default, the aces do.
const BasesCase kBasesCases[] = {
    // Game 7 is dealt in the year 2026: the digits 2, 0, 2, 6 give 3, 11, 3 and 7.
    {"AnnoDomini2026", "<LAYOUT><FOUNDATION count=\"4\"/><TABLEAU count=\"2\"/></LAYOUT><DEAL method=\"annodomini\"/>", 7,
     "3/5/0 11/13/0 3/5/0 7/9/0"},
    {"AnnoDomini2006", "<LAYOUT><FOUNDATION count=\"4\"/><TABLEAU count=\"2\"/></LAYOUT><DEAL method=\"annodomini\"/>", 1,
     "3/5/0 11/13/0 11/13/0 7/9/0"},
    {"FiveAndDiamond",
     "<LAYOUT><FOUNDATION><START count=\"1\"/></FOUNDATION><FOUNDATION count=\"7\"/><TABLEAU count=\"2\"/></LAYOUT>"
     UNSWAPPED("fiveanddiamond"),
     kUnshuffled, "1/3/0 3/5/1 5/7/2 7/9/1 9/11/2 11/13/1 13/15/2 2/4/1"},
    // The king of spades is the last ace or king: spades and clubs go down from the kings.
    {"CloverLeafKing", EUCHRE "<LAYOUT><FOUNDATION count=\"4\"/><TABLEAU count=\"2\"/></LAYOUT>" UNSWAPPED("cloverleaf"),
     kUnshuffled, "13/15/3 13/15/6 1/3/5 1/3/4"},
    {"CloverLeafAce", EUCHRE "<LAYOUT><FOUNDATION count=\"4\"/><TABLEAU count=\"2\"/></LAYOUT><DEAL method=\"cloverleaf\"/>",
     kUnshuffled, "1/3/6 1/3/3 13/15/5 13/15/4"},
    // In game 2 the king of diamonds is the last ace or king: the red kings build down, the
    // black aces up.
    {"CloverLeafKingOfDiamonds", "<LAYOUT><FOUNDATION count=\"4\"/><TABLEAU count=\"4\"/></LAYOUT><DEAL method=\"cloverleaf\"/>", 2,
     "13/15/5 13/15/4 1/3/6 1/3/3"},
    {"Interregnum",
     EUCHRE "<LAYOUT><FOUNDATION count=\"2\"/><RESERVE count=\"2\"><START count=\"2\"/></RESERVE></LAYOUT>"
     UNSWAPPED("interregnum"),
     kUnshuffled, "11/13/0 12/14/0"},
    {"Numeration",
     EUCHRE "<LAYOUT><FOUNDATION count=\"2\"><PILE base=\"ten\"/></FOUNDATION><FOUNDATION count=\"2\"/><TABLEAU count=\"2\">"
     "<START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("numeration"),
     kUnshuffled, "10/12/0 10/12/0 1/3/3 1/3/4"},
    {"SuitYourself",
     EUCHRE "<LAYOUT><STOCK/><WASTE><START count=\"1\"/></WASTE><FOUNDATION count=\"2\"><PILE base=\"ten\"/></FOUNDATION>"
     "</LAYOUT>" UNSWAPPED("suityourself"),
     kUnshuffled, "10/12/6 10/12/6"},
    {"Suspenseful",
     EUCHRE "<LAYOUT><FOUNDATION count=\"4\"/><TABLEAU count=\"6\"><START count=\"2\"/></TABLEAU></LAYOUT>" UNSWAPPED("suspenseful"),
     kUnshuffled, "13/15/3 13/15/4 13/15/5 13/15/6"},
};

// Names each test after its case.
std::string BasesName(const testing::TestParamInfo<BasesCase> &param)
{
    return param.param.name;
}

// Also called Methods, like the suite of general deal cases, but under a different fixture, so the
// full test names do not clash.
INSTANTIATE_TEST_SUITE_P(Methods, kreNamedDealBasesTest, testing::ValuesIn(kBasesCases), BasesName);

// The filters some methods set: which foundations a pile may give cards to.
TEST(kreNamedDealTest, InterregnumReservesFeedTheirOwnFoundation)
{
    // Two foundations, two reserves of two cards and one tableau pile, dealt unshuffled by
    // interregnum.
    auto game = LoadGame(EUCHRE "<LAYOUT><FOUNDATION count=\"2\"/><RESERVE count=\"2\"><START count=\"2\"/></RESERVE>"
                         "<TABLEAU/></LAYOUT>" UNSWAPPED("interregnum"));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->DealGame(kUnshuffled));
    // The source filter decides which piles a reserve may give cards to.
    const krePileFilter &second = game->Table().Pile(krePileKind::kReserve, 1)->sourceFilter;
    // Reserve 1 reaches foundation 1 only: not foundation 0, and not the tableau.
    EXPECT_TRUE(second.Passes(krePileKind::kFoundation, 1));
    EXPECT_FALSE(second.Passes(krePileKind::kFoundation, 0));
    EXPECT_FALSE(second.Passes(krePileKind::kTableau, 0));
}

TEST(kreNamedDealTest, RittenhouseTableauFeedsItsOwnFoundationButTheMiddleOneAny)
{
    auto game = LoadGame(EUCHRE "<LAYOUT><FOUNDATION count=\"2\"/><TABLEAU count=\"3\"/></LAYOUT>" UNSWAPPED("rittenhouse"));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->DealGame(kUnshuffled));
    // Reads tableau k's source filter; there are three tableau piles and two foundations.
    auto filter = [&](int k) -> const krePileFilter & { return game->Table().Pile(krePileKind::kTableau, k)->sourceFilter; };
    // Each outer pile reaches only the foundation on its side: t0 reaches foundation 0 and t2
    // reaches foundation 1. t0 can still give to tableau 1, and the middle pile reaches both
    // foundations.
    EXPECT_TRUE(filter(0).Passes(krePileKind::kFoundation, 0));
    EXPECT_FALSE(filter(0).Passes(krePileKind::kFoundation, 1));
    EXPECT_TRUE(filter(0).Passes(krePileKind::kTableau, 1));
    EXPECT_TRUE(filter(1).Passes(krePileKind::kFoundation, 0));
    EXPECT_TRUE(filter(1).Passes(krePileKind::kFoundation, 1));
    EXPECT_TRUE(filter(2).Passes(krePileKind::kFoundation, 1));
    EXPECT_FALSE(filter(2).Passes(krePileKind::kFoundation, 0));
}

TEST(kreNamedDealTest, ArchwayReservesStayEmptyOnceEmptied)
{
    // Two reserves based on queens, dealt by archway, which sets their empty suit.
    auto game = LoadGame(EUCHRE "<LAYOUT><STOCK/><RESERVE count=\"2\"><PILE base=\"queen\"/></RESERVE></LAYOUT>" UNSWAPPED("archway"));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->DealGame(kUnshuffled));
    // With kNothing as its empty suit, an emptied reserve takes no card.
    EXPECT_EQ(game->Table().Pile(krePileKind::kReserve, 0)->emptySuit, kreSuitFilter::kNothing);
    EXPECT_EQ(game->Table().Pile(krePileKind::kReserve, 1)->emptySuit, kreSuitFilter::kNothing);
}

// The tableau sizes of the game family each hold back their own number of cards in the first
// pass: with 13 piles every pile deals 5 fewer, the withheld cards then coming face up.
TEST(kreNamedDealTest, YukonWithThirteenPilesWithholdsFiveEverywhere)
{
    // Two decks give 104 cards, exactly 13 piles of 8.
    auto game = LoadGame("<CARDS decks=\"2\"/><LAYOUT><TABLEAU count=\"13\"><START count=\"8\"/></TABLEAU></LAYOUT>"
                         "<DEAL method=\"yukon\"/>");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->DealGame(5));
    for (int k = 0; k < 13; ++k) {
        const krePile &pile = *game->Table().Pile(krePileKind::kTableau, k);
        ASSERT_EQ(pile.Count(), 8) << k;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(pile.At(i)->faceDown, i < 2 ? 1 : 0) << k << " " << i;
    }
}

// Every named method, on a table with every kind of pile and shuffled decks, ends and leaves
// each card of the deck in exactly one place.
TEST(kreNamedDealTest, EveryMethodKeepsEveryCardOnce)
{
    const char *methods[] = {"yukon", "nestor", "alliance", "annodomini", "archway", "bakersdozen", "brisbane", "citadel",
                             "cloverleaf", "doublefives", "doubleorquits", "exit", "fiveanddiamond", "floradora", "frog",
                             "hypotenuse", "intelligence", "interregnum", "kings", "marriage", "microbe", "nationale",
                             "needle", "numeration", "openpeek", "primeminister", "princeserg", "rightandleft",
                             "rittenhouse", "samara", "seniorwrangler", "speculation", "suityourself", "suspenseful",
                             "thatcher", "thirteenpacks"};
    for (const char *method : methods) {
        for (int decks = 1; decks <= 2; ++decks) {
            // The layout asks for 1 waste + 4 foundations + 12 reserve + 28 + 8 tableau = 53
            // cards, one more than a single deck. With one deck some pile therefore falls short,
            // while two decks leave cards over.
            const std::string body =
                "<CARDS decks=\"" + std::to_string(decks) +
                "\"/><LAYOUT><STOCK/><WASTE><START count=\"1\"/></WASTE><FOUNDATION count=\"4\"><START count=\"1\"/></FOUNDATION>"
                "<RESERVE count=\"4\"><START count=\"3\"/></RESERVE><TABLEAU count=\"7\"><START type=\"increasing\" face=\"top\"/>"
                "</TABLEAU><TABLEAU count=\"4\"><START count=\"2\"/></TABLEAU></LAYOUT><DEAL method=\"" + method + "\"/>";
            auto game = LoadGame(body);
            ASSERT_NE(game, nullptr) << method;
            // All four numbers are dealt on the same game, so each deal also starts from whatever
            // the previous one left.
            for (std::int32_t number : {1, 617, 99999, kUnshuffled}) {
                ASSERT_TRUE(game->DealGame(number)) << method << " " << number;
                // Indexed by card id, which must lie within 0 to decks × 52 - 1. at() throws on
                // any other id instead of writing past the end.
                std::vector<int> seen(static_cast<std::size_t>(decks) * 52, 0);
                auto count = [&](const krePile &pile) {
                    for (int i = 0; i < pile.Count(); ++i)
                        ++seen.at(static_cast<std::size_t>(pile.At(i)->id));
                };
                // Every pile on the table, by position.
                for (int p = 0; p < game->Table().Count(); ++p)
                    count(*game->Table().At(p));
                // Methods that deal from the hidden pile may leave cards there, outside the table,
                // so it is counted too. When the stock is the dealing pile, its cards are already
                // counted among the table's piles.
                if (&game->Dealer().DealingPile() == &game->Dealer().HiddenPile())
                    count(game->Dealer().DealingPile());
                // decks × 52 entries equal to one means each id appears exactly once; a duplicate
                // would make a 2 and leave a 0 elsewhere.
                EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), decks * 52) << method << " " << number;
            }
        }
    }
}

} // namespace

