#pragma once
// The game clock: tenths of a second, counted by a 100 ms timer while it runs, stopping for
// good at 99:59.9. Each tick tells the listener, which shows the time when the player wants it.

#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>

class kreGameClock {
public:
    static constexpr std::int32_t kLimit = 59999; // 99:59.9
    static constexpr int kPeriodMs = 100;

    kreGameClock();
    kreGameClock(const kreGameClock &) = delete;
    kreGameClock &operator=(const kreGameClock &) = delete;

    void Start() { m_running = true; }
    void Stop() { m_running = false; }
    void ResetAndStart()
    {
        m_tenths = 0;
        m_running = true;
    }
    bool IsRunning() const { return m_running; }
    std::int32_t Tenths() const { return m_tenths; }
    void SetTenths(std::int32_t tenths);
    // One tick of the timer: a running clock goes on by a tenth, and holds at the limit.
    void Tick();
    // Called after every tick, running or not.
    void SetTickListener(std::function<void()> listener) { m_listener = std::move(listener); }

    // "mm:ss.t", the form every time is shown in.
    static std::string Format(std::int32_t tenths);

private:
    QTimer m_timer;
    std::int32_t m_tenths = 0;
    bool m_running = false;
    std::function<void()> m_listener;
};
