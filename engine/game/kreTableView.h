#pragma once
// What the engine asks of the table display. The engine decides where every card lies (the
// positions in the card records); the display paints them, in a window or nowhere at all. The
// presentation layer implements this; kreHeadlessTableView serves the command-line player and
// the tests.

struct kreCard;
class krePile;

class kreTableView {
public:
    virtual ~kreTableView() = default;

    // The size of the game's table in card widths and card heights.
    virtual void SetLayoutSize(int columns, int rows) = 0;
    // While drawing is suspended (rebuilding, replaying) nothing is painted; resuming repaints.
    virtual void SuspendDrawing(bool suspend) = 0;
    // Paints a pile as its records say: its empty symbol or its cards from the bottom up.
    virtual void ShowPile(const krePile &pile) = 0;
    virtual void HidePile(const krePile &pile) = 0;
    // Whether a pile is complete for the game's goal: a complete pile is drawn tinted while the
    // player's shading setting is on. Told at every victory test, so undo clears it again.
    virtual void ShadePile(const krePile &pile, bool complete) = 0;
    // The picture of one card changed (turned over).
    virtual void RefreshCard(const kreCard &card) = 0;
    // The cards of target from index first upwards have just been put there: shows them
    // travelling from where they were drawn to their new places, animated when asked.
    virtual void MoveCards(const krePile &target, int first, bool animate) = 0;
    // Shows or hides the keyboard labels of the piles (hidden while dealing).
    virtual void ShowKeyLabels(bool show) = 0;
    // Repaints the whole table.
    virtual void Repaint() = 0;
};
