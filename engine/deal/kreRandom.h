#pragma once
// The game's random generator. A game number seeds it and every deal, pile shuffle and new
// game number is drawn from it, so its arithmetic is part of every deal ever played: the
// multiplicative generator x * 48271 mod (2^31 - 1), computed by Schrage's method on 32-bit
// integers, plus a variant with a rounded quotient that the shuffle's real numbers come from.
// Changing a single step here changes every deal and breaks every saved game.
//
// kreCompatibleRandom is the small linear congruential generator that the numbered FreeCell
// deals are made with and that turns the millisecond clock into a seed.

#include <cstdint>

class kreCompatibleRandom {
public:
    void Seed(std::uint32_t seed) { m_value = seed; }

    // A value from 0 to 32767.
    int Next()
    {
        m_value = m_value * 214013u + 0x269EC3u;
        return static_cast<int>((m_value >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t m_value = 0;
};

class kreRandom {
public:
    using TickSource = std::uint32_t (*)();

    static constexpr std::int32_t kModulus = 2147483647;
    // The double nearest to 1 / 2147483647.
    static constexpr double kRealScale = 4.656612875245797e-10;

    // The tick source gives the milliseconds that clock seeds are made from.
    explicit kreRandom(TickSource ticks = SystemTicks) : m_ticks(ticks) {}

    // n = -1 restarts the current sequence, n = 0 takes a clock seed, any other n starts the
    // sequence at |n|.
    void Seed(std::int32_t n);

    // One standard step. With low 0 and high 0 or 2147483647 the new state itself; otherwise
    // low + state mod (high - low), high 0 standing for 2147483647. An empty range gives low.
    std::int32_t NextInteger(std::int32_t low, std::int32_t high);

    // One rounded step; the new state scaled into (0, 1).
    double NextReal();

    std::int32_t State() const { return m_state; }
    std::int32_t SeedValue() const { return m_seed; }
    std::uint32_t LastQuotient() const { return m_lastQuotient; }

    // x * 48271 mod (2^31 - 1) for 0 < x < 2^31 - 1.
    static std::int32_t StandardStep(std::int32_t x);
    // The same with the quotient rounded to the nearest integer; a tie goes down when the
    // previous quotient is even. Updates lastQuotient.
    static std::int32_t RoundedStep(std::int32_t x, std::uint32_t &lastQuotient);
    // The seed that the clock reading ticks gives.
    static std::int32_t ClockSeed(std::uint32_t ticks);
    // Milliseconds of a steady clock, wrapping at 2^32.
    static std::uint32_t SystemTicks();

private:
    void StartIfIdle();
    std::int32_t TakeClockSeed() const { return ClockSeed(m_ticks()); }

    TickSource m_ticks;
    std::int32_t m_state = 0; // 0: no sequence has started
    std::int32_t m_seed = 0;
    std::uint32_t m_lastQuotient = 0;
};
