#pragma once
// The window's animation clock: a precise Qt timer delivers the steps on the user-interface
// thread, and a nested event loop keeps the window painting in between. Any input that means
// the player wants to go on — a key, a mouse button pressed anywhere, a button released
// outside the table, closing the window — ends the animation at once; the event itself is not
// consumed: the table widget keeps its own input until the game is done with the move
// (kreTableWidget), and every other receiver gets it as usual.

#include "kreAnimation.h"

class QWidget;

class kreAnimationLoop : public kreAnimationClock {
public:
    // table: the widget whose button releases are part of the move (a drop), not an ending.
    explicit kreAnimationLoop(const QWidget *table = nullptr) : m_table(table) {}

    void SetTable(const QWidget *table) { m_table = table; }
    void Run(int delay, const std::function<bool()> &tick) override;

    // Whether the last run was ended by input before its last step.
    bool WasInterrupted() const { return m_interrupted; }
    // Whether an animation is running anywhere in the program (a nested loop is active).
    static bool IsRunning();

private:
    class InputFilter;

    const QWidget *m_table;
    bool m_interrupted = false;
};
