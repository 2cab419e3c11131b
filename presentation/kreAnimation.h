#pragma once
// The steps of a move animation, without any clock: a picture travels from a start point to an
// end point in a given number of resting places, the last one the end point. Kept apart from
// the timer so that the positions can be checked exactly.
//
// Step c (from 1) of n steps rests at start + (end - start) * c / (n - 1), in integers
// truncated toward zero; the tick after the last resting place ends the animation.

#include "table/kreTableGeometry.h"

#include <functional>

class kreAnimation {
public:
    // Starts a run of steps resting places; the picture shows at start before the first tick.
    void Start(const kreTablePoint &start, const kreTablePoint &end, int steps, int delay);
    // The next resting place; false (the animation then idle) when the run is over.
    bool Tick(kreTablePoint &position);
    void Stop() { m_running = false; }

    bool IsRunning() const { return m_running; }
    int Steps() const { return m_steps; }
    int Delay() const { return m_delay; }
    int Step() const { return m_step; }
    const kreTablePoint &StartPoint() const { return m_start; }
    const kreTablePoint &EndPoint() const { return m_end; }
    // The resting place of step c, 0 being the start.
    kreTablePoint Position(int step) const;

private:
    kreTablePoint m_start;
    kreTablePoint m_end;
    int m_steps = 0;
    int m_delay = 0;
    int m_step = 1;
    bool m_running = false;
};

// What waits between the steps: calls tick once every delay milliseconds until it answers
// false, and returns then — or earlier, when the player's input ends the animation. The window
// gives one that runs a nested event loop; without one moves are shown at once.
class kreAnimationClock {
public:
    virtual ~kreAnimationClock() = default;
    virtual void Run(int delay, const std::function<bool()> &tick) = 0;
};
