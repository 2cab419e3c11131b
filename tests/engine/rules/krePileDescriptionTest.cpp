// A pile's rules in words: every phrase of the build, fill and move parts and the lines they
// compose, each from a tiny game with cards laid on its piles by hand, compared with the exact
// text the status bar shows.

#include "kreTinyGameSupport.h"

#include "kreCodes.h"
#include "game/kreSolitaireGame.h"
#include "rules/krePileDescription.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using kreLegalityTest::At;
using kreLegalityTest::LoadGame;
using kreLegalityTest::Place;

namespace {

enum class Part { kLine, kBuild, kMove };

using Adjust = void (*)(krePile &);

void MakeInert(krePile &pile)
{
    pile.inert = true;
}

void UseOneRedeal(krePile &pile)
{
    pile.CountRedeal();
}

void UseThreeRedeals(krePile &pile)
{
    for (int i = 0; i < 3; ++i)
        pile.CountRedeal();
}

void TakeNoSuit(krePile &pile)
{
    pile.emptySuit = kreSuitFilter::kNothing;
}

void MoveUpOrSameByTwo(krePile &pile)
{
    pile.moveSequence = kreSequence::kUpOrSame;
    pile.moveStep = 2;
}

void UnknownBuildPattern(krePile &pile)
{
    pile.buildPattern = 9;
}

struct DescriptionCase {
    const char *name;
    const char *layout; // the children of LAYOUT
    const char *rules;  // the children of RULES
    const char *table;  // the cards laid out, "t0: 7H"
    const char *pile;   // the pile described, "t0"
    Part part;
    const char *expected;
    Adjust adjust; // a state no definition gives (inert, redeals used); nullptr for none
};

std::ostream &operator<<(std::ostream &out, const DescriptionCase &c)
{
    return out << c.name;
}

std::string Describe(Part part, const krePile &pile)
{
    switch (part) {
    case Part::kLine:
        return krePileDescription::DescribePile(pile);
    case Part::kBuild:
        return krePileDescription::DescribeBuild(pile);
    case Part::kMove:
        return krePileDescription::DescribeMove(pile);
    }
    return "?";
}

class krePileDescriptionTest : public testing::TestWithParam<DescriptionCase> {};

TEST_P(krePileDescriptionTest, DescribesThePileInWords)
{
    const DescriptionCase &c = GetParam();
    auto game = LoadGame(std::string("<CARDS decks=\"2\"/><LAYOUT>") + c.layout + "</LAYOUT><RULES>" + c.rules +
                         "</RULES>");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    krePile *pile = game->FindPile(At(c.pile));
    ASSERT_NE(pile, nullptr);
    if (c.adjust != nullptr)
        c.adjust(*pile);
    EXPECT_EQ(Describe(c.part, *pile), c.expected);
}

// Layouts of one pile.
constexpr const char *kTableau = "<TABLEAU count=\"1\"/>";
constexpr const char *kFoundation = "<FOUNDATION count=\"1\"/>";
constexpr const char *kReserve = "<RESERVE count=\"1\"/>";
constexpr const char *kWaste = "<WASTE count=\"1\"/>";
constexpr const char *kStock = "<STOCK count=\"1\"/>";
constexpr const char *kHinted = "<TABLEAU count=\"1\"><HINT card=\"Build down by color\" space=\"Kings only\"/></TABLEAU>";
constexpr const char *kCardHinted = "<TABLEAU count=\"1\"><HINT card=\"Build down by color\"/></TABLEAU>";
constexpr const char *kSpaceHinted = "<TABLEAU count=\"1\"><HINT space=\"Kings only\"/></TABLEAU>";
constexpr const char *kHintedStock = "<STOCK count=\"1\"><HINT space=\"Click to redeal\"/></STOCK>";

// Rules.
constexpr const char *kNoRules = "";
constexpr const char *kStockOneRedeal = "<ACTION><STOCK quick=\"dealstocktowaste\" empty=\"refreshstock\" limit=\"1\"/></ACTION>";
constexpr const char *kStockRedeals = "<ACTION><STOCK quick=\"dealstocktowaste\" empty=\"refreshstock\"/></ACTION>";
constexpr const char *kSymbolOneRedeal = "<ACTION><SYMBOL action=\"redealtableau\" limit=\"1\"/></ACTION>";
constexpr const char *kElevens = "<ACTION><TABLEAU quick=\"matchelevens\"/></ACTION>";

// Tables.
constexpr const char *kNone = "";
constexpr const char *kSeven = "t0: 7H";

const DescriptionCase kLineCases[] = {
    {"DefaultTableau", kTableau, kNoRules, kSeven, "t0", Part::kLine,
     " Tableau: Build down in suit - move card group (down in suit)", nullptr},
    {"DefaultFoundation", kFoundation, kNoRules, "f0: AH", "f0", Part::kLine,
     " Foundation: Build up in suit - move single cards only", nullptr},
    {"EmptyFoundation", kFoundation, kNoRules, kNone, "f0", Part::kLine, " Foundation: Ace in empty pile ", nullptr},
    {"EmptyTableau", kTableau, kNoRules, kNone, "t0", Part::kLine, " Tableau: Any card in empty pile ", nullptr},
    {"TableauWithoutTerminus", "<TABLEAU count=\"1\"><PILE terminus=\"none\"/></TABLEAU>", kNoRules, kSeven, "t0",
     Part::kLine, " Tableau: Build down in suit, wrapping Ace to King - move card group (down in suit)", nullptr},
    {"EmptyTableauKingEntireSuit", "<TABLEAU count=\"1\"><PILE base=\"king\"/><BUILD min=\"13\"/></TABLEAU>", kNoRules,
     kNone, "t0", Part::kLine, " Tableau: King (entire suit) in empty pile ", nullptr},
    {"Reserve", kReserve, kNoRules, "r0: 7H", "r0", Part::kLine,
     " Reserve: Build any card regardless of suit - move any group of cards", nullptr},
    {"ReserveOfOneCard", "<RESERVE count=\"1\"><PILE size=\"1\"/></RESERVE>", kNoRules, "r0: 7H", "r0", Part::kLine,
     " Reserve: No building - move any card", nullptr},
    {"Waste", kWaste, kNoRules, "w0: 7H", "w0", Part::kLine, " Waste: No building - move single cards only", nullptr},
    {"EmptyWaste", kWaste, kNoRules, kNone, "w0", Part::kLine, " Waste: No building in empty pile ", nullptr},
    {"Stock", kStock, kStockRedeals, "s0: #7H", "s0", Part::kLine, " Stock: No building ", nullptr},
    {"EmptyStockOutOfRedeals", kStock, kStockOneRedeal, kNone, "s0", Part::kLine, " Stock: No redeals ", UseOneRedeal},
    {"EmptyStockWithRedealsLeft", kStock, kStockOneRedeal, kNone, "s0", Part::kLine,
     " Stock: No building in empty pile ", nullptr},
    {"EmptyStockUnlimitedRedeals", kStock, kStockRedeals, kNone, "s0", Part::kLine,
     " Stock: No building in empty pile ", UseThreeRedeals},
    {"SymbolHasNoKindName", "<SYMBOL count=\"1\"/>", kNoRules, kNone, "y0", Part::kLine,
     " No building in empty pile ", nullptr},
    {"SymbolOutOfRedeals", "<SYMBOL count=\"1\"/>", kSymbolOneRedeal, kNone, "y0", Part::kLine, " No redeals ",
     UseOneRedeal},
    {"Locked", kTableau, kNoRules, kSeven, "t0", Part::kLine, " Tableau: Locked ", MakeInert},
    {"LockedEmpty", kTableau, kNoRules, kNone, "t0", Part::kLine, " Tableau: Locked ", MakeInert},
    // The definition's hints stand as they are, without the leading blank, each in its state.
    {"CardHint", kHinted, kNoRules, kSeven, "t0", Part::kLine, "Build down by color", nullptr},
    {"SpaceHint", kHinted, kNoRules, kNone, "t0", Part::kLine, "Kings only", nullptr},
    {"CardHintWhileEmpty", kCardHinted, kNoRules, kNone, "t0", Part::kLine, " Tableau: Any card in empty pile ",
     nullptr},
    {"SpaceHintWhileHoldingCards", kSpaceHinted, kNoRules, kSeven, "t0", Part::kLine,
     " Tableau: Build down in suit - move card group (down in suit)", nullptr},
    {"SpaceHintBeforeRedeals", kHintedStock, kStockOneRedeal, kNone, "s0", Part::kLine, "Click to redeal",
     UseOneRedeal},
    {"CardHintOfLockedPile", kCardHinted, kNoRules, kSeven, "t0", Part::kLine, "Build down by color", MakeInert},
    {"PairingPile", "<TABLEAU count=\"1\"><BUILD sequence=\"none\"/><MOVE sequence=\"none\"/></TABLEAU>",
     "<ACTION><TABLEAU quick=\"match13\"/></ACTION>", kSeven, "t0", Part::kLine,
     " Tableau: No building - pair ranks that add to 13, Kings singly", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Lines, krePileDescriptionTest, testing::ValuesIn(kLineCases),
                         kreLegalityTest::CaseName<DescriptionCase>);

// A tableau pile with the given PILE and BUILD settings, holding cards.
#define BUILDS(pile, build) "<TABLEAU count=\"1\"><PILE " pile "/><BUILD " build "/></TABLEAU>"

const DescriptionCase kBuildCases[] = {
    {"UpWrapsPastTheKing", BUILDS("terminus=\"none\"", "sequence=\"up\" pattern=\"insuit\""), kNoRules, kSeven, "t0",
     Part::kBuild, "Build up in suit, wrapping King to Ace", nullptr},
    {"UpEndsAtTheKing", BUILDS("terminus=\"king\"", "sequence=\"up\" pattern=\"insuit\""), kNoRules, kSeven, "t0",
     Part::kBuild, "Build up in suit", nullptr},
    {"UpByTwoPassesTheKing", BUILDS("terminus=\"king\"", "sequence=\"up\" pattern=\"insuit\" step=\"2\""), kNoRules,
     kSeven, "t0", Part::kBuild, "Build up by 2 in suit, wrapping King to Ace", nullptr},
    {"UpEndingAtTheQueenWraps", BUILDS("terminus=\"queen\"", "sequence=\"up\" pattern=\"any\""), kNoRules, kSeven,
     "t0", Part::kBuild, "Build up regardless of suit, wrapping King to Ace", nullptr},
    {"UpOrSame", BUILDS("terminus=\"king\"", "sequence=\"uporsame\" pattern=\"any\""), kNoRules, kSeven, "t0",
     Part::kBuild, "Build same rank or up regardless of suit", nullptr},
    {"UpOrSameByThree", BUILDS("terminus=\"none\"", "sequence=\"uporsame\" pattern=\"any\" step=\"3\""), kNoRules,
     kSeven, "t0", Part::kBuild, "Build same rank or up by 3 regardless of suit, wrapping King to Ace", nullptr},
    {"DownEndsAtTheAce", BUILDS("terminus=\"ace\"", "sequence=\"down\" pattern=\"insuit\""), kNoRules, kSeven, "t0",
     Part::kBuild, "Build down in suit", nullptr},
    {"DownByTwoPassesTheAce", BUILDS("terminus=\"ace\"", "sequence=\"down\" pattern=\"insuit\" step=\"2\""), kNoRules,
     kSeven, "t0", Part::kBuild, "Build down by 2 in suit, wrapping Ace to King", nullptr},
    {"DownOrSame", BUILDS("terminus=\"ace\"", "sequence=\"downorsame\" pattern=\"alternating\""), kNoRules, kSeven,
     "t0", Part::kBuild, "Build same rank or down by alternate color", nullptr},
    {"DownOrSameByFour", BUILDS("terminus=\"none\"", "sequence=\"downorsame\" pattern=\"incolor\" step=\"4\""),
     kNoRules, kSeven, "t0", Part::kBuild, "Build same rank or down by 4 in color, wrapping Ace to King", nullptr},
    {"UpOrDownWraps", BUILDS("terminus=\"king\"", "sequence=\"upordown\" pattern=\"differing\""), kNoRules, kSeven,
     "t0", Part::kBuild, "Build up or down in different suit, wrapping between Ace and King", nullptr},
    {"UpOrDownTurnsAtAceAndKing", BUILDS("terminus=\"aceking\"", "sequence=\"upordown\" pattern=\"insuit\""),
     kNoRules, kSeven, "t0", Part::kBuild, "Build up or down in suit", nullptr},
    {"UpOrDownByTwo", BUILDS("terminus=\"aceking\"", "sequence=\"upordown\" pattern=\"insuit\" step=\"2\""), kNoRules,
     kSeven, "t0", Part::kBuild, "Build up or down by 2 in suit", nullptr},
    {"SameRankHasNoStep", BUILDS("terminus=\"none\"", "sequence=\"same\" pattern=\"any\" step=\"2\""), kNoRules,
     kSeven, "t0", Part::kBuild, "Build by same rank regardless of suit", nullptr},
    {"AnyCardInSuit", BUILDS("terminus=\"none\"", "sequence=\"any\" pattern=\"insuit\""), kNoRules, kSeven, "t0",
     Part::kBuild, "Build any card in suit", nullptr},
    {"NoBuilding", BUILDS("terminus=\"none\"", "sequence=\"none\""), kNoRules, kSeven, "t0", Part::kBuild,
     "No building", nullptr},
    {"OneCardPileBuildsNothing", "<TABLEAU count=\"1\"><PILE size=\"1\"/></TABLEAU>", kNoRules, kSeven, "t0",
     Part::kBuild, "No building", nullptr},
    {"UnknownPatternSaysNothing", kTableau, kNoRules, kSeven, "t0", Part::kBuild, "Build down ", UnknownBuildPattern},
    {"Locked", kTableau, kNoRules, kSeven, "t0", Part::kBuild, "Locked", MakeInert},
    {"CardHintAsItStands", kHinted, kNoRules, kSeven, "t0", Part::kBuild, "Build down by color", nullptr},
    // Empty piles.
    {"BaseAny", kTableau, kNoRules, kNone, "t0", Part::kBuild, "Any card in empty pile", nullptr},
    {"BaseAceOrKing", BUILDS("base=\"aceking\"", ""), kNoRules, kNone, "t0", Part::kBuild, "Ace or King in empty pile",
     nullptr},
    {"BaseByTheDeal", BUILDS("base=\"dynamic\"", ""), kNoRules, kNone, "t0", Part::kBuild,
     "No building until foundation card selected", nullptr},
    {"BaseNone", BUILDS("base=\"none\"", ""), kNoRules, kNone, "t0", Part::kBuild, "No building in empty pile", nullptr},
    {"NoSuitFits", BUILDS("base=\"king\"", ""), kNoRules, kNone, "t0", Part::kBuild, "No building in empty pile",
     TakeNoSuit},
    {"AnyBaseBeforeTheSuit", kTableau, kNoRules, kNone, "t0", Part::kBuild, "Any card in empty pile", TakeNoSuit},
    {"BaseAce", BUILDS("base=\"ace\"", ""), kNoRules, kNone, "t0", Part::kBuild, "Ace in empty pile", nullptr},
    {"BaseTwo", BUILDS("base=\"two\"", ""), kNoRules, kNone, "t0", Part::kBuild, "Two in empty pile", nullptr},
    {"BaseThree", BUILDS("base=\"three\"", ""), kNoRules, kNone, "t0", Part::kBuild, "Three in empty pile", nullptr},
    {"BaseFour", BUILDS("base=\"four\"", ""), kNoRules, kNone, "t0", Part::kBuild, "Four in empty pile", nullptr},
    {"BaseFive", BUILDS("base=\"five\"", ""), kNoRules, kNone, "t0", Part::kBuild, "Five in empty pile", nullptr},
    {"BaseSix", BUILDS("base=\"six\"", ""), kNoRules, kNone, "t0", Part::kBuild, "Six in empty pile", nullptr},
    {"BaseSeven", BUILDS("base=\"seven\"", ""), kNoRules, kNone, "t0", Part::kBuild, "Seven in empty pile", nullptr},
    {"BaseEight", BUILDS("base=\"eight\"", ""), kNoRules, kNone, "t0", Part::kBuild, "Eight in empty pile", nullptr},
    {"BaseNine", BUILDS("base=\"nine\"", ""), kNoRules, kNone, "t0", Part::kBuild, "Nine in empty pile", nullptr},
    {"BaseTen", BUILDS("base=\"ten\"", ""), kNoRules, kNone, "t0", Part::kBuild, "Ten in empty pile", nullptr},
    {"BaseJack", BUILDS("base=\"jack\"", ""), kNoRules, kNone, "t0", Part::kBuild, "Jack in empty pile", nullptr},
    {"BaseQueen", BUILDS("base=\"queen\"", ""), kNoRules, kNone, "t0", Part::kBuild, "Queen in empty pile", nullptr},
    {"BaseKing", BUILDS("base=\"king\"", ""), kNoRules, kNone, "t0", Part::kBuild, "King in empty pile", nullptr},
    {"BaseSameIsACard", BUILDS("base=\"same\"", ""), kNoRules, kNone, "t0", Part::kBuild, "card in empty pile",
     nullptr},
    {"BaseOfTheFoundationsIsACard", BUILDS("base=\"foundation\"", ""), kNoRules, kNone, "t0", Part::kBuild,
     "card in empty pile", nullptr},
    {"MinimumOne", BUILDS("base=\"king\"", "min=\"1\""), kNoRules, kNone, "t0", Part::kBuild, "King in empty pile",
     nullptr},
    {"MinimumFour", BUILDS("base=\"king\"", "min=\"4\""), kNoRules, kNone, "t0", Part::kBuild,
     "King (4-card sequence) in empty pile", nullptr},
    {"MinimumTwoOfACard", BUILDS("base=\"same\"", "min=\"2\""), kNoRules, kNone, "t0", Part::kBuild,
     "card (2-card sequence) in empty pile", nullptr},
    {"EntireSuit", BUILDS("base=\"ace\"", "min=\"13\""), kNoRules, kNone, "t0", Part::kBuild,
     "Ace (entire suit) in empty pile", nullptr},
    {"SpaceHint", kHinted, kNoRules, kNone, "t0", Part::kBuild, "Kings only", nullptr},
    {"RedealsBeforeTheSpaceHint", kHintedStock, kStockOneRedeal, kNone, "s0", Part::kBuild, "No redeals",
     UseOneRedeal},
    {"LockedEmpty", kTableau, kNoRules, kNone, "t0", Part::kBuild, "Locked", MakeInert},
};

INSTANTIATE_TEST_SUITE_P(Build, krePileDescriptionTest, testing::ValuesIn(kBuildCases),
                         kreLegalityTest::CaseName<DescriptionCase>);

// A tableau pile with the given MOVE settings, holding cards.
#define MOVES(move) "<TABLEAU count=\"1\"><MOVE " move "/></TABLEAU>"

const DescriptionCase kMoveCases[] = {
    {"ElevensOfSingleCards", MOVES("sequence=\"down\" max=\"1\""), kElevens, kSeven, "t0", Part::kMove,
     "- pair ranks that add to 11, move single cards only", nullptr},
    {"ElevensNotDown", MOVES("sequence=\"any\" pattern=\"any\" max=\"1\""), kElevens, kSeven, "t0", Part::kMove,
     "- move single cards only", nullptr},
    {"ElevensOfRuns", MOVES("sequence=\"down\" pattern=\"insuit\""), kElevens, kSeven, "t0", Part::kMove,
     "- move card group (down in suit)", nullptr},
    {"SingleCards", MOVES("type=\"downinsuit\" max=\"1\""), kNoRules, kSeven, "t0", Part::kMove,
     "- move single cards only", nullptr},
    {"SingleCardsOfAny", MOVES("type=\"any\" max=\"1\""), kNoRules, kSeven, "t0", Part::kMove,
     "- move single cards only", nullptr},
    {"AnyCardOfAOneCardPile", "<RESERVE count=\"1\"><PILE size=\"1\"/></RESERVE>", kNoRules, "r0: 7H", "r0",
     Part::kMove, "- move any card", nullptr},
    {"AnyGroup", MOVES("type=\"any\""), kNoRules, kSeven, "t0", Part::kMove, "- move any group of cards", nullptr},
    {"AnyGroupOfUpToThree", MOVES("type=\"any\" max=\"3\""), kNoRules, kSeven, "t0", Part::kMove,
     "- move any group of cards", nullptr},
    {"UpToThree", MOVES("type=\"downalternating\" max=\"3\""), kNoRules, kSeven, "t0", Part::kMove,
     "- move up to 3 cards (down by alternate color)", nullptr},
    {"UpToFourInSuit", MOVES("sequence=\"any\" pattern=\"insuit\" max=\"4\""), kNoRules, kSeven, "t0", Part::kMove,
     "- move up to 4 cards (in suit)", nullptr},
    {"GroupInSuit", MOVES("sequence=\"any\" pattern=\"insuit\""), kNoRules, kSeven, "t0", Part::kMove,
     "- move card group (in suit)", nullptr},
    {"GroupUpByTwo", MOVES("type=\"upinsuit\" step=\"2\""), kNoRules, kSeven, "t0", Part::kMove,
     "- move card group (up by 2 in suit)", nullptr},
    {"GroupOfSameRank", MOVES("sequence=\"same\" pattern=\"any\""), kNoRules, kSeven, "t0", Part::kMove,
     "- move card group (by same rank regardless of suit)", nullptr},
    {"GroupUpOrDown", MOVES("sequence=\"upordown\" pattern=\"incolor\""), kNoRules, kSeven, "t0", Part::kMove,
     "- move card group (up or down in color)", nullptr},
    {"GroupDownOrSame", MOVES("sequence=\"downorsame\" pattern=\"differing\""), kNoRules, kSeven, "t0", Part::kMove,
     "- move card group (same rank or down in different suit)", nullptr},
    {"GroupUpOrSameByTwo", kTableau, kNoRules, kSeven, "t0", Part::kMove,
     "- move card group (same rank or up by 2 in suit)", MoveUpOrSameByTwo},
    {"NoMoveNoAction", MOVES("sequence=\"none\""), kNoRules, kSeven, "t0", Part::kMove, "", nullptr},
    {"NoMoveActionThatPairsNothing", kStock, kStockRedeals, "s0: 7H", "s0", Part::kMove, "", nullptr},
    {"EmptyPile", kTableau, kNoRules, kNone, "t0", Part::kMove, "", nullptr},
    {"Locked", kTableau, kNoRules, kSeven, "t0", Part::kMove, "", MakeInert},
    {"CardHint", kHinted, kNoRules, kSeven, "t0", Part::kMove, "", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Move, krePileDescriptionTest, testing::ValuesIn(kMoveCases),
                         kreLegalityTest::CaseName<DescriptionCase>);

// ---- What a click pairs -------------------------------------------------------------------

struct PairingCase {
    const char *name;
    const char *action; // the ACTION keyword
    int code;           // its kreAction number
    const char *expected;
};

std::ostream &operator<<(std::ostream &out, const PairingCase &c)
{
    return out << c.name;
}

class krePairingDescriptionTest : public testing::TestWithParam<PairingCase> {};

TEST_P(krePairingDescriptionTest, NamesWhatAClickPairs)
{
    const PairingCase &c = GetParam();
    auto game = LoadGame(std::string("<CARDS/><LAYOUT><TABLEAU count=\"1\"><MOVE sequence=\"none\"/></TABLEAU>"
                                     "</LAYOUT><RULES><ACTION><TABLEAU quick=\"") +
                         c.action + "\"/></ACTION></RULES>");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, kSeven));
    const krePile &pile = *game->Table().At(0);
    ASSERT_EQ(pile.quickAction, c.code);
    EXPECT_EQ(krePileDescription::DescribeMove(pile), c.expected);
    EXPECT_EQ(krePileDescription::DescribePile(pile), std::string(" Tableau: Build down in suit ") + c.expected);
}

const PairingCase kPairingCases[] = {
    {"MatchRank", "matchrank", 23, "- pair cards by rank"},
    {"Match13", "match13", 24, "- pair ranks that add to 13, Kings singly"},
    {"Match14", "match14", 25, "- pair ranks that add to 14"},
    {"Match15", "match15", 26, "- pair ranks that add to 15, Aces pair"},
    {"MatchNear", "matchnear", 27, "- pair ranks that match or differ by one"},
    {"MatchSuitOrRank", "matchsuitorrank", 41, "- pair cards by rank or suit"},
    {"MatchElevens", "matchelevens", 43, "- pair ranks that add to 11"},
    {"Match15Aces", "match15aces", 50, "- pair ranks that add to 15, Aces singly"},
    {"MatchAdjacent", "matchadjacent", 51, "- pair ranks that differ by only one"},
    {"MatchExit", "matchexit", 53, "- pair ranks that add to 11, Kings/Queens of different suits, pair Jacks"},
    {"Match10Pairs", "match10pairs", 59, "- pair ranks that add to 10 - Tens, Jacks, Queens, and Kings pair"},
    {"GroupFifteens", "groupfifteens", 60, "- match 10/J/Q/K together, match other ranks that add to 15"},
    {"Match13Pairs", "match13pairs", 62, "- pair ranks that add to 13 or of same rank, Kings singly"},
    {"MatchBlockTen", "matchblockten", 63, "- pair ranks that add to 10 - Jacks, Queens, and Kings pair - Tens block"},
    {"MatchMarriage", "matchmarriage", 64, "- remove single or adjacent cards between two cards of same rank or suit"},
    {"GroupEighteens", "groupeighteens", 70, "- match one J/Q/K with 3 other ranks that add to 18; remove Aces singly"},
    {"MatchDozen", "matchdozen", 73, "- pair ranks that add to 12 - pair Queens with Kings"},
    {"MatchNines", "matchnines", 74, "- pair ranks that add to 9, match 10/J/Q/K together"},
    {"MatchTens", "matchtens", 75, "- pair ranks that add to 10, match 10/10/10/10, J/J/J/J, Q/Q/Q/Q, K/K/K/K"},
    {"MatchSeventeens", "matchseventeens", 76, "- pair ranks that add to 17, match A/2/3 together"},
    {"MatchSixteens", "matchsixteens", 77, "- pair ranks that add to 16 - pair Aces with Dueces"},
    {"MatchRankAndColor", "matchrankandcolor", 85, "- pair cards by rank and color"},
    {"MatchConsecutive", "matchconsecutive", 86, "- pair consecutive ranks"},
    // Matching actions without a text of their own, and an action that pairs nothing.
    {"Match10SaysNothing", "match10", 42, ""},
    {"RevealMatchRankSaysNothing", "revealmatchrank", 44, ""},
    {"RedealSaysNothing", "redealtableau", 1, ""},
};

INSTANTIATE_TEST_SUITE_P(Actions, krePairingDescriptionTest, testing::ValuesIn(kPairingCases),
                         kreLegalityTest::CaseName<PairingCase>);

// ---- The pieces on their own --------------------------------------------------------------

TEST(krePileDescriptionPieces, TheDealingPileIsLockedAndHasNoKindName)
{
    krePile dealing(52);
    EXPECT_EQ(krePileDescription::DescribePile(dealing), " Locked ");
}

TEST(krePileDescriptionPieces, SequencesOutsideTheCodesAndPatternsOutsideTheCodesSayNothing)
{
    EXPECT_EQ(krePileDescription::SequencePhrase(8, 1, true), "");
    EXPECT_EQ(krePileDescription::SequencePhrase(-1, 2, false), "");
    EXPECT_EQ(krePileDescription::PatternPhrase(5), "");
    EXPECT_EQ(krePileDescription::PatternPhrase(-1), "");
}

TEST(krePileDescriptionPieces, AStepOfOneOrLessIsNotNamed)
{
    EXPECT_EQ(krePileDescription::SequencePhrase(kreSequence::kUp, 0, true), "up ");
    EXPECT_EQ(krePileDescription::SequencePhrase(kreSequence::kDown, 13, false), "down by 13 ");
    EXPECT_EQ(krePileDescription::SequencePhrase(kreSequence::kNone, 3, true), "No building");
}

TEST(krePileDescriptionPieces, RankNamesOnlyForTheThirteenRanks)
{
    EXPECT_STREQ(krePileDescription::RankName(kreRank::kAce), "Ace");
    EXPECT_STREQ(krePileDescription::RankName(kreRank::kKing), "King");
    EXPECT_EQ(krePileDescription::RankName(kreRank::kNone), nullptr);
    EXPECT_EQ(krePileDescription::RankName(kreRank::kAny), nullptr);
}

} // namespace
