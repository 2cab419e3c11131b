/*
 * Exercises a bounded group of card pointers: sizing and resizing its storage, the errors its
 * constructors throw, pushing up to capacity, and moving, copying, searching and shuffling cards.
 * The fixture builds two decks, 104 cards, and groups hold pointers into that deck. So changes a
 * group makes to a card (rotation, face, lock) show on the deck's own card. A scripted random
 * source makes the shuffle order exact.
 */
#include "kreCodes.h"
#include "table/kreDeck.h"
#include "table/kreGroup.h"

#include "clError.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class GroupTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_deck.Create(2, 0)); }

    // Ids run from 0 to 103; deck 1's cards are ids 52 and up.
    kreCard *Card(int id) { return m_deck.CardById(id); }

    kreDeck m_deck;
};

TEST_F(GroupTest, InitializeKeepsLargeEnoughStorage)
{
    kreGroup group;
    // Zero, negative and over-limit sizes are refused.
    EXPECT_FALSE(group.Initialize(0));
    EXPECT_FALSE(group.Initialize(-3));
    EXPECT_FALSE(group.Initialize(kreGroup::kMaxCapacity + 1));
    ASSERT_TRUE(group.Initialize(10));
    group.Push(Card(1));
    // Reinitialising to a smaller size empties the group and reports the new capacity. A larger
    // size afterwards is accepted too.
    ASSERT_TRUE(group.Initialize(4));
    EXPECT_EQ(group.Capacity(), 4);
    EXPECT_TRUE(group.IsEmpty());
    ASSERT_TRUE(group.Initialize(20));
    EXPECT_EQ(group.Capacity(), 20);
}

TEST_F(GroupTest, ConstructorsThrowTheirContexts)
{
    EXPECT_THROW(
        {
            try {
                // Size 0 fails with the constructor's own context, while size -5 below fails
                // inside Initialize and carries that context.
                kreGroup group(0);
            } catch (const clError &error) {
                EXPECT_STREQ(error.Context(), "kreGroup::kreGroup");
                throw;
            }
        },
        clError);
    EXPECT_THROW(kreGroup group(static_cast<kreCard *>(nullptr)), clError);
    try {
        kreGroup group(-5);
        FAIL();
    } catch (const clError &error) {
        EXPECT_STREQ(error.Context(), "kreGroup::Initialize");
    }
    // A group made from one card has room for exactly that card.
    kreGroup single(Card(7));
    EXPECT_EQ(single.Count(), 1);
    EXPECT_TRUE(single.IsFull());
    EXPECT_EQ(single.TopId(), 7);
}

TEST_F(GroupTest, PushStopsWhenFullAndCardsTakeTheRotation)
{
    kreGroup group(2);
    // Set before the pushes, so each pushed card gets marked rotated.
    group.rotated = true;
    EXPECT_TRUE(group.Push(Card(0)));
    EXPECT_FALSE(group.Push(nullptr));
    EXPECT_TRUE(group.Push(Card(1)));
    EXPECT_FALSE(group.Push(Card(2)));
    EXPECT_EQ(group.Count(), 2);
    EXPECT_EQ(Card(1)->rotated, 1);
    // FreeSlot is -1 once the group is full, and At past Count gives null.
    EXPECT_EQ(group.FreeSlot(), -1);
    EXPECT_EQ(group.BottomId(), 0);
    EXPECT_EQ(group.At(2), nullptr);
}

TEST_F(GroupTest, MoveToKeepsWhatDoesNotFit)
{
    kreGroup from(10);
    for (int id = 0; id < 6; ++id)
        from.Push(Card(id));
    kreGroup to(3);
    to.Push(Card(50));
    // MoveTo takes the cards from index 2 upward. The target holds one card in capacity 3, so only
    // ids 2 and 3 move, and the count moved, 2, is returned.
    EXPECT_EQ(from.MoveTo(to, 2), 2);
    EXPECT_EQ(to.Count(), 3);
    EXPECT_EQ(to.At(1)->id, 2);
    EXPECT_EQ(to.At(2)->id, 3);
    // Cards 4 and 5 found no room and stay, directly above the cards below the cut.
    ASSERT_EQ(from.Count(), 4);
    EXPECT_EQ(from.At(2)->id, 4);
    EXPECT_EQ(from.At(3)->id, 5);

    kreGroup copy(10);
    // CopyTo from index 1 copies ids 1, 4 and 5 and leaves the source unchanged.
    EXPECT_EQ(from.CopyTo(copy, 1), 3);
    EXPECT_EQ(from.Count(), 4);
    EXPECT_EQ(copy.Bottom()->id, 1);
}

TEST_F(GroupTest, MoveTopToSetsFaceAndLock)
{
    kreGroup from(4);
    from.Push(Card(0));
    from.Push(Card(1));
    kreGroup to(1);
    // With false, the moved card lands face down and locked. The second call fails because the
    // target, of capacity 1, is full.
    EXPECT_TRUE(from.MoveTopTo(to, false));
    EXPECT_EQ(Card(1)->faceDown, 1);
    EXPECT_EQ(Card(1)->locked, 1);
    EXPECT_FALSE(from.MoveTopTo(to, true));
    EXPECT_EQ(from.Count(), 1);
}

TEST_F(GroupTest, FindRemovePrefersTheLowerDeck)
{
    // The ace of spades of deck 1 (id 91) lies below the one of deck 0 (id 39).
    kreGroup pile(10);
    for (int id : {5, 91, 20, 39, 104 - 1})
        pile.Push(Card(id));
    // Ids 39 and 91 both carry code 39, the ace of spades. After both are removed, kAny takes id 5
    // and the red filter takes id 20 (a diamond). kNothing matches nothing, and rank 13 black
    // takes id 103, the king of spades of deck 1.
    const kreCard *ace = pile.FindRemove(1, kreSuitFilter::kSpades, false);
    ASSERT_NE(ace, nullptr);
    EXPECT_EQ(ace->id, 39);
    EXPECT_EQ(pile.FindRemove(1, kreSuitFilter::kSpades, true)->id, 91);
    EXPECT_EQ(pile.FindRemove(1, kreSuitFilter::kSpades, false), nullptr);
    EXPECT_EQ(pile.Count(), 3);
    EXPECT_EQ(pile.FindRemove(kreRank::kAny, kreSuitFilter::kAny, false)->id, 5);
    EXPECT_EQ(pile.FindRemove(kreRank::kAny, kreSuitFilter::kRed, false)->id, 20);
    EXPECT_EQ(pile.FindRemove(kreRank::kAny, kreSuitFilter::kNothing, true), nullptr);
    EXPECT_EQ(pile.FindRemove(13, kreSuitFilter::kBlack, false)->id, 103);
    EXPECT_TRUE(pile.IsEmpty());
}

// Gives scripted draws and records the ranges it was asked for.
struct ScriptedRandom {
    std::vector<int> draws;
    std::vector<int> ranges;
    std::size_t next = 0;

    // Records high, which the shuffle sets to the number of cards still unshuffled, and hands back
    // the scripted draws in order.
    int NextInteger(int low, int high)
    {
        EXPECT_EQ(low, 0);
        ranges.push_back(high);
        return draws[next++];
    }
};

TEST_F(GroupTest, ShuffleIsFisherYatesFromTheTop)
{
    kreGroup group(4);
    for (int id = 0; id < 4; ++id)
        group.Push(Card(id));
    ScriptedRandom random;
    random.draws = {0, 1, 1, 0};
    group.Shuffle(random);
    // One draw per position from the top, with ranges 4 down to 1. The last draw, 0 in range 1,
    // swaps nothing.
    EXPECT_EQ(random.ranges, (std::vector<int>{4, 3, 2, 1}));
    // a=4, j=0: swap 3 and 0 -> 3 1 2 0; a=3, j=1: swap 2 and 1 -> 3 2 1 0; a=2, j=1: none.
    EXPECT_EQ(group.At(0)->id, 3);
    EXPECT_EQ(group.At(1)->id, 2);
    EXPECT_EQ(group.At(2)->id, 1);
    EXPECT_EQ(group.At(3)->id, 0);
}

} // namespace
