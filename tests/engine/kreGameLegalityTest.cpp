// The exceptions single games make to the standard legality. Each case is a tiny game naming
// one rule, with cards laid by hand, and a card move or a pair that the rule accepts or refuses.
// The piles build and move anything, so a refusal is the rule's own, and a game without the
// rule takes every move the table below refuses.

#include "kreLegalityTestSupport.h"

#include "kreCodes.h"
#include "kreSolitaireGame.h"

#include <gtest/gtest.h>

#include <string>

using kreLegalityTest::At;
using kreLegalityTest::LoadGame;
using kreLegalityTest::Place;

namespace {

// Eight foundations, ten tableau piles, two reserves, a waste and a stock; foundations and
// tableau take any card on any card, reserves take nothing.
#define PILES(foundation, tableau)                                                                                     \
    "<CARDS decks=\"2\"/><LAYOUT><STOCK/><FOUNDATION count=\"8\"><PILE base=\"any\"/><BUILD type=\"any\"/>" foundation \
    "</FOUNDATION><TABLEAU count=\"10\"><PILE base=\"any\"/><BUILD type=\"any\"/><MOVE type=\"any\"/>" tableau           \
    "</TABLEAU><RESERVE count=\"2\"/><WASTE/></LAYOUT>"
#define RULES(rules) PILES("", "") "<RULES>" rules "</RULES>"
#define LEGALITY(type) RULES("<LEGALITY type=\"" type "\"/>")
// Piles that take no card at all, so that only a rule can let one in.
#define CLOSED "<PILE base=\"none\"/><BUILD type=\"none\"/>"
#define CLOSED_TABLEAU(rules) PILES("", CLOSED) "<RULES>" rules "</RULES>"

enum class Kind { kCardMove, kPair };

struct SpecialCase {
    const char *name;
    const char *game;
    const char *table;
    Kind kind;
    const char *from; // "t0": the top card of the pile, or the whole pile with wholePile
    const char *to;   // the target pile; for a pair, the pile whose top card pairs
    bool expected;
    bool wholePile = false;
};

std::ostream &operator<<(std::ostream &out, const SpecialCase &c)
{
    return out << c.name;
}

class kreSpecialLegalityTest : public testing::TestWithParam<SpecialCase> {
protected:
    static kreMove MoveOf(kreSolitaireGame &game, const SpecialCase &c)
    {
        const krePile *source = game.FindPile(At(c.from));
        const krePile *target = game.FindPile(At(c.to));
        if (source == nullptr || target == nullptr || source->IsEmpty())
            return kreMove();
        if (c.kind == Kind::kPair)
            return target->IsEmpty() ? kreMove() : kreMove::Pair(source->Top()->id, target->Top()->id);
        const int index = c.wholePile ? 0 : source->TopIndex();
        return kreMove::CardMove(source->At(index)->id, At(c.from, index), At(c.to, target->Count()));
    }
};

TEST_P(kreSpecialLegalityTest, AnswersWhetherTheGameAllowsTheMove)
{
    const SpecialCase &c = GetParam();
    auto game = LoadGame(c.game);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    const kreMove move = MoveOf(*game, c);
    ASSERT_NE(move.type, kreMoveType::kNone);
    const std::string before = kreTableText::TableText(game->Table());
    EXPECT_EQ(game->IsMoveLegal(move), c.expected);
    EXPECT_EQ(kreTableText::TableText(game->Table()), before) << "a test must not change the table";
}

constexpr Kind M = Kind::kCardMove;
constexpr Kind P = Kind::kPair;

const SpecialCase kCases[] = {
    // Without a rule the open piles take everything.
    {"StandardTakesAnyCard", RULES(""), "t0: 5H\nt1: KS", M, "t0", "t1", true},
    {"StandardPairsAnything", RULES(""), "t0: 5H\nt4: 9S", P, "t0", "t4", true},
    // foundationsets: a suit starts once per group of four foundations.
    {"FoundationSetsSuitTakenInGroup", LEGALITY("foundationsets"), "f1: 3H\nt0: 5H", M, "t0", "f2", false},
    {"FoundationSetsSuitFreeInOtherGroup", LEGALITY("foundationsets"), "f5: 3H\nt0: 5H", M, "t0", "f2", true},
    {"FoundationSetsOtherSuit", LEGALITY("foundationsets"), "f1: 3S\nt0: 5H", M, "t0", "f2", true},
    // annodomini: one foundation per suit.
    {"AnnoDominiSuitTaken", LEGALITY("annodomini"), "f6: 3H\nt0: 5H", M, "t0", "f2", false},
    {"AnnoDominiOntoStarted", LEGALITY("annodomini"), "f2: 3H\nt0: 5H", M, "t0", "f2", true},
    // accordion: whole piles one or two places left, on a match; pairs one or three apart.
    {"AccordionOneLeftSameSuit", LEGALITY("accordion"), "t0: 5H\nt1: 9H", M, "t1", "t0", true},
    {"AccordionTwoLeftSameRank", LEGALITY("accordion"), "t0: 5H\nt2: 5S", M, "t2", "t0", true},
    {"AccordionThreeLeft", LEGALITY("accordion"), "t0: 5H\nt3: 5S", M, "t3", "t0", false},
    {"AccordionNoMatch", LEGALITY("accordion"), "t0: 5H\nt1: 9S", M, "t1", "t0", false},
    {"AccordionRightward", LEGALITY("accordion"), "t0: 5H\nt1: 9H", M, "t0", "t1", false},
    {"AccordionNotWholePile", LEGALITY("accordion"), "t0: 5H\nt1: 2C 9H", M, "t1", "t0", false},
    {"AccordionWholePile", LEGALITY("accordion"), "t0: 5H\nt1: 9H 2C", M, "t1", "t0", true, true},
    {"AccordionDiscardThreeLeft", RULES("<LEGALITY type=\"accordion\"/><KLUDGE type=\"tableaudiscard\"/>"),
     "t0: 5H\nt3: 5S", M, "t3", "t0", true},
    {"AccordionDiscardTwoLeft", RULES("<LEGALITY type=\"accordion\"/><KLUDGE type=\"tableaudiscard\"/>"),
     "t0: 5H\nt2: 5S", M, "t2", "t0", false},
    {"AccordionPairOneApart", LEGALITY("accordion"), "t0: 5H\nt1: 9S", P, "t0", "t1", true},
    {"AccordionPairThreeApart", LEGALITY("accordion"), "t0: 5H\nt3: 9S", P, "t0", "t3", true},
    {"AccordionPairTwoApart", LEGALITY("accordion"), "t0: 5H\nt2: 9S", P, "t0", "t2", false},
    // alliance: no building on the tableau while the stock can still be redealt.
    {"AllianceWhileRedealsLeft", RULES("<ACTION><STOCK empty=\"refreshstock\" limit=\"2\"/></ACTION>"
                                       "<LEGALITY type=\"alliance\"/>"),
     "t0: 5H\nt1: 9S", M, "t0", "t1", false},
    {"AllianceNoRedeals", LEGALITY("alliance"), "t0: 5H\nt1: 9S", M, "t0", "t1", true},
    // blind: anything goes on a face-down card.
    {"BlindOntoFaceDown", CLOSED_TABLEAU("<LEGALITY type=\"blind\"/>"), "t0: 5H\nt1: #9S", M, "t0", "t1", true},
    // clock: a card goes to the pile of its own rank.
    {"ClockOwnRank", PILES("", "<PILE base=\"five\"/><BUILD type=\"none\"/>") "<RULES><LEGALITY type=\"clock\"/></RULES>",
     "t0: 5H\nt1: 9S", M, "t0", "t1", true},
    {"ClockOtherRank", PILES("", "<PILE base=\"five\"/><BUILD type=\"none\"/>") "<RULES><LEGALITY type=\"clock\"/></RULES>",
     "t0: 6H\nt1: 9S", M, "t0", "t1", false},
    // doublefoundations: each card doubles the rank below it, round the King.
    {"DoubleFoundationsOnSevenAce", LEGALITY("doublefoundations"), "f0: 7H\nt0: AS", M, "t0", "f0", true},
    {"DoubleFoundationsOnSevenEight", LEGALITY("doublefoundations"), "f0: 7H\nt0: 8S", M, "t0", "f0", false},
    {"DoubleFoundationsOnThreeSix", LEGALITY("doublefoundations"), "f0: 3H\nt0: 6S", M, "t0", "f0", true},
    {"DoubleFoundationsOnKing", LEGALITY("doublefoundations"), "f0: KH\nt0: KS", M, "t0", "f0", false},
    {"DoubleFoundationsEmpty", LEGALITY("doublefoundations"), "t0: 8S", M, "t0", "f0", true},
    // feistyfifteens: tableau pairs add up to fifteen; an Ace follows the piles' rules.
    {"FeistyFifteensSum", LEGALITY("feistyfifteens"), "t0: 6H\nt1: 9S", M, "t0", "t1", true},
    {"FeistyFifteensOtherSum", LEGALITY("feistyfifteens"), "t0: 5H\nt1: 9S", M, "t0", "t1", false},
    {"FeistyFifteensAce", LEGALITY("feistyfifteens"), "t0: AH\nt1: 9S", M, "t0", "t1", true},
    // fixedbase: a foundation's first card stays.
    {"FixedBaseBaseCard", LEGALITY("fixedbase"), "f0: 5H", M, "f0", "t0", false},
    {"FixedBaseUpperCard", LEGALITY("fixedbase"), "f0: 5H 6H", M, "f0", "t0", true},
    // fortynine: one card at a time onto a card.
    {"FortyNineRun", LEGALITY("fortynine"), "t0: 6H 5H\nt1: 9S", M, "t0", "t1", false, true},
    {"FortyNineRunIntoSpace", LEGALITY("fortynine"), "t0: 6H 5H", M, "t0", "t1", true, true},
    {"FortyNineTopCard", LEGALITY("fortynine"), "t0: 6H 5H\nt1: 9S", M, "t0", "t1", true},
    // forwards: tableau pairs add up to fourteen.
    {"ForwardsSum", LEGALITY("forwards"), "t0: 5H\nt1: 9S", M, "t0", "t1", true},
    {"ForwardsOtherSum", LEGALITY("forwards"), "t0: 6H\nt1: 9S", M, "t0", "t1", false},
    // giant: the foundations give cards back only once the stock is empty.
    {"GiantStockHoldsCards", LEGALITY("giant"), "s0: 2C\nf0: 5H", M, "f0", "t0", false},
    {"GiantStockEmpty", LEGALITY("giant"), "f0: 5H", M, "f0", "t0", true},
    // junction: a seven goes on the Ace of its suit.
    {"JunctionSevenOnAce", PILES("<BUILD type=\"upinsuit\"/>", "") "<RULES><LEGALITY type=\"junction\"/></RULES>",
     "f0: AH\nt0: 7H", M, "t0", "f0", true},
    {"JunctionSevenOnOtherAce", PILES("<BUILD type=\"upinsuit\"/>", "") "<RULES><LEGALITY type=\"junction\"/></RULES>",
     "f0: AS\nt0: 7H", M, "t0", "f0", false},
    // kingsway: Kings never move; reserves are filled from the waste only.
    {"KingsWayKing", LEGALITY("kingsway"), "t0: KH", M, "t0", "t1", false},
    {"KingsWayOtherCard", LEGALITY("kingsway"), "t0: QH", M, "t0", "t1", true},
    // littleforty: spaces are filled from the waste or stock while they hold cards.
    {"LittleFortySpaceFromTableau", LEGALITY("littleforty"), "w0: 2C\nt0: 5H", M, "t0", "t1", false},
    {"LittleFortySpaceFromWaste", LEGALITY("littleforty"), "w0: 2C\nt0: 5H", M, "w0", "t1", true},
    {"LittleFortyNothingLeft", LEGALITY("littleforty"), "t0: 5H", M, "t0", "t1", true},
    // microbe: once the stock is empty, spaces stay empty.
    {"MicrobeStockEmpty", LEGALITY("microbe"), "t0: 5H", M, "t0", "t1", false},
    {"MicrobeStockHoldsCards", LEGALITY("microbe"), "s0: 2C\nt0: 5H", M, "t0", "t1", true},
    // numeration: one to four ranks down, round the King; base cards stay.
    {"NumerationTwoOnThree", LEGALITY("numeration"), "t0: 2H\nt1: 3S", M, "t0", "t1", true},
    {"NumerationAceOnThree", LEGALITY("numeration"), "t0: AH\nt1: 3S", M, "t0", "t1", true},
    {"NumerationKingOnThree", LEGALITY("numeration"), "t0: KH\nt1: 3S", M, "t0", "t1", true},
    {"NumerationQueenOnThree", LEGALITY("numeration"), "t0: QH\nt1: 3S", M, "t0", "t1", true},
    {"NumerationJackOnThree", LEGALITY("numeration"), "t0: JH\nt1: 3S", M, "t0", "t1", false},
    {"NumerationThreeOnThree", LEGALITY("numeration"), "t0: 3H\nt1: 3S", M, "t0", "t1", false},
    {"NumerationFoundationBase", LEGALITY("numeration"), "f0: 3H", M, "f0", "t1", false},
    // ordertime: a card of the same rank always goes on.
    {"OrderTimeSameRank", CLOSED_TABLEAU("<LEGALITY type=\"ordertime\"/>"),
     "t0: 5H\nt1: 5S", M, "t0", "t1", true},
    // osmosis: a foundation takes ranks the one before it already holds.
    {"OsmosisRankAbove", LEGALITY("osmosis"), "f0: 2S 5S\nt0: 5H", M, "t0", "f1", true},
    {"OsmosisRankMissing", LEGALITY("osmosis"), "f0: 2S 6S\nt0: 5H", M, "t0", "f1", false},
    {"OsmosisFirstFoundation", LEGALITY("osmosis"), "t0: 5H", M, "t0", "f0", true},
    // plot: until foundation 0 is complete, the others wait and its rank is kept free.
    {"PlotOtherFoundation", LEGALITY("plot"), "t0: 5H", M, "t0", "f1", false},
    {"PlotFirstFoundation", LEGALITY("plot"), "t0: 5H", M, "t0", "f0", true},
    // precedence: foundations are started in order.
    {"PrecedencePreviousEmpty", LEGALITY("precedence"), "t0: 5H", M, "t0", "f1", false},
    {"PrecedencePreviousStarted", LEGALITY("precedence"), "f0: AS\nt0: 5H", M, "t0", "f1", true},
    // salicLaw: only onto a lone King, once the stock is empty.
    {"SalicLawOntoLoneKing", LEGALITY("saliclaw"), "t0: 5H\nt1: KS", M, "t0", "t1", true},
    {"SalicLawOntoOtherCard", LEGALITY("saliclaw"), "t0: 5H\nt1: QS", M, "t0", "t1", false},
    {"SalicLawStockHoldsCards", LEGALITY("saliclaw"), "s0: 2C\nt0: 5H\nt1: KS", M, "t0", "t1", false},
    // shifting: a reserve's top card goes to any tableau pile.
    {"ShiftingReserveTop", CLOSED_TABLEAU("<LEGALITY type=\"shifting\"/>"),
     "r0: 5H\nt0: 9S", M, "r0", "t0", true},
    // spacesandaces: a space takes a higher card of the suit on its left.
    {"SpacesAndAcesHigherOnLeft", LEGALITY("spacesandaces"), "t0: 3H\nt5: 5H", M, "t5", "t1", true},
    {"SpacesAndAcesLowerOnLeft", LEGALITY("spacesandaces"), "t0: 6H\nt5: 5H", M, "t5", "t1", false},
    {"SpacesAndAcesOtherSuitOnLeft", LEGALITY("spacesandaces"), "t0: 3S\nt5: 5H", M, "t5", "t1", false},
    {"SpacesAndAcesFirstOfRow", LEGALITY("spacesandaces"), "t5: 5H", M, "t5", "t0", true},
    // sthelena: an Ace and a King never meet on the tableau.
    {"StHelenaKingOnAce", LEGALITY("sthelena"), "t0: KH\nt1: AS", M, "t0", "t1", false},
    {"StHelenaQueenOnAce", LEGALITY("sthelena"), "t0: QH\nt1: AS", M, "t0", "t1", true},
    // sticko: the pairs a waste takes whatever it builds.
    {"StickoRedNineOnRedTen", PILES("", "") "<RULES><LEGALITY type=\"sticko\"/></RULES>", "w0: TD\nt0: 9H", M, "t0",
     "w0", true},
    {"StickoBlackTenOnRedTen", LEGALITY("sticko"), "w0: TD\nt0: TS", M, "t0", "w0", true},
    {"StickoSevenOnOwnAce", LEGALITY("sticko"), "w0: AD\nt0: 7D", M, "t0", "w0", true},
    {"StickoOtherToStandard", LEGALITY("sticko"), "w0: TD\nt0: 3S", M, "t0", "w0", false},
    // strategy: only Aces go up while reserve 0 holds cards.
    {"StrategyReserveHoldsCards", LEGALITY("strategy"), "r0: 2C\nt0: 5H", M, "t0", "f0", false},
    {"StrategyAce", LEGALITY("strategy"), "r0: 2C\nt0: AH", M, "t0", "f0", true},
    {"StrategyReserveEmpty", LEGALITY("strategy"), "t0: 5H", M, "t0", "f0", true},
    // striptease: no Queen to the waste; a Jack and a King pair there.
    {"StripteaseQueen", LEGALITY("striptease"), "t0: QH", M, "t0", "w0", false},
    {"StripteaseJackOnKing", LEGALITY("striptease"), "w0: KS\nt0: JH", M, "t0", "w0", true},
    // terrace and terraceeasy: no tableau card into a space; no deal before the first move.
    {"TerraceIntoSpace", LEGALITY("terrace"), "t0: 5H", M, "t0", "t1", false},
    {"TerraceEasyOntoCard", LEGALITY("terraceeasy"), "t0: 5H\nt1: 9S", M, "t0", "t1", true},
    {"TerraceEasyDealBeforeFirstMove", LEGALITY("terraceeasy"), "s0: 5H", M, "s0", "w0", false},
    {"StandardDealsToWaste", RULES(""), "s0: 5H", M, "s0", "w0", true},
    // twistythirteens: tableau pairs add up to thirteen; a King goes anywhere.
    {"TwistyThirteensSum", LEGALITY("twistythirteens"), "t0: 4H\nt1: 9S", M, "t0", "t1", true},
    {"TwistyThirteensOtherSum", LEGALITY("twistythirteens"), "t0: 5H\nt1: 9S", M, "t0", "t1", false},
    {"TwistyThirteensKing", LEGALITY("twistythirteens"), "t0: KH\nt1: 9S", M, "t0", "t1", true},
    // zodiac: the foundations wait for the stock and waste to empty.
    {"ZodiacWasteHoldsCards", LEGALITY("zodiac"), "w0: 2C\nt0: 5H", M, "t0", "f0", false},
    {"ZodiacAllDealt", LEGALITY("zodiac"), "t0: 5H", M, "t0", "f0", true},
    // Pairs in a grid of tableau piles.
    {"FourteensSameColumn", LEGALITY("fourteens"), "t0: 5H\nt5: 9S", P, "t0", "t5", true},
    {"FourteensSameRow", LEGALITY("fourteens"), "t0: 5H\nt4: 9S", P, "t0", "t4", true},
    {"FourteensDiagonal", LEGALITY("fourteens"), "t0: 5H\nt6: 9S", P, "t0", "t6", false},
    {"MonteCarloDiagonal", LEGALITY("montecarlo"), "t0: 5H\nt6: 9S", P, "t0", "t6", true},
    {"MonteCarloTwoColumnsApart", LEGALITY("montecarlo"), "t0: 5H\nt2: 9S", P, "t0", "t2", false},
    {"TetsolDiagonal", LEGALITY("tetsol"), "t0: 5H\nt4: 9S", P, "t0", "t4", true},
    {"TetsolTwoRowsApart", LEGALITY("tetsol"), "t0: 5H\nt6: 9S", P, "t0", "t6", false},
    {"KnittingPairsTwoReserves", LEGALITY("knittingpairs"), "r0: 5H\nr1: 9S", P, "r0", "r1", false},
    {"KnittingPairsReserveAndTableau", LEGALITY("knittingpairs"), "r0: 5H\nt1: 9S", P, "r0", "t1", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, kreSpecialLegalityTest, testing::ValuesIn(kCases),
                         kreLegalityTest::CaseName<SpecialCase>);

// ---- The KLUDGE exceptions ----------------------------------------------------------------

#define SWAP_GAME                                                                                                      \
    "<LAYOUT><FOUNDATION count=\"3\"><PILE base=\"ace\"/></FOUNDATION><FOUNDATION><PILE base=\"two\"/></FOUNDATION>"  \
    "<TABLEAU count=\"2\"><BUILD type=\"any\"/><MOVE type=\"any\"/></TABLEAU><WASTE/></LAYOUT>"

TEST(kreKludgeTest, AFoundationSwapExchangesTwoCardsEachOnTheOthersBase)
{
    auto game = LoadGame(SWAP_GAME "<RULES><KLUDGE type=\"foundationswap\"/></RULES>");
    ASSERT_NE(game, nullptr);
    const kreLocation f0 = At("f0", 0);
    const kreLocation f3 = At("f3", 0);
    ASSERT_TRUE(Place(*game, "f0: 2H\nf3: AS"));
    EXPECT_TRUE(game->IsFoundationSwap(f0, At("f3", 1)));
    EXPECT_TRUE(game->CanMoveCards(f0, At("f3", 1)));
    EXPECT_FALSE(game->SwapNeedsReplay(f0, At("f3", 1)));
    // Both on their own base: moving them back needs a rebuild to undo.
    ASSERT_TRUE(Place(*game, "f0: AH\nf3: 2S"));
    EXPECT_FALSE(game->IsFoundationSwap(f0, At("f3", 1)));
    EXPECT_TRUE(game->SwapNeedsReplay(f0, At("f3", 1)));
    // Two cards on a foundation, or the same base on both, is no swap.
    ASSERT_TRUE(Place(*game, "f0: 2H 3H\nf3: AS"));
    EXPECT_FALSE(game->IsFoundationSwap(f0, At("f3", 1)));
    EXPECT_FALSE(game->IsFoundationSwap(f3, f3));

    auto plain = LoadGame(SWAP_GAME);
    ASSERT_NE(plain, nullptr);
    ASSERT_TRUE(Place(*plain, "f0: 2H\nf3: AS"));
    EXPECT_FALSE(plain->CanMoveCards(f0, At("f3", 1)));
    EXPECT_FALSE(plain->SwapNeedsReplay(f0, At("f3", 1)));
}

TEST(kreKludgeTest, ATableauDiscardGoesOntoAFilledTableauPileOfAGameWithAWaste)
{
    auto game = LoadGame(SWAP_GAME "<RULES><KLUDGE type=\"tableaudiscard\"/></RULES>");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, "t0: 5H\nt1: 9S\nf0: AH"));
    EXPECT_TRUE(game->IsTableauDiscard(At("t1", 0), At("t0", 1)));
    EXPECT_FALSE(game->IsTableauDiscard(At("t1", 0), At("t1", 1)));
    EXPECT_FALSE(game->IsTableauDiscard(At("f0", 0), At("t0", 1)));
    ASSERT_TRUE(Place(*game, "t1: 9S"));
    EXPECT_FALSE(game->IsTableauDiscard(At("t1", 0), At("t0", 0)));

    auto noWaste = LoadGame("<LAYOUT><TABLEAU count=\"2\"/></LAYOUT><RULES><KLUDGE type=\"tableaudiscard\"/></RULES>");
    ASSERT_NE(noWaste, nullptr);
    ASSERT_TRUE(Place(*noWaste, "t0: 5H\nt1: 9S"));
    EXPECT_FALSE(noWaste->IsTableauDiscard(At("t1", 0), At("t0", 1)));
}

TEST(kreKludgeTest, OrSameRankAlsoPicksUpRunsOfEqualRank)
{
    const std::string layout = "<LAYOUT><TABLEAU count=\"2\"><MOVE type=\"downinsuit\"/></TABLEAU></LAYOUT>";
    auto game = LoadGame("<CARDS decks=\"4\"/>" + layout + "<RULES><KLUDGE type=\"orsamerank\"/></RULES>");
    auto plain = LoadGame("<CARDS decks=\"4\"/>" + layout);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_TRUE(Place(*game, "t0: 5H 5H 5H\nt1: 5H 5S"));
    ASSERT_TRUE(Place(*plain, "t0: 5H 5H 5H"));
    const krePile &same = *game->Table().At(0);
    EXPECT_TRUE(game->CanStartDrag(same, 0));
    EXPECT_FALSE(plain->CanStartDrag(*plain->Table().At(0), 0));
    // The suit pattern of the run rule still holds.
    EXPECT_FALSE(game->CanStartDrag(*game->Table().At(1), 0));
}

} // namespace
