// The score of every GOAL scoring on tiny tables, and the stock, waste and redeal counts of the
// status bar with the parts they are given.

#include "kreTinyGameSupport.h"

#include "kreCodes.h"
#include "game/kreHeadless.h"
#include "game/kreSolitaireGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using kreLegalityTest::At;
using kreLegalityTest::CaseName;
using kreLegalityTest::LoadGame;
using kreLegalityTest::Piles;
using kreLegalityTest::Place;

namespace {

// Same shape as Goal in the goals test, but it sets the GOAL scoring attribute; a null scoring
// omits the element so the default scoring applies.
std::string Scoring(const char *scoring, const std::string &layout, const std::string &rest = "")
{
    const std::string goal = scoring != nullptr ? "<GOAL scoring=\"" + std::string(scoring) + "\"/>" : "";
    return goal + rest + "<LAYOUT>" + layout + "</LAYOUT>";
}

// One stock, two foundations, four tableau piles, two reserves and one waste; kSpread puts cards
// on every kind.
const std::string kAllKinds = Piles("STOCK", 1) + Piles("FOUNDATION", 2) + Piles("TABLEAU", 4) + Piles("RESERVE", 2) +
                              Piles("WASTE", 1);
// Cards on every kind: S 3, F 2, T 4, R 1, W 2; so D is 52 - 12 = 40.
const std::string kSpread = "s0: 5C 6C 7C\nf0: AD\nf1: AH\nt0: 9S\nt2: TS JS\nt3: QS\nr1: 2D\nw0: 3D 4D";

// Twelve tableau piles: four rows of three for one deck.
const std::string kGrid = Piles("TABLEAU", 12, "<PILE size=\"1\"/>");
const std::string kCorners =
    Piles("TABLEAU", 1, "<PILE base=\"jack\"/>") + Piles("TABLEAU", 1, "<PILE base=\"king\"/>") + Piles("TABLEAU", 1);

// One scoring check: name, definition, table text, and the value expected from GetScore.
struct ScoreCase {
    std::string name;
    std::string game;
    std::string table;
    int score;
};

std::ostream &operator<<(std::ostream &out, const ScoreCase &c)
{
    return out << c.name;
}

class ScoreTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreTest, CountsTheCardsInTheirPlace)
{
    const ScoreCase &c = GetParam();
    auto game = LoadGame(c.game);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    EXPECT_EQ(game->GetScore(), c.score) << c.table;
}

// Traced with kSpread: foundations and waste give 2, tableau 4, discard 40, and emptystock 49 (52
// minus the 3 stock cards). The default without foundations scores 52 minus the 3 placed cards,
// 49. A piquet deck of 32 with one card left gives 31, and two decks with two left give 102. Golf
// and kingtut switch to 52 once no tableau card remains, and forwards gives 51 with one card left
// and the stock empty.
const ScoreCase kScoreCases[] = {
    {"DefaultWithFoundations", Scoring(nullptr, kAllKinds), kSpread, 2},
    {"DefaultWithoutFoundationsCountsRemoved", Scoring(nullptr, Piles("TABLEAU", 2)), "t0: AC 2C\nt1: 3C", 49},
    {"Foundations", Scoring("foundations", kAllKinds), kSpread, 2},
    {"Discard", Scoring("discard", kAllKinds), kSpread, 40},
    {"DiscardShortDeckCountsOnlyItsCards", Scoring("discard", Piles("TABLEAU", 1)) + "<CARDS type=\"piquet\"/>",
     "t0: AC", 31},
    {"DiscardTwoDecks", Scoring("discard", Piles("TABLEAU", 1)) + "<CARDS decks=\"2\"/>", "t0: AC AC", 102},
    {"EmptyStock", Scoring("emptystock", kAllKinds), kSpread, 49},
    {"Waste", Scoring("waste", kAllKinds), kSpread, 2},
    {"Tableau", Scoring("tableau", kAllKinds), kSpread, 4},
    {"GolfWhileTableauHoldsCards", Scoring("golf", kAllKinds), kSpread, 2},
    {"GolfTableauCleared", Scoring("golf", kAllKinds), "w0: 3D 4D\ns0: 5C", 52},
    {"GolfWithoutTableau", Scoring("golf", Piles("WASTE", 1)), "w0: 3D", 52},
    {"KingTutWhileTableauHoldsCards", Scoring("kingtut", kAllKinds), kSpread, 40},
    {"KingTutTableauCleared", Scoring("kingtut", kAllKinds), "s0: 5C", 52},
    {"ForwardsWhileStockHoldsCards", Scoring("forwards", kAllKinds), kSpread, 4},
    {"ForwardsStockEmpty", Scoring("forwards", kAllKinds), "t0: 9S", 51},
    // Down from the top while face up: 5C-6C, 6C-7C, 8H-9H in order, 7C-8H not; the walk stops
    // at the face-down King.
    {"Spider", Scoring("spider", kAllKinds), "f0: AD\nt0: #KS 9H 8H 7C 6C 5C\nt1: 2S AS", 5},
    {"SpiderAceDoesNotTurnTheCorner", Scoring("spider", kAllKinds), "t0: AS KS", 0},
    // KS-QS-JS in suit to a King at the bottom: 2 + 1; a face-down card ends the walk early; a
    // lone Queen reaches the bottom but is no King.
    {"DownInSuit", Scoring("downinsuit", kAllKinds), "t0: KS QS JS\nt1: #KH QH\nt2: QD", 3},
    {"DownInSuitKingBelowBrokenRun", Scoring("downinsuit", kAllKinds), "t0: KS 5H 4H", 2},
    {"DownAlternating", Scoring("downalternating", kAllKinds), "t0: KS QH JC\nt1: KD QD", 4},
    {"UpInSuit", Scoring("upinsuit", kAllKinds), "t0: AH 2H 3H\nt1: 2C 3C\nt2: #AD 2D", 4},
    {"SameRank", Scoring("samerank", kAllKinds), "t0: 5C 5D #5H 7S\nt1: 7C 7D 7H\nt2: 9C", 5},
    {"Sorted", Scoring("sorted", Piles("TABLEAU", 1, "<PILE base=\"5\"/>") + Piles("TABLEAU", 1)),
     "t0: 5C #5D 6C 5H\nt1: 9C 9D", 2},
    {"Puzzle", Scoring("puzzle", kAllKinds), "f0: AD\nr0: 5C 5D #5H 7S\nr1: 8C 8D\nt0: 9C 9D", 5},
    {"KingsInTheCorners", Scoring("kingsinthecorners", kCorners), "t0: 5C JC\nt1: QD\nt2: KC", 1},
    {"KingsWayAllSingle", Scoring("kingsway", kAllKinds), "t0: 9S\nt1: 8S\nw0: 3D 4D", 48},
    {"KingsWayPileOfTwo", Scoring("kingsway", kAllKinds), "t0: 9S 8S\nw0: 3D 4D\nr0: 5C 6C 7C\nr1: 8C", 8},
    {"Marriage", Scoring("marriage", Piles("TABLEAU", 3)), "t0: QH\nt1: KH", 52},
    {"MarriageNotYet", Scoring("marriage", Piles("TABLEAU", 3)), "t0: QH\nt1: KH\nt2: 5C", 49},
    {"MazeCountsUpToTheFirstWrongCard", Scoring("maze", Piles("TABLEAU", 6, "<PILE size=\"1\"/>")),
     "t0: 5C\nt1: 6C\nt3: 2C\nt4: 3C\nt5: 4C", 5},
    {"MazeStopsAtWrongSuit", Scoring("maze", Piles("TABLEAU", 6, "<PILE size=\"1\"/>")),
     "t0: 5D\nt1: 6C\nt3: 2C\nt4: 3C\nt5: 4C", 3},
    {"MazeFindsTheFirstTwoAfterSpaces", Scoring("maze", Piles("TABLEAU", 6, "<PILE size=\"1\"/>")),
     "t2: 2C\nt4: 2D\nt5: 3C", 1},
    {"MazeWithoutTwo", Scoring("maze", Piles("TABLEAU", 3, "<PILE size=\"1\"/>")), "t0: 3C\nt1: 4C", 0},
    {"Octave", Scoring("octave", kAllKinds), "f0: AD\nt0: KS QH\nt1: KD QD\nt2: QC JD\nt3: KC QS JH TS", 3},
    // Row 0 in order (2), row 1 starts with a 3 (0), row 2 breaks on the suit (1), row 3
    // starts with a gap (0).
    {"Gaps", Scoring("gaps", kGrid), "t0: 2C\nt1: 3C\nt3: 3D\nt4: 4D\nt6: 2H\nt7: 3S\nt10: 2S", 3},
    {"SpacesAndAces", Scoring("spacesandaces", kGrid), "t0: AC\nt1: 2C\nt2: 3C\nt3: 2D\nt6: AH", 3},
};

INSTANTIATE_TEST_SUITE_P(Scorings, ScoreTest, testing::ValuesIn(kScoreCases), CaseName<ScoreCase>);

TEST(Score, EveryRemovedPairRaisesAGameWithoutFoundationsByTwo)
{
    auto game = LoadGame(Scoring(nullptr, Piles("TABLEAU", 1)));
    // Four cards on the only tableau pile, none removed yet.
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, "t0: 5C 8D 6H 7S"));
    const int before = game->GetScore();
    krePile &pile = *game->FindPile(At("t0"));
    // PopTop takes cards straight off the pile without making a move. Two pops must still raise
    // the next GetScore by exactly 2, one point per removed card.
    pile.PopTop();
    pile.PopTop();
    EXPECT_EQ(game->GetScore(), before + 2);
}

// ---- Pile counts --------------------------------------------------------------------------

struct CountsCase {
    // One status bar check. redealsUsed is written into the named piles before the counts are
    // shown. parts holds the text of status parts 2 and 3 after ShowPileCounts. samples holds
    // every part SetupStatusPanes added.
    std::string name;
    std::string game;
    std::string table;
    int redealsUsed; // on stock 0 and symbol 0, where they exist
    std::string parts; // status parts 2 and 3, "|"-separated
    std::string samples; // the parts SetupStatusPanes adds, "|"-separated
};

std::ostream &operator<<(std::ostream &out, const CountsCase &c)
{
    return out << c.name;
}

class CountsTest : public testing::TestWithParam<CountsCase> {};

// Joins the texts with "|", giving the empty string for no texts, so a game that adds no parts
// compares equal to "".
std::string Joined(const std::vector<std::string> &texts)
{
    std::string joined;
    for (const std::string &text : texts)
        joined += (joined.empty() ? "" : "|") + text;
    return joined;
}

TEST_P(CountsTest, WritesTheCountsTheGameHas)
{
    const CountsCase &c = GetParam();
    auto game = LoadGame(c.game);
    ASSERT_NE(game, nullptr);
    kreHeadlessSession host;
    // The headless session is attached before placing and before SetupStatusPanes, so the parts
    // and texts below are recorded on it.
    game->SetSessionHost(&host);
    ASSERT_TRUE(Place(*game, c.table));
    // Either pile may be absent, and FindPile's null result then skips it. Where both exist, as in
    // UnlimitedStockCountsMinusOne, both get the same count.
    for (const char *name : {"s0", "y0"}) {
        if (krePile *pile = game->FindPile(At(name)))
            pile->redealsUsed = c.redealsUsed;
    }
    // SetupStatusPanes adds the sample parts, with 000 as the width sample for each count;
    // ShowPileCounts then writes the live counts into parts 2 and 3.
    game->SetupStatusPanes();
    game->ShowPileCounts();
    EXPECT_EQ(host.StatusText(2) + "|" + host.StatusText(3), c.parts);
    EXPECT_EQ(Joined(host.AddedParts()), c.samples);
    EXPECT_EQ(host.StatusText(1), "") << "the score part is the session's";
}

const std::string kStock = Piles("STOCK", 1);
const std::string kWaste = Piles("WASTE", 1);
const std::string kSymbol = Piles("SYMBOL", 1);
std::string Stock(const char *attributes)
{
    return "<RULES><ACTION><STOCK " + std::string(attributes) + "/></ACTION></RULES>";
}

// With limit 2 and 1 redeal used, ReDeals shows 1; with both used it shows 0. A symbol limit of 2
// with nothing used shows 2. Without any limit, the ReDeals text is left out of part 3 and out of
// the samples.
const CountsCase kCountsCases[] = {
    {"StockOnly", Scoring(nullptr, kStock + Piles("TABLEAU", 1)), "s0: 5C 6C 7C", 0, " Stock: 3|", " Stock: 000 "},
    {"StockAndWaste", Scoring(nullptr, kStock + kWaste), "s0: 5C 6C 7C\nw0: 8C", 0, " Stock: 3  Waste: 1|",
     " Stock: 000  Waste: 000 "},
    {"WasteOnly", Scoring(nullptr, kWaste + Piles("TABLEAU", 1)), "w0: 8C 9C", 0, " Waste: 2|", " Waste: 000 "},
    {"CountsEveryStockAndWaste", Scoring(nullptr, Piles("STOCK", 2) + Piles("WASTE", 2)),
     "s0: 5C\ns1: 6C\nw1: 7C 8C", 0, " Stock: 2  Waste: 2|", " Stock: 000  Waste: 000 "},
    {"NeitherStockNorWaste", Scoring(nullptr, Piles("TABLEAU", 1)), "t0: 5C", 0, "|", ""},
    {"StockLimit", Scoring(nullptr, kStock + kWaste, Stock("quick=\"dealstocktowaste\" limit=\"2\"")), "w0: 5C", 1,
     " Stock: 0  Waste: 1| ReDeals: 1", " Stock: 000  Waste: 000 | ReDeals: 0 "},
    {"StockLimitUsedUp", Scoring(nullptr, kStock, Stock("limit=\"2\"")), "", 2, " Stock: 0| ReDeals: 0",
     " Stock: 000 | ReDeals: 0 "},
    {"UnlimitedStockShowsNoRedeals", Scoring(nullptr, kStock + kWaste, Stock("empty=\"refreshstock\"")), "", 0,
     " Stock: 0  Waste: 0|", " Stock: 000  Waste: 000 "},
    {"SymbolLimitWithoutStock",
     Scoring(nullptr, Piles("TABLEAU", 1) + kSymbol,
             "<RULES><ACTION><SYMBOL action=\"redealgaps\" limit=\"2\"/></ACTION></RULES>"),
     "", 0, " ReDeals: 2|", " ReDeals: 0 "},
    // The symbol's limit shows the count; the stock without a limit adds its -1.
    {"UnlimitedStockCountsMinusOne",
     Scoring(nullptr, kStock + kSymbol,
             "<RULES><ACTION><STOCK empty=\"refreshstock\"/>"
             "<SYMBOL action=\"redealgaps\" limit=\"3\"/></ACTION></RULES>"),
     "s0: 5C", 1, " Stock: 1| ReDeals: 1", " Stock: 000 | ReDeals: 0 "},
};

INSTANTIATE_TEST_SUITE_P(Games, CountsTest, testing::ValuesIn(kCountsCases), CaseName<CountsCase>);

} // namespace

// ---- Shipped games ------------------------------------------------------------------------

namespace {

// The shipped game files sit in data/games, reached by going two levels up from QUILLON_TEST_DATA.
const std::filesystem::path kShippedGames = std::filesystem::path(QUILLON_TEST_DATA) / "../../data/games";

std::unique_ptr<kreSolitaireGame> LoadShipped(const std::filesystem::path &file)
{
    std::ifstream in(file);
    std::stringstream text;
    // The file's text is wrapped in a BRINDLE element before parsing.
    text << "<BRINDLE>" << in.rdbuf() << "</BRINDLE>";
    const std::string xml = text.str();
    clXMLDocument document;
    auto game = std::make_unique<kreSolitaireGame>();
    // The steps run in order and stop at the first failure: parse the text, select game 0, load
    // its definition, create the deck. Any failure returns null, which the test below turns into a
    // failed assertion.
    if (!kreDefinitionFile::OpenText(document, xml.data(), xml.size()) || !kreDefinitionFile::SelectGame(document, 0) ||
        !game->LoadDefinition(document) || !game->CreateDeck())
        return nullptr;
    return game;
}

// A fresh deal of every shipped game is neither won nor lost, and its score is a count of
// the game's cards. Shuffled numbers only: deal 2147483647 leaves the deck in creation order,
// and a game whose deal sends cards up (Nationale) may then rightly deal itself out.
TEST(ShippedGames, FreshDealIsNotWonAndScoresWithinTheDeck)
{
    // Counts the loaded games, so an empty or moved directory fails the final check instead of
    // passing with no games tried.
    int games = 0;
    for (const auto &entry : std::filesystem::directory_iterator(kShippedGames)) {
        if (entry.path().extension() != ".xml")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        auto game = LoadShipped(entry.path());
        ASSERT_NE(game, nullptr);
        ++games;
        // Each deal number reuses the same loaded game; a refused deal stops this file's checks.
        for (std::int32_t number : {1, 617, 24680, 2147483646}) {
            ASSERT_TRUE(game->DealGame(number));
            EXPECT_FALSE(game->IsWon()) << number;
            EXPECT_FALSE(game->IsLost()) << number;
            const int score = game->GetScore();
            EXPECT_GE(score, 0);
            // The score may not exceed the deck's card count, which for a two-deck game is 104.
            EXPECT_LE(score, game->Deck().Count());
        }
    }
    EXPECT_GE(games, 60);
}

} // namespace
