#pragma once
// The session of one running game: what the player asks of a deal through the menus, the tool
// bar and the keys, above the moves the game itself makes. It deals by number (new, chosen,
// next, previous, restart), asks before a started deal is abandoned and then counts it lost,
// pauses and resumes, keeps the clock, writes the title and status texts, keeps the menu states,
// saves and resumes games, and hands finished deals to the statistics.
//
// It needs no display: the window reaches the player through kreSessionHost (status bar,
// commands, questions) and kreSessionWindow (results, leaving the game, another game's file),
// so every step here is tested headless.
//
//   Begin ----> automatic save resumed | stored "Deal" dealt | climb level | NewGame
//   NewGame, SelectNumber, NextGame, PreviousGame --ConfirmAbandon--> StartDeal
//   (NewGame outside climb mode deals the window's NewDealNumber when it gives one)
//   victory (the game's test) --> RecordVictory --> statistics, results --> next deal or exit
//   Leave (window closes the game, player change) --> automatic save, per-game values

#include "kreClimbMode.h"
#include "kreGameClock.h"
#include "kreStatistics.h"

#include <cstdint>
#include <memory>
#include <string>

class kreGameInfo;
class kreSessionHost;
class kreSettings;
class kreSolitaireGame;

// What the session asks of the window beyond the host's bar and questions.
class kreSessionWindow {
public:
    enum class Results { kClose, kNew, kNext, kPrevious, kPlay, kExit };

    virtual ~kreSessionWindow() = default;
    // The results dialog after a recorded victory (climb: the victory dialog). For kPlay the
    // chosen number is set.
    virtual Results ShowResults(const kreGameResult &result, bool climb, std::int32_t &chosenNumber) = 0;
    // The game screen is to be left for the game list (after "Exit" in the results).
    virtual void LeaveGame() = 0;
    // A saved file of another game: switch to that game and open the file there.
    virtual void OpenInOtherGame(const std::string &gameName, const std::string &path) = 0;
    // Pointer and key input waiting for the window is dropped (a deal starts, a game is won).
    virtual void DiscardInput() {}
    // The window title.
    virtual void SetTitle(const std::string &title) = 0;
    // The number New Game deals when the window chooses it (the player deals only winnable
    // deals); 0: a number drawn by the session.
    virtual std::int32_t NewDealNumber() { return 0; }
};

class kreGameSession {
public:
    static constexpr std::int32_t kLastNumber = 2147483647;
    // Status parts written by the session besides the game's own.
    static constexpr int kNumberPart = 0;
    static constexpr int kScorePart = 1;

    // The texts the player sees.
    static constexpr const char *kResignQuestion = "Do you want to resign the current game?";
    static constexpr const char *kRestartQuestion = "Are you sure that you want to restart this game?";
    static constexpr const char *kPausedText = "Game PAUSED - Press <ESC> to resume.";

    kreGameSession(kreSettings &settings, const kreGameInfo &entry, kreSolitaireGame &game, kreSessionHost &host,
                   kreSessionWindow &window);
    ~kreGameSession();
    kreGameSession(const kreGameSession &) = delete;
    kreGameSession &operator=(const kreGameSession &) = delete;

    // Loads the statistics and the per-game values, then begins: the automatic save when game
    // saving or climb mode is on and the save resumes, else the stored "Deal", else the first
    // climb level, else a new deal.
    void Begin();
    // Leaving the game screen: the automatic save when it is due, the per-game values written,
    // the clock stopped.
    void Leave();
    // The current player is about to be switched by someone else (the options): his
    // automatic save and per-game values are written while the settings still name him.
    void SaveForLeavingPlayer();
    // Another player: the old player's save and values, then the new player's begin.
    void ChangePlayer(const std::string &name, int screenWidth);

    // The deal commands.
    void NewGame();
    // The number chosen in the select-game dialog.
    void SelectNumber(std::int32_t number);
    void NextGame();
    void PreviousGame();
    void RestartGame();
    // Whether the current deal may be let go (the player's answer, a loss recorded when due).
    bool ConfirmAbandon(const char *title);
    // A fresh deal of the number.
    void StartDeal(std::int32_t number);

    // Saved games: a file of this game resumes here; a file of another game goes to the window;
    // a file that cannot be read or replayed leaves a fresh deal. False with error set when the
    // file is not resumed here.
    bool OpenFile(const std::string &path, std::string &error);
    bool SaveFile(const std::string &path, std::string &error);
    // Writes the automatic save when the deal is started and saving is on (or climbing).
    void AutoSave();
    std::string AutoSavePath() const;

    void Pause();
    bool IsPaused() const;
    void ToggleFavorite();
    void ToggleGameSaving();
    void ToggleAutoPlay();
    // The game's victory test answered yes.
    void RecordVictory();

    // Menu states, the title and the clock text.
    void UpdateMenus();
    void UpdateTitle();
    void ShowClock();
    void SetMessage(const char *text);
    // The status-bar parts of the game: number, score, the game's counts, message and clock.
    void SetupStatusParts();

    kreGameClock &Clock() { return m_clock; }
    kreStatistics &Statistics() { return *m_statistics; }
    bool InProgress() const { return m_inProgress; }
    bool IsClimbing() const;
    int MessagePart() const { return m_messagePart; }
    int ClockPart() const { return m_messagePart + 1; }

    // The number a new game deals: drawn from the whole range 1 to 2147483647.
    static std::int32_t RandomNumber();

private:
    void ResumeGame();
    void ReadGameValues();
    void WriteGameValues();
    void DeleteAutoSave();
    bool ResumeAutoSave();
    void ShowScore();
    void RecordLoss();
    void RunResults(const kreGameResult &result);

    kreSettings &m_settings;
    const kreGameInfo &m_entry;
    kreSolitaireGame &m_game;
    kreSessionHost &m_host;
    kreSessionWindow &m_window;
    kreGameClock m_clock;
    std::unique_ptr<kreStatistics> m_statistics;
    kreClimbMode m_climb;
    bool m_inProgress = false;
    bool m_inResults = false;
    int m_messagePart = 2;
    std::string m_message;
};
