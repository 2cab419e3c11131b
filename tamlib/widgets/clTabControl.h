#pragma once
// A row of tabs in a dialog, found by id.

#include "clControl.h"

class QTabBar;

class clTabControl : public clControl {
public:
    clTabControl() = default;
    // Throws clError("clTabControl::Initialize") when the dialog has no tab row of that id.
    void Initialize(QWidget *dialog, int id);
    void InsertTab(int index, const char *text);
    void Select(int index);
    int Current() const;
    QTabBar *Tabs() const;
};
