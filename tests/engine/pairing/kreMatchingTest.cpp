// The pairing games on tiny tables: every pair rule asked both ways (the clicks that remove a
// pair, and the legality test of the recorded removal), the handlers that collect their own
// sets click by click, the selection and when it is let go, and recorded removals replayed,
// undone and refused.

#include "kreTinyGameSupport.h"

#include "kreCodes.h"
#include "game/kreHeadless.h"
#include "pairing/kreMatchSelection.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using kreLegalityTest::At;
using kreLegalityTest::CaseName;
using kreLegalityTest::LoadGame;
using kreLegalityTest::Place;

namespace {

constexpr std::int32_t kUnshuffled = 2147483647;

// count tableau piles whose quick action is action (a keyword).
std::string PairingGame(const std::string &action, int count)
{
    return "<LAYOUT><TABLEAU count=\"" + std::to_string(count) + "\"/></LAYOUT><RULES><ACTION><TABLEAU quick=\"" +
           action + "\"/></ACTION></RULES>";
}

// One tableau pile for each line of a fixture table.
std::string PairingGameFor(const std::string &action, const std::string &table)
{
    int lines = 1;
    for (char c : table)
        lines += c == '\n' ? 1 : 0;
    return PairingGame(action, lines);
}

// A game with its sounds counted and a helper to click piles as the gestures do.
struct Table {
    explicit Table(const std::string &body) : game(LoadGame(body))
    {
        if (game != nullptr) {
            game->SetSoundSink(&sound);
            game->SetSessionHost(&host);
        }
    }

    // A press on the pile's top card; nothing for an empty pile, as the gestures send that to
    // the empty action instead.
    void Click(const std::string &pile)
    {
        const krePile *target = game->FindPile(At(pile));
        ASSERT_NE(target, nullptr) << pile;
        if (!target->IsEmpty())
            game->ClickQuickPile(At(pile, target->TopIndex()), false);
    }
    void Clicks(const std::string &piles)
    {
        std::istringstream words(piles);
        for (std::string pile; words >> pile;)
            Click(pile);
    }
    int TopId(const std::string &pile) const { return game->FindPile(At(pile))->Top()->id; }
    std::string Text() const { return kreTableText::TableText(game->Table()); }

    std::unique_ptr<kreSolitaireGame> game;
    kreHeadlessSound sound;
    kreHeadlessSession host;
};

// ---- The pair rules -----------------------------------------------------------------------

struct PairCase {
    std::string name;
    const char *action;
    const char *table;
    const char *first;
    const char *second; // the same pile: the first card alone
    bool removed;
};

std::ostream &operator<<(std::ostream &out, const PairCase &c)
{
    return out << c.name;
}

const PairCase kPairCases[] = {
    {"RankEqual", "matchrank", "t0: 7C\nt1: 7H", "t0", "t1", true},
    {"RankDiffers", "matchrank", "t0: 7C\nt1: 8C", "t0", "t1", false},
    {"RankNeverAlone", "matchrank", "t0: 7C", "t0", "t0", false},
    {"Thirteen", "match13", "t0: 6C\nt1: 7H", "t0", "t1", true},
    {"ThirteenTwoSixes", "match13", "t0: 6C\nt1: 6H", "t0", "t1", false},
    {"ThirteenKingAlone", "match13", "t0: KC", "t0", "t0", true},
    {"ThirteenQueenNotAlone", "match13", "t0: QC", "t0", "t0", false},
    {"ThirteenOrDealKingAlone", "match13ordealstock", "t0: KC", "t0", "t0", true},
    {"Fourteen", "match14", "t0: 6C\nt1: 8H", "t0", "t1", true},
    {"FourteenMisses", "match14", "t0: 7C\nt1: 8H", "t0", "t1", false},
    {"FourteenOrFillPairsBy14", "match14orfillspace", "t0: 6C\nt1: 8H", "t0", "t1", true},
    {"Fifteen", "match15", "t0: 7C\nt1: 8H", "t0", "t1", true},
    {"FifteenTwoAces", "match15", "t0: AC\nt1: AH", "t0", "t1", true},
    {"FifteenMisses", "match15", "t0: AC\nt1: 2H", "t0", "t1", false},
    {"NearSameRank", "matchnear", "t0: 5C\nt1: 5H", "t0", "t1", true},
    {"NearByOne", "matchnear", "t0: 5C\nt1: 6H", "t0", "t1", true},
    {"NearByTwo", "matchnear", "t0: 5C\nt1: 7H", "t0", "t1", false},
    {"SuitOrRankBySuit", "matchsuitorrank", "t0: 5C\nt1: 9C", "t0", "t1", true},
    {"SuitOrRankByRank", "matchsuitorrank", "t0: 5C\nt1: 5H", "t0", "t1", true},
    {"SuitOrRankNeither", "matchsuitorrank", "t0: 5C\nt1: 9H", "t0", "t1", false},
    {"FifteenAcesPair", "match15aces", "t0: 7C\nt1: 8H", "t0", "t1", true},
    {"FifteenAcesAceAlone", "match15aces", "t0: AC", "t0", "t0", true},
    {"FifteenAcesTwoNotAlone", "match15aces", "t0: 2C", "t0", "t0", false},
    {"AdjacentKingAce", "matchadjacent", "t0: KC\nt1: AH", "t0", "t1", true},
    {"AdjacentByOne", "matchadjacent", "t0: 5C\nt1: 6H", "t0", "t1", true},
    {"AdjacentSameRank", "matchadjacent", "t0: 5C\nt1: 5H", "t0", "t1", false},
    {"ExitEleven", "matchexit", "t0: 5C\nt1: 6H", "t0", "t1", true},
    {"ExitTwoJacks", "matchexit", "t0: JC\nt1: JH", "t0", "t1", true},
    {"ExitQueenKingOfTwoSuits", "matchexit", "t0: QC\nt1: KH", "t0", "t1", true},
    {"ExitQueenKingOfOneSuit", "matchexit", "t0: QC\nt1: KC", "t0", "t1", false},
    {"TenPairsByTen", "match10pairs", "t0: 3C\nt1: 7H", "t0", "t1", true},
    {"TenPairsTwoTens", "match10pairs", "t0: TC\nt1: TH", "t0", "t1", true},
    {"TenPairsTwoFives", "match10pairs", "t0: 5C\nt1: 5H", "t0", "t1", true},
    {"TenPairsTwoNines", "match10pairs", "t0: 9C\nt1: 9H", "t0", "t1", false},
    {"ThirteenPairsSameRank", "match13pairs", "t0: 5C\nt1: 5H", "t0", "t1", true},
    {"ThirteenPairsBy13", "match13pairs", "t0: 6C\nt1: 7H", "t0", "t1", true},
    {"ThirteenPairsKingAlone", "match13pairs", "t0: KC", "t0", "t0", true},
    {"BlockTenTwoTens", "matchblockten", "t0: TC\nt1: TH", "t0", "t1", false},
    {"BlockTenTwoJacks", "matchblockten", "t0: JC\nt1: JH", "t0", "t1", true},
    {"BlockTenByTen", "matchblockten", "t0: 4C\nt1: 6H", "t0", "t1", true},
    {"DozenQueenKing", "matchdozen", "t0: QC\nt1: KH", "t0", "t1", true},
    {"DozenKingQueen", "matchdozen", "t0: KC\nt1: QH", "t0", "t1", true},
    {"DozenByTwelve", "matchdozen", "t0: 5C\nt1: 7H", "t0", "t1", true},
    {"DozenMisses", "matchdozen", "t0: 4C\nt1: 7H", "t0", "t1", false},
    {"SixteensAceTwo", "matchsixteens", "t0: AC\nt1: 2H", "t0", "t1", true},
    {"SixteensAceKing", "matchsixteens", "t0: AC\nt1: KH", "t0", "t1", false},
    {"SixteensNineSeven", "matchsixteens", "t0: 9C\nt1: 7H", "t0", "t1", true},
    {"RankAndColour", "matchrankandcolor", "t0: 5C\nt1: 5S", "t0", "t1", true},
    {"RankAndOtherColour", "matchrankandcolor", "t0: 5C\nt1: 5H", "t0", "t1", false},
    {"Consecutive", "matchconsecutive", "t0: 5C\nt1: 6H", "t0", "t1", true},
    {"ConsecutiveNoWrap", "matchconsecutive", "t0: KC\nt1: AH", "t0", "t1", false},
    {"MarriageBetweenEqualRanks", "matchmarriage", "t0: 5C\nt1: 8H\nt2: 9D\nt3: 5S", "t1", "t2", true},
    {"MarriageOneCardBetweenSuits", "matchmarriage", "t0: 5C\nt1: 8H\nt2: 9C\nt3: 4S", "t1", "t1", true},
    {"MarriageOutsideDisagree", "matchmarriage", "t0: 5C\nt1: 8H\nt2: 9D\nt3: 4S", "t1", "t2", false},
    {"MarriageNotAtTheEnd", "matchmarriage", "t0: 5C\nt1: 8H\nt2: 9D\nt3: 5S", "t0", "t1", false},
    {"MarriageNotApart", "matchmarriage", "t0: 5C\nt1: 8H\nt2: 9D\nt3: 4S\nt4: 5S", "t1", "t3", false},
};

class kreMatchPairTest : public testing::TestWithParam<PairCase> {};

// The recorded removal passes the legality test exactly when the rule removes the pair.
TEST_P(kreMatchPairTest, LegalityFollowsTheRule)
{
    const PairCase &c = GetParam();
    Table t(PairingGameFor(c.action, c.table));
    ASSERT_NE(t.game, nullptr);
    ASSERT_TRUE(Place(*t.game, c.table));
    const std::string before = t.Text();
    EXPECT_EQ(t.game->IsMoveLegal(kreMove::Pair(t.TopId(c.first), t.TopId(c.second))), c.removed);
    EXPECT_EQ(t.Text(), before) << "a test must not change the table";
}

// Clicking the first card, then the second (once for a single card): the pair leaves as one
// history entry, or the selection is let go again with the warning.
TEST_P(kreMatchPairTest, ClicksRemoveWhatTheRuleAllows)
{
    const PairCase &c = GetParam();
    Table t(PairingGameFor(c.action, c.table));
    ASSERT_NE(t.game, nullptr);
    ASSERT_TRUE(Place(*t.game, c.table));
    const bool single = std::string(c.first) == c.second;
    const int firstId = t.TopId(c.first);
    const int secondId = t.TopId(c.second);
    t.Click(c.first);
    if (!single)
        t.Click(c.second);
    ASSERT_EQ(t.game->History().Count(), c.removed ? 1 : 0);
    if (c.removed) {
        EXPECT_EQ(*t.game->History().At(0), kreMove::Pair(firstId, secondId));
        EXPECT_TRUE(t.game->Selection().IsEmpty());
    } else if (single) {
        EXPECT_EQ(t.game->Selection().Count(), 1) << "a lone card waits for its partner";
    } else {
        EXPECT_TRUE(t.game->Selection().IsEmpty());
        EXPECT_EQ(t.sound.Last(), kreSound::Warning);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, kreMatchPairTest, testing::ValuesIn(kPairCases), CaseName<PairCase>);

// ---- The common handler -------------------------------------------------------------------

TEST(kreMatchClickTest, SelectionIsMarkedAndTheSecondCardCompletesThePair)
{
    Table t(PairingGame("match13", 3));
    ASSERT_NE(t.game, nullptr);
    ASSERT_TRUE(Place(*t.game, "t0: 9S 6C\nt1: 7H\nt2: KD"));
    t.Click("t0");
    EXPECT_EQ(t.Text(), "t0: 9S 6C*\nt1: 7H\nt2: KD\n");
    EXPECT_EQ(t.sound.Count(kreSound::Select), 1);
    t.Click("t1");
    EXPECT_EQ(t.Text(), "t0: 9S\nt1:\nt2: KD\n");
    EXPECT_EQ(t.sound.Count(kreSound::Warning), 0);
    t.Click("t2");
    EXPECT_EQ(t.Text(), "t0: 9S\nt1:\nt2:\n") << "a King leaves at once";
    EXPECT_EQ(t.game->History().Count(), 2);
}

TEST(kreMatchClickTest, SameCardTwiceIsDeselectedWithoutASound)
{
    Table t(PairingGame("match13", 2));
    ASSERT_NE(t.game, nullptr);
    ASSERT_TRUE(Place(*t.game, "t0: 6C\nt1: 6H"));
    t.Clicks("t0 t0");
    EXPECT_TRUE(t.game->Selection().IsEmpty());
    EXPECT_EQ(t.sound.Count(kreSound::Select), 1);
    EXPECT_EQ(t.sound.Count(kreSound::Warning), 0);
    EXPECT_EQ(t.Text(), "t0: 6C\nt1: 6H\n");
}

TEST(kreMatchClickTest, CardThatCannotBeTakenGivesTheWarningAndKeepsTheSelection)
{
    Table t(PairingGame("match13", 3));
    ASSERT_NE(t.game, nullptr);
    ASSERT_TRUE(Place(*t.game, "t0: 6C\nt1: #7H\nt2: 7D"));
    t.Clicks("t0 t1");
    EXPECT_EQ(t.sound.Last(), kreSound::Warning);
    EXPECT_EQ(t.Text(), "t0: 6C*\nt1: #7H\nt2: 7D\n") << "a face-down card is not clicked into the selection";
    EXPECT_FALSE(t.game->IsMoveLegal(kreMove::Pair(t.TopId("t0"), t.TopId("t1"))));
    t.Click("t2");
    EXPECT_EQ(t.Text(), "t0:\nt1: #7H\nt2:\n");
}

// A pair the game's own legality refuses (Monte Carlo: only neighbours) is not recorded: the
// error sound, and the selection is gone.
TEST(kreMatchClickTest, PairTheGameRefusesGivesTheErrorSound)
{
    Table t("<LAYOUT><TABLEAU count=\"25\"/></LAYOUT><RULES><ACTION><TABLEAU quick=\"matchrank\"/></ACTION>"
            "<LEGALITY type=\"montecarlo\"/></RULES>");
    ASSERT_NE(t.game, nullptr);
    ASSERT_TRUE(Place(*t.game, "t0: 5C\nt1: 5H\nt4: 5D"));
    t.Clicks("t0 t4");
    EXPECT_EQ(t.sound.Last(), kreSound::Error);
    EXPECT_TRUE(t.game->Selection().IsEmpty());
    EXPECT_EQ(t.game->History().Count(), 0);
    t.Clicks("t0 t1");
    EXPECT_EQ(t.game->History().Count(), 1);
}

// ---- The handlers that collect their own sets ---------------------------------------------

struct SequenceCase {
    std::string name;
    const char *action;
    const char *table;
    const char *clicks;
    const char *after; // the table text, selection marks included
    int entries;       // history entries written
    kreSound last;     // the last sound
};

std::ostream &operator<<(std::ostream &out, const SequenceCase &c)
{
    return out << c.name;
}

const SequenceCase kSequenceCases[] = {
    {"TenAlone", "match10", "t0: TC\nt1: 5H", "t0", "t0:\nt1: 5H\n", 1, kreSound::Card},
    {"TenPair", "match10", "t0: 3C\nt1: 7H", "t0 t1", "t0:\nt1:\n", 1, kreSound::Card},
    {"TenFaceCardDoesNothing", "match10", "t0: JC\nt1: 5H", "t1 t0", "t0: JC\nt1: 5H*\n", 0, kreSound::Select},
    {"TenDeselect", "match10", "t0: 3C\nt1: 7H", "t0 t0", "t0: 3C\nt1: 7H\n", 0, kreSound::Select},
    {"TenMiss", "match10", "t0: 3C\nt1: 8H", "t0 t1", "t0: 3C\nt1: 8H\n", 0, kreSound::Warning},
    {"TenWithASelectedCard", "match10", "t0: 3C\nt1: TH", "t0 t1", "t0: 3C\nt1: TH\n", 0, kreSound::Warning},
    {"ElevensPair", "matchelevens", "t0: 4C\nt1: 7H", "t0 t1", "t0:\nt1:\n", 1, kreSound::Card},
    {"ElevensFaceCards", "matchelevens", "t0: JC\nt1: QH\nt2: KD", "t0 t1 t2", "t0:\nt1:\nt2:\n", 1, kreSound::Card},
    {"ElevensTwoFaceCards", "matchelevens", "t0: JC\nt1: QH\nt2: KD", "t0 t1", "t0: JC*\nt1: QH*\nt2: KD\n", 0,
     kreSound::Select},
    {"ElevensFaceRankTwice", "matchelevens", "t0: JC\nt1: JH", "t0 t1", "t0: JC\nt1: JH\n", 0, kreSound::Warning},
    {"ElevensFaceWithNumber", "matchelevens", "t0: 4C\nt1: JH", "t0 t1", "t0: 4C\nt1: JH\n", 0, kreSound::Warning},
    {"NinesNineAlone", "matchnines", "t0: 9C", "t0", "t0:\n", 1, kreSound::Card},
    {"NinesPair", "matchnines", "t0: 4C\nt1: 5H", "t0 t1", "t0:\nt1:\n", 1, kreSound::Card},
    {"NinesTenToKing", "matchnines", "t0: TC\nt1: JH\nt2: QD\nt3: KS", "t0 t1 t2 t3", "t0:\nt1:\nt2:\nt3:\n", 1,
     kreSound::Card},
    {"NinesTwoTens", "matchnines", "t0: TC\nt1: TH", "t0 t1", "t0: TC\nt1: TH\n", 0, kreSound::Warning},
    {"NinesNineAfterASelection", "matchnines", "t0: 4C\nt1: 9H", "t0 t1", "t0: 4C\nt1: 9H\n", 0, kreSound::Warning},
    {"TensPair", "matchtens", "t0: 3C\nt1: 7H", "t0 t1", "t0:\nt1:\n", 1, kreSound::Card},
    {"TensFourOfARank", "matchtens", "t0: QC\nt1: QH\nt2: QD\nt3: QS", "t0 t1 t2 t3", "t0:\nt1:\nt2:\nt3:\n", 1,
     kreSound::Card},
    {"TensTwoRanks", "matchtens", "t0: QC\nt1: KH", "t0 t1", "t0: QC\nt1: KH\n", 0, kreSound::Warning},
    {"TensTenNeverPairs", "matchtens", "t0: TC\nt1: 9H", "t0 t1", "t0: TC\nt1: 9H\n", 0, kreSound::Warning},
    {"SeventeensPair", "matchseventeens", "t0: 8C\nt1: 9H", "t0 t1", "t0:\nt1:\n", 1, kreSound::Card},
    {"SeventeensAceTwoThree", "matchseventeens", "t0: AC\nt1: 2H\nt2: 3D", "t0 t1 t2", "t0:\nt1:\nt2:\n", 1,
     kreSound::Card},
    {"SeventeensTwoAces", "matchseventeens", "t0: AC\nt1: AH", "t0 t1", "t0: AC\nt1: AH\n", 0, kreSound::Warning},
    {"FifteensThreeCards", "groupfifteens", "t0: 4C\nt1: 5H\nt2: 6D", "t0 t1 t2", "t0:\nt1:\nt2:\n", 1,
     kreSound::Card},
    {"FifteensTenToKing", "groupfifteens", "t0: TC\nt1: JH\nt2: QD\nt3: KS", "t3 t1 t0 t2", "t0:\nt1:\nt2:\nt3:\n",
     1, kreSound::Card},
    {"FifteensOverTheSum", "groupfifteens", "t0: 9C\nt1: 7H", "t0 t1", "t0: 9C\nt1: 7H\n", 0, kreSound::Warning},
    {"FifteensRankTwice", "groupfifteens", "t0: TC\nt1: TH", "t0 t1", "t0: TC\nt1: TH\n", 0, kreSound::Warning},
    {"FifteensDeselectAny", "groupfifteens", "t0: 4C\nt1: 5H\nt2: 6D", "t0 t1 t0", "t0: 4C\nt1: 5H*\nt2: 6D\n", 0,
     kreSound::Select},
    {"EighteensKing567", "groupeighteens", "t0: KC\nt1: 5H\nt2: 6D\nt3: 7S", "t0 t1 t2 t3",
     "t0:\nt1:\nt2:\nt3:\n", 1, kreSound::Card},
    {"EighteensKing568AtTheFourth", "groupeighteens", "t0: KC\nt1: 5H\nt2: 6D\nt3: 8S", "t0 t1 t2 t3",
     "t0: KC\nt1: 5H\nt2: 6D\nt3: 8S\n", 0, kreSound::Warning},
    {"EighteensKing568ThreeStand", "groupeighteens", "t0: KC\nt1: 5H\nt2: 6D\nt3: 8S", "t0 t1 t2",
     "t0: KC*\nt1: 5H*\nt2: 6D*\nt3: 8S\n", 0, kreSound::Select},
    {"EighteensSecondFaceCard", "groupeighteens", "t0: QC\nt1: KH", "t0 t1", "t0: QC\nt1: KH\n", 0,
     kreSound::Warning},
    {"EighteensFourthMustBeTheFaceCard", "groupeighteens", "t0: 5C\nt1: 6H\nt2: 4D\nt3: 3S", "t0 t1 t2 t3",
     "t0: 5C\nt1: 6H\nt2: 4D\nt3: 3S\n", 0, kreSound::Warning},
    {"EighteensAceAlone", "groupeighteens", "t0: AC", "t0", "t0:\n", 1, kreSound::Card},
    {"EighteensAceWithASelection", "groupeighteens", "t0: 5C\nt1: AH", "t0 t1", "t0: 5C\nt1: AH\n", 0,
     kreSound::Warning},
    {"RevealTurnsUp", "revealmatchrank", "t0: #5C\nt1: #5H\nt2: #9D", "t0 t1", "t0: 5C\nt1: 5H\nt2: #9D\n", 2,
     kreSound::Card},
    {"RevealPairLeavesAndTheThirdTurnsUp", "revealmatchrank", "t0: #5C\nt1: #5H\nt2: #9D", "t0 t1 t2",
     "t0:\nt1:\nt2: 9D\n", 4, kreSound::Card},
    {"RevealPairLeavesOnAClickOnIt", "revealmatchrank", "t0: #5C\nt1: #5H\nt2: #9D", "t0 t1 t1",
     "t0:\nt1:\nt2: #9D\n", 3, kreSound::Card},
    {"RevealMismatchTurnsBothDown", "revealmatchrank", "t0: #5C\nt1: #6H\nt2: #9D", "t0 t1 t2",
     "t0: #5C\nt1: #6H\nt2: 9D\n", 4, kreSound::Card},
    {"RevealLastPairLeavesAtOnce", "revealmatchrank", "t0: #5C\nt1: #5H", "t0 t1", "t0:\nt1:\n", 3,
     kreSound::Card},
    {"RevealLastPairAfterAnother", "revealmatchrank", "t0: #5C\nt1: #5H\nt2: #9D\nt3: #9S", "t0 t1 t2 t3",
     "t0:\nt1:\nt2:\nt3:\n", 6, kreSound::Card},
};

class kreMatchSequenceTest : public testing::TestWithParam<SequenceCase> {};

TEST_P(kreMatchSequenceTest, ClicksLeaveTheTable)
{
    const SequenceCase &c = GetParam();
    Table t(PairingGameFor(c.action, c.table));
    ASSERT_NE(t.game, nullptr);
    ASSERT_TRUE(Place(*t.game, c.table));
    t.Clicks(c.clicks);
    EXPECT_EQ(t.Text(), c.after);
    EXPECT_EQ(t.game->History().Count(), c.entries);
    EXPECT_EQ(t.sound.Last(), c.last);
}

INSTANTIATE_TEST_SUITE_P(Handlers, kreMatchSequenceTest, testing::ValuesIn(kSequenceCases),
                         CaseName<SequenceCase>);

// ---- The legality of group removals -------------------------------------------------------

struct GroupCase {
    std::string name;
    std::string game;
    const char *table;
    const char *cards; // piles, each its top card, or "t0:1" for a card by index
    bool legal;
};

std::ostream &operator<<(std::ostream &out, const GroupCase &c)
{
    return out << c.name;
}

std::vector<int> CardIds(const kreSolitaireGame &game, const std::string &names)
{
    std::vector<int> ids;
    std::istringstream words(names);
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        const krePile *pile = game.FindPile(At(word.substr(0, colon)));
        const int index = colon == std::string::npos ? pile->TopIndex() : std::stoi(word.substr(colon + 1));
        ids.push_back(pile->At(index)->id);
    }
    return ids;
}

const std::string kSixteenPiles = PairingGame("matchtens", 16);
const std::string kTwoActions = "<LAYOUT><TABLEAU count=\"2\"/><RESERVE count=\"2\"/></LAYOUT><RULES><ACTION>"
                                "<TABLEAU quick=\"matchtens\"/><RESERVE quick=\"match13\"/></ACTION></RULES>";

const GroupCase kGroupCases[] = {
    {"FifteensTenToKing", PairingGame("groupfifteens", 4), "t0: TC\nt1: JH\nt2: QD\nt3: KS", "t0 t1 t2 t3", true},
    {"FifteensSmallCards", PairingGame("groupfifteens", 3), "t0: 4C\nt1: 5H\nt2: 6D", "t0 t1 t2", true},
    {"FifteensWrongSum", PairingGame("groupfifteens", 3), "t0: 4C\nt1: 5H\nt2: 7D", "t0 t1 t2", false},
    {"FifteensFaceDown", PairingGame("groupfifteens", 3), "t0: 4C\nt1: 5H\nt2: #6D", "t0 t1 t2", false},
    {"FifteensTenWithSmallCards", PairingGame("groupfifteens", 3), "t0: TC\nt1: 3H\nt2: 2D", "t0 t1 t2", false},
    {"EighteensKing567", PairingGame("groupeighteens", 4), "t0: KC\nt1: 5H\nt2: 6D\nt3: 7S", "t0 t1 t2 t3", true},
    {"EighteensKing568", PairingGame("groupeighteens", 4), "t0: KC\nt1: 5H\nt2: 6D\nt3: 8S", "t0 t1 t2 t3", false},
    {"EighteensTwoFaceCards", PairingGame("groupeighteens", 4), "t0: KC\nt1: QH\nt2: 9D\nt3: 9S", "t0 t1 t2 t3",
     false},
    {"EighteensRankTwice", PairingGame("groupeighteens", 4), "t0: KC\nt1: 9H\nt2: 9D\nt3: TS", "t0 t1 t2 t3", false},
    {"EighteensThreeCards", PairingGame("groupeighteens", 3), "t0: KC\nt1: 8H\nt2: TD", "t0 t1 t2", false},
    {"OtherActionAnyTopCards", PairingGame("matchtens", 3), "t0: 2C\nt1: 9H\nt2: KD", "t0 t1 t2", true},
    {"CardUnderAnother", PairingGame("matchtens", 2), "t0: QC QH\nt1: QD", "t0:0 t1", false},
    {"OneCardTwice", PairingGame("matchtens", 2), "t0: QC\nt1: QD", "t0 t1 t0", false},
    {"PilesOfTwoActions", kTwoActions, "t0: QC\nt1: QD\nr0: QH", "t0 t1 r0", false},
    {"SixteenCards", kSixteenPiles,
     "t0: AC\nt1: 2C\nt2: 3C\nt3: 4C\nt4: 5C\nt5: 6C\nt6: 7C\nt7: 8C\nt8: 9C\nt9: TC\nt10: JC\nt11: QC\nt12: KC\n"
     "t13: AD\nt14: 2D\nt15: 3D",
     "t0 t1 t2 t3 t4 t5 t6 t7 t8 t9 t10 t11 t12 t13 t14 t15", true},
};

class kreMatchGroupTest : public testing::TestWithParam<GroupCase> {};

TEST_P(kreMatchGroupTest, LegalityOfTheRecord)
{
    const GroupCase &c = GetParam();
    auto game = LoadGame(c.game);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    const std::vector<int> ids = CardIds(*game, c.cards);
    EXPECT_EQ(game->IsMoveLegal(kreMove::Group(ids.data(), static_cast<int>(ids.size()))), c.legal);
}

INSTANTIATE_TEST_SUITE_P(Groups, kreMatchGroupTest, testing::ValuesIn(kGroupCases), CaseName<GroupCase>);

// ---- Dealt games: history, undo, replay, and when the selection is let go ------------------

// Thirteen tableau piles dealt Ace to King of clubs, pairing to 13 with the waste; the stock
// deals one card to the waste.
constexpr const char *kThirteens =
    "<LAYOUT><STOCK><PILE face=\"down\"/></STOCK><WASTE><PILE face=\"up\"/></WASTE><TABLEAU count=\"13\">"
    "<START count=\"1\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/><RULES><ACTION><STOCK quick=\"dealstocktowaste\"/>"
    "<WASTE quick=\"match13\"/><TABLEAU quick=\"match13\"/></ACTION></RULES>";

struct DealtTable : Table {
    explicit DealtTable(const std::string &body) : Table(body)
    {
        if (game != nullptr)
            dealt = game->DealGame(kUnshuffled);
    }
    std::string Tableau() const
    {
        std::string text;
        for (int i = 0; i < game->Table().Count(krePileKind::kTableau); ++i)
            text += kreTableText::PileText(*game->Table().Pile(krePileKind::kTableau, i)).substr(3 + (i > 9));
        return text;
    }
    bool dealt = false;
};

TEST(kreMatchHistoryTest, RemovalsReplayToTheSameTableAndUndoBringsThemBack)
{
    DealtTable t(kThirteens);
    ASSERT_NE(t.game, nullptr);
    ASSERT_TRUE(t.dealt);
    ASSERT_EQ(t.Tableau(), " AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC");
    const std::string dealt = t.Text();
    t.Clicks("t5 t6 t12 t0 t11");
    ASSERT_EQ(t.Tableau(), " 2C 3C 4C 5C 8C 9C TC JC");
    ASSERT_EQ(t.game->History().Count(), 3);
    const std::string played = t.Text();
    t.game->RebuildToPosition();
    EXPECT_EQ(t.Text(), played);

    t.Click("t1");
    ASSERT_EQ(t.game->Selection().Count(), 1);
    t.game->Undo();
    EXPECT_TRUE(t.game->Selection().IsEmpty()) << "undo lets the selection go";
    EXPECT_EQ(t.Tableau(), " AC 2C 3C 4C 5C 8C 9C TC JC QC");
    t.game->Undo();
    t.game->Undo();
    EXPECT_EQ(t.Text(), dealt);
    EXPECT_EQ(t.sound.Last(), kreSound::Undo);
}

TEST(kreMatchHistoryTest, DealFromTheStockLetsTheSelectionGo)
{
    DealtTable t(kThirteens);
    ASSERT_TRUE(t.dealt);
    t.Click("t5");
    ASSERT_EQ(t.game->Selection().Count(), 1);
    t.Click("s0");
    EXPECT_TRUE(t.game->Selection().IsEmpty());
    EXPECT_EQ(kreTableText::PileText(*t.game->FindPile(At("w0"))), "w0: AD");
    EXPECT_EQ(kreTableText::PileText(*t.game->FindPile(At("t5"))), "t5: 6C");
    t.Clicks("t11 w0");
    EXPECT_EQ(t.game->History().Count(), 2) << "the waste card pairs with the tableau";
}

TEST(kreMatchHistoryTest, NewDealLetsTheSelectionGo)
{
    DealtTable t(kThirteens);
    ASSERT_TRUE(t.dealt);
    t.Click("t5");
    ASSERT_EQ(t.game->Selection().Count(), 1);
    ASSERT_TRUE(t.game->DealGame(7));
    EXPECT_TRUE(t.game->Selection().IsEmpty());
    EXPECT_EQ(t.Text().find('*'), std::string::npos) << t.Text();
}

// A saved history is replayed with the legality test: a pair that names a card no longer (or
// not yet) on top fails the load.
TEST(kreMatchHistoryTest, LoadedPairOfACoveredCardFails)
{
    // t0: AC 3C, t1: 2C 4C, pairing cards of equal or neighbouring ranks.
    DealtTable t("<LAYOUT><TABLEAU count=\"2\"><START count=\"2\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>"
                 "<RULES><ACTION><TABLEAU quick=\"matchnear\"/></ACTION></RULES>");
    ASSERT_TRUE(t.dealt);
    ASSERT_EQ(t.Text(), "t0: AC 3C\nt1: 2C 4C\n");
    const int ace = t.game->FindPile(At("t0"))->At(0)->id;
    const int two = t.game->FindPile(At("t1"))->At(0)->id;
    const int three = t.TopId("t0");
    const int four = t.TopId("t1");

    t.game->History().Append(kreMove::Pair(three, four));
    t.game->History().Append(kreMove::Pair(ace, two));
    EXPECT_TRUE(t.game->VerifyMoves());
    EXPECT_EQ(t.Text(), "t0:\nt1:\n");

    t.game->History().Clear();
    t.game->History().Append(kreMove::Pair(two, three));
    EXPECT_FALSE(t.game->VerifyMoves()) << "2C lies under 4C";
    EXPECT_STREQ(t.game->LoadError(), kreSolitaireType::kVerifyMovesError);

    t.game->History().Clear();
    t.game->History().Append(kreMove::Pair(three, four));
    t.game->History().Append(kreMove::Pair(three, four));
    EXPECT_FALSE(t.game->VerifyMoves()) << "the same pair twice";
}

// A twin taking over the position takes the selection too, by card id.
TEST(kreMatchHistoryTest, RestoredSelectionMarksTheSameCards)
{
    DealtTable t(kThirteens);
    DealtTable twin(kThirteens);
    ASSERT_TRUE(t.dealt && twin.dealt);
    t.Clicks("t3");
    twin.game->RestoreSelection(t.game->Selection());
    EXPECT_EQ(twin.Text(), t.Text());
    EXPECT_NE(t.Text().find("t3: 4C*\n"), std::string::npos);
    t.game->ClearSelection();
    EXPECT_EQ(t.Text().find('*'), std::string::npos);
    EXPECT_NE(twin.Text().find("t3: 4C*\n"), std::string::npos) << "each game marks its own cards";
}

// The pairing halves of the actions that deal otherwise: with a card selected they pair.
TEST(kreMatchHistoryTest, DealingActionsPairWhileACardIsSelected)
{
    Table t("<LAYOUT><STOCK><PILE size=\"4\"/></STOCK><TABLEAU count=\"2\"/></LAYOUT><RULES><ACTION>"
            "<STOCK quick=\"matchrankordealtableau\"/><TABLEAU quick=\"matchrank\"/></ACTION></RULES>");
    ASSERT_NE(t.game, nullptr);
    ASSERT_TRUE(Place(*t.game, "s0: 9D 7D\nt0: 7C\nt1: 7H"));
    t.Clicks("t0 s0");
    EXPECT_EQ(t.Text(), "s0: 9D\nt0:\nt1: 7H\n") << "the stock's card pairs by rank";

    Table backwards("<LAYOUT><STOCK/><TABLEAU count=\"2\"/><RESERVE/></LAYOUT><RULES><ACTION>"
                    "<TABLEAU quick=\"matchbackwards\"/><RESERVE quick=\"matchbackwards\"/></ACTION></RULES>");
    ASSERT_NE(backwards.game, nullptr);
    ASSERT_TRUE(Place(*backwards.game, "t0: 6C\nt1: 8H"));
    backwards.Click("t0");
    EXPECT_EQ(backwards.Text(), "s0:\nt0:\nt1: 8H\nr0: 6C*\n") << "the first card is set aside, then selected";
    backwards.Click("t1");
    EXPECT_EQ(backwards.Text(), "s0:\nt0:\nt1:\nr0:\n") << "with a selection nothing is set aside";
}

// Every removal lets the selection go, also one the player did not click: a hint.
TEST(kreMatchHistoryTest, HintedPairLetsTheSelectionGo)
{
    Table t(PairingGame("match13", 3));
    ASSERT_NE(t.game, nullptr);
    ASSERT_TRUE(Place(*t.game, "t0: 5C\nt1: 8H\nt2: 9D"));
    t.Click("t2");
    ASSERT_EQ(t.game->Selection().Count(), 1);
    t.game->Hint();
    EXPECT_EQ(t.Text(), "t0:\nt1:\nt2: 9D\n");
}

// The two cards turned down again are one entry: one Undo shows both.
TEST(kreMatchHistoryTest, TurningTwoCardsDownIsOneEntry)
{
    DealtTable t("<LAYOUT><TABLEAU count=\"3\"><START count=\"1\" face=\"down\"/></TABLEAU></LAYOUT>"
                 "<DEAL swap=\"false\"/><RULES><ACTION><TABLEAU quick=\"revealmatchrank\"/></ACTION></RULES>");
    ASSERT_TRUE(t.dealt);
    ASSERT_EQ(t.Text(), "t0: #AC\nt1: #2C\nt2: #3C\n");
    t.Clicks("t0 t1 t2");
    ASSERT_EQ(t.Text(), "t0: #AC\nt1: #2C\nt2: 3C\n");
    t.game->Undo();
    EXPECT_EQ(t.Text(), "t0: #AC\nt1: #2C\nt2: #3C\n");
    t.game->Undo();
    EXPECT_EQ(t.Text(), "t0: AC\nt1: 2C\nt2: #3C\n");
}

// The click that turns up the last pair clears the table: the deal is won without a further
// click, which would find no card to press.
TEST(kreMatchHistoryTest, TurningUpTheLastPairWinsTheDeal)
{
    Table t("<GOAL object=\"discard\"/>" + PairingGame("revealmatchrank", 4));
    ASSERT_NE(t.game, nullptr);
    ASSERT_TRUE(Place(*t.game, "t0: #5C\nt1: #5H\nt2: #9D\nt3: #9S"));
    t.Clicks("t0 t1 t2");
    EXPECT_FALSE(t.game->IsWon());
    t.Click("t3");
    EXPECT_EQ(t.Text(), "t0:\nt1:\nt2:\nt3:\n");
    EXPECT_TRUE(t.game->IsWon());
}

TEST(kreMatchHistoryTest, GroupRemovalsReplayAndUndo)
{
    DealtTable t("<LAYOUT><TABLEAU count=\"13\"><START count=\"1\"/></TABLEAU></LAYOUT><DEAL swap=\"false\"/>"
                 "<RULES><ACTION><TABLEAU quick=\"groupfifteens\"/></ACTION></RULES>");
    ASSERT_TRUE(t.dealt);
    const std::string dealt = t.Text();
    t.Clicks("t3 t4 t5 t12 t9 t11 t10");
    ASSERT_EQ(t.Tableau(), " AC 2C 3C 7C 8C 9C");
    ASSERT_EQ(t.game->History().Count(), 2);
    const std::string played = t.Text();
    t.game->RebuildToPosition();
    EXPECT_EQ(t.Text(), played);
    t.game->Undo();
    EXPECT_EQ(t.Tableau(), " AC 2C 3C 7C 8C 9C TC JC QC KC");
    t.game->Undo();
    EXPECT_EQ(t.Text(), dealt);
}

} // namespace
