#pragma once
// A screen of the main window: the game list or a running game. The window hands every command
// and input event to the current screen through these operations; a screen overrides the ones
// it answers, and the rest do nothing or answer false.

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
    virtual bool IsGameList() const { return false; }
};
