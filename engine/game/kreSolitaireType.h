#pragma once
// The session layer of a running game: the top of the game class chain
//   kreGame <- kreSolitaireType <- kreSolitaireRules <- kreSolitaireTemplate <- kreSolitaireGame.
// It owns the deck and the game-over flag and reaches the window only through three small
// interfaces (table view, sounds, session host), so a game runs the same with or without one.
//
// The virtual operations below are the ones the session calls and the lower layers implement;
// here they do nothing or answer false. The commands of the session (new game, undo, pause, the
// clock and the records) are added to this layer by the session code.

#include "table/kreDeck.h"
#include "game/kreGame.h"
#include "table/kreMove.h"
#include "history/kreMoveList.h"
#include "deal/kreRandom.h"

#include <cstdint>
#include <memory>

class clXMLDocument;
class kreSessionHost;
class kreSoundSink;
class kreTableView;

class kreSolitaireType : public kreGame {
public:
    kreSolitaireType();
    ~kreSolitaireType() override;

    // Reads the game's definition at the document's cursor (a GAME element). False when the
    // definition is refused; LoadError() then names the failing step.
    virtual bool LoadDefinition(clXMLDocument &document);
    virtual bool CreateDeck() { return false; }
    virtual void ShuffleDeck() {}
    virtual void DealCards() {}
    // The automatic consequences after a move.
    virtual void ApplyForcedMoves() {}
    // The per-game adjustment of the piles after a move.
    virtual void UpdatePiles() {}
    // One automatic play; answers whether a card moved.
    virtual bool AutoPlayStep(bool) { return false; }
    virtual int GetScore() const { return 0; }
    virtual void ShowPileCounts() {}
    virtual bool IsWon() const { return false; }
    virtual void ShowCards() {}
    virtual void HideCards() {}
    virtual bool ReplayMove(const kreMove &) { return false; }
    virtual void PerformMove(const kreMove &) {}
    virtual void ReverseMove(const kreMove &) {}
    // Answers whether a move is suggested and fills it.
    virtual bool FindSuggestedMove(kreMove &) { return false; }
    virtual bool HasAutoPlay() const { return false; }
    virtual bool CanAutoMove() const { return false; }
    virtual void SetupStatusPanes() {}

    // The context text of the last refused definition ("kreSolitaireTemplate::SetPile"); empty
    // after a successful one.
    const char *LoadError() const { return m_loadError; }

    // The window parts; without them a game uses shared stand-ins that paint and play nothing.
    // The game does not own them; they must outlive it.
    void SetTableView(kreTableView *view);
    void SetSoundSink(kreSoundSink *sound);
    void SetSessionHost(kreSessionHost *host);
    kreTableView &View() const { return *m_view; }
    kreSoundSink &Sound() const { return *m_sound; }
    kreSessionHost &Host() const { return *m_host; }

    // Seeds the generator with the game number and shuffles, deals and updates the piles: the
    // table of that number. The session plays the shuffle sound and runs the clock around it;
    // a rebuild calls it with drawing suspended. False for a number below 1 or without a deck.
    bool DealGame(std::int32_t gameNumber);
    // The game's random generator: every deal, pile shuffle and new game number comes from
    // it. Each game screen owns its own; since every sequence starts at a Seed, a number deals
    // the same in every screen and every program run.
    kreRandom &Random() { return m_random; }

    const kreDeck &Deck() const { return m_deck; }
    kreDeck &Deck() { return m_deck; }
    // The current game number: 1 to 2147483647, 0 before the first deal.
    std::int32_t GameNumber() const { return m_gameNumber; }
    void SetGameNumber(std::int32_t number) { m_gameNumber = number; }
    // Set once the current deal is won or resigned: moves still happen, nothing is recorded.
    bool IsGameOver() const { return m_gameOver; }
    void SetGameOver(bool over) { m_gameOver = over; }

    // The history and the commands on it (kreHistory.cpp). Undo reverses the last entry (the
    // game decides whether directly or by a rebuild), Redo carries the next one out again; the
    // snapshot is a copy of the history that Back to Snapshot returns to.
    static constexpr int kHintCommand = 40030;
    static constexpr int kUndoCommand = 40031;
    static constexpr int kRedoCommand = 40032;
    static constexpr int kBackToSnapshotCommand = 40034;
    static constexpr int kAutoMoveCommand = 40036;
    static constexpr const char *kVerifyMovesError = "kreSolitaireType::VerifyMoves";

    const kreMoveList &History() const { return m_history; }
    kreMoveList &History() { return m_history; }
    // Absent until the first Take Snapshot of a deal.
    const kreMoveList *Snapshot() const { return m_snapshot.get(); }
    kreMoveList *Snapshot() { return m_snapshot.get(); }
    void DeleteSnapshot() { m_snapshot.reset(); }
    void Undo() override;
    void Redo() override;
    void TakeSnapshot() override;
    void BackToSnapshot() override;
    // Deals the game number again and replays the history up to its position, instantly and
    // with drawing suspended: the undo of everything that cannot be reversed directly.
    void RebuildToPosition();
    // The same for a loaded history: false (kVerifyMovesError) as soon as an entry up to the
    // position is refused by the rules; the table is then left part-way.
    bool VerifyMoves();

    // Recording moves (kreSessionMoves.cpp). Each carries the move out, plays its sound and
    // writes the history; none writes anything once the game is over.
    // A move found by a click, a key or an action: animated, then the after-move sequence.
    // allowAutoplay false (Ctrl held while moving) skips automatic play after this move.
    void RecordUserMove(const kreMove &move, bool shuffleSound, bool allowAutoplay = true);
    // Cards dropped by the player, already under the pointer: carried out without animation.
    // False, with nothing recorded, when the rules refuse the move.
    bool RecordDroppedMove(const kreMove &move, bool shuffleSound, bool allowAutoplay = true);
    // An automatic consequence of the last move, merged into its history entry.
    void RecordAutomaticMove(const kreMove &move, bool allowAutoplay);
    // A card played to a foundation by autoplay or AutoMove: an entry of its own.
    void RecordAutoplayMove(const kreMove &move);
    // " score: %d" in status part 1, then the pile counts.
    void ShowScore();
    // Enables Undo, Redo, Back to Snapshot, Hint and AutoMove as the history and pause allow.
    virtual void UpdateMenus();
    // Runs the victory step when the deal is won and not yet over.
    void CheckVictory();
    // The victory step: the session host records the win and shows the results.
    virtual void RecordVictory();
    // Returns every selected card of a pairing game to normal; nothing here.
    virtual void ClearSelection() {}

    // Session values the history commands consult. Automatic play is on by default; animated
    // moves are on and animated undo off, as a new player's settings have them.
    bool IsPaused() const override { return m_paused; }
    void SetPaused(bool paused) { m_paused = paused; }
    bool IsAutoPlayOn() const { return m_autoPlayOn; }
    void SetAutoPlayOn(bool on) { m_autoPlayOn = on; }
    bool AnimatesMoves() const { return m_animateMoves; }
    bool AnimatesUndo() const { return m_animateUndo; }
    void SetAnimation(bool moves, bool undo)
    {
        m_animateMoves = moves;
        m_animateUndo = undo;
    }

protected:
    void SetLoadError(const char *context) { m_loadError = context != nullptr ? context : ""; }

    kreDeck m_deck;
    kreRandom m_random;

private:
    // The after-move sequence of a player's move: history entry, forced moves, autoplay,
    // command states, victory test.
    void FinishMove(const kreMove &move, bool allowAutoplay);
    // Autoplay steps while one succeeds, when the game has autoplay, it is switched on and the
    // current move did not hold it back.
    void RunAutoPlay();

    kreTableView *m_view;
    kreSoundSink *m_sound;
    kreSessionHost *m_host;
    const char *m_loadError = "";
    std::int32_t m_gameNumber = 0;
    bool m_gameOver = false;
    kreMoveList m_history;
    std::unique_ptr<kreMoveList> m_snapshot;
    bool m_paused = false;
    bool m_autoPlayOn = true;
    bool m_autoPlayHeld = false; // for the rest of one move's after-move sequence
    bool m_animateMoves = true;
    bool m_animateUndo = false;
};
