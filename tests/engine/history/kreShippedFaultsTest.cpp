// Undo and rebuild on tiny games shaped like shipped ones whose play went wrong: a row closed up
// after a pair leaves it, a stock given its redeals back by a card played up, and a finished
// clock pile whose top card "moved" onto itself. Each deal is the unshuffled deck, so a rebuild
// deals the same table again.

#include "kreTinyGameSupport.h"

#include "kreCodes.h"
#include "kreDefinitionFile.h"
#include "game/kreHeadless.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"

#include "clXMLDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr std::int32_t kUnshuffled = 2147483647;

class ShippedFaultsTest : public testing::Test {
protected:
    bool Load(const std::string &body)
    {
        const std::string text = "<BRINDLE><GAME name=\"test\">" + body + "</GAME></BRINDLE>";
        clXMLDocument document;
        game = std::make_unique<kreSolitaireGame>();
        if (!kreDefinitionFile::OpenText(document, text.data(), text.size()) ||
            !kreDefinitionFile::SelectGame(document, 0) || !game->LoadDefinition(document) || !game->CreateDeck())
            return false;
        game->SetSessionHost(&host);
        game->SetTableView(&view);
        game->SetSoundSink(&sound);
        return game->DealGame(kUnshuffled);
    }

    std::string Text() const { return kreTableText::TableText(game->Table()); }
    krePile &Pile(int kind, int index) const { return *game->Table().Pile(kind, index); }
    // The top card of a pile moved onto another, at its card count.
    kreMove TopTo(int kind, int index, int toKind, int toIndex) const
    {
        const krePile &from = Pile(kind, index);
        const krePile &to = Pile(toKind, toIndex);
        return kreMove::CardMove(from.TopId(), kreLocation{kind, index, from.TopIndex()},
                                 kreLocation{toKind, toIndex, to.Count()});
    }
    // The table a rebuild to the history's position gives, which must be the one play left.
    std::string Rebuilt()
    {
        game->RebuildToPosition();
        return Text();
    }

    kreHeadlessSession host;
    kreHeadlessTableView view;
    kreHeadlessSound sound;
    std::unique_ptr<kreSolitaireGame> game;
};

// A row of six one-card piles of one suit, pairs removed from it by the marriage rule and the
// row closed up to the left.
constexpr const char *kMarriageRow =
    "<LAYOUT><STOCK><PILE face=\"down\"/><START count=\"44\"/></STOCK>"
    "<TABLEAU count=\"8\"><PILE size=\"1\" base=\"none\"/><START count=\"1\"/><BUILD type=\"none\"/>"
    "<MOVE type=\"none\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>"
    "<RULES><ACTION><STOCK quick=\"dealstocktospace\"/><TABLEAU quick=\"matchmarriage\"/></ACTION>"
    "<FORCE action=\"movetableauleft\"/></RULES>";

TEST_F(ShippedFaultsTest, APairTakenFromARowIsUndoneAndReplayedWithTheRowClosedUp)
{
    ASSERT_TRUE(Load(kMarriageRow));
    const std::string dealt = Text();
    ASSERT_EQ(Pile(krePileKind::kTableau, 7).Count(), 1) << dealt;
    const int second = Pile(krePileKind::kTableau, 2).TopId();
    const int third = Pile(krePileKind::kTableau, 3).TopId();
    const kreMove pair = kreMove::Pair(second, third);
    ASSERT_TRUE(game->IsMoveLegal(pair)) << dealt;

    game->RecordUserMove(pair, false);
    const std::string closed = Text();
    EXPECT_TRUE(Pile(krePileKind::kTableau, 6).IsEmpty() && Pile(krePileKind::kTableau, 7).IsEmpty()) << closed;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Pile(krePileKind::kTableau, i).Count(), 1) << "t" << i << " after the close-up:\n" << closed;
    ASSERT_EQ(game->History().Count(), 1) << "the close-up joins the pair's entry";

    EXPECT_EQ(Rebuilt(), closed) << "every close-up move replays on the table it was made on";
    game->Undo();
    EXPECT_EQ(Text(), dealt);
    game->Redo();
    EXPECT_EQ(Text(), closed);

    // A second pair in the closed row: the rebuild replays both entries.
    const kreMove next = kreMove::Pair(Pile(krePileKind::kTableau, 1).TopId(), Pile(krePileKind::kTableau, 2).TopId());
    ASSERT_TRUE(game->IsMoveLegal(next));
    game->RecordUserMove(next, false);
    const std::string twice = Text();
    EXPECT_EQ(Pile(krePileKind::kTableau, 3).Count(), 1) << twice;
    EXPECT_TRUE(Pile(krePileKind::kTableau, 4).IsEmpty()) << twice;
    EXPECT_EQ(Rebuilt(), twice);
    game->Undo();
    EXPECT_EQ(Text(), closed);
}

// Amazons: a card played up from the tableau gives the stock its redeals back.
constexpr const char *kAmazons =
    "<LAYOUT><STOCK><START count=\"40\"/></STOCK><WASTE/><FOUNDATION count=\"1\"><PILE base=\"any\"/>"
    "<BUILD type=\"any\"/></FOUNDATION><TABLEAU count=\"2\"><START count=\"6\"/><MOVE type=\"any\"/></TABLEAU>"
    "</LAYOUT><DEAL swap=\"false\"/><RULES><ACTION><STOCK empty=\"refreshstock\" limit=\"3\"/></ACTION>"
    "<KLUDGE type=\"amazons\"/></RULES>";

TEST_F(ShippedFaultsTest, UndoOfACardPlayedUpTakesBackTheRedealsItGaveTheStock)
{
    ASSERT_TRUE(Load(kAmazons));
    krePile &stock = Pile(krePileKind::kStock, 0);
    const kreLocation wasteAt = Pile(krePileKind::kWaste, 0).Location();
    game->RecordUserMove(TopTo(krePileKind::kStock, 0, krePileKind::kWaste, 0), false);
    const kreMove refresh = kreMove::Refresh(wasteAt, stock.Location());
    ASSERT_TRUE(game->IsMoveLegal(refresh));
    game->RecordUserMove(refresh, false);
    ASSERT_EQ(stock.redealsUsed, 1);
    const std::string before = Text();

    const kreMove up = TopTo(krePileKind::kTableau, 0, krePileKind::kFoundation, 0);
    ASSERT_TRUE(game->IsMoveLegal(up)) << before;
    game->RecordUserMove(up, false);
    ASSERT_EQ(stock.redealsUsed, 0);
    const std::string after = Text();

    EXPECT_EQ(Rebuilt(), after);
    EXPECT_EQ(stock.redealsUsed, 0);
    game->Undo();
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(stock.redealsUsed, 1) << "the redeal used before the card went up";
    game->Redo();
    EXPECT_EQ(stock.redealsUsed, 0);
}

// Clock: two piles of their own rank; the first is finished, with its four aces face up.
constexpr const char *kClock =
    "<LAYOUT><TABLEAU><PILE size=\"5\" base=\"ace\"/><START count=\"4\" face=\"down\"/><BUILD type=\"none\"/>"
    "<MOVE type=\"any\" max=\"1\"/></TABLEAU><TABLEAU><PILE size=\"5\" base=\"two\"/><START count=\"4\" "
    "face=\"down\"/><BUILD type=\"none\"/><MOVE type=\"any\" max=\"1\"/></TABLEAU></LAYOUT>"
    "<RULES><LEGALITY type=\"clock\"/><FORCE action=\"clock\"/></RULES>";

TEST_F(ShippedFaultsTest, AFinishedClockPilesTopCardIsNoMoveOntoItsOwnPile)
{
    ASSERT_TRUE(Load(kClock));
    ASSERT_TRUE(kreLegalityTest::Place(*game, "t0: AC AD AH AS\nt1: #5C #5D #5H 2S"));
    const kreMove ontoItself = TopTo(krePileKind::kTableau, 0, krePileKind::kTableau, 0);
    EXPECT_FALSE(game->IsMoveLegal(ontoItself));
    EXPECT_FALSE(game->ReplayMove(ontoItself));
    game->RecordUserMove(ontoItself, false);
    EXPECT_FALSE(game->RecordDroppedMove(ontoItself, false));
    EXPECT_EQ(game->History().Count(), 0) << "nothing changed, so nothing is written";
}

} // namespace
