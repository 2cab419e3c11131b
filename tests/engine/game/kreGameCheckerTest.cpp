// Tiny games that read, hold and deal their cards, and ones that do not: a table too small for
// the deck, start counts asking for more cards than there are, a definition that is refused, a
// deal that leaves cards off the table.

#include "game/kreGameChecker.h"

#include "kreCodes.h"
#include "kreDefinitionFile.h"

#include "clXMLDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Wraps the GAME text in a BRINDLE root, selects game 0 and runs the checker over the given number
// of deals. If the text does not open or cannot be selected, it returns a report whose only
// finding says so, so a broken fixture still shows a reason rather than checking nothing.
kreGameReport CheckGame(const std::string &game, int deals = kreGameChecker::kDealCount)
{
    clXMLDocument document;
    const std::string file = "<BRINDLE>" + game + "</BRINDLE>";
    kreGameReport report;
    // The short-circuit means SelectGame runs only on a document that opened.
    if (!kreDefinitionFile::OpenText(document, file.data(), file.size()) || !kreDefinitionFile::SelectGame(document, 0)) {
        report.findings.push_back("fixture does not open");
        return report;
    }
    return kreGameChecker(deals).Check(document);
}

TEST(GameCheckerTest, FourRowsOfThirteenPass)
{
    // One stock and four tableaus of thirteen start cards each: 4 × 13 = 52, which matches the
    // single 52-card deck, so the start total and the card count agree.
    const kreGameReport report = CheckGame(
        R"(<GAME name="Rows"><LAYOUT><STOCK/><TABLEAU count="4"><START count="13"/></TABLEAU></LAYOUT></GAME>)");
    // On failure the first finding is streamed, so the message names the reason.
    EXPECT_TRUE(report.Passed()) << (report.findings.empty() ? "" : report.findings.front());
    EXPECT_EQ(report.name, "Rows");
    EXPECT_EQ(report.pilesOfKind[krePileKind::kStock], 1);
    EXPECT_EQ(report.pilesOfKind[krePileKind::kTableau], 4);
    EXPECT_EQ(report.pilesOfKind[krePileKind::kFoundation], 0);
    EXPECT_EQ(report.cards, 52);
    EXPECT_EQ(report.startTotal, 52);
    // CheckGame passed the default deal count, so every default deal was run.
    EXPECT_EQ(report.dealsChecked, kreGameChecker::kDealCount);
}

TEST(GameCheckerTest, ShortDeckCountsOnlyTheCardsDealt)
{
    // Without kings and queens 44 cards take part; a stock takes them all.
    const kreGameReport report =
        CheckGame(R"(<GAME name="Short"><CARDS type="nokingsqueens"/><LAYOUT><STOCK/></LAYOUT></GAME>)");
    EXPECT_TRUE(report.Passed()) << (report.findings.empty() ? "" : report.findings.front());
    EXPECT_EQ(report.cards, 44);
}

// One failing fixture. name becomes the test name, game is the GAME element alone, and finding is
// matched as a prefix of the first finding.
struct FailureCase {
    const char *name;
    const char *game;
    const char *finding; // the start of the first finding
};

// Printing only the name keeps gtest's parameter output short.
std::ostream &operator<<(std::ostream &out, const FailureCase &c)
{
    return out << c.name;
}

class GameFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(GameFailureTest, FailsWithTheFinding)
{
    const kreGameReport report = CheckGame(GetParam().game);
    EXPECT_FALSE(report.Passed());
    // ASSERT stops the test before front() could be called on an empty vector.
    ASSERT_FALSE(report.findings.empty());
    // Only the first finding.size() characters are compared, so any text after the expected start
    // is ignored.
    EXPECT_EQ(report.findings.front().substr(0, std::string(GetParam().finding).size()), GetParam().finding)
        << report.findings.front();
}

// Worked numbers: two tableau places of size 10 hold 2 × 10 = 20 < 52 cards; four piles starting
// with 14 cards ask for 4 × 14 = 56 > 52; 200 tableaus are refused while reading, so the finding
// carries the reader's context; four piles of 5 take 20 cards and, with no stock, 52 − 20 = 32 are
// left off.
INSTANTIATE_TEST_SUITE_P(
    Tables, GameFailureTest,
    testing::Values(
        FailureCase{"TooFewPlaces",
                    R"(<GAME name="g"><LAYOUT><TABLEAU count="2"><PILE size="10"/></TABLEAU></LAYOUT></GAME>)",
                    "the piles hold 20 cards, the deck has 52"},
        FailureCase{"StartCountsBeyondDeck",
                    R"(<GAME name="g"><LAYOUT><STOCK/><TABLEAU count="4"><START count="14"/></TABLEAU></LAYOUT></GAME>)",
                    "the start counts ask for 56 cards, the deck has 52"},
        FailureCase{"Refused", R"(<GAME name="g"><LAYOUT><TABLEAU count="200"/></LAYOUT></GAME>)",
                    "does not read: kreSolitaireTemplate::"},
        FailureCase{"NoStockForTheRest",
                    R"(<GAME name="g"><LAYOUT><TABLEAU count="4"><START count="5"/></TABLEAU></LAYOUT></GAME>)",
                    "deal 1: 32 cards are on no pile"}),
    [](const testing::TestParamInfo<FailureCase> &param) { return std::string(param.param.name); });

// The no-stock fixture from above, run for 3 deals. Every deal leaves the same 32 cards off, so
// all 3 fail.
TEST(GameCheckerTest, DealFindingCountsTheFailingDeals)
{
    const kreGameReport report =
        CheckGame(R"(<GAME name="g"><LAYOUT><TABLEAU count="4"><START count="5"/></TABLEAU></LAYOUT></GAME>)", 3);
    // Failing deals are folded into one finding carrying a count, not one finding per deal.
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_NE(report.findings.front().find("(3 of 3 deals fail)"), std::string::npos) << report.findings.front();
}

} // namespace
