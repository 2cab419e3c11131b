#include "kreAnimation.h"

void kreAnimation::Start(const kreTablePoint &start, const kreTablePoint &end, int steps, int delay)
{
    m_start = start;
    m_end = end;
    m_steps = steps;
    m_delay = delay;
    m_step = 1;
    m_running = steps > 1 && delay > 0;
}

kreTablePoint kreAnimation::Position(int step) const
{
    if (m_steps <= 1)
        return m_end;
    const int span = m_steps - 1;
    return kreTablePoint{m_start.x + (m_end.x - m_start.x) * step / span, m_start.y + (m_end.y - m_start.y) * step / span};
}

bool kreAnimation::Tick(kreTablePoint &position)
{
    if (!m_running)
        return false;
    if (m_step >= m_steps) {
        m_running = false;
        return false;
    }
    position = Position(m_step);
    ++m_step;
    return true;
}
