#pragma once
// The clicks of the pairing games. A click on a pile's top card adds it to the selection; when
// the selection forms what the pile's matching action removes, it leaves the table as one pair
// or group removal, recorded as the player's move. The rules themselves are kreMatchRules;
// here are the selection and the order of the clicks.
//
// Most actions share one handler: the first card waits for a partner, the second completes the
// pair or clears the selection. Eight actions collect cards in their own way (sums of number
// cards beside sets of face cards, the turned-up pairs of revealmatchrank).

#include "table/kreLocation.h"
#include "pairing/kreMatchSelection.h"

struct kreCard;
struct kreMove;
class kreSolitaireGame;

class kreMatching {
public:
    explicit kreMatching(kreSolitaireGame &game) : m_game(game) {}
    kreMatching(const kreMatching &) = delete;
    kreMatching &operator=(const kreMatching &) = delete;

    // Whether action is one of the matching actions a click hands over here.
    static bool IsMatchingAction(int action);

    // A click on the pile at pressed, whose quick action (or the pairing half of it) is action.
    // Answers whether it took the press: always, for a pile holding cards and an action of
    // the pairing family.
    bool Click(int action, const kreLocation &pressed);

    const kreMatchSelection &Selection() const { return m_selection; }
    // Lets every selected card go, each redrawn normally.
    void Clear();
    // Selects the cards of other's selection by id, in order: a twin of the game taking over
    // its selection. Cards that are no eligible top cards here are left out.
    void Restore(const kreMatchSelection &other);

private:
    // The handler that the pair actions share.
    bool SelectForMatch(int action, const kreCard &card);
    // The dedicated handlers.
    void Match10(const kreCard &card);
    void MatchElevens(const kreCard &card);
    void MatchNines(const kreCard &card);
    void MatchTens(const kreCard &card);
    void MatchSeventeens(const kreCard &card);
    void GroupFifteens(const kreCard &card);
    void GroupEighteens(const kreCard &card);
    void RevealMatchRank(const kreLocation &pressed);

    // Adds card with the "select" sound when sound is true; redraws it highlighted.
    void Select(const kreCard &card, bool sound);
    void Deselect(const kreCard &card);
    // A card that breaks the rule: the "warning" sound and the selection cleared.
    void Reject();
    // The selection is cleared, then move is recorded, or the "error" sound when the rules
    // refuse it.
    void RecordRemoval(const kreMove &move);
    // Adds card and removes the selection, now a pair.
    void CompletePair(const kreCard &card);
    void RemoveAsGroup();
    // Something else changed the table under the selection (a hint, a move, a redo): a
    // selected card that is no longer an eligible top card voids the whole selection.
    void DropIfStale();
    bool IsTopCard(const kreCard &card) const;

    kreSolitaireGame &m_game;
    kreMatchSelection m_selection;
};
