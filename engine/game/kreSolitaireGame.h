#pragma once
// A running game: the bottom of the game class chain, where the keyword-driven behaviour of the
// definition (deal methods, actions, pairing, goals, autoplay, game-specific legality) lives.
// Games differ only by their definitions, never by subclasses of this class.
//
// A game is made from a GAME element: the catalogue sets the document's cursor on the element
// it remembered; the command-line player and the tests can read a game from a file directly.

#include "actions/kreActionDeals.h"
#include "deal/kreDealer.h"
#include "play/kreGestures.h"
#include "pairing/kreMatching.h"
#include "game/kreSolitaireTemplate.h"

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

    // Automatic play to the foundations (kreAutoPlay.cpp). A step plays at most one card, by
    // the AUTOPLAY rule, or by the standard rule for AutoMove (anyRule); the card goes to the
    // first foundation that legally takes it, as an entry of its own.
    bool HasAutoPlay() const override;
    bool AutoPlayStep(bool anyRule) override;
    virtual bool PlayToFoundation(int cardId, const kreLocation &from);
    bool CanAutoMove() const override;
    // The AutoMove command: standard steps while one plays a card (nothing while paused or for
    // a game without automatic play), then the commands and the victory test.
    void AutoMove() override;

    // Hints and click-to-move (kreHint.cpp). FindSuggestedMove searches a pair, then a card
    // move; the Hint command plays it as an entry of its own, or says there is none.
    // FindDestination searches by the FIND rule.
    bool FindSuggestedMove(kreMove &move) override;
    void Hint() override;
    // Plays a suggested move as Hint plays its own: an entry of its own, with the forced moves
    // and automatic play after it (a hint found elsewhere, such as the solver's).
    void PlayHint(const kreMove &move);
    bool FindDestination(kreMove &move) override;
    // The status part that carries messages: the one before the clock.
    int MessagePart() const;
    static constexpr const char *kNoHintText = " no suggested moves available";

    // The FORCE step after every move (kreForcedMoves.cpp): its moves are merged into the
    // entry of the move that caused them.
    void ApplyForcedMoves() override;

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

    // The special actions (kreActions.cpp, kreActionsClick.cpp; the card movements are
    // kreActionDeals). A click checks its action's precondition and records the action as a
    // user move, or the moves that carry it out; DispatchAction answers whether it took the
    // press. Pairing actions go on to the selection (DispatchMatch, kreMatching).
    bool ClickEmptyPile(const kreLocation &pressed) override;
    bool ClickQuickPile(const kreLocation &pressed, bool alternate) override;
    bool BeforeClick(const kreLocation &pressed) override;
    bool DispatchAction(int action, const kreLocation &pressed, bool alternate);
    bool IsActionLegal(int action) const override;
    void DoAction(int action, bool animate) override;

    // The game's exceptions to the standard legality: the LEGALITY rule decides first, or
    // leaves the move to the standard test (kreGameLegality.cpp); the KLUDGE exceptions
    // (kreKludges.cpp).
    bool IsMoveLegal(const kreMove &move) const override;
    bool CanMoveCards(const kreLocation &from, const kreLocation &to) const override;
    bool CanStartDrag(const krePile &pile, int index) const override;
    bool IsFoundationSwap(const kreLocation &from, const kreLocation &to) const override;
    bool SwapNeedsReplay(const kreLocation &from, const kreLocation &to) const override;
    bool IsTableauDiscard(const kreLocation &from, const kreLocation &to) const override;

    // The pairing games (kreMatching.cpp): the cards selected by clicks, which the window
    // draws highlighted. ClearSelection lets them all go; RestoreSelection selects the cards of
    // another game's selection by id (a twin taking over the game's position).
    const kreMatchSelection &Selection() const { return m_matching.Selection(); }
    void ClearSelection() override;
    void RestoreSelection(const kreMatchSelection &selection);
    // Every pair or group removal carried out lets the selection go first, whoever recorded
    // it (a click, a hint, a forced move, Redo).
    void PerformMove(const kreMove &move) override;

    // The player's gestures on the table (kreGestures.cpp): the window forwards its pointer and
    // key events to them; they remember the press and the run it holds.
    kreGestures &Gestures() { return m_gestures; }
    const kreGestures &Gestures() const { return m_gestures; }
    // A drop the rules refused: the held run goes where a double-click at the press point would
    // send it, or back to its pile. KLUDGE "merci" and "draw" are off meanwhile, so a failed
    // drop never spends the free move.
    virtual void ReturnHeldCards(const kreTablePoint &pressPoint);
    // The status-bar text of the pile under the pointer (nullptr: none); the rules text of the
    // piles fills it in.
    virtual void ShowPileDescription(const krePile *) {}

private:
    // The LEGALITY rule's verdict on a move (kreGameLegality.cpp; the rules that read the
    // table by the places of its piles in kreGameLegalityPlaces.cpp).
    enum class Verdict { kIllegal, kLegal, kStandard };
    Verdict SpecialCardMove(const kreMove &move) const;
    Verdict SpecialPair(const kreMove &move) const;
    bool IsAccordionStep(int distance) const;
    Verdict Amazons(const kreLocation &from, const kreLocation &to, const kreCard &moved) const;
    Verdict BritishConstitution(const kreLocation &from, const kreLocation &to) const;
    Verdict FreeParking(const kreLocation &to, const kreCard &moved) const;
    Verdict KingsInTheCorners(const kreLocation &to, const kreCard &moved) const;
    Verdict LittleSpider(const kreLocation &from, const kreLocation &to, const kreCard &moved) const;
    bool CanStartLittleSpiderFoundation(int foundation, const kreCard &moved) const;
    Verdict Maze(const kreLocation &to, const kreCard &moved) const;
    Verdict Moojub(const kreLocation &from, const kreLocation &to, const kreCard &moved) const;
    Verdict Plot(const kreLocation &to, const kreCard &moved) const;
    Verdict StHelena(const kreLocation &from, const kreLocation &to, const kreCard &moved) const;
    Verdict Terrace(const kreMove &move) const;
    // trapdoor: the standard test, with the target's build limit lifted for a run in suit.
    bool IsTrapDoorMoveLegal(const kreMove &move) const;
    // The move is the history entry a rebuild or a loaded game is replaying, or a part of it.
    bool IsReplayedEntry(const kreMove &move) const;
    // The history entries made before the move: a replayed entry does not count itself.
    int EntriesBefore(const kreMove &move) const;
    // Where the card with that id lies; false when it lies on no pile.
    bool LocateCard(int cardId, kreLocation &location) const;
    // The card moves the FORCE rule and the KLUDGE rule allow beyond the standard ones
    // (kreKludges.cpp); the target location names the pile's card count.
    bool IsForcedFill(const kreLocation &from, const kreLocation &to) const;
    bool IsForcedFillOfSpace(const kreLocation &from, const kreLocation &to) const;
    bool CanMoveEqualRanks(const kreLocation &from, const kreLocation &to) const;

    // Special actions (kreActions.cpp, kreActionsClick.cpp).
    struct WasteDeal {
        int passes = 1;
        int pass = 0;
        int waste = 0;
        bool done = false;
    };
    void CarryOutAction(int action, bool animate);
    void RefreshStockFromPiles(int action);
    krePile *RedealPile(int action) const;
    void ApplyToPressedCard(int action);
    bool HasUsedFreeMove() const;
    void RecordAction(int action, const kreLocation &pressed);
    bool RecordActionIf(bool allowed, int action, const kreLocation &pressed, bool errorSound);
    bool RecordUnlessUnfilled(bool unfilled, const char *text, int action, const kreLocation &pressed);
    bool DispatchCardOp(int action, const kreLocation &pressed);
    bool DispatchCompareSuit(const kreLocation &pressed);
    bool DispatchMatchBackwards(const kreLocation &pressed);
    bool DispatchMatch(int action, const kreLocation &pressed);
    void DealToWastes(int requested);
    void DealToWastesRush();
    // The next entry of a deal to the wastes, at most kreMove::kMaxParts card moves, planned
    // on the table as it is; false when no card is left to deal.
    bool PlanWasteDeal(WasteDeal &deal, kreMove &record) const;
    void DealToSameWaste(const kreLocation &pressed);
    bool DealToTableauByRules();
    bool FillSpaceFrom(const kreLocation &pressed);
    bool IsKingOnTop(const kreLocation &pressed) const;

    void ApplySuitVariants();
    bool DealNumberedFreeCell();
    void ShuffleStandard();

    kreDealer m_dealer{m_table, m_deck, m_settings};
    kreGestures m_gestures{*this};
    // The FORCE actions work on the game's settings and piles directly.
    friend class kreForcedMoves;
    kreActionDeals m_actionDeals{m_table, m_deck, m_dealer, m_random};
    // The stock or symbol pile clicked and the card pressed for the action being recorded.
    krePile *m_clickedPile = nullptr;
    kreLocation m_clickedCard;
    // Where the search for a space to fill begins (match14orfillspace).
    int m_fillSpaceStart = 0;
    // The selection and the clicks of the pairing games.
    kreMatching m_matching{*this};

    template <typename Select>
    bool LoadSelected(const char *path, Select &&select);
};
