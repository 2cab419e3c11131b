#pragma once
// A scroll bar of a dialog, found by id.

#include "clControl.h"

class QScrollBar;

class clScrollBar : public clControl {
public:
    clScrollBar() = default;
    clScrollBar(QWidget *dialog, int id) : clControl(dialog, id) {}
    void SetRange(int minimum, int maximum);
    void SetPosition(int position);
    int Position() const;
    QScrollBar *Bar() const;
};
