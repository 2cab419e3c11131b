#include "deal/kreRandom.h"

#include <chrono>
#include <cstdlib>

namespace {

// Schrage's decomposition of the multiplier: 2^31 - 1 = 48271 * 44488 + 3399.
constexpr std::int32_t kMultiplier = 48271;
constexpr std::int32_t kQuotient = 44488;
constexpr std::int32_t kRemainder = 3399;
constexpr std::uint32_t kHalfQuotient = 22244;

std::int32_t WrapIntoRange(std::int32_t x)
{
    return x <= 0 ? x + kreRandom::kModulus : x;
}

} // namespace

void kreRandom::Seed(std::int32_t n)
{
    if (n == -1) {
        if (m_seed == 0)
            m_seed = TakeClockSeed();
    } else if (n == 0) {
        m_seed = TakeClockSeed();
    } else {
        // -2^31 has no positive counterpart; 2^31 is 1 modulo 2^31 - 1.
        m_seed = n == INT32_MIN ? 1 : std::abs(n);
    }
    m_state = m_seed;
    // The rounded step breaks a tie by the parity of the previous quotient. Were that parity
    // carried over from earlier draws, the few numbers whose first draw is a tie would deal
    // differently after other games had been played, and undo by rebuilding, which deals the
    // number again, would lay out another game. Starting every sequence afresh keeps a number's
    // deal the same forever.
    m_lastQuotient = 0;
}

std::int32_t kreRandom::NextInteger(std::int32_t low, std::int32_t high)
{
    StartIfIdle();
    m_state = StandardStep(m_state);
    if (low == 0 && (high == 0 || high == kModulus))
        return m_state;
    const std::int64_t top = high == 0 ? kModulus : high;
    const std::int64_t range = top - low;
    if (range <= 0)
        return low;
    return static_cast<std::int32_t>(low + m_state % range);
}

double kreRandom::NextReal()
{
    StartIfIdle();
    m_state = RoundedStep(m_state, m_lastQuotient);
    return m_state * kRealScale;
}

std::int32_t kreRandom::StandardStep(std::int32_t x)
{
    return WrapIntoRange(kMultiplier * (x % kQuotient) - kRemainder * (x / kQuotient));
}

std::int32_t kreRandom::RoundedStep(std::int32_t x, std::uint32_t &lastQuotient)
{
    const std::uint32_t tieDown = lastQuotient % 2 == 0 ? 1 : 0;
    // Unsigned: x + 22244 can pass 2^31 - 1.
    const std::uint32_t q = (static_cast<std::uint32_t>(x) - tieDown + kHalfQuotient) / kQuotient;
    lastQuotient = q;
    const std::int32_t r = x % kQuotient;
    return WrapIntoRange(kMultiplier * r - kRemainder * static_cast<std::int32_t>(q));
}

std::int32_t kreRandom::ClockSeed(std::uint32_t ticks)
{
    kreCompatibleRandom clock;
    clock.Seed(ticks);
    const int v = clock.Next();
    const auto seed = static_cast<std::int32_t>(v / 32767.0 * 2147483647.0);
    // The two ends are no sequence at all: 0 means "not started", and 2^31 - 1 is a fixed
    // point of the step, so every later number would be the same.
    if (seed == 0)
        return 1;
    if (seed == kModulus)
        return kModulus - 1;
    return seed;
}

std::uint32_t kreRandom::SystemTicks()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void kreRandom::StartIfIdle()
{
    if (m_state != 0)
        return;
    if (m_seed == 0)
        m_seed = TakeClockSeed();
    m_state = m_seed;
}
