#pragma once
// The session host a game has while the solver searches it: it passes on what can change play
// (the answers to questions, the clock) to the game's own host, and drops what only shows
// (status texts, command states, messages), so that the game spares the work behind them.

#include "game/kreSessionHost.h"

class kreSolverHost : public kreSessionHost {
public:
    explicit kreSolverHost(kreSessionHost &next) : m_next(next) {}

    void SetStatusText(int, const char *) override {}
    void AddStatusPart(const char *) override {}
    void EnableCommand(int, bool) override {}
    void CheckCommand(int, bool) override {}
    bool ShowsCommandStates() const override { return false; }
    bool Ask(const char *title, const char *question) override { return m_next.Ask(title, question); }
    void ShowMessage(const char *, const char *) override {}
    void StartClock() override { m_next.StartClock(); }
    void StopClock() override { m_next.StopClock(); }
    bool IsClockRunning() const override { return m_next.IsClockRunning(); }
    int ClockTenths() const override { return m_next.ClockTenths(); }
    void SetClockTenths(int tenths) override { m_next.SetClockTenths(tenths); }

private:
    kreSessionHost &m_next;
};
