#pragma once
// A running game's side of the table widget: every event goes to the game's gestures, and the
// drag picture follows what they hold — shown at the drag point while they drag, gone (and the
// cards back on their pile, unless a move laid them elsewhere) when they stop.

#include "kreTableInput.h"

class kreGestures;
class kreGraphics;

class kreGameInput : public kreTableInput {
public:
    kreGameInput(kreGestures &gestures, kreGraphics &graphics) : m_gestures(gestures), m_graphics(graphics) {}

    void ButtonDown(const kreTablePoint &point, int keys) override;
    void ButtonUp(const kreTablePoint &point, int keys) override;
    void PointerMove(const kreTablePoint &point, int keys, bool buttonHeld) override;
    void DoubleClick(const kreTablePoint &point, int keys) override;
    void RightButton(const kreTablePoint &point, int keys) override;
    void Character(int key, int keys) override;

private:
    void SyncGeometry();
    // Brings the drag picture in line with the gestures.
    void FollowDrag();

    kreGestures &m_gestures;
    kreGraphics &m_graphics;
};
