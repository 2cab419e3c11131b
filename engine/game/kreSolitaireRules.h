#pragma once
// The rules layer of a running game: the table of piles and the game-wide settings that the
// standard rules work on. The definition reader below fills both; the legality tests, the move
// execution and the history are added to this layer in their own source files.

#include "game/kreGameSettings.h"
#include "rules/kreSequence.h"
#include "game/kreSolitaireType.h"
#include "table/kreTable.h"

class kreSolitaireRules : public kreSolitaireType {
public:
    const kreTable &Table() const { return m_table; }
    kreTable &Table() { return m_table; }
    const kreGameSettings &Settings() const { return m_settings; }

    // The pile a location names; nullptr when there is none.
    krePile *FindPile(const kreLocation &location) const { return m_table.Find(location); }

    // Legality (kreLegality.cpp). Every test is a question: it changes nothing, allocates
    // nothing, throws nothing, and answers false to anything it does not recognise (a missing
    // pile, an index outside a pile, an unknown code). The pile tests depend on the pile alone;
    // the game tests are virtual so that the game's own rules can wrap them.

    // The cards from index to the top may be taken together: all face up and in move order.
    static bool IsMoveRun(const krePile &pile, int index);
    // The cards of a run are in the pile's build order.
    static bool IsBuildRun(const krePile &pile, const kreRun &run);
    static bool IsBuildRun(const krePile &pile, const kreGroup &group) { return IsBuildRun(pile, kreRun::Whole(group)); }
    // The card may go on the pile as it is now: on its top card, or on the empty pile.
    static bool CanPlace(const krePile &pile, const kreCard &card);
    // The run from index may be picked up at all: the pile gives cards, the run respects the
    // move max and min, its bottom card is face up and unlocked, and it is a move run.
    static bool CanTakeRun(const krePile &pile, int index);
    // The run from index may be taken towards destination (the source filter agrees).
    static bool CanPickUp(const krePile &pile, int index, const kreLocation &destination);
    // The same; on success the run is copied into group, which takes the pile's rotation.
    static bool CanPickUp(const krePile &pile, int index, const kreLocation &destination, kreGroup &group);
    // The run, coming from source, may be put on the pile at position (its card count).
    static bool CanDrop(const krePile &pile, int position, const kreRun &run, const kreLocation &source);
    static bool CanDrop(const krePile &pile, int position, const kreGroup &group, const kreLocation &source)
    {
        return CanDrop(pile, position, kreRun::Whole(group), source);
    }

    // A card move from one location to another is legal.
    virtual bool CanMoveCards(const kreLocation &from, const kreLocation &to) const;
    // A move record is legal, by its type.
    virtual bool IsMoveLegal(const kreMove &move) const;
    // The waste may be turned back onto the stock at to: it can still be redealt.
    virtual bool IsRefreshLegal(const kreLocation &to) const;
    // The pairing games decide pairs and groups; here the cards need only exist.
    virtual bool IsPairLegal(int first, int second) const;
    virtual bool IsGroupLegal(int count, const std::int32_t *cards) const;
    // Turning a card up needs it face down, turning it down needs it face up.
    virtual bool IsCardOpLegal(int card, int operation) const;
    // The numbered actions are the game's; no action is legal below it.
    virtual bool IsActionLegal(int) const { return false; }
    // Carries out a numbered action (a type-6 move) on the table, animated or not; the actions
    // are the game's (kreActions.cpp), so here nothing happens.
    virtual void DoAction(int, bool) {}
    // The clicks on piles (the game's are in kreActionsClick.cpp). A pressed place names the
    // pile and the pressed card (0 on an empty pile); each answers whether it took the press.
    // A press that picked up no cards:
    virtual bool ClickEmptyPile(const kreLocation &) { return false; }
    // A press on a pile with a quick action; alternate for the right button:
    virtual bool ClickQuickPile(const kreLocation &, bool) { return false; }
    // First of every click-to-move gesture; the free move some games allow once per deal:
    virtual bool BeforeClick(const kreLocation &) { return false; }
    // A compound stands or falls with its first sub-move.
    virtual bool IsCompoundLegal(const kreMove &move) const;
    // Whether a press on the card at index may pick up the run above it.
    virtual bool CanStartDrag(const krePile &pile, int index) const { return CanTakeRun(pile, index); }
    // The exceptions some games make to card moves; none without them.
    virtual bool IsFoundationSwap(const kreLocation &, const kreLocation &) const { return false; }
    virtual bool SwapNeedsReplay(const kreLocation &, const kreLocation &) const { return false; }
    virtual bool IsTableauDiscard(const kreLocation &, const kreLocation &) const { return false; }

    // Completes move (type 1: the first card of the run to send and its location in card and
    // from) with the first destination that takes it: foundations, then the tableau once round
    // from the tableau search start, then reserves, then wastes (kreDestination.cpp). Answers
    // false, the move unchanged, when none does.
    virtual bool FindDestination(kreMove &move);
    // Where the next search of the tableau begins; it moves past every pile that refused.
    int TableauSearchStart() const { return m_tableauSearchStart; }

    // Carrying moves out (kreMoveExecution.cpp): animated for the moves the player watches,
    // instantly after the rules' test for dropped cards and replays, and in reverse for Undo,
    // directly where the record says enough and by a rebuild otherwise. Nothing allocates.
    void PerformMove(const kreMove &move) override;
    bool ReplayMove(const kreMove &move) override;
    void ReverseMove(const kreMove &move) override;
    // Runs after every card move; with KLUDGE "amazons" a card played from the tableau to a
    // foundation gives stock 0 its redeals back.
    virtual void AfterCardMove(const kreMove &move);
    // Counts a redeal on stock 0 and turns waste 0 over onto it, card by card (a type-2 move).
    virtual void RefreshStockFromWaste(bool animate);

protected:
    // The game exchanges the single cards of two foundations on each other's base.
    bool SwapsFoundations() const;

    kreTable m_table;
    kreGameSettings m_settings;
    // Free moves of the KLUDGE "merci" and "draw" rules used in this deal.
    int m_freeMovesUsed = 0;
    // The tableau pile the destination search begins with; kept for the whole game screen.
    int m_tableauSearchStart = 0;

private:
    // Move execution (kreMoveExecution.cpp).
    void CarryOut(const kreMove &move, bool animateCards, bool animateActions);
    // False for the two KLUDGE exceptions, which skip the update of the piles.
    bool CarryOutCardMove(const kreMove &move, bool animate);
    void TransferRun(krePile &source, int first, krePile &target, bool animate);
    void PutOn(kreCard *card, krePile &pile, bool animate);
    void SwapFoundationTops(const kreLocation &from, const kreLocation &to, bool animate);
    void DiscardTableau(const kreLocation &from, const kreLocation &to, bool animate);
    void RemoveTopCard(int id);
    void ApplyCardOp(int id, int operation);
    krePile *FindCard(const kreCard &card, int &index) const;
    void ReverseParts(const kreMove &move);
    bool IsReversible(const kreMove &move) const;
    bool IsUndoneByRebuild(const kreMove &move) const;
    bool ResetsRedeals(const kreMove &move) const;

    // The cards on their way from one pile to another; room for any run a pile can hold.
    kreGroup m_moving{kreGroup::kMaxCapacity};
};
