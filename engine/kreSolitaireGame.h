#pragma once
// A running game: the bottom of the game class chain, where the keyword-driven behaviour of the
// definition (deal methods, actions, pairing, goals, autoplay, game-specific legality) lives.
// Games differ only by their definitions, never by subclasses of this class.
//
// A game is made from a GAME element: the catalogue sets the document's cursor on the element
// it remembered; the command-line player and the tests can read a game from a file directly.

#include "kreDealer.h"
#include "kreSolitaireTemplate.h"

class kreSolitaireGame : public kreSolitaireTemplate {
public:
    // A game with nothing read yet: no piles, default settings.
    kreSolitaireGame();
    // Reads the GAME element at the document's cursor; throws clError with the context of the
    // refused step (LoadDefinition is the form that answers false instead).
    explicit kreSolitaireGame(clXMLDocument &document);
    ~kreSolitaireGame() override;

    // Reads the game named name (in any case), or the index-th game, from a definition file
    // (compressed or plain). False when the file cannot be read, has no such game, or the game
    // is refused; LoadError() then names the failing step ("clXMLDocument::Load",
    // "kreSolitaireGame::SelectGame", "kreSolitaireTemplate::SetPile", ...).
    bool LoadFromFile(const char *path, const char *name);
    bool LoadFromFile(const char *path, int index);

    // The deal (kreDeal.cpp). CreateDeck also sizes the hidden dealing pile.
    bool CreateDeck() override;
    void ShuffleDeck() override;
    void DealCards() override;
    const kreDealer &Dealer() const { return m_dealer; }

    // The game's UPDATE rule after every move and deal, then the piles it changed are
    // repainted (kreUpdatePiles.cpp).
    void UpdatePiles() override;

    // The victory test by the GOAL object (kreGoals.cpp). IsWon also has the view shade the
    // piles the test finds complete; IsGoalReached only answers, for any object code.
    bool IsWon() const override;
    bool IsGoalReached(int object) const;
    // The clock games' loss: the King pile is full while the tableau is not yet sorted into
    // its ranks. False for every game whose FORCE rule is not "clock".
    bool IsLost() const;
    // The clock games' FORCE step turns the cards up: the first tableau pile whose top card is
    // face up, of the pile's base rank and on a face-down card sends that card to its bottom
    // (toBottom) and shows the card under it (turnUp). False when no pile does.
    bool FindClockTurn(kreMove &toBottom, kreMove &turnUp) const;
    // The score by the GOAL scoring, and the stock, waste and redeal counts of the status bar
    // with the parts they need (kreScoring.cpp).
    int GetScore() const override;
    void ShowPileCounts() override;
    void SetupStatusPanes() override;

private:
    void ApplySuitVariants();
    bool DealNumberedFreeCell();
    void ShuffleStandard();

    kreDealer m_dealer{m_table, m_deck, m_settings};

    template <typename Select>
    bool LoadSelected(const char *path, Select &&select);
};
