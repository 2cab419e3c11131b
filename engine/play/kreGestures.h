#pragma once
// What the player does on the table, turned into the game's operations: a press on a card or a
// pile's empty place, a drag, a release over a pile, a double-click, a right click, a key, and
// the pointer resting over a pile. The window converts its events to table pixels and forwards
// them here; everything else — which cards a press holds, where a drop goes, what a click on a
// pile does — is decided by the game's own rules, actions and recording steps. Nothing here
// moves a card itself: a legal move is handed to the game's RecordDroppedMove or RecordUserMove.
//
// A held run is a copy of pointers to the cards from the pressed one to the top of its pile;
// the cards stay in the pile until a move is carried out, so a cancelled drag changes nothing.
// The drag picture is the window's: it shows HeldRun() at DragPoint() while IsDragging().

#include "table/kreGroup.h"
#include "table/kreLocation.h"
#include "table/kreTableGeometry.h"

class kreSolitaireGame;
class krePile;
struct kreMove;

// The modifier keys held during an event, as a set of bits.
namespace kreKeys {
enum : int { kNone = 0, kAlt = 1, kCtrl = 2 };
} // namespace kreKeys

// The keys of the table that are not letters or digits.
namespace kreKeyCode {
enum : int { kBackspace = 8 };
} // namespace kreKeyCode

// What lies under a point: a card of a pile, a pile's empty place, or nothing.
struct kreHit {
    krePile *pile = nullptr;
    int index = 0;      // the card's index; 0 for an empty place
    bool empty = false; // the point is on the pile's empty place, not on a card

    bool IsNone() const { return pile == nullptr; }
};

class kreGestures {
public:
    // Room for every card a pile can hold.
    static constexpr int kHeldCapacity = 216;

    explicit kreGestures(kreSolitaireGame &game);
    kreGestures(const kreGestures &) = delete;
    kreGestures &operator=(const kreGestures &) = delete;

    const kreTableGeometry &Geometry() const { return m_geometry; }
    void SetGeometry(const kreTableGeometry &geometry) { m_geometry = geometry; }

    // The seven events of the table. keys are the kreKeys held at the time: Alt turns a press
    // into a double-click; Ctrl keeps automatic play from following a move this event makes.
    void ButtonDown(const kreTablePoint &point, int keys);
    void ButtonUp(const kreTablePoint &point, int keys);
    void RightButton(const kreTablePoint &point, int keys);
    void Hover(const kreTablePoint &point);
    void DragMove(const kreTablePoint &point, int keys);
    void DoubleClick(const kreTablePoint &point, int keys);
    // A typed character: Backspace or "." undoes; any other key, with the key typed before it,
    // picks the pile whose shortcut it completes and sends its first movable run on.
    void Character(int key, int keys);

    // The click-to-move steps at point: the pile's empty or quick action, or the run under the
    // point sent to the first place that takes it. The double-click, the right button and a
    // failed drop all end here; rightButton makes a quick action take its alternate form.
    void ClickToMove(const kreTablePoint &point, bool rightButton);
    // Lets go of a held run without moving it; its pile is shown whole again.
    void Cancel();
    // Shows the rules text of the pile under the last hovered point again, as after a move.
    void RefreshPileText();

    // Whether the event being handled came with the Ctrl key held: the moves it makes are not
    // followed by automatic play.
    bool IsCtrlDown() const { return m_ctrlDown; }

    // The card or empty place under point: piles from the last in layout order to the first,
    // each pile's cards from its top down; failing that, the first pile in layout order whose
    // empty place is there.
    kreHit HitTest(const kreTablePoint &point) const;
    // A point that hit-tests to the card at index of pile, or to its empty place for index -1;
    // false when no pixel of it can be hit.
    bool FindPoint(const krePile &pile, int index, kreTablePoint &point) const;
    // The move a release at point would carry out, tested as the release tests it; false when
    // nothing is held or the drop would be refused.
    bool FindDrop(const kreTablePoint &point, kreMove &move) const;

    // The interaction state: the last press, and the run it holds until the release.
    bool IsHolding() const { return m_holding; }
    bool IsDragging() const { return m_dragging; }
    // The pile of the last press; nullptr before any.
    krePile *PressedPile() const { return m_pressedPile; }
    // The pressed card, or the pressed empty place with card index 0.
    const kreLocation &PressLocation() const { return m_pressLocation; }
    int PressedIndex() const { return m_pressedIndex; }
    const kreGroup &HeldRun() const { return m_held; }
    const kreTablePoint &PressPoint() const { return m_pressPoint; }
    const kreTablePoint &DragPoint() const { return m_dragPoint; }

private:
    class CtrlScope;

    kreHit HitTest(const kreTablePoint &point, const krePile *skipPile, int skipFrom) const;
    void Remember(const kreHit &hit);
    // Holds the run from the hit card for a drag; false (nothing held) when it may not go.
    bool Hold(const kreHit &hit);
    void Drop();
    // The run from index of pile sent to the first destination that takes it.
    bool SendToDestination(krePile &pile, int index);
    void SendFromKeyedPile(krePile &pile);
    bool AddedCardToTop(int positionBefore) const;
    void StartClock();
    void Refuse();
    void Warn();

    kreSolitaireGame &m_game;
    kreTableGeometry m_geometry;
    krePile *m_pressedPile = nullptr;
    kreLocation m_pressLocation;
    int m_pressedIndex = 0;
    kreGroup m_held{kHeldCapacity};
    bool m_holding = false;
    bool m_dragging = false;
    bool m_ctrlDown = false;
    kreTablePoint m_pressPoint;
    kreTablePoint m_dragPoint;
    int m_previousKey = 0;
    kreTablePoint m_hoverPoint;
    const krePile *m_hoverPile = nullptr;
    bool m_hoverEmpty = false;
    bool m_hovered = false;
};
