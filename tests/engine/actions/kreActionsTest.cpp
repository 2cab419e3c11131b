// The special actions on tiny GAME definitions: a click on a pile, and the table it must leave.
//
// Every game deals number 2147483647 (the unshuffled deck) with "swap" false, and the stock is
// sized so that it holds only the first cards of the deck: the stock's top card is the first
// card not dealt elsewhere, and every expected table can be worked out by hand. The redeals
// that shuffle are pinned to what the game's generator gives after that deal.

#include "kreTinyGameSupport.h"

#include "kreCodes.h"
#include "kreDefinitionFile.h"
#include "game/kreHeadless.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"

#include "clXMLDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using kreLegalityTest::LoadGame;

namespace {

constexpr std::int32_t kUnshuffled = 2147483647;

std::string TableOf(const kreSolitaireGame &game)
{
    return kreTableText::TableText(game.Table());
}

// No card lies on two piles at once.
bool EveryCardOnce(const kreSolitaireGame &game)
{
    std::set<int> ids;
    int cards = 0;
    for (int i = 0; i < game.Table().Count(); ++i) {
        const krePile &pile = *game.Table().At(i);
        for (int c = 0; c < pile.Count(); ++c, ++cards)
            ids.insert(pile.At(c)->id);
    }
    return static_cast<int>(ids.size()) == cards;
}

int CardsOnTable(const kreSolitaireGame &game)
{
    int cards = 0;
    for (int i = 0; i < game.Table().Count(); ++i)
        cards += game.Table().At(i)->Count();
    return cards;
}

kreLocation At(int kind, int pile, int card = 0)
{
    return kreLocation{kind, pile, card};
}

constexpr int kS = krePileKind::kStock;
constexpr int kT = krePileKind::kTableau;
constexpr int kW = krePileKind::kWaste;
constexpr int kY = krePileKind::kSymbol;

struct ActionCase {
    const char *name;
    const char *game; // the GAME element's content
    int action;
    kreLocation pressed;
    const char *before; // the dealt table
    const char *after;  // the table after the click
    int entries;        // history entries the click wrote
    bool handled = true;
    bool alternate = false;
    int removed = 0; // cards that leave the table
};

std::ostream &operator<<(std::ostream &out, const ActionCase &c)
{
    return out << c.name;
}

// Three tableau piles of two, a stock of four (7C on top) and a button that redeals the
// tableau, each allowing one redeal.
#define TABLEAU3_RULES(more)                                                                              \
    "<LAYOUT><STOCK><PILE size=\"10\" face=\"down\"/></STOCK><TABLEAU count=\"3\"><START count=\"2\"/>"   \
    "</TABLEAU><SYMBOL/></LAYOUT><DEAL swap=\"false\"/><RULES><ACTION><STOCK empty=\"refreshstock\" "     \
    "limit=\"1\"/><SYMBOL action=\"redealtableau\" limit=\"1\"/></ACTION>" more "</RULES>"
#define TABLEAU3 TABLEAU3_RULES("")
#define TABLEAU3_DEALT "s0: #TC #9C #8C #7C\nt0: AC 4C\nt1: 2C 5C\nt2: 3C 6C\ny0:\n"

// Two reserves and two wastes of one card each, a stock of four (5C on top) dealing two
// cards a click, with two redeals.
#define RESERVES                                                                                          \
    "<LAYOUT><STOCK><PILE size=\"8\" face=\"down\"/></STOCK><RESERVE count=\"2\"><START count=\"1\"/>"    \
    "</RESERVE><WASTE count=\"2\"><PILE face=\"up\"/><START count=\"1\"/></WASTE></LAYOUT>"               \
    "<DEAL swap=\"false\"/><RULES><ACTION><STOCK cards=\"2\" empty=\"refreshstock\" limit=\"2\"/>"        \
    "</ACTION></RULES>"
#define RESERVES_DEALT "s0: #8C #7C #6C #5C\nr0: AC\nr1: 2C\nw0: 3C\nw1: 4C\n"

// A stock of six (AC on top) and empty wastes; ACTION is appended.
#define WASTES(n) "<LAYOUT><STOCK><PILE size=\"6\" face=\"down\"/></STOCK><WASTE count=\"" #n "\"><PILE face=\"up\"/></WASTE></LAYOUT><DEAL swap=\"false\"/>"
#define STOCK6 "s0: #6C #5C #4C #3C #2C #AC\n"

// Two tableau piles of one and two empty reserves, a stock of five (3C on top).
#define CONE                                                                                              \
    "<LAYOUT><STOCK><PILE size=\"7\" face=\"down\"/></STOCK><TABLEAU count=\"2\"><START count=\"1\"/>"    \
    "</TABLEAU><RESERVE count=\"2\"/></LAYOUT><DEAL swap=\"false\"/>"
#define CONE_DEALT "s0: #7C #6C #5C #4C #3C\nt0: AC\nt1: 2C\nr0:\nr1:\n"

// The tableau piles discard by comparesuit, so that the recorded discard replays.
#define COMPARESUIT "<RULES><ACTION><TABLEAU quick=\"comparesuit\"/></ACTION></RULES>"
#define TABLEAU3_COMPARESUIT                                                                              \
    "<LAYOUT><STOCK><PILE size=\"10\" face=\"down\"/></STOCK><TABLEAU count=\"3\"><START count=\"2\"/>"   \
    "</TABLEAU><SYMBOL/></LAYOUT><DEAL swap=\"false\"/><RULES><ACTION><STOCK empty=\"refreshstock\" "     \
    "limit=\"1\"/><TABLEAU quick=\"comparesuit\"/><SYMBOL action=\"redealtableau\" limit=\"1\"/></ACTION></RULES>"

using namespace kreAction;

const ActionCase kCases[] = {
    // Deals to the wastes: card moves, one entry a click.
    {"DealToWasteThreeCards", WASTES(1) "<RULES><ACTION><STOCK cards=\"3\"/></ACTION></RULES>", kDealStockToWaste,
     At(kS, 0, 5), STOCK6 "w0:\n", "s0: #6C #5C #4C\nw0: AC 2C 3C\n", 1},
    {"DealToTwoWastesOneCardEach", WASTES(2), kDealStockToWaste, At(kS, 0, 5), STOCK6 "w0:\nw1:\n",
     "s0: #6C #5C #4C #3C\nw0: AC\nw1: 2C\n", 1},
    {"DealToTwoWastesThreePasses", WASTES(2) "<RULES><ACTION><STOCK cards=\"3\"/></ACTION></RULES>",
     kDealStockToWaste, At(kS, 0, 5), STOCK6 "w0:\nw1:\n", "s0:\nw0: AC 3C 5C\nw1: 2C 4C 6C\n", 1},
    {"RushWithoutRedealsDealsOne", WASTES(1) "<RULES><ACTION><STOCK cards=\"3\"/></ACTION></RULES>",
     kDealStockToWasteRush, At(kS, 0, 5), STOCK6 "w0:\n", "s0: #6C #5C #4C #3C #2C\nw0: AC\n", 1},
    {"RushWithOneRedealDealsTwo", WASTES(1) "<RULES><ACTION><STOCK cards=\"3\" limit=\"1\"/></ACTION></RULES>",
     kDealStockToWasteRush, At(kS, 0, 5), STOCK6 "w0:\n", "s0: #6C #5C #4C #3C\nw0: AC 2C\n", 1},
    {"RushWithUnlimitedRedealsDealsAll",
     WASTES(1) "<RULES><ACTION><STOCK cards=\"3\" empty=\"refreshstock\"/></ACTION></RULES>", kDealStockToWasteRush,
     At(kS, 0, 5), STOCK6 "w0:\n", "s0: #6C #5C #4C\nw0: AC 2C 3C\n", 1},
    {"DealToSameWaste", WASTES(2), kDealStockToSameWaste, At(kS, 0, 5), STOCK6 "w0:\nw1:\n",
     "s0: #6C #5C #4C #3C #2C\nw0: AC\n" "w1:\n", 1},
    {"DealToSameWasteNotWithTwoCards", RESERVES, kDealStockToSameWaste, At(kS, 0, 3), RESERVES_DEALT, RESERVES_DEALT,
     0},
    {"Match13OrDealStockDealsOne", WASTES(1), kMatch13OrDealStock, At(kS, 0, 5), STOCK6 "w0:\n",
     "s0: #6C #5C #4C #3C #2C\nw0: AC\n", 1},

    // Refreshes.
    {"RefreshStock", RESERVES, kRefreshStock, At(kS, 0, 3), RESERVES_DEALT,
     "s0: #8C #7C #6C #5C #3C\nr0: AC\nr1: 2C\nw0:\nw1: 4C\n", 1},
    {"RefreshStockOnEmptyWasteDoesNothing", WASTES(1) "<RULES><ACTION><STOCK empty=\"refreshstock\"/></ACTION></RULES>",
     kRefreshStock, At(kS, 0, 5), STOCK6 "w0:\n", STOCK6 "w0:\n", 0},
    {"RefreshFromReserveWaste", RESERVES, kRefreshStockFromReserveWaste, At(kS, 0, 3), RESERVES_DEALT,
     "s0: #8C #7C #6C #5C #AC #3C\nr0:\nr1: 2C\nw0:\nw1: 4C\n", 1},
    {"RefreshFromReserves", RESERVES, kRefreshStockFromReserves, At(kS, 0, 3), RESERVES_DEALT,
     "s0: #8C #7C #6C #5C #AC #2C\nr0:\nr1:\nw0: 3C\nw1: 4C\n", 1},
    {"RefreshFromWastes", RESERVES, kRefreshStockFromWastes, At(kS, 0, 3), RESERVES_DEALT,
     "s0: #8C #7C #6C #5C #4C #3C\nr0: AC\nr1: 2C\nw0:\nw1:\n", 1},
    {"RefreshFromReserveTableau", RESERVES, kRefreshStockFromReserveTableau, At(kS, 0, 3), RESERVES_DEALT,
     "s0: #8C #7C #6C #5C #2C #AC\nr0:\nr1:\nw0: 3C\nw1: 4C\n", 1},
    {"RefreshFromTableau", TABLEAU3, kRefreshStockFromTableau, At(kS, 0, 3), TABLEAU3_DEALT,
     "s0: #TC #9C #8C #7C #6C #3C #5C #2C #4C #AC\nt0:\nt1:\nt2:\ny0:\n", 1},
    {"RefreshFromTableauReverse", TABLEAU3, kRefreshStockFromTableauReverse, At(kS, 0, 3), TABLEAU3_DEALT,
     "s0: #TC #9C #8C #7C #4C #AC #5C #2C #6C #3C\nt0:\nt1:\nt2:\ny0:\n", 1},
    {"RefreshFromTableauPiles", TABLEAU3, kRefreshStockFromTableauPiles, At(kS, 0, 3), TABLEAU3_DEALT,
     "s0: #TC #9C #8C #7C #AC #4C #2C #5C #3C #6C\nt0:\nt1:\nt2:\ny0:\n", 1},
    {"RefreshTournament", TABLEAU3, kRefreshStockTournament, At(kS, 0, 3), TABLEAU3_DEALT,
     "s0:\nt0: 3C 5C 7C TC\nt1: 6C AC 8C\nt2: 2C 4C 9C\ny0:\n", 1},
    {"KingsWay", RESERVES, kDealKingsWay, At(kS, 0, 3), RESERVES_DEALT,
     "s0: #8C #7C #6C #5C #3C\nr0: AC\nr1: 2C\nw0:\nw1: 4C\n", 1},

    // Passes from the stock.
    {"DealToTableau", TABLEAU3, kDealStockToTableau, At(kS, 0, 3), TABLEAU3_DEALT,
     "s0: #TC\nt0: AC 4C 7C\nt1: 2C 5C 8C\nt2: 3C 6C 9C\ny0:\n", 1},
    {"DealToTableauTwice", CONE, kDealStockToTableau2, At(kS, 0, 4), CONE_DEALT,
     "s0: #7C\nt0: AC 3C 5C\nt1: 2C 4C 6C\nr0:\nr1:\n", 1},
    {"DealToReserves", RESERVES, kDealStockToReserve, At(kS, 0, 3), RESERVES_DEALT,
     "s0: #8C #7C\nr0: AC 5C\nr1: 2C 6C\nw0: 3C\nw1: 4C\n", 1},
    {"DealToReservesRepeat", RESERVES, kDealStockToReserveRepeat, At(kS, 0, 3), RESERVES_DEALT,
     "s0:\nr0: AC 5C 7C\nr1: 2C 6C 8C\nw0: 3C\nw1: 4C\n", 1},
    {"DealToTableauAndReserves", CONE, kDealStockToTableauReserve, At(kS, 0, 4), CONE_DEALT,
     "s0: #7C\nt0: AC 3C\nt1: 2C 4C\nr0: 5C\nr1: 6C\n", 1},
    {"DealConeKeepsReservesWhileStockIsLong", CONE, kDealCone, At(kS, 0, 4), CONE_DEALT,
     "s0: #7C #6C #5C\nt0: AC 3C\nt1: 2C 4C\nr0:\nr1:\n", 1},
    {"DealAlgerianToReserves", RESERVES, kDealAlgerian, At(kS, 0, 3), RESERVES_DEALT,
     "s0:\nr0: AC 5C 7C\nr1: 2C 6C 8C\nw0: 3C\nw1: 4C\n", 1},
    {"DealToReserveThenWaste", RESERVES, kDealStockToReserveToWaste, At(kS, 0, 3), RESERVES_DEALT,
     "s0: #8C #7C #6C\nr0: 5C\nr1: 2C\nw0: 3C AC\nw1: 4C\n", 1},
    {"DealDoubleFivesGathersTheEmptyStock",
     "<LAYOUT><STOCK><PILE size=\"4\" face=\"down\"/></STOCK><RESERVE count=\"2\"><START count=\"1\"/></RESERVE>"
     "<WASTE count=\"2\"><PILE face=\"up\"/><START count=\"1\"/></WASTE></LAYOUT><DEAL swap=\"false\"/>"
     "<RULES><ACTION><STOCK empty=\"dealdoublefives\" limit=\"2\"/></ACTION></RULES>",
     kDealDoubleFives, At(kS, 0), "s0:\nr0: AC\nr1: 2C\nw0: 3C\nw1: 4C\n", "s0: #4C #3C #AC\nr0:\nr1: 2C\nw0:\nw1:\n", 1},
    {"DealDoubleFives", RESERVES, kDealDoubleFives, At(kS, 0, 3), RESERVES_DEALT,
     "s0: #8C #7C\nr0: AC #3C #4C\nr1: 2C\nw0: 5C\nw1: 6C\n", 1},
    {"DealFivePilesWithFewCards", TABLEAU3, kDealFivePiles, At(kS, 0, 3), TABLEAU3_DEALT,
     "s0: #TC\nt0: AC 4C 7C\nt1: 2C 5C 8C\nt2: 3C 6C 9C\ny0:\n", 1},
    {"DealToNonSpace",
     "<LAYOUT><STOCK><PILE size=\"5\" face=\"down\"/></STOCK><TABLEAU count=\"1\"><START count=\"1\"/></TABLEAU>"
     "<TABLEAU count=\"1\"/><TABLEAU count=\"1\"><START count=\"1\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>",
     kDealStockToNonSpace, At(kS, 0, 2), "s0: #5C #4C #3C\nt0: AC\nt1:\nt2: 2C\n", "s0: #5C\nt0: AC 3C\nt1:\nt2: 2C 4C\n",
     1},
    {"DealToSpace",
     "<LAYOUT><STOCK><PILE size=\"5\" face=\"down\"/></STOCK><TABLEAU count=\"1\"><START count=\"1\"/></TABLEAU>"
     "<TABLEAU count=\"1\"/><TABLEAU count=\"1\"><START count=\"1\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>",
     kDealStockToSpace, At(kS, 0, 2), "s0: #5C #4C #3C\nt0: AC\nt1:\nt2: 2C\n", "s0: #5C #4C\nt0: AC\nt1: 3C\nt2: 2C\n",
     1},
    {"DealSalicLawToPileBeforeSpace",
     "<LAYOUT><STOCK><PILE size=\"5\" face=\"down\"/></STOCK><TABLEAU count=\"2\"><START count=\"1\"/></TABLEAU>"
     "<TABLEAU count=\"1\"/></LAYOUT><DEAL swap=\"false\"/>",
     kDealSalicLaw, At(kS, 0, 2), "s0: #5C #4C #3C\nt0: AC\nt1: 2C\nt2:\n", "s0: #5C #4C\nt0: AC\nt1: 2C 3C\nt2:\n", 1},
    {"DealToNonBase",
     "<LAYOUT><STOCK><PILE size=\"5\" face=\"down\"/></STOCK><TABLEAU count=\"2\"><PILE base=\"ace\"/>"
     "<START count=\"1\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>",
     kDealStockToNonBase, At(kS, 0, 2), "s0: #5C #4C #3C\nt0: AC\nt1: 2C\n", "s0: #5C #4C\nt0: AC\nt1: 2C 3C\n", 1},
    {"DealAmazonsSkipsCompleteFoundation",
     "<LAYOUT><STOCK><PILE size=\"6\" face=\"down\"/></STOCK><FOUNDATION><PILE size=\"1\" base=\"any\"/>"
     "<START count=\"1\"/></FOUNDATION><FOUNDATION/><TABLEAU count=\"2\"><START count=\"1\"/></TABLEAU></LAYOUT>"
     "<DEAL swap=\"false\"/>",
     kDealAmazons, At(kS, 0, 2), "s0: #6C #5C #4C\nf0: AC\nf1:\nt0: 2C\nt1: 3C\n",
     "s0: #6C #5C\nf0: AC\nf1:\nt0: 2C\nt1: 3C 4C\n", 1},
    {"DealMatrimonyRedealsFromPileOfRedealsLeft",
     "<LAYOUT><STOCK><PILE size=\"4\" face=\"down\"/></STOCK><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU>"
     "</LAYOUT><DEAL swap=\"false\"/><RULES><ACTION><STOCK empty=\"dealmatrimony\" limit=\"2\"/></ACTION></RULES>",
     kDealMatrimony, At(kS, 0, 0), "s0:\nt0: AC 3C\nt1: 2C 4C\n", "s0:\nt0: AC 3C 4C\nt1: 2C\n", 1},
    {"FillMonteCarloClosesGaps",
     "<LAYOUT><STOCK><PILE size=\"5\" face=\"down\"/></STOCK><TABLEAU count=\"1\"/><TABLEAU count=\"2\">"
     "<START count=\"1\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>",
     kFillMonteCarlo, At(kS, 0, 2), "s0: #5C #4C #3C\nt0:\nt1: AC\nt2: 2C\n", "s0: #5C #4C\nt0: AC\nt1: 2C\nt2: 3C\n", 1},
    {"FillFourteensMovesTheLastPile",
     "<LAYOUT><STOCK><PILE size=\"5\" face=\"down\"/></STOCK><TABLEAU count=\"1\"><START count=\"1\"/></TABLEAU>"
     "<TABLEAU count=\"1\"/><TABLEAU count=\"4\"><START count=\"1\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>",
     kFillFourteens, At(kS, 0, 0), "s0:\nt0: AC\nt1:\nt2: 2C\nt3: 3C\nt4: 4C\nt5: 5C\n",
     "s0:\nt0: AC\nt1: 5C\nt2: 2C\nt3: 3C\nt4: 4C\nt5:\n", 1},
    {"OpenPack",
     "<LAYOUT><WASTE><PILE face=\"up\"/><START count=\"1\"/></WASTE><STOCK><PILE size=\"8\" face=\"down\"/></STOCK>"
     "<TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU><RESERVE count=\"2\"/></LAYOUT><DEAL swap=\"false\"/>",
     kOpenPack, At(kS, 0, 2), "w0: AC\ns0: #8C #7C #6C\nt0: 2C 4C\nt1: 3C 5C\nr0:\nr1:\n",
     "w0: AC 6C\ns0: #8C #7C\nt0:\nt1: 3C 5C\nr0: 2C\nr1: 4C\n", 1},

    // Messages instead of a deal.
    {"DealSpiderWithASpaceShowsMessage",
     "<LAYOUT><STOCK><PILE size=\"5\" face=\"down\"/></STOCK><TABLEAU count=\"2\"><START count=\"1\"/></TABLEAU>"
     "<TABLEAU count=\"1\"/></LAYOUT><DEAL swap=\"false\"/>",
     kDealSpider, At(kS, 0, 2), "s0: #5C #4C #3C\nt0: AC\nt1: 2C\nt2:\n", "s0: #5C #4C #3C\nt0: AC\nt1: 2C\nt2:\n", 0},
    {"DealSpider", CONE, kDealSpider, At(kS, 0, 4), CONE_DEALT, "s0: #7C #6C #5C\nt0: AC 3C\nt1: 2C 4C\nr0:\nr1:\n", 1},
    {"VirginiaReelWithAnEmptyRowShowsMessage",
     "<LAYOUT><STOCK><PILE size=\"5\" face=\"down\"/></STOCK><FOUNDATION><PILE base=\"any\"/><START count=\"1\"/>"
     "</FOUNDATION><FOUNDATION count=\"2\"><PILE base=\"any\"/></FOUNDATION><RESERVE count=\"2\"/></LAYOUT>"
     "<DEAL swap=\"false\"/>",
     kDealVirginiaReel, At(kS, 0, 3), "s0: #5C #4C #3C #2C\nf0: AC\nf1:\nf2:\nr0:\nr1:\n",
     "s0: #5C #4C #3C #2C\nf0: AC\nf1:\nf2:\nr0:\nr1:\n", 0},
    {"VirginiaReelWithTheLastRowEmpty",
     "<LAYOUT><STOCK><PILE size=\"5\" face=\"down\"/></STOCK><FOUNDATION count=\"2\"><PILE base=\"any\"/>"
     "<START count=\"1\"/></FOUNDATION><FOUNDATION><PILE base=\"any\"/></FOUNDATION><RESERVE count=\"2\"/>"
     "</LAYOUT><DEAL swap=\"false\"/>",
     kDealVirginiaReel, At(kS, 0, 2), "s0: #5C #4C #3C\nf0: AC\nf1: 2C\nf2:\nr0:\nr1:\n",
     "s0: #5C\nf0: AC\nf1: 2C\nf2:\nr0: 3C\nr1: 4C\n", 1},

    // Redeals.
    {"RedealTableau", TABLEAU3, kRedealTableau, At(kY, 0), TABLEAU3_DEALT,
     "s0: #TC #9C #8C #7C\nt0: AC 5C\nt1: 3C 2C\nt2: 6C 4C\ny0:\n", 1},
    {"RedealCruelInPacketsOfFour", TABLEAU3, kRedealCruel, At(kY, 0), TABLEAU3_DEALT,
     "s0: #TC #9C #8C #7C\nt0: 2C 5C AC 4C\nt1: 3C 6C\nt2:\ny0:\n", 1},
    {"RedealStHelena", TABLEAU3, kRedealStHelena, At(kY, 0), TABLEAU3_DEALT,
     "s0: #TC #9C #8C #7C\nt0: 3C 5C\nt1: 6C AC\nt2: 2C 4C\ny0:\n", 1},
    {"RedealCrescent", TABLEAU3, kRedealCrescent, At(kY, 0), TABLEAU3_DEALT,
     "s0: #TC #9C #8C #7C\nt0: 4C AC\nt1: 5C 2C\nt2: 6C 3C\ny0:\n", 1},
    {"RedealSeniorWranglerFirstPile", TABLEAU3, kRedealSeniorWrangler, At(kY, 0), TABLEAU3_DEALT,
     "s0: #TC #9C #8C #7C\nt0: AC\nt1: 2C 5C 4C\nt2: 3C 6C\ny0:\n", 1},
    {"RedealRipple",
     "<LAYOUT><STOCK><PILE size=\"7\" face=\"down\"/></STOCK><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU>"
     "<TABLEAU><START count=\"3\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>",
     kRedealRipple, At(kS, 0, 0), "s0:\nt0: AC 4C\nt1: 2C 5C\nt2: 3C 6C 7C\n", "s0:\nt0: AC 4C\nt1: 2C 5C\nt2: 3C 6C 7C\n",
     1},
    {"RedealSevenBySeven",
     "<LAYOUT><STOCK><PILE size=\"8\" face=\"down\"/></STOCK><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU>"
     "<RESERVE count=\"2\"><START count=\"1\"/></RESERVE><SYMBOL/></LAYOUT><DEAL swap=\"false\"/>"
     "<RULES><ACTION><SYMBOL limit=\"1\"/></ACTION></RULES>",
     kRedealSevenBySeven, At(kY, 0), "s0: #8C #7C\nt0: AC 3C\nt1: 2C 4C\nr0: 5C\nr1: 6C\ny0:\n",
     "s0: #8C #7C\nt0: 5C AC\nt1: 6C 3C\nr0: 2C\nr1: 4C\ny0:\n", 1},
    {"RedealRainbow", TABLEAU3, kRedealRainbow, At(kS, 0, 3), TABLEAU3_DEALT,
     "s0: #TC #9C #8C #7C\nt0: 4C AC\nt1: 5C 2C\nt2: 6C 3C\ny0:\n", 1},
    {"RedealFans",
     "<LAYOUT><STOCK><PILE size=\"8\" face=\"down\"/></STOCK><FOUNDATION/><TABLEAU count=\"2\"><START count=\"3\"/>"
     "</TABLEAU><TABLEAU><START count=\"1\"/></TABLEAU><SYMBOL/></LAYOUT><DEAL swap=\"false\"/><RULES><ACTION>"
     "<SYMBOL action=\"redealfans\" limit=\"2\"/></ACTION></RULES>",
     kRedealFans, At(kY, 0), "s0: #8C\nf0:\nt0: AC 4C 6C\nt1: 2C 5C 7C\nt2: 3C\ny0:\n",
     "s0: #8C\nf0:\nt0: AC 5C 7C\nt1: 2C 6C 3C\nt2: 4C\ny0:\n", 1},
    {"RedealPerseveranceKingsAtTheBottom",
     "<LAYOUT><STOCK><PILE size=\"8\" face=\"down\"/></STOCK><TABLEAU count=\"3\"><START count=\"2\"/></TABLEAU>"
     "</LAYOUT><DEAL/><RULES><ACTION><STOCK empty=\"redealperseverance\" limit=\"2\"/></ACTION></RULES>",
     kRedealPerseverance, At(kS, 0, 1), "s0: #6S #7S\nt0: KS TS\nt1: QS 9S\nt2: JS 8S\n",
     "s0: #6S #7S\nt0: KS 9S\nt1: JS QS\nt2: 8S TS\n", 1},
    {"RedealIntelligenceSendsAcesUp",
     "<LAYOUT><STOCK><PILE size=\"8\" face=\"down\"/></STOCK><FOUNDATION count=\"2\"/><TABLEAU count=\"2\">"
     "<START count=\"3\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/><RULES><ACTION><STOCK "
     "empty=\"redealintelligence\" limit=\"2\"/></ACTION></RULES>",
     kRedealIntelligence, At(kS, 0, 1), "s0: #8C #7C\nf0:\nf1:\nt0: AC 3C 5C\nt1: 2C 4C 6C\n",
     "s0: #8C #5C\nf0: AC\nf1:\nt0: 6C 4C 3C\nt1: 7C 2C\n", 1},
    {"RedealGapsKeepsTheRunsAndRefillsWithAces",
     "<LAYOUT><STOCK><PILE size=\"8\" face=\"down\"/></STOCK><TABLEAU><PILE size=\"1\"/><START count=\"1\" "
     "rank=\"two\"/></TABLEAU><TABLEAU><PILE size=\"1\"/><START count=\"1\" rank=\"three\"/></TABLEAU>"
     "<TABLEAU count=\"6\"><PILE size=\"1\"/><START count=\"1\"/></TABLEAU><SYMBOL/></LAYOUT>"
     "<DEAL swap=\"false\"/><RULES><ACTION><SYMBOL action=\"redealgaps\" limit=\"2\"/></ACTION>"
     "<UPDATE type=\"gaps\"/></RULES>",
     kRedealGaps, At(kY, 0), "s0:\nt0: 2C\nt1: 3C\nt2:\nt3: 4C\nt4: 5C\nt5: 6C\nt6: 7C\nt7: 8C\ny0:\n",
     "s0:\nt0: 2C\nt1: 3C\nt2: 5C\nt3: 6C\nt4: 7C\nt5:\nt6: 8C\nt7: 4C\ny0:\n", 1},
    {"RedealMontanaLeavesAGapAfterEachRun",
     "<LAYOUT><STOCK><PILE size=\"8\" face=\"down\"/></STOCK><TABLEAU><PILE size=\"1\"/><START count=\"1\" "
     "rank=\"two\"/></TABLEAU><TABLEAU><PILE size=\"1\"/><START count=\"1\" rank=\"three\"/></TABLEAU>"
     "<TABLEAU count=\"6\"><PILE size=\"1\"/><START count=\"1\"/></TABLEAU><SYMBOL/></LAYOUT>"
     "<DEAL swap=\"false\"/><RULES><ACTION><SYMBOL action=\"redealmontana\" limit=\"2\"/></ACTION>"
     "<UPDATE type=\"gaps\"/></RULES>",
     kRedealMontana, At(kY, 0), "s0:\nt0: 2C\nt1: 3C\nt2:\nt3: 4C\nt4: 5C\nt5: 6C\nt6: 7C\nt7: 8C\ny0:\n",
     "s0:\nt0: 2C\nt1: 3C\nt2: 8C\nt3: 6C\nt4: 4C\nt5: 7C\nt6:\nt7: 5C\ny0:\n", 1},
    {"RedealWithoutRedealsLeftDoesNothing",
     "<LAYOUT><STOCK><PILE size=\"10\" face=\"down\"/></STOCK><TABLEAU count=\"3\"><START count=\"2\"/></TABLEAU>"
     "<SYMBOL/></LAYOUT><DEAL swap=\"false\"/>",
     kRedealRainbow, At(kS, 0, 3), TABLEAU3_DEALT, TABLEAU3_DEALT, 0},

    // Card operations and removals by a click.
    {"MoveCardToTop", TABLEAU3, kMoveCardToTop, At(kT, 1, 0), TABLEAU3_DEALT,
     "s0: #TC #9C #8C #7C\nt0: AC 4C\nt1: 5C 2C\nt2: 3C 6C\ny0:\n", 1},
    {"MoveTopCardToTopIsNotHandled", TABLEAU3, kMoveCardToTop, At(kT, 1, 1), TABLEAU3_DEALT, TABLEAU3_DEALT, 0, false},
    {"MoveCardToBottom", TABLEAU3, kMoveCardToBottom, At(kT, 2, 1), TABLEAU3_DEALT,
     "s0: #TC #9C #8C #7C\nt0: AC 4C\nt1: 2C 5C\nt2: 6C 3C\ny0:\n", 1},
    {"MoveBottomCardToBottomIsNotHandled", TABLEAU3, kMoveCardToBottom, At(kT, 2, 0), TABLEAU3_DEALT, TABLEAU3_DEALT,
     0, false},
    {"Reveal",
     "<LAYOUT><STOCK><PILE size=\"3\" face=\"down\"/></STOCK><TABLEAU count=\"2\"><START count=\"1\" face=\"down\"/>"
     "</TABLEAU></LAYOUT><DEAL swap=\"false\"/>",
     kReveal, At(kT, 1, 0), "s0: #3C\nt0: #AC\nt1: #2C\n", "s0: #3C\nt0: #AC\nt1: 2C\n", 1},
    {"RevealLastChanceNeedsAnEmptyReserve",
     "<LAYOUT><STOCK><PILE size=\"3\" face=\"down\"/></STOCK><TABLEAU count=\"2\"><START count=\"1\" face=\"down\"/>"
     "</TABLEAU><RESERVE><START count=\"1\"/></RESERVE></LAYOUT><DEAL swap=\"false\"/>",
     kRevealLastChance, At(kT, 1, 0), "s0:\nt0: #AC\nt1: #2C\nr0: 3C\n", "s0:\nt0: #AC\nt1: #2C\nr0: 3C\n", 0, false},
    {"CompareSuitDiscardsBelowAHigherCard", TABLEAU3_COMPARESUIT, kCompareSuit, At(kT, 1, 1), TABLEAU3_DEALT,
     "s0: #TC #9C #8C #7C\nt0: AC 4C\nt1: 2C\nt2: 3C 6C\ny0:\n", 1, true, false, 1},
    {"CompareSuitKeepsTheHighestCard", TABLEAU3_COMPARESUIT, kCompareSuit, At(kT, 2, 1), TABLEAU3_DEALT, TABLEAU3_DEALT,
     0, false},
    {"CompareSuitDiscardsBelowAnAce", CONE COMPARESUIT, kCompareSuit, At(kT, 1, 0), CONE_DEALT,
     "s0: #7C #6C #5C #4C #3C\nt0: AC\nt1:\nr0:\nr1:\n", 1, true, false, 1},
    {"CompareSuitNeverDiscardsAnAce", CONE COMPARESUIT, kCompareSuit, At(kT, 0, 0), CONE_DEALT, CONE_DEALT, 0, false},
    {"FillSpaceWithTheRightButton",
     "<LAYOUT><STOCK><PILE size=\"5\" face=\"down\"/></STOCK><TABLEAU count=\"1\"><START count=\"2\"/></TABLEAU>"
     "<TABLEAU count=\"2\"/></LAYOUT><DEAL swap=\"false\"/>",
     kMatch14OrFillSpace, At(kT, 0, 1), "s0: #5C #4C #3C\nt0: AC 2C\nt1:\nt2:\n", "s0: #5C #4C #3C\nt0: AC\nt1: 2C\nt2:\n",
     1, true, true},
    {"MatchBackwardsSetsTheCardAside",
     "<LAYOUT><STOCK><PILE size=\"2\" face=\"down\"/></STOCK><TABLEAU count=\"2\"><START count=\"1\"/></TABLEAU>"
     "<RESERVE/></LAYOUT><DEAL swap=\"false\"/>",
     kMatchBackwards, At(kT, 1, 0), "s0:\nt0: AC\nt1: 2C\nr0:\n", "s0:\nt0: AC\nt1:\nr0: 2C*\n", 1},
    {"MatchBackwardsWhileTheStockLastsLeavesThePressToPickUp",
     "<LAYOUT><STOCK><PILE size=\"3\" face=\"down\"/></STOCK><TABLEAU count=\"2\"><START count=\"1\"/></TABLEAU>"
     "<RESERVE/></LAYOUT><DEAL swap=\"false\"/>",
     kMatchBackwards, At(kT, 1, 0), "s0: #3C\nt0: AC\nt1: 2C\nr0:\n", "s0: #3C\nt0: AC\nt1: 2C\nr0:\n", 0, false},
    {"Match13OrDealStockLeavesAKingToPairing", "<LAYOUT><STOCK><PILE size=\"6\" face=\"down\"/></STOCK><WASTE/></LAYOUT>", kMatch13OrDealStock, At(kS, 0, 5),
     "s0: #8S #9S #TS #JS #QS #KS\nw0:\n", "s0: #8S #9S #TS #JS #QS #KS\nw0:\n", 0},
    {"DealTableauByTheRules",
     "<LAYOUT><STOCK><PILE size=\"4\"/><START face=\"up\"/><MOVE type=\"any\"/></STOCK><TABLEAU count=\"1\">"
     "<START count=\"1\"/></TABLEAU><TABLEAU count=\"1\"/></LAYOUT><DEAL swap=\"false\"/>",
     kMatchRankOrDealTableau, At(kS, 0, 2), "s0: 4C 3C 2C\nt0: AC\nt1:\n", "s0: 4C 3C\nt0: AC\nt1: 2C\n", 1},

    // Nothing at all.
    {"NoAction", TABLEAU3, kNone, At(kS, 0, 3), TABLEAU3_DEALT, TABLEAU3_DEALT, 0},
    {"UnassignedNumber", TABLEAU3, 21, At(kS, 0, 3), TABLEAU3_DEALT, TABLEAU3_DEALT, 0},
    {"NumberAboveTheLast", TABLEAU3, 88, At(kS, 0, 3), TABLEAU3_DEALT, TABLEAU3_DEALT, 0},
};

class kreActionsTest : public testing::TestWithParam<ActionCase> {
protected:
    void SetUp() override
    {
        const ActionCase &c = GetParam();
        game = LoadGame(c.game);
        ASSERT_NE(game, nullptr);
        game->SetSessionHost(&host);
        game->SetSoundSink(&sound);
        ASSERT_TRUE(game->DealGame(kUnshuffled));
        ASSERT_EQ(TableOf(*game), c.before);
        before = CardsOnTable(*game);
        handled = game->DispatchAction(c.action, c.pressed, c.alternate);
    }

    std::unique_ptr<kreSolitaireGame> game;
    kreHeadlessSession host;
    kreHeadlessSound sound;
    bool handled = false;
    int before = 0;
};

TEST_P(kreActionsTest, ClickLeavesTheTable)
{
    const ActionCase &c = GetParam();
    EXPECT_EQ(TableOf(*game), c.after);
    EXPECT_EQ(game->History().Count(), c.entries);
    EXPECT_EQ(handled, c.handled);
    EXPECT_TRUE(EveryCardOnce(*game));
    EXPECT_EQ(CardsOnTable(*game), before - c.removed);
}

TEST_P(kreActionsTest, UndoRestoresTheDeal)
{
    const ActionCase &c = GetParam();
    for (int i = 0; i < c.entries; ++i)
        game->Undo();
    EXPECT_EQ(TableOf(*game), c.before);
}

// A rebuild deals the number again and replays the history: the recorded action must give the
// same table without the click that chose it. A pairing selection is no part of the history:
// the new deal lets it go.
TEST_P(kreActionsTest, ReplayGivesTheSameTable)
{
    if (game->History().Count() == 0)
        GTEST_SKIP() << "nothing recorded that a rebuild replays to the same table";
    std::string clicked = TableOf(*game);
    std::erase(clicked, '*');
    game->RebuildToPosition();
    EXPECT_EQ(TableOf(*game), clicked);
}

INSTANTIATE_TEST_SUITE_P(Actions, kreActionsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ActionCase> &p) { return std::string(p.param.name); });

} // namespace

namespace {

// A game dealt by number 2147483647 with a headless window.
struct DealtGame {
    explicit DealtGame(const std::string &body) : game(LoadGame(body))
    {
        if (game == nullptr)
            return;
        game->SetSessionHost(&host);
        game->SetSoundSink(&sound);
        dealt = game->DealGame(kUnshuffled);
    }

    std::unique_ptr<kreSolitaireGame> game;
    kreHeadlessSession host;
    kreHeadlessSound sound;
    bool dealt = false;
};

TEST(kreActionsTest, FillEmUpMessageGoesToTheHost)
{
    DealtGame table("<LAYOUT><STOCK><PILE size=\"5\" face=\"down\"/></STOCK><TABLEAU count=\"2\"><START count=\"1\"/>"
                    "</TABLEAU><TABLEAU count=\"1\"/></LAYOUT><DEAL swap=\"false\"/>");
    ASSERT_TRUE(table.dealt);
    EXPECT_TRUE(table.game->DispatchAction(kDealSpider, At(kS, 0, 2), false));
    EXPECT_EQ(table.host.Messages(), 1);
    EXPECT_EQ(table.host.MessageTitle(), "Fill 'em up!");
    EXPECT_EQ(table.host.MessageText(), "All tableau piles must be filled prior to a deal.");
    EXPECT_EQ(table.game->History().Count(), 0);
}

TEST(kreActionsTest, RedealWithoutRedealsLeftPlaysTheErrorSound)
{
    DealtGame table("<LAYOUT><STOCK><PILE size=\"10\" face=\"down\"/></STOCK><TABLEAU count=\"3\"><START count=\"2\"/>"
                    "</TABLEAU></LAYOUT><DEAL swap=\"false\"/>");
    ASSERT_TRUE(table.dealt);
    EXPECT_TRUE(table.game->DispatchAction(kRedealPerseverance, At(kS, 0, 3), false));
    EXPECT_EQ(table.sound.Count(kreSound::Error), 1);
    EXPECT_EQ(table.game->History().Count(), 0);
}

// The stock can be turned over once: after that it shows "nodeal" and a click does nothing.
TEST(kreActionsTest, RefreshStockStopsAtTheLimit)
{
    DealtGame table(WASTES(1) "<RULES><ACTION><STOCK quick=\"dealstocktowaste\" empty=\"refreshstock\" "
                              "limit=\"1\"/></ACTION></RULES>");
    ASSERT_TRUE(table.dealt);
    kreSolitaireGame &game = *table.game;
    for (int i = 0; i < 6; ++i)
        game.DispatchAction(kDealStockToWaste, At(kS, 0), false);
    ASSERT_TRUE(game.ClickEmptyPile(At(kS, 0)));
    EXPECT_EQ(TableOf(game), STOCK6 "w0:\n");
    EXPECT_EQ(game.Table().Pile(kS, 0)->symbol, krePileSymbol::kNoDeal);
    for (int i = 0; i < 6; ++i)
        game.DispatchAction(kDealStockToWaste, At(kS, 0), false);
    const int entries = game.History().Count();
    game.ClickEmptyPile(At(kS, 0));
    EXPECT_EQ(game.History().Count(), entries);
    EXPECT_EQ(TableOf(game), "s0:\nw0: AC 2C 3C 4C 5C 6C\n");
}

// A click never builds a compound of more than 64 parts: a larger deal is two entries, each
// undone on its own.
struct LimitCase {
    const char *name;
    const char *game;
    int dealt; // cards one click deals
};

class kreActionsLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(kreActionsLimitTest, LargeDealIsSplitIntoEntriesOf64)
{
    DealtGame table(GetParam().game);
    ASSERT_TRUE(table.dealt);
    kreSolitaireGame &game = *table.game;
    const std::string before = TableOf(game);
    ASSERT_EQ(game.Table().Pile(kS, 0)->Count(), 104);
    game.DispatchAction(kDealStockToWaste, At(kS, 0), false);
    ASSERT_EQ(game.History().Count(), 2);
    EXPECT_EQ(game.History().At(0)->type, kreMoveType::kCompound);
    EXPECT_EQ(game.History().At(0)->n, kreMove::kMaxParts);
    EXPECT_EQ(game.History().At(1)->n, GetParam().dealt - kreMove::kMaxParts);
    EXPECT_EQ(game.Table().Pile(kS, 0)->Count(), 104 - GetParam().dealt);
    int dealt = 0;
    for (int i = 0; i < game.Table().Count(kW); ++i)
        dealt += game.Table().Pile(kW, i)->Count();
    EXPECT_EQ(dealt, GetParam().dealt);
    EXPECT_TRUE(EveryCardOnce(game));
    const std::string clicked = TableOf(game);
    game.RebuildToPosition();
    EXPECT_EQ(TableOf(game), clicked);
    game.Undo();
    EXPECT_EQ(game.Table().Pile(kS, 0)->Count(), 104 - kreMove::kMaxParts);
    game.Undo();
    EXPECT_EQ(TableOf(game), before);
}

const LimitCase kLimitCases[] = {
    {"SeventyPassesToOneWaste",
     "<CARDS decks=\"2\"/><LAYOUT><STOCK><PILE face=\"down\"/></STOCK><WASTE><PILE face=\"up\"/></WASTE></LAYOUT>"
     "<RULES><ACTION><STOCK cards=\"70\"/></ACTION></RULES>",
     70},
    {"NinePassesToEightWastes",
     "<CARDS decks=\"2\"/><LAYOUT><STOCK><PILE face=\"down\"/></STOCK><WASTE count=\"8\"><PILE face=\"up\"/>"
     "</WASTE></LAYOUT><RULES><ACTION><STOCK cards=\"9\"/></ACTION></RULES>",
     72},
};

INSTANTIATE_TEST_SUITE_P(Limit, kreActionsLimitTest, testing::ValuesIn(kLimitCases),
                         [](const testing::TestParamInfo<LimitCase> &p) { return std::string(p.param.name); });

// Undoing a redeal rebuilds the deal, so the redeal counter is back where it was.
TEST(kreActionsTest, UndoOfARedealRestoresTheCounter)
{
    DealtGame table(TABLEAU3);
    ASSERT_TRUE(table.dealt);
    kreSolitaireGame &game = *table.game;
    const krePile &button = *game.Table().Pile(kY, 0);
    ASSERT_TRUE(game.ClickEmptyPile(At(kY, 0)));
    EXPECT_EQ(button.redealsUsed, 1);
    EXPECT_EQ(button.symbol, krePileSymbol::kNoDeal);
    EXPECT_EQ(table.sound.Count(kreSound::Shuffle), 1);
    game.Undo();
    EXPECT_EQ(TableOf(game), TABLEAU3_DEALT);
    EXPECT_EQ(button.redealsUsed, 0);
    EXPECT_EQ(button.symbol, krePileSymbol::kRedeal);
}

// Without a click (redo, rebuild) the redeal is counted on the pile that was clicked for it.
TEST(kreActionsTest, ReplayCountsTheRedealOnTheClickedStock)
{
    DealtGame table("<LAYOUT><STOCK><PILE size=\"10\" face=\"down\"/></STOCK><TABLEAU count=\"3\"><START count=\"2\"/>"
                    "</TABLEAU><SYMBOL/></LAYOUT><DEAL swap=\"false\"/><RULES><ACTION><STOCK quick=\"redealtableau\" "
                    "limit=\"1\"/></ACTION></RULES>");
    ASSERT_TRUE(table.dealt);
    kreSolitaireGame &game = *table.game;
    ASSERT_TRUE(game.ClickQuickPile(At(kS, 0, 3), false));
    const std::string clicked = TableOf(game);
    EXPECT_EQ(game.Table().Pile(kS, 0)->redealsUsed, 1);
    game.RebuildToPosition();
    EXPECT_EQ(TableOf(game), clicked);
    EXPECT_EQ(game.Table().Pile(kS, 0)->redealsUsed, 1);
    EXPECT_EQ(game.Table().Pile(kY, 0)->redealsUsed, 0);
}

TEST(kreActionsTest, ReplayIsSilentAndTheClickIsHeard)
{
    DealtGame table(CONE);
    ASSERT_TRUE(table.dealt);
    kreSolitaireGame &game = *table.game;
    game.DispatchAction(kDealStockToTableau, At(kS, 0), false);
    EXPECT_GE(table.sound.Count(kreSound::Card), 2);
    table.sound.Reset();
    game.RebuildToPosition();
    EXPECT_EQ(table.sound.Count(kreSound::Card), 0);
    EXPECT_EQ(TableOf(game), "s0: #7C #6C #5C\nt0: AC 3C\nt1: 2C 4C\nr0:\nr1:\n");
}

// Only actions that a click records as a numbered action may stand in a history.
TEST(kreActionsTest, RecordedActionsAreLegalOthersAreNot)
{
    DealtGame table(TABLEAU3);
    ASSERT_TRUE(table.dealt);
    const kreSolitaireGame &game = *table.game;
    for (int action : {1, 14, 22, 79, 84})
        EXPECT_TRUE(game.IsActionLegal(action)) << action;
    for (int action : {0, 9, 13, 24, 28, 21, 87, 88, -1})
        EXPECT_FALSE(game.IsActionLegal(action)) << action;
    EXPECT_FALSE(table.game->ReplayMove(kreMove::Action(kDealStockToWaste)));
}

TEST(kreActionsTest, QuickClickFollowsThePileAndTheRightButtonRule)
{
    const std::string body = "<LAYOUT><STOCK><PILE size=\"10\" face=\"down\"/></STOCK><TABLEAU count=\"3\">"
                             "<START count=\"2\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/><RULES><ACTION>"
                             "<STOCK quick=\"dealstocktotableau\"/></ACTION>";
    DealtGame left(body + "</RULES>");
    DealtGame right(body + "<KLUDGE type=\"rightquick\"/></RULES>");
    ASSERT_TRUE(left.dealt);
    ASSERT_TRUE(right.dealt);
    EXPECT_TRUE(left.game->ClickQuickPile(At(kS, 0, 3), false));
    EXPECT_EQ(left.game->History().Count(), 1);
    EXPECT_FALSE(right.game->ClickQuickPile(At(kS, 0, 3), false));
    EXPECT_EQ(right.game->History().Count(), 0);
    EXPECT_TRUE(right.game->ClickQuickPile(At(kS, 0, 3), true));
    EXPECT_EQ(TableOf(*right.game), TableOf(*left.game));
    // A rule that changes the pile's own quick action changes what the click does.
    left.game->Table().Pile(kS, 0)->quickAction = kNone;
    EXPECT_TRUE(left.game->ClickQuickPile(At(kS, 0), false));
    EXPECT_EQ(left.game->History().Count(), 1);
}

// "merci": once per deal a covered card may be moved to the top of its pile, also after an
// undo of a later move has rebuilt the deal.
TEST(kreActionsTest, FreeMoveOncePerDeal)
{
    DealtGame table(TABLEAU3_RULES("<KLUDGE type=\"merci\"/>"));
    ASSERT_TRUE(table.dealt);
    kreSolitaireGame &game = *table.game;
    EXPECT_FALSE(game.BeforeClick(At(kT, 0, 1)));
    ASSERT_TRUE(game.BeforeClick(At(kT, 0, 0)));
    EXPECT_EQ(TableOf(game), "s0: #TC #9C #8C #7C\nt0: 4C AC\nt1: 2C 5C\nt2: 3C 6C\ny0:\n");
    EXPECT_FALSE(game.BeforeClick(At(kT, 1, 0)));
    game.DispatchAction(kRedealCrescent, At(kY, 0), false);
    game.Undo();
    EXPECT_FALSE(game.BeforeClick(At(kT, 1, 0)));
    game.Undo();
    EXPECT_TRUE(game.BeforeClick(At(kT, 1, 0)));
}

TEST(kreActionsTest, DrawFreeMoveWaitsForTheLastRedeal)
{
    DealtGame table(TABLEAU3_RULES("<KLUDGE type=\"draw\"/>"));
    ASSERT_TRUE(table.dealt);
    kreSolitaireGame &game = *table.game;
    EXPECT_FALSE(game.BeforeClick(At(kT, 0, 0)));
    ASSERT_TRUE(game.DispatchAction(kRedealCrescent, At(kY, 0), false));
    EXPECT_TRUE(game.BeforeClick(At(kT, 0, 0)));
}

} // namespace
