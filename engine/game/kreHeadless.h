#pragma once
// Stand-ins for the window: a table view that paints nothing, a sound sink that plays nothing
// and a session host without a window. They keep just enough of what they were told for the
// command-line player to print and for tests to check.

#include "game/kreSessionHost.h"
#include "game/kreSoundSink.h"
#include "game/kreTableView.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

class kreHeadlessTableView : public kreTableView {
public:
    void SetLayoutSize(int columns, int rows) override;
    void SuspendDrawing(bool suspend) override { m_suspended = suspend; }
    void ShowPile(const krePile &) override { ++m_paints; }
    void HidePile(const krePile &) override {}
    void ShadePile(const krePile &pile, bool complete) override;
    void RefreshCard(const kreCard &) override { ++m_paints; }
    void MoveCards(const krePile &, int, bool animate) override { m_animations += animate ? 1 : 0; }
    void ShowKeyLabels(bool show) override { m_keyLabels = show; }
    void Repaint() override { ++m_paints; }

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    bool IsSuspended() const { return m_suspended; }
    bool AreKeyLabelsShown() const { return m_keyLabels; }
    int Paints() const { return m_paints; }
    int Animations() const { return m_animations; }
    // Whether the pile was last told it is complete.
    bool IsShaded(const krePile &pile) const;

private:
    int m_columns = 0;
    int m_rows = 0;
    bool m_suspended = false;
    bool m_keyLabels = true;
    int m_paints = 0;
    int m_animations = 0;
    std::vector<const krePile *> m_shaded;
};

class kreHeadlessSound : public kreSoundSink {
public:
    void Play(kreSound sound) override;

    int Count(kreSound sound) const { return m_counts[static_cast<int>(sound)]; }
    // The sound played last; Startup before any.
    kreSound Last() const { return m_last; }
    void Reset();

private:
    std::array<int, kSoundCount> m_counts = {};
    kreSound m_last = kreSound::Startup;
};

class kreHeadlessSession : public kreSessionHost {
public:
    static constexpr int kStatusParts = 8;

    void SetStatusText(int part, const char *text) override;
    // Keeps the samples, in order; the parts themselves stay the fixed set below.
    void AddStatusPart(const char *sample) override { m_addedParts.emplace_back(sample != nullptr ? sample : ""); }
    void EnableCommand(int, bool) override {}
    void CheckCommand(int, bool) override {}
    // Answers what SetAnswer set (yes by default).
    bool Ask(const char *, const char *) override { return m_answer; }
    // Keeps the message and counts it; with an echo stream set, also prints "title: text".
    void ShowMessage(const char *title, const char *text) override;
    // The clock does not tick by itself: it holds what it was set to.
    void StartClock() override { m_clockRunning = true; }
    void StopClock() override { m_clockRunning = false; }
    bool IsClockRunning() const override { return m_clockRunning; }
    int ClockTenths() const override { return m_tenths; }
    void SetClockTenths(int tenths) override { m_tenths = tenths; }

    void SetAnswer(bool yes) { m_answer = yes; }
    // Where messages are printed as well (the command-line player gives stdout); null: nowhere.
    void SetMessageEcho(std::FILE *out) { m_echo = out; }
    int Messages() const { return m_messages; }
    // The title and text of the last message; empty before any.
    const std::string &MessageTitle() const { return m_messageTitle; }
    const std::string &MessageText() const { return m_messageText; }
    // The text of a status part; empty for parts never written and out of range.
    const std::string &StatusText(int part) const;
    const std::vector<std::string> &AddedParts() const { return m_addedParts; }

private:
    std::array<std::string, kStatusParts> m_status;
    std::vector<std::string> m_addedParts;
    bool m_answer = true;
    std::FILE *m_echo = nullptr;
    int m_messages = 0;
    std::string m_messageTitle;
    std::string m_messageText;
    bool m_clockRunning = false;
    int m_tenths = 0;
};

// Process-wide stand-ins that a game uses until it is given real ones.
kreTableView &kreNullTableView();
kreSoundSink &kreNullSound();
kreSessionHost &kreNullSession();
