#pragma once
// A hint that sees ahead: the first step of a winning play from the position a player is at,
// searched on a thread of its own so that the window stays responsive.
//
// The search needs a game of its own (kreSolverWorker): Prepare reads a second game from the
// definition the running game was read from, with a table view, sounds and session host that
// belong to the hint. Start brings that twin to the running game's position (on the caller's
// thread: the running game is only read, and only then) and searches it in the background;
// IsFinished says when Wait will not block, Cancel asks the search to stop. The answer's step
// is what the game's own Hint plays: a card move (kreMove, as FindSuggestedMove gives it),
// or, for a step no card move makes (a click on the stock or on a pile with an action), the
// command to carry out with kreLegalCommands::Execute. IsFor tells whether the running game is
// still at the position the answer was searched for.
//
// Destroying the hint cancels a search still running and waits for it.

#include "kreSolverSearch.h"
#include "kreSolverWorker.h"
#include "game/kreHeadless.h"

#include <memory>
#include <string>
#include <vector>

class clXMLDocument;
class kreSolitaireGame;

class kreSolverHint {
public:
    struct Answer {
        // kWon: step starts a winning play (or the game is won already, and hasStep is false);
        // kExhausted: no play from here wins; kLimit, kCancelled, kFailed: nothing decided.
        kreSolverSearch::Outcome outcome = kreSolverSearch::Outcome::kLimit;
        bool hasStep = false;
        // step.move: the card move as the game's Hint plays it (type kNone for a click);
        // step.command: the same step as a quillon-cli command.
        kreSolverSearch::Step step;
        std::vector<kreCommand> play; // the whole winning play, step first
        long expanded = 0;            // positions searched
    };

    kreSolverHint() = default;
    kreSolverHint(const kreSolverHint &) = delete;
    kreSolverHint &operator=(const kreSolverHint &) = delete;
    ~kreSolverHint();

    // Reads the searching game from definition, the document the running game was read from;
    // false with error saying why. A search still running is cancelled first.
    bool Prepare(clXMLDocument &definition, std::string &error);
    bool IsPrepared() const { return m_twin != nullptr; }

    // Searches from game's position within limits (limits.cancel is the hint's own); a search
    // still running is cancelled and waited for first. False when not prepared.
    bool Start(const kreSolitaireGame &game, const kreSolverSearch::Limits &limits);
    void Cancel() { m_worker.Cancel(); }
    bool IsFinished() const { return m_worker.IsFinished(); }
    // Waits for the search to end and answers it (an empty answer with no search).
    Answer Wait();

    // The game is at the position the last Start searched from.
    bool IsFor(const kreSolitaireGame &game) const;

    // A command of a play as the step it is on game's table, as an answer's step is given (the
    // card move for a move command, else the command alone).
    static kreSolverSearch::Step StepOn(const kreSolitaireGame &game, const kreCommand &command);

private:
    kreHeadlessTableView m_view;
    kreHeadlessSound m_sound;
    kreHeadlessSession m_host;
    std::unique_ptr<kreSolitaireGame> m_twin;
    std::string m_state; // the position searched from (kreLegalCommands::StateOf)
    bool m_started = false;
    kreSolverWorker m_worker; // last: stopped before the twin goes
};
