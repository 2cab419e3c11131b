/*
 * Checks kreRandom, a multiplicative generator with multiplier 48271 modulo kModulus, against
 * plain 64-bit arithmetic and worked sequences. There are two steps. StandardStep is the exact
 * product modulo kModulus. RoundedStep, which NextReal uses, carries a quotient from call to call
 * and can land 3399 below the exact result. Seed, Seed(-1), Seed(0) and an unseeded first draw set
 * the starting state, and NextInteger maps each new state into a requested range.
 * kreCompatibleRandom supplies the clock seeds.
 */
#include "deal/kreRandom.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The cases below take kM as 2147483647, which equals 48271 · 44488 + 3399; that split is where
// the 44488 and 3399 of the rounded cases come from.
constexpr std::int64_t kM = kreRandom::kModulus;

// FixedTicks returns this tick count, so a test sets it before building a generator with that
// clock and knows which clock seed results.
std::uint32_t g_ticks = 0;
std::uint32_t FixedTicks() { return g_ticks; }

// The generator's multiplication done the long way, in 64 bits.
std::int32_t MultiplyModulo(std::int64_t x, std::int64_t subtract)
{
    // x · 48271 fits in 64 bits for any 32-bit x, and adding kM before the second % keeps the
    // result non-negative when the subtraction takes it below zero.
    const std::int64_t r = ((x * 48271 - subtract) % kM + kM) % kM;
    // A zero residue is returned as kM, so results lie in 1..kM and a multiple of kM maps to kM,
    // as the fixed-point test expects.
    return static_cast<std::int32_t>(r == 0 ? kM : r);
}

TEST(kreRandomTest, WorkedIntegerSequenceFromSeedOne)
{
    kreRandom random;
    random.Seed(1);
    EXPECT_EQ(random.NextInteger(0, 0), 48271);
    // 48271² = 2330089441, and taking away kM once gives 182605794.
    EXPECT_EQ(random.NextInteger(0, 0), 182605794);
    EXPECT_EQ(random.NextInteger(0, 0), 1291394886);
}

TEST(kreRandomTest, WorkedRealSequenceFromSeedOneLeavesRoundedStates)
{
    kreRandom random;
    // A new generator starts with a last quotient of 0.
    EXPECT_EQ(random.LastQuotient(), 0u);
    random.Seed(1);
    // The third state is 1291394886 - 3399 because 182605794 mod 44488 is 27042, above the half
    // 22244, so here the rounded step lags the exact one.
    for (const std::int32_t state : {48271, 182605794, 1291391487}) {
        const double real = random.NextReal();
        EXPECT_EQ(random.State(), state);
        // Each real is the new state times the same scale, so a state equal to kM would give
        // exactly 1.0.
        EXPECT_EQ(real, state * 4.656612875245797e-10);
    }
}

TEST(kreRandomTest, RealScaleIsTheDoubleNearestToOneOverTheModulus)
{
    EXPECT_EQ(kreRandom::kRealScale, 1.0 / 2147483647.0);
}

TEST(kreRandomTest, StandardStepIsTheMultiplicationModuloTheMersennePrime)
{
    for (const std::int32_t x : {1, 2, 3399, 22243, 22244, 44487, 44488, 44489, 16807, 123456789, 1073741823,
                                 2147439159, 2147483646})
        EXPECT_EQ(kreRandom::StandardStep(x), MultiplyModulo(x, 0)) << x;
}

// The rounded step agrees with the standard one while x mod 44488 is below half of 44488, lags
// it by 3399 above, and at exactly half decides by the previous quotient's parity.
struct RoundedCase {
    std::int32_t x;
    // Quotient left by the previous rounded step; only its parity matters, and only on a tie.
    std::uint32_t previousQuotient;
    // Whether the step should lag the exact product by 3399 and hand back a quotient raised by
    // one.
    bool roundsUp;
};

class kreRandomRoundedStepTest : public ::testing::TestWithParam<RoundedCase> {};

std::string RoundedName(const ::testing::TestParamInfo<RoundedCase> &info)
{
    const RoundedCase &c = info.param;
    return "x_" + casename::Number(c.x) + "_after_" + casename::Number(c.previousQuotient) +
           (c.roundsUp ? "_up" : "_down");
}

TEST_P(kreRandomRoundedStepTest, MatchesTheRoundedQuotient)
{
    const RoundedCase c = GetParam();
    std::uint32_t quotient = c.previousQuotient;
    EXPECT_EQ(kreRandom::RoundedStep(c.x, quotient), MultiplyModulo(c.x, c.roundsUp ? 3399 : 0));
    // The quotient written back is x / 44488, plus one when rounding up; for example 22244 after 1
    // leaves 1.
    EXPECT_EQ(quotient, static_cast<std::uint32_t>(c.x / 44488 + (c.roundsUp ? 1 : 0)));
}

// The ties at 22244 and 22244 + 7·44488 show an odd previous quotient rounding up and an even one
// rounding down, while 22243 and 22245 sit on either side of the half.
INSTANTIATE_TEST_SUITE_P(Cases, kreRandomRoundedStepTest,
                         ::testing::Values(RoundedCase{1, 0, false}, RoundedCase{22243, 0, false},
                                           RoundedCase{22244, 0, false}, RoundedCase{22244, 1, true},
                                           RoundedCase{22244 + 44488 * 7, 4, false},
                                           RoundedCase{22244 + 44488 * 7, 5, true}, RoundedCase{22245, 0, true},
                                           RoundedCase{44487, 2, true}, RoundedCase{182605794, 1, true},
                                           RoundedCase{2147483646, 0, false}, RoundedCase{2147439159, 0, false}),
                         RoundedName);

TEST(kreRandomTest, SeedTakesTheMagnitude)
{
    kreRandom random;
    random.Seed(-617);
    EXPECT_EQ(random.SeedValue(), 617);
    EXPECT_EQ(random.State(), 617);
    // The magnitude of INT32_MIN does not fit in 32 bits, and the expected state for it is 1.
    random.Seed(INT32_MIN);
    EXPECT_EQ(random.State(), 1);
}

TEST(kreRandomTest, SeedMinusOneRestartsTheSequence)
{
    kreRandom random;
    random.Seed(99);
    const std::vector<std::int32_t> first = {random.NextInteger(0, 0), random.NextInteger(0, 52)};
    // -1 reseeds with the stored seed value instead of taking a magnitude of 1, so both draws
    // repeat.
    random.Seed(-1);
    EXPECT_EQ(random.State(), 99);
    EXPECT_EQ(first, (std::vector<std::int32_t>{random.NextInteger(0, 0), random.NextInteger(0, 52)}));
}

TEST(kreRandomTest, ClockSeedsComeThroughTheCompatibleGenerator)
{
    // Tick 0 draws 38, tick 1 draws 41, tick 12345 draws 7584, tick 2^32 - 1 draws 35.
    EXPECT_EQ(kreRandom::ClockSeed(0), 2490444);
    EXPECT_EQ(kreRandom::ClockSeed(1), 2687058);
    EXPECT_EQ(kreRandom::ClockSeed(12345), 497040192);
    EXPECT_EQ(kreRandom::ClockSeed(4294967295u), 2293830);
    // Draws of 0 and 32767 would give no sequence (0) or a constant one (2^31 - 1).
    EXPECT_EQ(kreRandom::ClockSeed(20057), 1);
    EXPECT_EQ(kreRandom::ClockSeed(30091), 2147483646);
}

TEST(kreRandomTest, SeedZeroAndAnIdleGeneratorTakeAClockSeed)
{
    // Every generator built with FixedTicks sees tick 12345, whose clock seed is 497040192.
    g_ticks = 12345;
    kreRandom seeded(FixedTicks);
    seeded.Seed(0);
    EXPECT_EQ(seeded.SeedValue(), 497040192);
    EXPECT_EQ(seeded.State(), 497040192);

    kreRandom restarted(FixedTicks);
    // With no seed stored yet, -1 falls back to the clock seed as well.
    restarted.Seed(-1);
    EXPECT_EQ(restarted.State(), 497040192);

    kreRandom idle(FixedTicks);
    // A generator that was never seeded takes the clock seed on its first draw and then steps from
    // it.
    EXPECT_EQ(idle.NextInteger(0, 0), kreRandom::StandardStep(497040192));
    EXPECT_EQ(idle.SeedValue(), 497040192);
}

TEST(kreRandomTest, CompatibleGeneratorGivesTheClassicSequence)
{
    kreCompatibleRandom random;
    random.Seed(1);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(random.Next());
    // Seed 1 gives the familiar 15-bit rand() outputs, all below 32768.
    EXPECT_EQ(draws, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

// One range for NextInteger and the modulus its expected value uses. A high of 0 reads as
// 2147483647, for example (1, 0) gives 2147483646 and (-5, 0) gives 2147483652, which needs 64
// bits. A span of the full modulus returns the state itself, and an empty or inverted span returns
// low.
struct RangeCase {
    std::int32_t low;
    std::int32_t high;
    std::int64_t modulus; // 0: the state itself; -1: always low
};

class kreRandomRangeTest : public ::testing::TestWithParam<RangeCase> {};

std::string RangeName(const ::testing::TestParamInfo<RangeCase> &info)
{
    return "from_" + casename::Number(info.param.low) + "_to_" + casename::Number(info.param.high);
}

TEST_P(kreRandomRangeTest, NextIntegerMapsTheStateIntoTheRange)
{
    const RangeCase c = GetParam();
    kreRandom random;
    // Seeding with the third worked state makes the drawn state StandardStep(1291394886), and the
    // assert checks this before any range arithmetic.
    random.Seed(1291394886);
    const std::int32_t value = random.NextInteger(c.low, c.high);
    const std::int64_t state = random.State();
    ASSERT_EQ(state, kreRandom::StandardStep(1291394886));
    if (c.modulus == 0)
        EXPECT_EQ(value, state);
    else if (c.modulus < 0)
        EXPECT_EQ(value, c.low);
    else
        EXPECT_EQ(value, c.low + state % c.modulus);
}

INSTANTIATE_TEST_SUITE_P(Cases, kreRandomRangeTest,
                         ::testing::Values(RangeCase{0, 0, 0}, RangeCase{0, 2147483647, 0}, RangeCase{0, 52, 52},
                                           RangeCase{1, 0, 2147483646}, RangeCase{5, 10, 5},
                                           RangeCase{-5, 0, 2147483652}, RangeCase{3, 3, -1},
                                           RangeCase{10, 5, -1}),
                         RangeName);

TEST(kreRandomTest, ANumberDealsAloneWhateverWasDrawnBefore)
{
    // 22244 is a tie on its first rounded step; the previous quotient must not decide it.
    kreRandom fresh;
    fresh.Seed(22244);
    fresh.NextReal();

    kreRandom used;
    used.Seed(1);
    used.NextReal();
    used.NextReal();
    // An odd last quotient would round the 22244 tie up if Seed left it in place.
    ASSERT_EQ(used.LastQuotient() % 2, 1u);
    used.Seed(22244);
    used.NextReal();

    // 48271 · 22244 = 1073740124 is below kM, so no reduction happens and the result shows the tie
    // rounded down.
    EXPECT_EQ(fresh.State(), 48271 * 22244);
    EXPECT_EQ(used.State(), fresh.State());
}

TEST(kreRandomTest, TheLastGameNumberIsAFixedPoint)
{
    kreRandom random;
    random.Seed(2147483647);
    // kM · 48271 is a multiple of kM and the zero residue comes back as kM, so the state never
    // moves.
    EXPECT_EQ(random.NextInteger(0, 0), 2147483647);
    EXPECT_EQ(random.NextReal(), 1.0);
    EXPECT_EQ(random.State(), 2147483647);
}

} // namespace
