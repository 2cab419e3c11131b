#pragma once
// What a running game needs from its window besides the table: the status bar, the states of
// the menu commands and tool-bar buttons, the game clock and yes/no questions. The session
// (records) provides the windowed implementation; kreHeadlessSession stands in without one.

class kreSessionHost {
public:
    virtual ~kreSessionHost() = default;

    // Text of one part of the status bar (0 the game number, 1 the score, ...).
    virtual void SetStatusText(int part, const char *text) = 0;
    // Appends a part to the status bar, wide enough for sample (its blanks included).
    virtual void AddStatusPart(const char *sample) = 0;
    // Enables or checks a menu command and its tool-bar button, by command number.
    virtual void EnableCommand(int command, bool enabled) = 0;
    virtual void CheckCommand(int command, bool checked) = 0;
    // False for a host that shows no commands (a solver's search): the game then spares the
    // tests behind their states, which cost more than a move.
    virtual bool ShowsCommandStates() const { return true; }
    // A yes/no question; true for yes.
    virtual bool Ask(const char *title, const char *question) = 0;
    // An information message the player reads and closes, such as why a deal is refused.
    virtual void ShowMessage(const char *title, const char *text) = 0;

    // The victory test answered yes for a deal not yet over: the session records the win.
    virtual void GameWon() {}

    // The game clock, in tenths of a second.
    virtual void StartClock() = 0;
    virtual void StopClock() = 0;
    virtual bool IsClockRunning() const = 0;
    virtual int ClockTenths() const = 0;
    virtual void SetClockTenths(int tenths) = 0;
};
