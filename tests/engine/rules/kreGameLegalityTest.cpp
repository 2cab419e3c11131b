// The exceptions single games make to the standard legality. Each case is a tiny game naming
// one rule, with cards laid by hand, and a card move or a pair that the rule accepts or refuses.
// The piles build and move anything, so a refusal is the rule's own, and a game without the
// rule takes every move the table below refuses.

#include "kreTinyGameSupport.h"

#include "kreCodes.h"
#include "play/kreGestures.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableGeometry.h"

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
// The same piles removing pairs that add up to fourteen.
#define PAIRS(type) RULES("<ACTION><TABLEAU quick=\"match14\"/><RESERVE quick=\"match14\"/></ACTION>" \
                          "<LEGALITY type=\"" type "\"/>")
// Piles that take no card at all, so that only a rule can let one in.
#define CLOSED "<PILE base=\"none\"/><BUILD type=\"none\"/>"
#define CLOSED_TABLEAU(rules) PILES("", CLOSED) "<RULES>" rules "</RULES>"
// count open tableau positions and nothing else, for the rules that read rows of positions.
#define GRID(count, type)                                                                                              \
    "<CARDS decks=\"2\"/><LAYOUT><TABLEAU count=\"" #count "\"><PILE base=\"any\"/><BUILD type=\"any\"/>"         \
    "<MOVE type=\"any\"/></TABLEAU></LAYOUT><RULES><LEGALITY type=\"" type "\"/></RULES>"
// Rows of eight tableau piles under the foundations, fed by the waste.
#define BRITISH                                                                                                        \
    "<CARDS decks=\"2\"/><LAYOUT><STOCK/><FOUNDATION count=\"8\"><PILE base=\"any\"/><BUILD type=\"any\"/>"       \
    "</FOUNDATION><TABLEAU count=\"32\"><PILE base=\"any\"/><BUILD type=\"any\"/><MOVE type=\"any\"/></TABLEAU>"  \
    "<WASTE/></LAYOUT><RULES><LEGALITY type=\"britishconstitution\"/></RULES>"
// Four foundations in two pairs over eight tableau piles, with a stock.
#define LITTLE_SPIDER                                                                                                  \
    "<CARDS decks=\"2\"/><LAYOUT><STOCK/><FOUNDATION count=\"4\"><PILE base=\"any\"/><BUILD type=\"any\"/>"       \
    "</FOUNDATION><TABLEAU count=\"8\"><PILE base=\"any\"/><BUILD type=\"any\"/><MOVE type=\"any\"/></TABLEAU>"   \
    "</LAYOUT><RULES><LEGALITY type=\"littlespider\"/></RULES>"
// Two rows of four foundations building up in suit, fed from the tableau; the reserves show the
// ranks the foundations open with.
#define MOOJUB                                                                                                         \
    "<CARDS decks=\"2\"/><LAYOUT><FOUNDATION count=\"8\"><PILE base=\"any\"/><BUILD type=\"upinsuit\"/>"          \
    "</FOUNDATION><TABLEAU count=\"2\"><MOVE type=\"any\"/></TABLEAU><RESERVE count=\"3\"/></LAYOUT>"               \
    "<RULES><LEGALITY type=\"moojub\"/></RULES>"
// Tableau piles that take one card at a time, building and moving down in suit.
#define TRAPDOOR(rules)                                                                                                \
    "<CARDS decks=\"2\"/><LAYOUT><TABLEAU count=\"2\"><PILE base=\"any\"/><BUILD type=\"downinsuit\" max=\"1\"/>" \
    "<MOVE type=\"any\"/></TABLEAU></LAYOUT><RULES>" rules "</RULES>"
// The open piles with a symbol pile whose redeals run out after limit.
#define STHELENA(limit)                                                                                                \
    "<CARDS decks=\"2\"/><LAYOUT><FOUNDATION count=\"8\"><PILE base=\"any\"/><BUILD type=\"any\"/></FOUNDATION>"  \
    "<TABLEAU count=\"10\"><PILE base=\"any\"/><BUILD type=\"any\"/><MOVE type=\"any\"/></TABLEAU><SYMBOL/></LAYOUT>" \
    "<RULES><ACTION><SYMBOL limit=\"" limit "\"/></ACTION><LEGALITY type=\"sthelena\"/></RULES>"
// Three foundations on Aces and one on a 2, two tableau piles and a waste.
#define SWAP_GAME                                                                                                      \
    "<LAYOUT><FOUNDATION count=\"3\"><PILE base=\"ace\"/></FOUNDATION><FOUNDATION><PILE base=\"two\"/></FOUNDATION>"  \
    "<TABLEAU count=\"2\"><BUILD type=\"any\"/><MOVE type=\"any\"/></TABLEAU><WASTE/></LAYOUT>"
#define PLOT_BASE_FIVE PILES("<PILE base=\"five\" size=\"1\"/>", "") "<RULES><LEGALITY type=\"plot\"/></RULES>"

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
    // Without a rule the open piles take everything, and pairs follow the match rule.
    {"StandardTakesAnyCard", RULES(""), "t0: 5H\nt1: KS", M, "t0", "t1", true},
    {"StandardPairsByTheMatchRule", PAIRS(""), "t0: 5H\nt4: 9S", P, "t0", "t4", true},
    {"StandardRefusesAnUnmatchedPair", PAIRS(""), "t0: 5H\nt4: 8S", P, "t0", "t4", false},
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
    {"AccordionPairOneApart", PAIRS("accordion"), "t0: 5H\nt1: 9S", P, "t0", "t1", true},
    {"AccordionPairThreeApart", PAIRS("accordion"), "t0: 5H\nt3: 9S", P, "t0", "t3", true},
    {"AccordionPairTwoApart", PAIRS("accordion"), "t0: 5H\nt2: 9S", P, "t0", "t2", false},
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
    // No rule makes a card "move" onto its own pile: nothing would change.
    {"ClockOntoItsOwnPile", PILES("", "<PILE base=\"five\"/><BUILD type=\"none\"/>") "<RULES><LEGALITY type=\"clock\"/></RULES>",
     "t0: 5S 5H", M, "t0", "t0", false},
    {"OrderTimeOntoItsOwnPile", CLOSED_TABLEAU("<LEGALITY type=\"ordertime\"/>"), "t0: 5S 5H", M, "t0", "t0", false},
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
    {"FourteensSameColumn", PAIRS("fourteens"), "t0: 5H\nt5: 9S", P, "t0", "t5", true},
    {"FourteensSameRow", PAIRS("fourteens"), "t0: 5H\nt4: 9S", P, "t0", "t4", true},
    {"FourteensDiagonal", PAIRS("fourteens"), "t0: 5H\nt6: 9S", P, "t0", "t6", false},
    {"MonteCarloDiagonal", PAIRS("montecarlo"), "t0: 5H\nt6: 9S", P, "t0", "t6", true},
    {"MonteCarloTwoColumnsApart", PAIRS("montecarlo"), "t0: 5H\nt2: 9S", P, "t0", "t2", false},
    {"TetsolDiagonal", PAIRS("tetsol"), "t0: 5H\nt4: 9S", P, "t0", "t4", true},
    {"TetsolTwoRowsApart", PAIRS("tetsol"), "t0: 5H\nt6: 9S", P, "t0", "t6", false},
    {"KnittingPairsTwoReserves", PAIRS("knittingpairs"), "r0: 5H\nr1: 9S", P, "r0", "r1", false},
    {"KnittingPairsReserveAndTableau", PAIRS("knittingpairs"), "r0: 5H\nt1: 9S", P, "r0", "t1", true},
    // amazons: each foundation takes from the tableau pile of its index, an Ace opens the next
    // free one, and a seven follows the Ace of its suit.
    {"AmazonsOwnColumn", LEGALITY("amazons"), "f2: 4H\nt2: 5H", M, "t2", "f2", true},
    {"AmazonsOtherColumn", LEGALITY("amazons"), "t2: 5H", M, "t2", "f1", false},
    {"AmazonsFromReserve", LEGALITY("amazons"), "r0: 5H", M, "r0", "f0", false},
    {"AmazonsAceOnFirstFree", LEGALITY("amazons"), "f0: AS\nt3: AH", M, "t3", "f1", true},
    {"AmazonsAceOnLaterFree", LEGALITY("amazons"), "f0: AS\nt3: AH", M, "t3", "f2", false},
    {"AmazonsSevenOnItsAce", PILES("<BUILD type=\"upinsuit\"/>", "") "<RULES><LEGALITY type=\"amazons\"/></RULES>",
     "f2: AH\nt2: 7H", M, "t2", "f2", true},
    {"AmazonsSevenOnOtherSuit", LEGALITY("amazons"), "f2: 6S\nt2: 7H", M, "t2", "f2", false},
    {"AmazonsElsewhereStandard", LEGALITY("amazons"), "r0: 5H", M, "r0", "t0", true},
    // blind: on a face-up card the piles' own rules decide.
    {"BlindOntoFaceUp", CLOSED_TABLEAU("<LEGALITY type=\"blind\"/>"), "t0: 5H\nt1: 9S", M, "t0", "t1", false},
    // britishconstitution: cards climb the rows of eight one at a time; the waste feeds the last.
    {"BritishRowZeroToFoundation", BRITISH, "t3: 5H", M, "t3", "f0", true},
    {"BritishRowOneToFoundation", BRITISH, "t9: 5H", M, "t9", "f0", false},
    {"BritishSameRowOntoCard", BRITISH, "t9: 5H\nt10: 9S", M, "t9", "t10", true},
    {"BritishRowAboveOntoCard", BRITISH, "t9: 5H\nt1: 9S", M, "t9", "t1", true},
    {"BritishRowBelowOntoCard", BRITISH, "t1: 5H\nt9: 9S", M, "t1", "t9", false},
    {"BritishRowAboveIntoSpace", BRITISH, "t9: 5H", M, "t9", "t1", true},
    {"BritishSameRowIntoSpace", BRITISH, "t9: 5H", M, "t9", "t10", false},
    {"BritishWasteToLastRow", BRITISH, "w0: 5H", M, "w0", "t24", true},
    {"BritishWasteToOtherRow", BRITISH, "w0: 5H", M, "w0", "t16", false},
    {"BritishWasteToFoundation", BRITISH, "w0: 5H", M, "w0", "f0", false},
    // freeparking: a space of a row of thirteen takes the next card of the suit on its left (a 2
    // at the start of a row) or the card before the one on its right.
    {"FreeParkingAfterLeft", GRID(26, "freeparking"), "t3: 5H\nt20: 6H", M, "t20", "t4", true},
    {"FreeParkingOtherSuitOnLeft", GRID(26, "freeparking"), "t3: 5S\nt20: 6H", M, "t20", "t4", false},
    {"FreeParkingBeforeRight", GRID(26, "freeparking"), "t5: 7H\nt20: 6H", M, "t20", "t4", true},
    {"FreeParkingTwoStartsARow", GRID(26, "freeparking"), "t20: 2H", M, "t20", "t13", true},
    {"FreeParkingOtherStartsARow", GRID(26, "freeparking"), "t20: 3H", M, "t20", "t13", false},
    {"FreeParkingRowEndLooksLeftOnly", GRID(26, "freeparking"), "t13: 7H\nt20: 6H", M, "t20", "t12", false},
    {"FreeParkingOntoCard", GRID(26, "freeparking"), "t3: 5H\nt4: 9C\nt20: 6H", M, "t20", "t4", false},
    // littlespider: foundations in pairs of one colour, the end pairs of different colours; while
    // the stock deals, the tableau plays up, its second half only to the foundation above.
    {"LittleSpiderPartnerSameColour", LITTLE_SPIDER, "f1: AH\nt0: AD", M, "t0", "f0", true},
    {"LittleSpiderPartnerOtherColour", LITTLE_SPIDER, "f1: AS\nt0: AD", M, "t0", "f0", false},
    {"LittleSpiderMirrorSameColour", LITTLE_SPIDER, "f3: KH\nt0: AD", M, "t0", "f0", false},
    {"LittleSpiderMirrorOtherColour", LITTLE_SPIDER, "f3: KS\nt0: AD", M, "t0", "f0", true},
    {"LittleSpiderTableauWhileDealing", LITTLE_SPIDER, "s0: 2C\nt0: 5H", M, "t0", "t1", false},
    {"LittleSpiderTableauOnceDealt", LITTLE_SPIDER, "t0: 5H", M, "t0", "t1", true},
    {"LittleSpiderLowerToFoundationAbove", LITTLE_SPIDER, "s0: 2C\nf1: 4H\nt5: 5H", M, "t5", "f1", true},
    {"LittleSpiderLowerToOtherFoundation", LITTLE_SPIDER, "s0: 2C\nf2: 4H\nt5: 5H", M, "t5", "f2", false},
    {"LittleSpiderLowerToNewFoundation", LITTLE_SPIDER, "s0: 2C\nt5: AH", M, "t5", "f2", true},
    {"LittleSpiderUpperToAnyFoundation", LITTLE_SPIDER, "s0: 2C\nf2: 4H\nt1: 5H", M, "t1", "f2", true},
    // marriage: the piles' own rules.
    {"MarriageStandardTakes", LEGALITY("marriage"), "t0: 5H\nt1: 9S", M, "t0", "t1", true},
    {"MarriageStandardRefuses", CLOSED_TABLEAU("<LEGALITY type=\"marriage\"/>"), "t0: 5H\nt1: 9S", M, "t0", "t1",
     false},
    // maze: the positions form a ring; a space takes the next card of the suit on its left (after a
    // King, a 2 of another suit) or the card before the one on its right.
    {"MazeAfterLeft", GRID(26, "maze"), "t3: 5H\nt20: 6H", M, "t20", "t4", true},
    {"MazeBeforeRight", GRID(26, "maze"), "t5: 7H\nt20: 6H", M, "t20", "t4", true},
    {"MazeTwoAfterKingOfOtherSuit", GRID(26, "maze"), "t3: KS\nt20: 2H", M, "t20", "t4", true},
    {"MazeTwoAfterKingOfItsSuit", GRID(26, "maze"), "t3: KH\nt20: 2H", M, "t20", "t4", false},
    {"MazeWrapsRound", GRID(26, "maze"), "t25: 5H\nt20: 6H", M, "t20", "t0", true},
    {"MazeNoNeighbourFits", GRID(26, "maze"), "t3: 4H\nt20: 6H", M, "t20", "t4", false},
    {"MazeOntoCard", GRID(26, "maze"), "t3: 5H\nt4: 9C\nt20: 6H", M, "t20", "t4", false},
    // moojub: foundations open with the lowest rank the reserves show, the first row with new
    // suits, the rows below in the suit of their column, each card at the first that takes it.
    {"MoojubFirstLowestShown", MOOJUB, "r0: 4C\nr1: 9D\nt0: 4H", M, "t0", "f0", true},
    {"MoojubFirstNotLowest", MOOJUB, "r0: 4C\nr1: 9D\nt0: 9H", M, "t0", "f0", false},
    {"MoojubFirstNothingShownKing", MOOJUB, "t0: KH", M, "t0", "f0", true},
    {"MoojubFirstNothingShownQueen", MOOJUB, "t0: QH", M, "t0", "f0", false},
    {"MoojubSecondBeforeFirst", MOOJUB, "r0: 4C\nt0: 4H", M, "t0", "f1", false},
    {"MoojubSecondNewSuit", MOOJUB, "f0: 3C\nr0: 4C\nr1: 6D\nt0: 6H", M, "t0", "f1", true},
    {"MoojubSecondSuitTaken", MOOJUB, "f0: 3C\nr1: 6D\nt0: 6C", M, "t0", "f1", false},
    {"MoojubSecondNotLowestOfNewSuits", MOOJUB, "f0: 3C\nr0: 4C\nr1: 6D\nt0: 4H", M, "t0", "f1", false},
    {"MoojubLowerRowColumnSuit", MOOJUB, "f0: 3C\nf1: 5D\nf2: 7H\nf3: 8S\nr0: 9C\nt0: 9C", M, "t0", "f4", true},
    {"MoojubLowerRowOtherSuit", MOOJUB, "f0: 3C\nf1: 5D\nf2: 7H\nf3: 8S\nr0: 9D\nt0: 9D", M, "t0", "f4", false},
    {"MoojubLowerRowWhileAboveTakesIt", MOOJUB, "f0: 8C\nf1: 5D\nf2: 7H\nf3: 8S\nr0: 9C\nt0: 9C", M, "t0", "f4",
     false},
    // ordertime: otherwise the piles' own rules.
    {"OrderTimeOtherRank", CLOSED_TABLEAU("<LEGALITY type=\"ordertime\"/>"), "t0: 5H\nt1: 6S", M, "t0", "t1", false},
    // plot: until foundation 0 is complete its base rank neither covers nor is covered.
    {"PlotBaseRankOntoTableau", PLOT_BASE_FIVE, "t0: 5H\nt1: 9S", M, "t0", "t1", false},
    {"PlotOntoBaseRank", PLOT_BASE_FIVE, "t0: 9H\nt1: 5S", M, "t0", "t1", false},
    {"PlotOtherRanks", PLOT_BASE_FIVE, "t0: 9H\nt1: 8S", M, "t0", "t1", true},
    {"PlotBaseRankIntoSpace", PLOT_BASE_FIVE, "t0: 5H", M, "t0", "t1", true},
    {"PlotFirstFoundationComplete", PLOT_BASE_FIVE, "f0: 5C\nt0: 5H\nt1: 9S", M, "t0", "t1", true},
    {"PlotWithoutFoundations", GRID(2, "plot"), "t0: 5H\nt1: 9S", M, "t0", "t1", false},
    // shifting: a reserve gives only its top card to the tableau.
    {"ShiftingReserveRun", CLOSED_TABLEAU("<LEGALITY type=\"shifting\"/>"), "r0: 5H 6H\nt0: 9S", M, "r0", "t0", false,
     true},
    // sthelena: while two redeals remain each half of the tableau plays to its own foundations;
    // an Ace never meets a King, also coming down from a foundation.
    {"StHelenaLeftHalfToLeftFoundations", STHELENA("3"), "t1: 5H", M, "t1", "f2", true},
    {"StHelenaLeftHalfToRightFoundations", STHELENA("3"), "t1: 5H", M, "t1", "f5", false},
    {"StHelenaRightHalfToLeftFoundations", STHELENA("3"), "t7: 5H", M, "t7", "f2", false},
    {"StHelenaRightHalfToRightFoundations", STHELENA("3"), "t7: 5H", M, "t7", "f5", true},
    {"StHelenaMiddleToAnyFoundation", STHELENA("3"), "t4: 5H", M, "t4", "f5", true},
    {"StHelenaLastRedealAnyFoundation", STHELENA("1"), "t1: 5H", M, "t1", "f5", true},
    {"StHelenaAceFromFoundationOnKing", STHELENA("1"), "f0: AH\nt1: KS", M, "f0", "t1", false},
    // terrace: onto a card the piles' own rules.
    {"TerraceOntoCard", LEGALITY("terrace"), "t0: 5H\nt1: 9S", M, "t0", "t1", true},
    // trapdoor: a run in suit goes on past the tableau's build limit; other runs do not.
    {"TrapDoorSuitRunPastLimit", TRAPDOOR("<LEGALITY type=\"trapdoor\"/>"), "t0: 7H 6H 5H\nt1: 8H", M, "t0", "t1",
     true, true},
    {"TrapDoorMixedRunPastLimit", TRAPDOOR("<LEGALITY type=\"trapdoor\"/>"), "t0: 7H 6S 5H\nt1: 8H", M, "t0", "t1",
     false, true},
    {"TrapDoorSuitRunStillBuildsInSuit", TRAPDOOR("<LEGALITY type=\"trapdoor\"/>"), "t0: 7H 6H 5H\nt1: 8S", M, "t0",
     "t1", false, true},
    {"StandardSuitRunPastLimit", TRAPDOOR(""), "t0: 7H 6H 5H\nt1: 8H", M, "t0", "t1", false, true},
    // virginiareel: a foundation swap goes; a foundation not started on its base rank takes nothing.
    {"VirginiaReelSwap", SWAP_GAME "<RULES><LEGALITY type=\"virginiareel\"/></RULES>", "f0: 2H\nf3: AS", M, "f0", "f3",
     true},
    {"VirginiaReelOffBase", SWAP_GAME "<RULES><LEGALITY type=\"virginiareel\"/></RULES>", "f0: 2H\nt0: 3H", M, "t0",
     "f0", false},
    {"VirginiaReelOnBase", SWAP_GAME "<RULES><LEGALITY type=\"virginiareel\"/></RULES>", "f0: AH\nt0: 2H", M, "t0",
     "f0", true},
    {"StandardNoSwap", SWAP_GAME, "f0: 2H\nf3: AS", M, "f0", "f3", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, kreSpecialLegalityTest, testing::ValuesIn(kCases),
                         kreLegalityTest::CaseName<SpecialCase>);

// kingsinthecorners: the picture cards go to the places that show them; a pair may be removed
// while a space waits only straight after another pair.
TEST(kreKingsInTheCornersTest, PictureCardsGoToTheirPlacesAndPairsWaitForSpaces)
{
    auto game = LoadGame("<CARDS decks=\"2\"/><LAYOUT><TABLEAU count=\"6\"><PILE base=\"any\"/><BUILD type=\"any\"/>"
                         "<MOVE type=\"any\"/></TABLEAU></LAYOUT><RULES><ACTION><TABLEAU quick=\"match10\"/></ACTION>"
                         "<LEGALITY type=\"kingsinthecorners\"/></RULES>");
    ASSERT_NE(game, nullptr);
    game->Table().Pile(krePileKind::kTableau, 0)->symbol = krePileSymbol::kKing;
    game->Table().Pile(krePileKind::kTableau, 1)->symbol = krePileSymbol::kRankOffset + kreRank::kQueen;
    ASSERT_TRUE(Place(*game, "t2: KH\nt3: QH\nt4: 5H\nt5: 5S"));
    auto move = [&](const char *from, const char *to) {
        const krePile *source = game->FindPile(At(from));
        return kreMove::CardMove(source->Top()->id, At(from, source->TopIndex()), At(to, game->FindPile(At(to))->Count()));
    };
    EXPECT_TRUE(game->IsMoveLegal(move("t2", "t0")));
    EXPECT_FALSE(game->IsMoveLegal(move("t2", "t1")));
    EXPECT_TRUE(game->IsMoveLegal(move("t3", "t1")));
    EXPECT_FALSE(game->IsMoveLegal(move("t3", "t0")));
    EXPECT_TRUE(game->IsMoveLegal(move("t4", "t1"))) << "other cards follow the piles' rules";

    const kreMove pair = kreMove::Pair(game->FindPile(At("t4"))->Top()->id, game->FindPile(At("t5"))->Top()->id);
    ASSERT_TRUE(Place(*game, "t0: KH\nt1: QH\nt2: 9C\nt3: 9D\nt4: 5H\nt5: 5S"));
    EXPECT_TRUE(game->IsMoveLegal(pair)) << "no space";
    ASSERT_TRUE(Place(*game, "t0: KH\nt1: QH\nt3: 9D\nt4: 5H\nt5: 5S"));
    EXPECT_FALSE(game->IsMoveLegal(pair)) << "a space and no pair before";
    game->History().Append(kreMove::Pair(1, 2));
    EXPECT_TRUE(game->IsMoveLegal(pair)) << "straight after a pair";
    // Replayed, the entry is judged by the entries before it, not by itself.
    EXPECT_FALSE(game->IsMoveLegal(*game->History().At(0)));
    game->History().Append(move("t3", "t2"));
    EXPECT_FALSE(game->IsMoveLegal(pair)) << "after a card move";
}

// kingsinthecorners: the stock turns its cards, pictures too, onto the waste. The turn is
// recorded as a card move, so the rule about the pictures' places must not refuse it when the
// history replays; from the waste a picture still goes only to its own place.
TEST(kreKingsInTheCornersTest, TheStockTurnsPictureCardsOntoTheWaste)
{
    auto game = LoadGame("<LAYOUT><TABLEAU count=\"2\"><PILE size=\"1\" base=\"any\"/><BUILD type=\"any\"/>"
                         "<MOVE type=\"none\"/></TABLEAU><STOCK/><WASTE><PILE size=\"1\" face=\"up\"/></WASTE></LAYOUT>"
                         "<RULES><ACTION><STOCK quick=\"dealstocktowaste\"/><TABLEAU quick=\"match10\"/></ACTION>"
                         "<LEGALITY type=\"kingsinthecorners\"/></RULES>");
    ASSERT_NE(game, nullptr);
    game->Table().Pile(krePileKind::kTableau, 0)->symbol = krePileSymbol::kKing;
    for (const char *card : {"KH", "QS", "JD"}) {
        ASSERT_TRUE(Place(*game, std::string("s0: 5C ") + card));
        const krePile &stock = *game->FindPile(At("s0"));
        EXPECT_TRUE(game->IsMoveLegal(kreMove::CardMove(stock.Top()->id, At("s0", stock.TopIndex()), At("w0", 0))))
            << card << " turned onto the waste";
    }
    ASSERT_TRUE(Place(*game, "w0: KH"));
    const kreCard &king = *game->FindPile(At("w0"))->Top();
    EXPECT_TRUE(game->IsMoveLegal(kreMove::CardMove(king.id, At("w0", 0), At("t0", 0))));
    EXPECT_FALSE(game->IsMoveLegal(kreMove::CardMove(king.id, At("w0", 0), At("t1", 0))));
}

// trapdoor lifts the build limit for the one test: the pile keeps its limit afterwards.
TEST(kreTrapDoorTest, TheTestLeavesTheBuildLimitAsItWas)
{
    auto game = LoadGame(TRAPDOOR("<LEGALITY type=\"trapdoor\"/>"));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, "t0: 7H 6S 5H\nt1: 8H"));
    const krePile &target = *game->FindPile(At("t1"));
    for (const char *table : {"t0: 7H 6H 5H\nt1: 8H", "t0: 7H 6S 5H\nt1: 8H"}) {
        ASSERT_TRUE(Place(*game, table));
        game->IsMoveLegal(kreMove::CardMove(game->FindPile(At("t0"))->At(0)->id, At("t0", 0), At("t1", 1)));
        EXPECT_EQ(target.buildMax, 1) << table;
    }
}

// removerankset: the sets go to the waste, which takes no card by its rules; the history's own
// entries replay whatever the rules say, the player's moves are still tested.
TEST(kreRemoveRankSetTest, TheHistoryReplaysAndThePlayerIsTested)
{
    auto game = LoadGame(PILES("", "") "<RULES><FORCE action=\"removerankset\"/></RULES>");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, "t0: 5H\nt1: 5S\nf0: 2C"));
    const kreCard *five = game->FindPile(At("t0"))->Top();
    const kreMove toWaste = kreMove::CardMove(five->id, At("t0", 0), At("w0", 0));
    const kreMove fromFoundation = kreMove::CardMove(game->FindPile(At("f0"))->Top()->id, At("f0", 0), At("w0", 0));
    EXPECT_FALSE(game->IsMoveLegal(toWaste));
    game->History().Append(toWaste);
    EXPECT_TRUE(game->IsMoveLegal(*game->History().At(0)));
    EXPECT_FALSE(game->IsMoveLegal(toWaste)) << "a copy is the player's move";
    EXPECT_FALSE(game->IsMoveLegal(fromFoundation));
    // Merged with the forced moves after it, every part of the entry replays.
    game->History().AppendMerged(fromFoundation);
    const kreMove &entry = *game->History().At(0);
    ASSERT_EQ(entry.type, kreMoveType::kCompound);
    EXPECT_TRUE(game->IsMoveLegal(*entry.Part(1)));
    EXPECT_TRUE(game->ReplayMove(entry));
    EXPECT_EQ(game->FindPile(At("w0"))->Count(), 2);

    auto named = LoadGame(PILES("", "") "<RULES><FORCE action=\"removerankset\"/><LEGALITY type=\"kingsway\"/></RULES>");
    ASSERT_NE(named, nullptr);
    ASSERT_TRUE(Place(*named, "t0: 5H"));
    named->History().Append(kreMove::CardMove(named->FindPile(At("t0"))->Top()->id, At("t0", 0), At("w0", 0)));
    EXPECT_FALSE(named->IsMoveLegal(*named->History().At(0))) << "only a game without a LEGALITY rule";
}

// A saved game replays only when every recorded move passes the game's rule again: here a move
// into a space, which the piles allow and terrace does not.
TEST(kreSavedGameTest, ReplaysOnlyWhatTheRuleAllows)
{
    for (const bool terrace : {false, true}) {
        auto game = LoadGame(std::string("<CARDS decks=\"1\"/><LAYOUT><TABLEAU><PILE base=\"any\"/><START count=\"2\"/>"
                                         "<MOVE type=\"any\"/></TABLEAU><TABLEAU><PILE base=\"any\"/></TABLEAU></LAYOUT>"
                                         "<DEAL swap=\"false\"/>") +
                             (terrace ? "<RULES><LEGALITY type=\"terrace\"/></RULES>" : ""));
        ASSERT_NE(game, nullptr);
        constexpr std::int32_t kNumber = 2147483647;
        game->SetGameNumber(kNumber);
        ASSERT_TRUE(game->DealGame(kNumber));
        const krePile &first = *game->FindPile(At("t0"));
        ASSERT_EQ(first.Count(), 2);
        game->History().Append(kreMove::CardMove(first.Top()->id, At("t0", 1), At("t1", 0)));
        EXPECT_EQ(game->VerifyMoves(), !terrace);
    }
}

// ---- The KLUDGE exceptions ----------------------------------------------------------------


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

// A swap is carried out as an exchange, with the KLUDGE and under virginiareel, which declares
// it legal; moved back, it needs a rebuild to undo.
TEST(kreKludgeTest, AFoundationSwapChangesTheTwoCardsOver)
{
    for (const char *rules : {"<KLUDGE type=\"foundationswap\"/>", "<LEGALITY type=\"virginiareel\"/>"}) {
        auto game = LoadGame(std::string(SWAP_GAME "<RULES>") + rules + "</RULES>");
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(Place(*game, "f0: 2H\nf3: AS"));
        const kreMove swap = kreMove::CardMove(game->FindPile(At("f0"))->Top()->id, At("f0", 0), At("f3", 1));
        ASSERT_TRUE(game->IsMoveLegal(swap)) << rules;
        game->PerformMove(swap);
        EXPECT_EQ(kreTableText::PileText(*game->FindPile(At("f0"))), "f0: AS") << rules;
        EXPECT_EQ(kreTableText::PileText(*game->FindPile(At("f3"))), "f3: 2H") << rules;
        EXPECT_TRUE(game->SwapNeedsReplay(At("f0", 0), At("f3", 1))) << rules;
    }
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

// merci and draw (with no symbol pile left to redeal): a double-click on a covered card spends
// the deal's free move; a refused drop of that card's run, which goes on as a double-click at the
// press, does not.
TEST(kreKludgeTest, AFailedDropNeverSpendsTheFreeMove)
{
    for (const std::string kludge : {"merci", "draw"}) {
        auto game = LoadGame("<CARDS decks=\"1\"/><LAYOUT width=\"6\" height=\"4\"><TABLEAU count=\"3\">"
                             "<BUILD type=\"downalternating\"/><MOVE type=\"downalternating\"/>"
                             "<POSITION type=\"left\" x=\"0\" y=\"1.5\"/><SPREAD type=\"tableau\"/></TABLEAU></LAYOUT>"
                             "<RULES><KLUDGE type=\"" + kludge + "\"/></RULES>");
        ASSERT_NE(game, nullptr);
        const int code = game->Settings().kludge;
        ASSERT_NE(code, kreKludge::kNone);
        game->Gestures().SetGeometry(kreTableGeometry::Fitting(6, 4, 71, 96));
        ASSERT_TRUE(Place(*game, "t0: 9S 8H\nt1: KC\nt2: 2D"));
        kreTablePoint covered;
        kreTablePoint onKing;
        ASSERT_TRUE(game->Gestures().FindPoint(*game->FindPile(At("t0")), 0, covered));
        ASSERT_TRUE(game->Gestures().FindPoint(*game->FindPile(At("t1")), 0, onKing));
        const std::string before = kreTableText::TableText(game->Table());

        game->Gestures().ButtonDown(covered, kreKeys::kNone);
        game->Gestures().DragMove(onKing, kreKeys::kNone);
        game->Gestures().ButtonUp(onKing, kreKeys::kNone);
        EXPECT_EQ(kreTableText::TableText(game->Table()), before) << kludge << ": the run went back";
        EXPECT_EQ(game->History().Count(), 0) << kludge;
        EXPECT_EQ(game->Settings().kludge, code) << kludge << ": switched back on after the return";

        game->Gestures().DoubleClick(covered, kreKeys::kNone);
        EXPECT_EQ(kreTableText::PileText(*game->FindPile(At("t0"))), "t0: 8H 9S") << kludge;
        EXPECT_EQ(game->History().Count(), 1) << kludge;
    }
}

} // namespace
