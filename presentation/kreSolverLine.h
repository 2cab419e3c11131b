#pragma once
// What the window's solver commands share: a game of their own to search or replay on, and a
// winning play as the player reads it.
//
// kreSolverTwin is a second game read from the definition the running game was read from,
// with a table view, sounds and session host of its own, so that nothing done to it reaches
// the window. kreSolverLine replays a winning play on such a twin, from the position it was
// searched from, and keeps for each step the text shown to the player ("7♠ from tableau 4 to
// tableau 6") and the table before it, so that a later hint can tell where on the play the
// player is.

#include "game/kreHeadless.h"
#include "play/kreLegalCommands.h"

#include <memory>
#include <string>
#include <vector>

class clXMLDocument;
class kreSolitaireGame;
class kreTable;

class kreSolverTwin {
public:
    kreSolverTwin() = default;
    kreSolverTwin(const kreSolverTwin &) = delete;
    kreSolverTwin &operator=(const kreSolverTwin &) = delete;

    // Reads the game; false when the definition cannot be read or gives no deck.
    bool Read(clXMLDocument &definition);
    bool IsRead() const { return m_game != nullptr; }
    kreSolitaireGame &Game() { return *m_game; }

private:
    kreHeadlessTableView m_view;
    kreHeadlessSound m_sound;
    kreHeadlessSession m_host;
    std::unique_ptr<kreSolitaireGame> m_game;
};

class kreSolverLine {
public:
    // Replays play on twin, which is at the position the play starts from. False (and the line
    // empty) when a step is refused or the play does not win.
    bool Replay(kreSolitaireGame &twin, const std::vector<kreCommand> &play);
    void Clear();

    bool IsEmpty() const { return m_play.empty(); }
    int Count() const { return static_cast<int>(m_play.size()); }
    const kreCommand &Command(int step) const { return m_play[static_cast<std::size_t>(step)]; }
    const std::string &Text(int step) const { return m_texts[static_cast<std::size_t>(step)]; }
    // The step the play makes from this table, or -1 when the table is not on the play.
    int StepAt(const kreTable &table) const;

    // One step as the player reads it, named on the table before it is made.
    static std::string Describe(const kreSolitaireGame &game, const kreCommand &command);

private:
    std::vector<kreCommand> m_play;
    std::vector<std::string> m_texts;
    std::vector<std::string> m_tables; // the table before each step (kreTableText)
};
