#pragma once
// A control of a dialog found by its id; throws clError("clControl::clControl") when missing.

#include "clWindow.h"

class clControl : public clWindow {
public:
    clControl() = default;
    clControl(QWidget *dialog, int id);
};
