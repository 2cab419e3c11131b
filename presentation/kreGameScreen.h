#pragma once
// The screen of a running game. It reads the catalogue entry's game, draws it on a table of
// its own (display, sprites, animation) shown in the window's table area, hands the pointer and
// keys to the game's gestures, and carries out the window's commands through the session
// (records/kreGameSession), which it serves as host: status bar, menu states, questions, the
// clock's text, the results and leaving the game.

#include "clDisplay.h"
#include "kreAnimationLoop.h"
#include "kreCardSetList.h"
#include "kreGameInput.h"
#include "kreGameSession.h"
#include "kreGraphics.h"

#include "game/kreGame.h"
#include "game/kreSessionHost.h"

#include <functional>
#include <memory>
#include <string>

class kreGameInfo;
class kreInterface;
class kreSolverCommands;
class kreSolitaireGame;
class kreTableWidget;

class kreGameScreen : public kreGame, public kreSessionHost, public kreSessionWindow {
public:
    // The window's game factory: the catalogue's game of that name, or the game a saved file
    // names. Null when there is no such game (the player is told why).
    static std::unique_ptr<kreGame> Make(kreInterface &owner, const std::string &gameName, const std::string &savedFile);

    kreGameScreen(kreInterface &owner, const kreGameInfo &entry, std::string savedFile = {});
    ~kreGameScreen() override;

    // ---- The window's operations --------------------------------------------------------------
    bool Initialize() override;
    void Shutdown() override;
    void NewGame() override;
    void SelectGame() override;
    void NextGame() override;
    void PreviousGame() override;
    void RestartGame() override;
    void OpenGame() override;
    void SaveGame() override;
    void Undo() override;
    void Redo() override;
    void TakeSnapshot() override;
    void BackToSnapshot() override;
    void ShowRules() override;
    void Hint() override;
    void AutoMove() override;
    void Pause() override;
    bool IsPaused() const override;
    void ToggleFavorite() override;
    void CreateShortcut() override;
    void ShowStatistics() override;
    void ToggleGameSaving() override;
    void ToggleAutoPlay() override;
    void OptionsChanged() override;
    const char *GetToolTip(int command) const override;
    void PlayerLeaving() override;
    void PlayerChanged(const char *player) override;
    void Refresh() override;
    bool OpenGameFile(const char *path) override;
    bool CommandHook(int command) override;
    void UpdateTitle() override;

    // ---- The session's host ---------------------------------------------------------------------
    void SetStatusText(int part, const char *text) override;
    void AddStatusPart(const char *sample) override;
    void EnableCommand(int command, bool enabled) override;
    void CheckCommand(int command, bool checked) override;
    bool Ask(const char *title, const char *question) override;
    void ShowMessage(const char *title, const char *text) override;
    void GameWon() override;
    void StartClock() override;
    void StopClock() override;
    bool IsClockRunning() const override;
    int ClockTenths() const override;
    void SetClockTenths(int tenths) override;

    // ---- The session's window -------------------------------------------------------------------
    Results ShowResults(const kreGameResult &result, bool climb, std::int32_t &chosenNumber) override;
    void LeaveGame() override;
    void OpenInOtherGame(const std::string &gameName, const std::string &path) override;
    void SetTitle(const std::string &title) override;
    std::int32_t NewDealNumber() override;

    // What tests and tools look at.
    const kreGameInfo &Entry() const { return m_entry; }
    kreSolitaireGame &Game() { return *m_game; }
    kreGameSession &Session() { return *m_session; }
    clDisplay &Display() { return m_display; }
    kreGraphics &Graphics() { return *m_graphics; }
    kreTableWidget *Table() const { return m_table; }
    kreSolverCommands &Solver() { return *m_solver; }
    // Replaces the results dialog (tests answer it without a window); empty: the dialog.
    using ResultsHandler = std::function<Results(const kreGameResult &, bool climb, std::int32_t &)>;
    void SetResultsHandler(ResultsHandler handler) { m_resultsHandler = std::move(handler); }
    // Replaces the yes/no questions; empty: a message box.
    void SetQuestionHandler(std::function<bool(const char *, const char *)> handler) { m_askHandler = std::move(handler); }

    static const char *const kFileFilter;

private:
    bool ReadGame();
    bool MakeTable();
    void ApplyPlayerDrawing();
    void BuildToolBar();
    void SetCardSize(int command);
    void ChooseCustomSize();
    void AfterCommand();

    kreInterface &m_owner;
    const kreGameInfo &m_entry;
    std::string m_savedFile;
    std::unique_ptr<kreSolitaireGame> m_game;
    kreCardSetList m_cardSets;
    clDisplay m_display;
    std::unique_ptr<kreGraphics> m_graphics;
    kreAnimationLoop m_animationLoop;
    std::unique_ptr<kreGameInput> m_input;
    kreTableWidget *m_table = nullptr;
    std::unique_ptr<kreGameSession> m_session;
    std::unique_ptr<kreSolverCommands> m_solver;
    ResultsHandler m_resultsHandler;
    std::function<bool(const char *, const char *)> m_askHandler;
    bool m_initialised = false;
    bool m_toolBarLabels = true;
};
