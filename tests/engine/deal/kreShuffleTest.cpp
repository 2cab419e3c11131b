/*
 * Tests kreShuffle's deals: FreeCell layouts for numbered games, the standard shuffle that
 * exchanges positions using kreRandom's real draws, and the tables that give deck variants their
 * suits and removed ranks. Decks are vectors of creation indices filled by std::iota. Each result
 * can then be checked as a permutation, against a reversal, or through a 32-bit fingerprint pinned
 * per game and card count. The shuffle's draw count, its exchange callback and the position it
 * picks for the extreme reals are also checked. One test reruns this binary as a child process to
 * show that deals do not depend on what a generator drew before it was seeded.
 */
#include "deal/kreShuffle.h"
#include "clCompiler.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#ifdef __linux__
#include <unistd.h>
#endif

namespace {

// Deck variants by their CARDS "type" codes.
enum DeckVariant : int { kStandard, kOneSuit, kTwoSuits, kChinese, kPiquet, kEuchre, kNoKings, kNoKingsQueens, kAmazons };

std::string CardName(int code)
{
    // Codes 0..51 take rank code % 13 from A to K and suit code / 13 in the order clubs, diamonds,
    // hearts, spades; for example 10 is JC.
    return {"A23456789TJQK"[code % 13], "CDHS"[code / 13]};
}

// Deals the positions round-robin over eight tableau piles, position 0 to the first pile, and
// names each pile's cards from the bottom up.
CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
std::vector<std::string> TableauOf(const std::vector<int> &codes)
{
    std::vector<std::string> piles(8);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Position i goes to pile i % 8, so 52 cards give the first four piles seven cards and the
        // other four six, as in the layouts below.
        std::string &pile = piles[i % 8];
        pile += (pile.empty() ? "" : " ") + CardName(codes[i]);
    }
    return piles;
}
CL_GCC_RESTRICT_FALSE_POSITIVE_END

// Positions hold creation indices, so an exchange of card values is an exchange of indices.
std::vector<int> Shuffled(kreRandom &random, std::int32_t game, int count, bool reverse = true)
{
    // Starting from 0..count-1 lets the result be read as the creation index that ended up at each
    // position.
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    kreShuffle::ShuffleStandard(random, game, std::span<int>(order), reverse);
    return order;
}

std::vector<int> Shuffled(std::int32_t game, int count, bool reverse = true)
{
    kreRandom random;
    return Shuffled(random, game, count, reverse);
}

std::uint32_t Fingerprint(const std::vector<int> &order)
{
    // FNV-1a constants applied once per whole int rather than per byte; the pinned fingerprints
    // below depend on this exact mixing.
    std::uint32_t hash = 2166136261u;
    for (const int value : order)
        hash = (hash ^ static_cast<std::uint32_t>(value)) * 16777619u;
    return hash;
}

std::string Text(const std::vector<int> &order)
{
    std::ostringstream out;
    for (const int value : order)
        out << value << ' ';
    return out.str();
}

struct FreeCellCase {
    std::int32_t game;
    std::vector<std::string> tableau;
};

class kreFreeCellDealTest : public ::testing::TestWithParam<FreeCellCase> {};

std::string FreeCellName(const ::testing::TestParamInfo<FreeCellCase> &info)
{
    return "game_" + casename::Number(info.param.game);
}

TEST_P(kreFreeCellDealTest, DealsThePublishedLayout)
{
    // The -1 fill makes any position left unwritten show up as a mismatch.
    std::vector<int> codes(52, -1);
    ASSERT_TRUE(kreShuffle::DealFreeCell(GetParam().game, codes));
    EXPECT_EQ(TableauOf(codes), GetParam().tableau);
}

INSTANTIATE_TEST_SUITE_P(
    PublishedDeals, kreFreeCellDealTest,
    ::testing::Values(FreeCellCase{1,
                                   {"JD KD 2S 4C 3S 6D 6S", "2D KC KS 5C TD 8S 9C", "9H 9S 9D TS 4S 8D 2H",
                                    "JC 5S QD QH TH QS 6H", "5D AD JS 4H 8H 6C", "7H QC AS AC 2C 3D",
                                    "7C KH AH 4D JH 8C", "5H 3H 3C 7S 7D TC"}},
                      FreeCellCase{617,
                                   {"7D TD TH KD 4C 4S JD", "AD 7S QC 5H QS TS KS", "5C QD 3H 9S 9C 2H KC",
                                    "3S AC 9D 3C 9H 5D 4H", "5S 6D 6S 8S 7C JC", "8C 8H 8D 7H 6H 6C",
                                    "2D AS 3D 4D 2C JH", "AH KH TC JS 2S QH"}}),
    FreeCellName);

TEST(kreShuffleTest, FreeCellNumbersEndAtTenMillion)
{
    std::vector<int> codes(52, -1);
    // A number past the range returns false and leaves the span untouched.
    EXPECT_FALSE(kreShuffle::DealFreeCell(10000001, codes));
    EXPECT_EQ(codes, std::vector<int>(52, -1));
    EXPECT_FALSE(kreShuffle::DealFreeCell(2147483647, codes));
    // 10000000 is the last valid number and still yields each code 0..51 exactly once.
    EXPECT_TRUE(kreShuffle::DealFreeCell(10000000, codes));
    std::sort(codes.begin(), codes.end());
    std::vector<int> everyCard(52);
    std::iota(everyCard.begin(), everyCard.end(), 0);
    EXPECT_EQ(codes, everyCard);
}

TEST(kreShuffleTest, FreeCellDealAssignsAtMostTheFirst52Positions)
{
    std::vector<int> full(52);
    ASSERT_TRUE(kreShuffle::DealFreeCell(1, full));

    std::vector<int> twoDecks(104, -1);
    ASSERT_TRUE(kreShuffle::DealFreeCell(1, twoDecks));
    // Only the first 52 positions are written, and the second deck's half keeps its -1 fill.
    EXPECT_TRUE(std::equal(full.begin(), full.end(), twoDecks.begin()));
    EXPECT_EQ(std::count(twoDecks.begin() + 52, twoDecks.end(), -1), 52);

    std::vector<int> chinese(39);
    ASSERT_TRUE(kreShuffle::DealFreeCell(1, chinese));
    // A 39-position span gets the first 39 codes of the same deal, not a separate deal.
    EXPECT_TRUE(std::equal(chinese.begin(), chinese.end(), full.begin()));
}

TEST(kreShuffleTest, TheLastNumberIsTheUnshuffledDeck)
{
    std::vector<int> creation(104);
    std::iota(creation.begin(), creation.end(), 0);
    // With reverse off, kUnshuffledGame leaves creation order; with it on, the deck comes back
    // exactly reversed.
    EXPECT_EQ(Shuffled(kreShuffle::kUnshuffledGame, 104, false), creation);
    std::reverse(creation.begin(), creation.end());
    EXPECT_EQ(Shuffled(kreShuffle::kUnshuffledGame, 104, true), creation);
}

TEST(kreShuffleTest, TheSwapReversesTheShuffledDeck)
{
    // The reverse flag only reverses the finished order, so game 4711 gives the same permutation
    // either way.
    std::vector<int> unswapped = Shuffled(4711, 52, false);
    std::reverse(unswapped.begin(), unswapped.end());
    EXPECT_EQ(Shuffled(4711, 52, true), unswapped);
}

TEST(kreShuffleTest, UsesOneDiscardedDrawAndTenDrawsPerCard)
{
    for (const int count : {39, 52, 104, 208}) {
        kreRandom shuffled;
        // The callback only observes exchanges; afterwards the generator's state shows how many
        // reals were drawn.
        kreShuffle::ShuffleStandard(shuffled, 617, count, true, [](int, int) {});
        kreRandom counted;
        counted.Seed(617);
        // One extra draw comes before the card draws, then ten per card, for example 521 draws for
        // 52 cards.
        for (int draw = 0; draw < 1 + 10 * count; ++draw)
            counted.NextReal();
        EXPECT_EQ(shuffled.State(), counted.State()) << count;
    }
}

TEST(kreShuffleTest, ExchangesOnlyDistinctPositionsInsideTheDeck)
{
    for (const std::int32_t game : {1, 22244, 2147483646}) {
        kreRandom random;
        int exchanges = 0;
        // The callback is never given an exchange of a position with itself, nor a position
        // outside 0..51.
        kreShuffle::ShuffleStandard(random, game, 52, true, [&](int i, int j) {
            ++exchanges;
            EXPECT_NE(i, j);
            EXPECT_TRUE(i >= 0 && i < 52 && j >= 0 && j < 52) << i << ' ' << j;
        });
        // The lower bound 26 + 9·52 = 494 sits below the 520 card draws of a 52-card shuffle,
        // which leaves room for draws that produce no exchange.
        EXPECT_GT(exchanges, 26 + 9 * 52) << game;
    }
}

TEST(kreShuffleTest, TheConstantStateIsHeldInsideTheDeck)
{
    // A real of exactly 1.0 maps to 51, not 52, so the pick stays inside the deck.
    EXPECT_EQ(kreShuffle::PickPosition(1.0, 52), 51);
    EXPECT_EQ(kreShuffle::PickPosition(2147483646 * kreRandom::kRealScale, 52), 51);
    // The smallest real, a single kRealScale step, picks position 0.
    EXPECT_EQ(kreShuffle::PickPosition(kreRandom::kRealScale, 52), 0);
    // A negative seed of the last number runs the passes on the constant state.
    std::vector<int> order = Shuffled(-2147483647, 52);
    // Sorting and checking both ends shows that no position left 0..51 even when every draw gives
    // the same state.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order.front(), 0);
    EXPECT_EQ(order.back(), 51);
}

// Deals pinned once: a change of any step of the generator or the shuffle shows here.
struct PinnedCase {
    std::int32_t game;
    int count;
    std::uint32_t fingerprint;
};

class kreShufflePinnedTest : public ::testing::TestWithParam<PinnedCase> {};

std::string PinnedName(const ::testing::TestParamInfo<PinnedCase> &info)
{
    return "game_" + casename::Number(info.param.game) + "_cards_" + casename::Number(info.param.count);
}

TEST_P(kreShufflePinnedTest, DealsTheSameOrderAsEver)
{
    const PinnedCase c = GetParam();
    const std::vector<int> order = Shuffled(c.game, c.count);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> creation(c.count);
    std::iota(creation.begin(), creation.end(), 0);
    // The order is checked as a permutation first, so a fingerprint mismatch means the cards were
    // reordered, not lost or repeated.
    ASSERT_EQ(sorted, creation);
    // When the fingerprint differs, the streamed Text shows the full order.
    EXPECT_EQ(Fingerprint(order), c.fingerprint) << Text(order);
}

// Game 10000001 is past the FreeCell range but still shuffles here, and counts 39, 104 and 208
// cover short and multi-deck sizes.
INSTANTIATE_TEST_SUITE_P(Deals, kreShufflePinnedTest,
                         ::testing::Values(PinnedCase{1, 52, 1545296805u}, PinnedCase{617, 52, 4005673109u}, PinnedCase{22244, 52, 125450763u},
                                           PinnedCase{10000001, 52, 2660927983u}, PinnedCase{2147483646, 52, 3084229987u},
                                           PinnedCase{1, 39, 4284111200u}, PinnedCase{1, 104, 2524117141u},
                                           PinnedCase{123456789, 208, 2317174657u}),
                         PinnedName);

TEST(kreShuffleTest, GameOneDealsTheSameOneDeckOrderAsEver)
{
    // One pinned order spelled out in full, so a fingerprint collision cannot hide a change to
    // game 1.
    EXPECT_EQ(Text(Shuffled(1, 52)), "50 12 3 49 4 23 19 14 20 17 38 36 42 37 7 18 41 33 34 46 21 13 10 35 39 29 15 32 16 "
                                    "24 9 31 22 2 6 47 51 0 1 25 26 11 30 27 40 44 48 45 28 43 8 5 ");
}

// The same deals computed by a fresh copy of this program, started with an empty history.
constexpr const char *kChildVariable = "QUILLON_SHUFFLE_CHILD";
// 22244 first: its first draw is a tie, decided by whatever the generator drew before.
constexpr std::int32_t kChildGames[] = {22244, 1, 2147483646};

// One generator deals the games one after another, as a session does.
std::string ChildReport(kreRandom &random)
{
    std::string report;
    for (const std::int32_t game : kChildGames)
        report += "deal " + std::to_string(game) + ": " + Text(Shuffled(random, game, 104)) + "\n";
    return report;
}

TEST(kreShuffleChild, PrintsDeals)
{
    // Without the variable this test would print deals in every normal run, so it skips itself.
    if (std::getenv(kChildVariable) == nullptr)
        GTEST_SKIP() << "runs only as the child of SameDealsInASecondProcess";
    kreRandom fresh;
    std::fputs(ChildReport(fresh).c_str(), stdout);
}

TEST(kreShuffleTest, SameDealsInASecondProcess)
{
#ifdef __linux__
    // This generator has drawn before, the child's starts fresh: the deals must not care.
    kreRandom used;
    // Two draws from seed 1 leave an odd last quotient, the case that would push 22244's tie
    // upward if it carried over.
    used.Seed(1);
    used.NextReal();
    used.NextReal();
    ASSERT_EQ(used.LastQuotient() % 2, 1u);
    const std::string expected = ChildReport(used);

    // The buffer is zero-filled and read with one byte to spare, because readlink does not add a
    // terminating null.
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    // The filter runs only the printing test, and stderr is merged so that the child's output
    // appears in any failure message.
    const std::string command = std::string(kChildVariable) + "=1 '" + self +
                                "' --gtest_filter=kreShuffleChild.PrintsDeals 2>&1";
    FILE *child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, child) != nullptr)
        output += buffer;
    // A non-zero exit status from the child fails the test and prints everything it wrote.
    ASSERT_EQ(pclose(child), 0) << output;
    std::string dealt;
    std::istringstream lines(output);
    // Only lines starting with "deal " are kept, which drops gtest's own banner and result lines.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("deal ", 0) == 0)
            dealt += line + "\n";
    EXPECT_EQ(dealt, expected);
#else
    GTEST_SKIP() << "needs /proc/self/exe";
#endif
}

TEST(kreShuffleTest, VariantSuits)
{
    struct Case {
        DeckVariant variant;
        bool freecell;
        int clubs, diamonds, hearts, spades;
    };
    for (const Case c : {Case{kStandard, false, 1, 2, 3, 4}, Case{kChinese, true, 1, 2, 3, 4},
                         Case{kOneSuit, false, 4, 4, 4, 4}, Case{kOneSuit, true, 4, 4, 4, 4},
                         Case{kTwoSuits, true, 4, 3, 3, 4}, Case{kTwoSuits, false, 3, 4, 3, 4}}) {
        // Suits 1 to 4 stand for clubs, diamonds, hearts and spades. One-suit decks map all four
        // to 4, and two-suit decks keep a different pair with and without freecell.
        EXPECT_EQ((std::vector<int>{kreShuffle::VariantSuit(c.variant, c.freecell, 1),
                                    kreShuffle::VariantSuit(c.variant, c.freecell, 2),
                                    kreShuffle::VariantSuit(c.variant, c.freecell, 3),
                                    kreShuffle::VariantSuit(c.variant, c.freecell, 4)}),
                  (std::vector<int>{c.clubs, c.diamonds, c.hearts, c.spades}))
            << static_cast<int>(c.variant) << ' ' << c.freecell;
    }
    // Suit 0 passes through unchanged.
    EXPECT_EQ(kreShuffle::VariantSuit(kOneSuit, false, 0), 0);
}

TEST(kreShuffleTest, ShortDecksKeepTheirCards)
{
    struct Case {
        DeckVariant variant;
        int cards;
        std::string ranks;
    };
    for (const Case &c : {Case{kStandard, 52, "A23456789TJQK"}, Case{kPiquet, 32, "A789TJQK"},
                          Case{kEuchre, 24, "A9TJQK"}, Case{kNoKings, 48, "A23456789TJQ"},
                          Case{kNoKingsQueens, 44, "A23456789TJ"},
                          Case{kAmazons, 28, "A789TJQ"}}) {
        std::string kept;
        int cards = 0;
        for (int code = 0; code < 52; ++code) {
            // Ranks run 1 to 13 as code % 13 + 1, so ace is 1 and king is 13, and each rank is
            // tested in all four suits.
            if (kreShuffle::IsRemovedRank(c.variant, code % 13 + 1))
                continue;
            ++cards;
            // Only the clubs codes 0..12 build the rank string, so each kept rank appears once.
            if (code < 13)
                kept += CardName(code)[0];
        }
        EXPECT_EQ(cards, c.cards) << c.ranks;
        EXPECT_EQ(kept, c.ranks);
    }
}

} // namespace
