#pragma once
// The celebration on the table while a results dialog is open: every 100 ms a card's picture
// is blended at a random place of the table (kreGraphics::Scatter). On each tick, with odds of
// 1 in 12, the picture is the current card back instead of a face; otherwise it is the face of
// a card code chosen at random from 0 to 53 (the jokers included; a card set without joker
// faces draws nothing on those ticks).
//
// The scattered pictures are drawn into the table's surface only: the game's sprites and cards
// are untouched, and Stop lays the table again from its records, so nothing of the celebration
// stays once it is over. Its own random numbers never touch the game's generator, so the deal
// numbers are unaffected.

#include <QTimer>

#include <cstdint>
#include <random>

class kreGraphics;

class kreCelebration {
public:
    static constexpr int kInterval = 100; // milliseconds between two pictures
    static constexpr int kBackOdds = 12;  // 1 in 12 ticks shows the back
    static constexpr int kCardCodes = 54; // faces 0 to 53

    // Draws through graphics, which must outlive it; seed fixes the sequence (tests, pictures).
    explicit kreCelebration(kreGraphics &graphics, std::uint32_t seed = std::random_device{}());
    ~kreCelebration();
    kreCelebration(const kreCelebration &) = delete;
    kreCelebration &operator=(const kreCelebration &) = delete;

    // Starts the timer (again from no picture); a running celebration goes on.
    void Start();
    // Stops the timer and, when anything was drawn, lays the table again without the pictures.
    void Stop();
    bool IsRunning() const { return m_timer.isActive(); }

    // One picture, as a tick of the timer draws it; answers the code drawn (-1 the back).
    int Tick();
    // Pictures drawn since the last Start.
    int Ticks() const { return m_ticks; }

private:
    kreGraphics &m_graphics;
    std::minstd_rand m_random;
    QTimer m_timer;
    int m_ticks = 0;
};
