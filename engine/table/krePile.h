#pragma once
// A pile on the table: a card list with the settings that say how it is dealt, built on, taken
// from, filled, fanned out and addressed from the keyboard. The settings are plain fields: the
// definition reader writes them once, the rules read them, and a few game rules adjust them
// between moves. Everything is sized when the game starts; nothing here allocates afterwards.
//
// The six kinds (krePileKinds.h) differ only in their defaults. A plain krePile is the game's
// hidden dealing pile, which takes part in no move.

#include "table/kreGroup.h"
#include "table/kreLocation.h"
#include "table/krePileFilter.h"

#include <cstdint>

// The rule settings of a pile: what the definition gives it, and what a few game rules change
// between moves (bases, filters, build and move rules, the quick action). A new deal puts back
// the settings the game started with, so a game number always deals the same table and a
// rebuild replays the history on the same rules.
struct krePileSettings {
    bool inert = true;            // takes part in no move
    std::int32_t quickAction = 0; // kreAction run when the pile is clicked
    bool takeAllowed = false;
    bool dropAllowed = false;
    std::int32_t index = 0; // position in the list of its kind
    double dx = 0.0;        // spread step in card units
    double dy = 0.0;
    std::int32_t dxo = 0; // spread step in pixels
    std::int32_t dyo = 0;
    double range = 0.0;        // greatest extent of the fan in card units; 0: none
    std::int32_t shield = 0;   // face-up cards kept at the full step when squeezed
    std::int32_t faceMode = 0; // kreFaceMode applied whenever cards are added
    std::int32_t baseRank = 0; // kreRank a card needs to go on the empty pile
    std::int32_t terminus = 0; // kreRank on which nothing more is built
    bool baseDynamic = false;  // the base was assigned by the deal
    bool baseFromFoundation = false;
    std::int32_t startCount = 0;
    std::int32_t startRank = 0;
    std::int32_t startSuit = 0;
    std::int32_t startFace = 0;
    std::int32_t moveSequence = 0;
    std::int32_t movePattern = 0;
    std::int32_t moveStep = 1;
    std::int32_t moveMax = 0; // 0: no limit
    std::int32_t moveMin = 0;
    std::int32_t buildSequence = 0;
    std::int32_t buildPattern = 0;
    std::int32_t buildStep = 1;
    std::int32_t buildMax = 0;
    std::int32_t buildMin = 0;
    std::int32_t emptySuit = 0;    // kreSuitFilter a card needs to go on the empty pile
    std::int32_t redealLimit = 0;  // -1 unlimited, 0 none, n > 0 n redeals
    std::int32_t redealsUsed = 0;
    krePileFilter sourceFilter;
    krePileFilter targetFilter;
    krePileFilter fillFilter;
};

class krePile : public kreGroup, public krePileSettings {
public:
    // Card and space hints are cut to fit the rules text's buffers.
    static constexpr int kHintSize = 256;

    // The capacity of every pile kind that does not say otherwise.
    static constexpr int kDefaultCapacity = 216;

    // Inert, without storage.
    krePile() = default;
    // Inert, with storage for capacity cards; throws clError "krePile::Initialize".
    explicit krePile(int capacity);

    // The pile kind (krePileKind); 0 for the plain dealing pile.
    int Kind() const { return m_kind; }

    // Fills location with the kind, the pile's index and the index of its top card (0 when
    // empty) and topId with the top card's id; answers whether the pile holds cards. A symbol
    // pile always answers false with card index 0; the plain pile leaves a no-location.
    virtual bool Locate(kreLocation &location, int &topId) const;
    kreLocation Location() const;

    // Moves every card of group onto the pile (as many as fit), lays the pile out, then sets
    // locks and faces. Answers whether all cards came over.
    bool AddCards(kreGroup &group);
    // Removes the top card; the new top card is unlocked.
    kreCard *PopTop();
    void SetPosition(double x, double y, int xoff, int yoff);
    void SetRotation(bool flag);
    // Places every card from the base position and the spread, squeezing the fan into range.
    void Layout();
    // Recomputes the locked flags from move max and move min.
    void UpdateLocks();
    // Turns the cards by a face mode (kreFaceMode 1 to 18); 0 leaves them as they are.
    void ApplyFaceMode(int mode);

    void SetRedealLimit(int limit);
    void ResetRedeals();
    void CountRedeal();
    // The negative limit when unlimited, else the redeals left.
    int RedealsLeft() const { return redealLimit < 0 ? redealLimit : redealLimit - redealsUsed; }
    bool CanRedeal() const { return RedealsLeft() != 0; }

    void SetShortcut(int newKey, bool isPersistent);
    void SetGridShortcut(int column, int row, bool isPersistent);
    // Whether typing key after previousKey selects the pile; never while its top card is locked.
    bool MatchesShortcut(int typedKey, int previousKey) const;
    // Replaces each text that is given (not null), cut to kHintSize - 1 characters.
    void SetHints(const char *card, const char *space);
    bool HasCardHint() const { return cardHint[0] != '\0'; }
    bool HasSpaceHint() const { return spaceHint[0] != '\0'; }

    // Whether the card at position (from 0 at the bottom) of a pile of count cards is face up
    // in a face mode; the modes that do not turn cards (0 and unknown codes) give up.
    static bool IsFaceUpAt(int mode, int position, int count);

    // The hints are the definition's alone (no rule changes them), so a new deal leaves them.
    char cardHint[kHintSize] = {}; // rules text while the pile holds cards; empty: none
    char spaceHint[kHintSize] = {}; // rules text while it is empty
    bool relayout = false; // needs repainting after a layout change
    bool squeezed = false;

protected:
    // For the kinds: sets the kind and sizes the storage, or throws clError "krePile::Initialize".
    krePile(int kind, int capacity);

private:
    void ApplyRedealSymbol();
    void LayoutSpread();
    void LayoutSqueezed();

    std::int32_t m_kind = 0;
};
