#pragma once
// What the table widget hands on: the player's pointer and key events in table pixels (device
// pixels of the display's surface). The widget decides nothing; whoever implements this (the
// running game's kreGameInput, or the game list) does.

#include "table/kreTableGeometry.h"

class kreTableInput {
public:
    virtual ~kreTableInput() = default;

    // keys: kreKeys bits (Alt, Ctrl) held with the event.
    virtual void ButtonDown(const kreTablePoint &point, int keys) = 0;
    virtual void ButtonUp(const kreTablePoint &point, int keys) = 0;
    // The pointer moved; buttonHeld while the left button is down.
    virtual void PointerMove(const kreTablePoint &point, int keys, bool buttonHeld) = 0;
    virtual void DoubleClick(const kreTablePoint &point, int keys) = 0;
    virtual void RightButton(const kreTablePoint &point, int keys) = 0;
    // A typed character (Backspace is 8, Tab 9).
    virtual void Character(int key, int keys) = 0;
};
