/*
 * Checks locations, move records and pile filters. A location compares by kind, and some kinds
 * leave the card index, or the pile too, out of equality. A move compares only the operands its
 * type uses. It becomes a compound when parts are added, and both its parts and its card list are
 * capped. A pile filter keeps one rule per pile kind and decides by pile index.
 */
#include "kreCodes.h"
#include "table/kreMove.h"
#include "table/krePileFilter.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

kreLocation At(int kind, int pile, int card)
{
    return kreLocation{kind, pile, card};
}

TEST(LocationTest, EqualityByKind)
{
    // Kind 3 compares pile and card, kind 6 ignores the card, and kind 0 ignores both pile and
    // card.
    EXPECT_EQ(At(3, 1, 4), At(3, 1, 4));
    EXPECT_NE(At(3, 1, 4), At(3, 1, 5));
    EXPECT_NE(At(3, 1, 4), At(2, 1, 4));
    EXPECT_EQ(At(6, 2, 0), At(6, 2, 9));
    EXPECT_NE(At(6, 2, 0), At(6, 3, 0));
    EXPECT_EQ(At(0, 1, 2), At(0, 7, 8));
}

TEST(MoveTest, FreshRecord)
{
    // A default record has type kNone, -1 for card and value, no source location and no parts.
    const kreMove move;
    EXPECT_EQ(move.type, kreMoveType::kNone);
    EXPECT_EQ(move.card, -1);
    EXPECT_EQ(move.value, -1);
    EXPECT_TRUE(move.from.IsNone());
    EXPECT_EQ(move.n, 0);
    EXPECT_EQ(move.Part(0), nullptr);
}

TEST(MoveTest, EqualityComparesEachTypesOperands)
{
    const kreMove a = kreMove::CardMove(5, At(3, 0, 2), At(2, 1, 0));
    EXPECT_EQ(a, kreMove::CardMove(5, At(3, 0, 2), At(2, 1, 0)));
    EXPECT_NE(a, kreMove::CardMove(6, At(3, 0, 2), At(2, 1, 0)));
    EXPECT_NE(a, kreMove::CardMove(5, At(3, 0, 2), At(2, 2, 0)));
    // These two Refresh moves differ only in the pile and card of their first location, yet still
    // compare equal.
    EXPECT_EQ(kreMove::Refresh(At(5, 0, 0), At(1, 0, 0)), kreMove::Refresh(At(5, 1, 3), At(1, 0, 0)));
    EXPECT_EQ(kreMove::Pair(1, 2), kreMove::Pair(1, 2));
    EXPECT_NE(kreMove::Pair(1, 2), kreMove::Pair(2, 1));
    // Same numbers but different types, so the moves are unequal.
    EXPECT_NE(kreMove::CardOp(1, kreCardOp::kTurnUp), kreMove::Pair(1, kreCardOp::kTurnUp));
    EXPECT_EQ(kreMove::Action(13), kreMove::Action(13));
    EXPECT_NE(kreMove::Action(13), kreMove::Action(14));
    const int ids[] = {3, 4, 5};
    EXPECT_EQ(kreMove::Group(ids, 3), kreMove::Group(ids, 3));
    EXPECT_NE(kreMove::Group(ids, 3), kreMove::Group(ids, 2));
    kreMove odd;
    odd.type = 8;
    // An unknown type equals nothing, not even itself.
    EXPECT_NE(odd, odd);
}

TEST(MoveTest, CompoundsAreDeepCopiesAndHoldAtMost64Parts)
{
    kreMove entry = kreMove::CardMove(5, At(3, 0, 2), At(2, 1, 0));
    // Adding a part to a plain move turns it into a compound. Its part 0 is the old move and part
    // 1 the new one.
    ASSERT_TRUE(entry.AddPart(kreMove::CardOp(9, kreCardOp::kTurnUp)));
    EXPECT_EQ(entry.type, kreMoveType::kCompound);
    ASSERT_EQ(entry.n, 2);
    EXPECT_EQ(entry.Part(0)->card, 5);
    EXPECT_EQ(entry.Part(1)->value, kreCardOp::kTurnUp);

    // The copy owns its parts: editing copy.parts leaves entry's part 1 with card 9.
    kreMove copy = entry;
    EXPECT_EQ(copy, entry);
    copy.parts[1].card = 10;
    EXPECT_NE(copy, entry);
    EXPECT_EQ(entry.Part(1)->card, 9);

    while (entry.n < kreMove::kMaxParts)
        ASSERT_TRUE(entry.AddPart(kreMove::Action(1)));
    // Once n reaches kMaxParts, AddPart refuses and n stays there.
    EXPECT_FALSE(entry.AddPart(kreMove::Action(1)));
    EXPECT_EQ(entry.n, kreMove::kMaxParts);

    kreMove fresh;
    // A kNone move takes the first part alone, so n is 1, not 2.
    ASSERT_TRUE(fresh.AddPart(kreMove::Action(2)));
    EXPECT_EQ(fresh.n, 1);
    kreMove bare;
    bare.type = kreMoveType::kCompound;
    bare.n = 1;
    // bare has the compound type and count but no stored part, and still compares unequal, so the
    // parts themselves are compared.
    EXPECT_NE(bare, fresh);
}

TEST(MoveTest, GroupKeepsAtMost16Cards)
{
    int ids[20];
    for (int i = 0; i < 20; ++i)
        ids[i] = i;
    // Of 20 ids, only the first kMaxCards are kept, so cards[15] is id 15.
    const kreMove move = kreMove::Group(ids, 20);
    EXPECT_EQ(move.n, kreMove::kMaxCards);
    EXPECT_EQ(move.cards[15], 15);
}

struct FilterCase {
    krePileFilter::Rule rule;
    int index;
    bool passes;
};

class PileFilterTest : public testing::TestWithParam<FilterCase> {};

std::string FilterName(const testing::TestParamInfo<FilterCase> &info)
{
    const FilterCase &c = info.param;
    return std::string(c.rule.allowed ? "allowed" : "refused") + "_low_" + casename::Number(c.rule.low) + "_high_" +
           casename::Number(c.rule.high) + "_pile_" + casename::Number(c.index);
}

TEST_P(PileFilterTest, RuleDecidesByIndex)
{
    // Every other kind stays allowed; only the tableau rule is replaced before one index is
    // checked.
    krePileFilter filter = krePileFilter::All(true);
    *filter.RuleOf(krePileKind::kTableau) = GetParam().rule;
    EXPECT_EQ(filter.Passes(krePileKind::kTableau, GetParam().index), GetParam().passes);
}

// Rule fields are allowed, low and high. {true, 3, 1} passes indices 1 and 3 but not 4, while
// {false, 3, 1} passes index 0. {true, -1, 2} passes 2 but not 3, and {true, 0, 0} passes 7.
INSTANTIATE_TEST_SUITE_P(Rules, PileFilterTest,
                         testing::Values(FilterCase{{true, 0, 0}, 7, true}, FilterCase{{false, 0, 0}, 0, false},
                                         FilterCase{{true, 3, 1}, 1, true}, FilterCase{{true, 3, 1}, 3, true},
                                         FilterCase{{true, 3, 1}, 4, false}, FilterCase{{false, 3, 1}, 0, true},
                                         FilterCase{{true, -1, 2}, 2, true}, FilterCase{{true, -1, 2}, 3, false},
                                         FilterCase{{false, -1, 0}, 0, false}, FilterCase{{false, -1, 0}, 1, true},
                                         FilterCase{{true, -7, 0}, 0, false}),
                         FilterName);

TEST(PileFilterTest, SymbolsAndNoLocationNeverPass)
{
    const krePileFilter filter = krePileFilter::All(true);
    // Even a filter that allows everything refuses symbol piles and no location. The location
    // overload decides from its kind and pile.
    EXPECT_FALSE(filter.Passes(krePileKind::kSymbol, 0));
    EXPECT_FALSE(filter.Passes(krePileKind::kNone, 0));
    EXPECT_TRUE(filter.Passes(At(krePileKind::kStock, 3, 0)));
    EXPECT_FALSE(krePileFilter::All(false).Passes(krePileKind::kWaste, 0));
}

} // namespace
