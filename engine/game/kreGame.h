#pragma once
// A screen of the main window: the game list or a running game. The window hands every command
// and input event to the current screen through these operations; a screen overrides the ones
// it answers, and the rest do nothing or answer false.
//
// The operations stand in the order the window's dispatch knows them (the command each one
// answers is noted); keep new ones at the end of their group rather than in between.

struct kreTablePoint;

class kreGame {
public:
    kreGame() = default;
    virtual ~kreGame() = default;
    kreGame(const kreGame &) = delete;
    kreGame &operator=(const kreGame &) = delete;

    // Builds the screen's objects and begins; false (with everything freed) on failure.
    virtual bool Initialize() { return true; }
    // Leaves the screen.
    virtual void Shutdown() {}
    virtual void NewGame() {}              // 40010
    virtual void SelectGame() {}           // 40011
    virtual void NextGame() {}             // 40012
    virtual void PreviousGame() {}         // 40013
    virtual void RestartGame() {}          // 40014
    virtual void RandomGame() {}           // 40003, the game list only
    virtual void OpenGame() {}             // 40015
    virtual void SaveGame() {}             // 40016
    virtual void Undo() {}                 // 40031
    virtual void Redo() {}                 // 40032
    virtual void TakeSnapshot() {}         // 40033 (the game list: 40005, back up statistics)
    virtual void BackToSnapshot() {}       // 40034 (the game list: 40006, restore statistics)
    virtual void ShowRules() {}            // 40023
    virtual void Hint() {}                 // 40030
    virtual void PlaySelected() {}         // 40035, the game list only
    virtual void AutoMove() {}             // 40036
    virtual void Pause() {}                // 40037
    // While paused the window ignores pointer and key input.
    virtual bool IsPaused() const { return false; }
    // Command 40041: kept for a screen that wants it; none does.
    virtual void ReservedCommand() {}
    virtual void ShowStatistics() {}       // 40019, 40042
    virtual void ToggleFavorite() {}       // 40017
    virtual void ToggleGameSaving() {}     // 40045
    virtual void ToggleAutoPlay() {}       // 40046
    virtual void CreateShortcut() {}       // 40018

    // The pointer and key events, in table pixels. keys are the kreKeys held (Alt, Ctrl);
    // rightButton tells a right-button press from a left one.
    virtual void ButtonDown(const kreTablePoint &, int) {}
    virtual void ButtonUp(const kreTablePoint &, int) {}
    virtual void RightButton(const kreTablePoint &, int, bool) {}
    virtual void PointerMove(const kreTablePoint &, int) {}
    virtual void DragMove(const kreTablePoint &, int) {}
    virtual void DoubleClick(const kreTablePoint &, int) {}
    virtual void Character(int, int) {}

    // After the options sheet closed, or the bars were laid out again.
    virtual void OptionsChanged() {}
    // The tooltip of a tool-bar button's command; nullptr for none.
    virtual const char *GetToolTip(int) const { return nullptr; }
    // The current player is about to be switched (the settings still name him): the screen
    // keeps what is his (a running game's automatic save).
    virtual void PlayerLeaving() {}
    // Switches the screen to another player.
    virtual void PlayerChanged(const char *) {}
    // Redraws and tests for victory.
    virtual void Refresh() {}
    // One step of the running card animation.
    virtual void AnimationStep() {}
    // The window's reserved message: kept for a screen that wants it; none does.
    virtual void ReservedMessage() {}
    virtual bool IsGameList() const { return false; }
    // The game list only: starts the named game; false when there is none of that name.
    virtual bool StartGameByName(const char *) { return false; }
    // Opens the saved game at path; false when it cannot be opened here.
    virtual bool OpenGameFile(const char *) { return false; }
    // The game list's five views: 40050 reset, 40051 large icons, 40052 small icons,
    // 40053 list, 40054 details.
    virtual void ViewReset() {}
    virtual void ViewLargeIcons() {}
    virtual void ViewSmallIcons() {}
    virtual void ViewList() {}
    virtual void ViewDetails() {}
    // Sees every command first; true claims it.
    virtual bool CommandHook(int) { return false; }
    // Writes the window title and the game-number text.
    virtual void UpdateTitle() {}
};
