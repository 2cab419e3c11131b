#include "kreCelebration.h"

#include "kreGraphics.h"

kreCelebration::kreCelebration(kreGraphics &graphics, std::uint32_t seed) : m_graphics(graphics), m_random(seed)
{
    m_timer.setInterval(kInterval);
    m_timer.setTimerType(Qt::CoarseTimer);
    m_timer.callOnTimeout([this] { Tick(); });
}

kreCelebration::~kreCelebration() { m_timer.stop(); }

void kreCelebration::Start()
{
    if (m_timer.isActive())
        return;
    m_ticks = 0;
    m_timer.start();
}

void kreCelebration::Stop()
{
    const bool drawn = m_ticks > 0;
    m_timer.stop();
    m_ticks = 0;
    if (drawn)
        m_graphics.Rebuild();
}

int kreCelebration::Tick()
{
    const bool back = m_random() % kBackOdds == 0;
    const int code = back ? -1 : static_cast<int>(m_random() % kCardCodes);
    // Two fresh numbers >= 0 for the place.
    const auto x = static_cast<unsigned>(m_random());
    const auto y = static_cast<unsigned>(m_random());
    m_graphics.Scatter(code, x, y);
    ++m_ticks;
    return code;
}
