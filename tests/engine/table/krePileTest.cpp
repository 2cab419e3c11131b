/*
 * Checks how piles of each kind lock, turn, lay out and count the cards dealt onto them. The
 * fixture deals consecutive deck cards through a moving group into a pile's AddCards. That is
 * where the pile sets faces by its face mode, locks by moveMin and moveMax, and fans cards once it
 * has a position. Faces and Locks print one letter per card from bottom to top, so one string
 * states the whole pile. Further tests cover redeal counting, shortcuts, locating the top card,
 * capacity, rotation and hint text.
 */
#include "kreCodes.h"
#include "table/kreDeck.h"
#include "table/krePileKinds.h"

#include "clError.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

class PileTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_deck.Create(2, 0)); }

    // Puts the first count cards of the deck on pile through a moving group, as play does.
    void Deal(krePile &pile, int count, bool faceDown = false)
    {
        kreGroup moving(216);
        for (int id = m_next; id < m_next + count; ++id) {
            // The face is set before pushing, so the pile's face mode decides what each card ends
            // up showing.
            m_deck.CardById(id)->faceDown = faceDown ? 1 : 0;
            moving.Push(m_deck.CardById(id));
        }
        // Advancing m_next makes a later Deal continue with new ids rather than dealing the same
        // cards again.
        m_next += count;
        pile.AddCards(moving);
    }

    static std::string Faces(const krePile &pile)
    {
        // Index 0, the bottom card, comes first.
        std::string faces;
        for (int i = 0; i < pile.Count(); ++i)
            faces += pile.At(i)->faceDown ? 'd' : 'u';
        return faces;
    }

    static std::string Locks(const krePile &pile)
    {
        std::string locks;
        for (int i = 0; i < pile.Count(); ++i)
            locks += pile.At(i)->locked ? 'L' : '.';
        return locks;
    }

    kreDeck m_deck;
    int m_next = 0;
};

TEST_F(PileTest, MoveMaxLocksTheCardsBelowTheLongestRun)
{
    kreStore pile;
    // moveMax 1 lets only a one-card run move. With five cards the run from index i is 5 - i long,
    // so only index 4 stays unlocked.
    pile.moveMax = 1;
    Deal(pile, 5);
    EXPECT_EQ(Locks(pile), "LLLL.");
    // Removing the top card relocks at once and frees the new top.
    pile.PopTop();
    EXPECT_EQ(Locks(pile), "LLL.");
    // 0 lifts the limit, and UpdateLocks is needed to apply the change.
    pile.moveMax = 0;
    pile.UpdateLocks();
    EXPECT_EQ(Locks(pile), "....");
}

TEST_F(PileTest, MoveMinLocksTheCardsTooNearTheTop)
{
    kreStore pile;
    pile.moveMin = 2;
    Deal(pile, 4);
    EXPECT_EQ(Locks(pile), "...L");
    // With four cards the run from index i is 4 - i long. Index 3 has 1 card, under moveMin 2, and
    // index 0 has 4, over moveMax 3, so both ends lock.
    pile.moveMax = 3;
    pile.UpdateLocks();
    EXPECT_EQ(Locks(pile), "L..L");
}

struct FaceCase {
    int mode;
    const char *faces;
};

class FaceModeTest : public PileTest, public testing::WithParamInterface<FaceCase> {};

std::string FaceModeName(const testing::TestParamInfo<FaceCase> &info)
{
    static constexpr const char *kModes[] = {
        "Unchanged", "Up",  "Down", "Top",   "Even", "Odd",    "One",    "Two",    "Three", "Four",
        "Five",      "Six", "Seven", "Eight", "Nine", "Ten",    "Eleven", "Twelve", "TopDown"};
    // Keeps the name table in step with the number of face modes.
    static_assert(std::size(kModes) == kreFaceMode::kTopDown + 1);
    const int mode = info.param.mode;
    return mode >= 0 && mode <= kreFaceMode::kTopDown ? kModes[mode] : "mode_" + std::to_string(mode);
}

TEST_P(FaceModeTest, TurnsEveryCardByItsPosition)
{
    // Five face-down cards are dealt, so each mode's letters show which positions it turns up.
    kreReserve pile;
    pile.faceMode = GetParam().mode;
    Deal(pile, 5, true);
    EXPECT_EQ(Faces(pile), GetParam().faces);
}

// kEven turns up indices 0, 2 and 4, and kTwo leaves the bottom two down. kTwelve asks for more
// than five and leaves all down, and kTopDown is the reverse of kTop.
INSTANTIATE_TEST_SUITE_P(Modes, FaceModeTest,
                         testing::Values(FaceCase{kreFaceMode::kUnchanged, "ddddd"}, FaceCase{kreFaceMode::kUp, "uuuuu"},
                                         FaceCase{kreFaceMode::kDown, "ddddd"}, FaceCase{kreFaceMode::kTop, "ddddu"},
                                         FaceCase{kreFaceMode::kEven, "ududu"}, FaceCase{kreFaceMode::kOdd, "dudud"},
                                         FaceCase{kreFaceMode::kTwo, "dduuu"}, FaceCase{kreFaceMode::kTwelve, "ddddd"},
                                         FaceCase{kreFaceMode::kTopDown, "uuuud"}),
                         FaceModeName);

TEST_F(PileTest, TopAndTopDownModesSetTheTopLock)
{
    kreReserve top;
    top.faceMode = kreFaceMode::kTop;
    top.moveMax = 1;
    Deal(top, 3);
    // kTop with moveMax 1 locks all but the top card.
    EXPECT_EQ(Locks(top), "LL.");
    kreReserve topDown;
    topDown.faceMode = kreFaceMode::kTopDown;
    Deal(topDown, 3);
    EXPECT_EQ(Faces(topDown), "uud");
    // kTopDown turns the top card face down and locks it even without a move limit.
    EXPECT_EQ(Locks(topDown), "..L");
}

TEST_F(PileTest, LayoutFansFromThePlacedBase)
{
    kreStore pile;
    Deal(pile, 2);
    EXPECT_EQ(pile.At(1)->y, 0.0); // no position yet: nothing is laid out
    pile.SetPosition(1.0, 2.0, 3, 4);
    pile.dy = 0.2;
    pile.dxo = 2;
    pile.rotated = true;
    Deal(pile, 2);
    // At(3) is three steps above the base: y = 2.0 + 3 * 0.2 = 2.6 and xoff = 3 + 3 * 2 = 9, while
    // x and yoff keep the base values.
    EXPECT_DOUBLE_EQ(pile.At(3)->y, 2.6);
    EXPECT_DOUBLE_EQ(pile.At(3)->x, 1.0);
    EXPECT_EQ(pile.At(3)->xoff, 9);
    EXPECT_EQ(pile.At(3)->yoff, 4);
    // Rotation also reaches the cards dealt before it was set.
    EXPECT_EQ(pile.At(0)->rotated, 1);
    EXPECT_FALSE(pile.squeezed);
}

TEST_F(PileTest, SqueezedFanOfFaceUpCards)
{
    kreStore pile;
    pile.SetPosition(0.0, 1.0, 0, 0);
    pile.dy = 0.2;
    // Eleven steps of 0.2 would span 2.2, more than the range of 2.0, so the fan is squeezed to
    // 2.0 / 12 per step.
    pile.range = 2.0;
    Deal(pile, 12);
    EXPECT_TRUE(pile.squeezed);
    EXPECT_TRUE(pile.relayout);
    for (int i = 1; i < 12; ++i)
        EXPECT_NEAR(pile.At(i)->y - pile.At(i - 1)->y, 2.0 / 12, 1e-12) << i;
}

TEST_F(PileTest, SqueezedFanKeepsShieldedCardsAndNarrowsFaceDownOnes)
{
    kreStore pile;
    pile.SetPosition(0.0, 0.0, 0, 0);
    pile.dy = 0.2;
    pile.range = 1.0;
    pile.shield = 1;
    Deal(pile, 6, true);
    Deal(pile, 4);
    // Six down cards and four up ones in a range of 1: the down cards get what the up cards
    // (one shielded, three squeezed) leave; a = 1 - 0.2 = 0.8, m = 0.8 / 9 >= 0.025,
    // t = 0.15, u = 0.6: a >= t + u, so the up step stays 0.2 and the down step is 0.2 / 6.
    EXPECT_NEAR(pile.At(1)->y - pile.At(0)->y, 0.2 / 6, 1e-12);
    EXPECT_NEAR(pile.At(7)->y - pile.At(6)->y, 0.2, 1e-12);
    EXPECT_NEAR(pile.At(9)->y - pile.At(8)->y, 0.2, 1e-12);
    // Shrinking the range and calling Layout directly lays the same cards out again.
    pile.range = 0.1;
    pile.Layout();
    // Now the shielded card alone overruns the range: the others stack without running
    // backwards.
    EXPECT_GE(pile.At(5)->y, pile.At(4)->y);
    EXPECT_NEAR(pile.At(7)->y - pile.At(6)->y, 0.2, 1e-12);
}

// Cards that arrive face down on a pile that turns them face up are fanned as face-up cards:
// the fan a move leaves is the one any later layout of the same cards gives (an undo relies
// on it).
TEST_F(PileTest, SqueezedFanIsLaidOutWithTheFacesThePileGivesTheCards)
{
    kreStore pile;
    pile.SetPosition(0.0, 0.0, 0, 0);
    pile.dy = 0.2;
    pile.range = 1.0;
    pile.shield = 1;
    pile.faceMode = kreFaceMode::kUp;
    // Dealt face down but turned up by kUp, so the fan must be laid out with the up faces.
    Deal(pile, 10, true);
    ASSERT_EQ(Faces(pile), "uuuuuuuuuu");
    // Ten face-up cards, one shielded: 0.2 for it, the other nine share the 0.8 left (laid out
    // as face-down cards, all ten steps would be 0.1).
    EXPECT_NEAR(pile.At(1)->y - pile.At(0)->y, 0.2, 1e-12);
    for (int i = 2; i < 10; ++i)
        EXPECT_NEAR(pile.At(i)->y - pile.At(i - 1)->y, 0.8 / 9, 1e-12) << i;
}

TEST_F(PileTest, RedealCounters)
{
    kreStock stock;
    // A limit of 1 shows the redeal symbol and keeps the stock persistent. Spending that one
    // redeal switches to kNoDeal and clears persistent.
    stock.SetRedealLimit(1);
    EXPECT_EQ(stock.symbol, krePileSymbol::kRedeal);
    EXPECT_TRUE(stock.persistent);
    EXPECT_EQ(stock.RedealsLeft(), 1);
    stock.CountRedeal();
    EXPECT_EQ(stock.symbol, krePileSymbol::kNoDeal);
    EXPECT_FALSE(stock.persistent);
    EXPECT_EQ(stock.RedealsLeft(), 0);
    EXPECT_FALSE(stock.CanRedeal());
    stock.CountRedeal(); // one redeal too many leaves it spent
    EXPECT_EQ(stock.RedealsLeft(), 0);
    EXPECT_FALSE(stock.CanRedeal());
    // ResetRedeals restores both the count and the symbol.
    stock.ResetRedeals();
    EXPECT_EQ(stock.RedealsLeft(), 1);
    EXPECT_EQ(stock.symbol, krePileSymbol::kRedeal);

    // -1 means unlimited: counting leaves it at -1 and redeals stay possible.
    stock.SetRedealLimit(-1);
    stock.CountRedeal();
    EXPECT_EQ(stock.RedealsLeft(), -1);
    EXPECT_TRUE(stock.CanRedeal());

    kreSymbol button;
    button.symbol = krePileSymbol::kNone;
    // A pile with no symbol keeps none when it is given a limit.
    button.SetRedealLimit(0);
    EXPECT_EQ(button.symbol, krePileSymbol::kNone);
}

TEST_F(PileTest, ShortcutsAndTheirLocks)
{
    kreStore pile;
    // A single-key shortcut matches with a second key of 0.
    pile.SetShortcut('3', false);
    EXPECT_TRUE(pile.MatchesShortcut('3', 0));
    EXPECT_FALSE(pile.MatchesShortcut('4', '3'));
    pile.SetGridShortcut('B', '2', true);
    // The match takes the grid keys in the opposite order to SetGridShortcut.
    EXPECT_TRUE(pile.MatchesShortcut('2', 'B'));
    EXPECT_FALSE(pile.MatchesShortcut('B', '2'));
    EXPECT_FALSE(pile.MatchesShortcut('2', 'A'));
    // Three cards under moveMin 2 leave the top one locked, and the grid shortcut, set with true,
    // then stops matching.
    pile.moveMin = 2;
    Deal(pile, 3);
    EXPECT_FALSE(pile.MatchesShortcut('2', 'B'));
    kreReserve none;
    // A pile with no shortcut set does not match two zero keys.
    EXPECT_FALSE(none.MatchesShortcut(0, 0));
}

TEST_F(PileTest, LocateByKind)
{
    kreWaste waste;
    waste.index = 2;
    kreLocation location;
    int topId = 0;
    // An empty pile still fills in its kind and index, with card 0 and topId kNoCard, but returns
    // false.
    EXPECT_FALSE(waste.Locate(location, topId));
    EXPECT_EQ(location.kind, krePileKind::kWaste);
    EXPECT_EQ(location.pile, 2);
    EXPECT_EQ(location.card, 0);
    EXPECT_EQ(topId, kreCard::kNoCard);
    Deal(waste, 3);
    // With three cards the location points at index 2, and topId is that card's id, 2.
    EXPECT_TRUE(waste.Locate(location, topId));
    EXPECT_EQ(location.card, 2);
    EXPECT_EQ(topId, 2);

    kreSymbol symbol;
    symbol.index = 1;
    // A symbol pile returns false yet still fills in its kind and pile.
    EXPECT_FALSE(symbol.Locate(location, topId));
    EXPECT_EQ(location.kind, krePileKind::kSymbol);
    EXPECT_EQ(location.pile, 1);

    krePile dealing(216);
    // A plain krePile built with a size is inert and locates to no location.
    EXPECT_TRUE(dealing.inert);
    dealing.Locate(location, topId);
    EXPECT_TRUE(location.IsNone());
}

TEST_F(PileTest, AddCardsStopsAtCapacityWithoutLosingCards)
{
    kreFoundation foundation;
    kreGroup moving(20);
    for (int id = 0; id < 15; ++id)
        moving.Push(m_deck.CardById(id));
    // A foundation takes 13 of the 15 cards and returns false; the two that found no room stay in
    // the moving group.
    EXPECT_FALSE(foundation.AddCards(moving));
    EXPECT_EQ(foundation.Count(), 13);
    EXPECT_EQ(moving.Count(), 2);
}

TEST_F(PileTest, RotationReachesEveryCard)
{
    kreReserve pile;
    Deal(pile, 2);
    pile.SetRotation(true);
    EXPECT_EQ(pile.At(0)->rotated, 1);
    EXPECT_EQ(pile.At(1)->rotated, 1);
    pile.SetRotation(false);
    EXPECT_EQ(pile.At(1)->rotated, 0);
}

TEST_F(PileTest, HintsAreReplacedOnlyWhenGiven)
{
    kreReserve pile;
    pile.SetHints("card", "space");
    // A null hint leaves the old text in place.
    pile.SetHints(nullptr, "other");
    EXPECT_STREQ(pile.cardHint, "card");
    EXPECT_STREQ(pile.spaceHint, "other");
    const std::string longText(500, 'x');
    pile.SetHints(longText.c_str(), nullptr);
    // Longer text is cut to kHintSize - 1 characters.
    EXPECT_EQ(std::string(pile.cardHint).size(), static_cast<std::size_t>(krePile::kHintSize - 1));
}

} // namespace
