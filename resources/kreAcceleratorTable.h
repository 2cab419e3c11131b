#pragma once
// The accelerator table of the main window (resource 110): the keys that send a command whether
// or not a menu shows them. A key is written in the portable form of key-sequence texts
// ("Ctrl+X", "F11", "Backspace"); Enter is listed both as the main key ("Return") and the keypad
// key ("Enter"), which the window system tells apart.

#include <span>

struct kreAccelerator {
    const char *key;
    int command;
};

std::span<const kreAccelerator> AcceleratorTable();
