/*
 * Counts game time in tenths: a 100 ms precise timer drives Tick, which advances only while
 * running and always calls the listener, and Format renders any count.
 */
#include "kreGameClock.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

kreGameClock::kreGameClock()
{
    m_timer.setInterval(kPeriodMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    // Without an event loop (a tool, a test) the clock is stepped by Tick alone.
    if (QCoreApplication::instance() != nullptr)
        m_timer.start();
}

void kreGameClock::SetTenths(std::int32_t tenths) { m_tenths = std::clamp<std::int32_t>(tenths, 0, kLimit); }

void kreGameClock::Tick()
{
    if (m_running) {
        // From 59998 the next running tick sets kLimit (59999) and stops, so the count never
        // passes 99:59.9.
        if (m_tenths + 1 > kLimit - 1) {
            m_tenths = kLimit;
            m_running = false;
        } else {
            ++m_tenths;
        }
    }
    if (m_listener)
        m_listener();
}

std::string kreGameClock::Format(std::int32_t tenths)
{
    tenths = std::clamp<std::int32_t>(tenths, 0, kLimit);
    // 1234 tenths gives 2 minutes, 123 − 120 = 3 seconds and tenth 4: "02:03.4".
    const int minutes = tenths / 600;
    const int seconds = tenths / 10 - minutes * 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d.%1d", minutes, seconds, tenths % 10);
    return text;
}
