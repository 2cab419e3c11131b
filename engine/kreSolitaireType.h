#pragma once
// The session layer of a running game: the top of the game class chain
//   kreGame <- kreSolitaireType <- kreSolitaireRules <- kreSolitaireTemplate <- kreSolitaireGame.
// It owns the deck and the game-over flag and reaches the window only through three small
// interfaces (table view, sounds, session host), so a game runs the same with or without one.
//
// The virtual operations below are the ones the session calls and the lower layers implement;
// here they do nothing or answer false. The commands of the session (new game, undo, pause, the
// clock and the records) are added to this layer by the session code.

#include "kreDeck.h"
#include "kreGame.h"
#include "kreMove.h"
#include "kreRandom.h"

#include <cstdint>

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

protected:
    void SetLoadError(const char *context) { m_loadError = context != nullptr ? context : ""; }

    kreDeck m_deck;
    kreRandom m_random;

private:
    kreTableView *m_view;
    kreSoundSink *m_sound;
    kreSessionHost *m_host;
    const char *m_loadError = "";
    std::int32_t m_gameNumber = 0;
    bool m_gameOver = false;
};
