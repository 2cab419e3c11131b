#pragma once
// The solver's commands on a running game, for its screen:
//
//   CheckDeal      "Is this deal winnable?" (40110): the dialog searches the game from where the
//                  player is (kreWinnableDialog) and answers.
//   NewDealNumber  New Game while the player deals only winnable deals: numbers drawn from the
//                  whole range are searched until one is proven winnable within the time
//                  allowed; when none is, the player is told and the last one tried is dealt.
//   Hint           the next step of a winning play when the solver has one for the position:
//                  one it found before (a check, a winnable deal, an earlier hint) while the
//                  player is still on it, else one searched now in the background within a short
//                  limit. Without one the game's own hint is played.
//
// Every search runs on a twin of the game on a thread of its own and reads the running game
// only when it starts; Stop (and the destructor) cancels a search still running and waits for
// its thread, so nothing is left running when the game closes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;
class kreGameInfo;
class kreGraphics;
class kreSettings;
class kreSolitaireGame;
class kreSolverLine;

// (This header names no solver type: the window's command numbers and the solver's commands
// share a name, so the screen that includes both sees only this.)
class kreSolverCommands {
public:
    static constexpr const char *kLookingAhead = " looking for a winning line...";
    static constexpr const char *kGaveUpTitle = "New Game";

    // How long the searches may take, in positions expanded and seconds.
    struct Limits {
        long checkPositions = 1000000; // "Is this deal winnable?"
        double checkSeconds = 30.0;
        long dealPositions = 200000; // each number New Game tries
        double dealSecondsEach = 2.0;
        double dealSeconds = 10.0; // all numbers together
        long hintPositions = 100000;
        double hintSeconds = 1.5;
    };
    // The answer of the last check.
    enum class Verdict { kNone, kWinnable, kNotWinnable, kUndecided, kCancelled };
    // What the last search for a winnable deal gave.
    struct DealSummary {
        std::int32_t number = 0; // the number dealt (0: none chosen)
        bool proven = false;
        bool cancelled = false;
        int tried = 0;
    };

    // after: what the screen does after a command changed the game (menu states).
    kreSolverCommands(QWidget *window, kreSettings &settings, const kreGameInfo &entry, kreSolitaireGame &game,
                      kreGraphics &graphics, std::function<void()> after);
    ~kreSolverCommands();
    kreSolverCommands(const kreSolverCommands &) = delete;
    kreSolverCommands &operator=(const kreSolverCommands &) = delete;

    void CheckDeal();
    // The number New Game deals; 0 when the player does not ask for winnable deals.
    std::int32_t NewDealNumber();
    void Hint();
    void Stop();

    // The message when no deal was proven winnable in time.
    static std::string GaveUpText(double seconds, std::int32_t number);

    // What tests look at and change.
    void SetLimits(const Limits &limits);
    void SetNumberSource(std::function<std::int32_t()> source);
    // Replaces the message box (tests); empty: a message box.
    void SetMessageHandler(std::function<void(const std::string &)> handler);
    bool IsHintSearching() const;
    // The winning play known, from the position it was found at (empty: none).
    const kreSolverLine &Line() const;
    Verdict LastCheck() const;
    DealSummary LastDeal() const;

private:
    struct State;
    void SyncGeometry();
    void PollHint();
    void ShowMessage(const std::string &text);

    QWidget *m_window;
    kreSettings &m_settings;
    const kreGameInfo &m_entry;
    kreSolitaireGame &m_game;
    kreGraphics &m_graphics;
    std::function<void()> m_after;
    std::unique_ptr<State> m_state;
};
