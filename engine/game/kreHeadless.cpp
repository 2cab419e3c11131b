#include "game/kreHeadless.h"

#include <algorithm>

void kreHeadlessTableView::SetLayoutSize(int columns, int rows)
{
    if (columns > 0 && rows > 0) {
        m_columns = columns;
        m_rows = rows;
    }
}

void kreHeadlessTableView::ShadePile(const krePile &pile, bool complete)
{
    const auto found = std::find(m_shaded.begin(), m_shaded.end(), &pile);
    if (complete && found == m_shaded.end())
        m_shaded.push_back(&pile);
    else if (!complete && found != m_shaded.end())
        m_shaded.erase(found);
}

bool kreHeadlessTableView::IsShaded(const krePile &pile) const
{
    return std::find(m_shaded.begin(), m_shaded.end(), &pile) != m_shaded.end();
}

void kreHeadlessSound::Play(kreSound sound)
{
    const int slot = static_cast<int>(sound);
    if (slot < 0 || slot >= kSoundCount)
        return;
    ++m_counts[slot];
    m_last = sound;
}

void kreHeadlessSound::Reset()
{
    m_counts.fill(0);
    m_last = kreSound::Startup;
}

void kreHeadlessSession::SetStatusText(int part, const char *text)
{
    if (part >= 0 && part < kStatusParts)
        m_status[part] = text != nullptr ? text : "";
}

void kreHeadlessSession::ShowMessage(const char *title, const char *text)
{
    m_messageTitle = title != nullptr ? title : "";
    m_messageText = text != nullptr ? text : "";
    ++m_messages;
    if (m_echo != nullptr)
        std::fprintf(m_echo, "%s: %s\n", m_messageTitle.c_str(), m_messageText.c_str());
}

const std::string &kreHeadlessSession::StatusText(int part) const
{
    static const std::string empty;
    return part >= 0 && part < kStatusParts ? m_status[part] : empty;
}

// The shared stand-ins only ever collect counts nobody reads, so sharing them is harmless.
kreTableView &kreNullTableView()
{
    static kreHeadlessTableView view;
    return view;
}

kreSoundSink &kreNullSound()
{
    static kreHeadlessSound sound;
    return sound;
}

kreSessionHost &kreNullSession()
{
    static kreHeadlessSession session;
    return session;
}
