#pragma once
// A list of texts in a dialog, found by id.

#include "clWindow.h"

class QListWidget;

class clListBox : public clWindow {
public:
    clListBox() = default;
    // Throws clError("clListBox::Initialize") when the dialog has no list of that id.
    void Initialize(QWidget *dialog, int id);
    void Clear();
    void AddString(const char *text);
    bool SelectText(const char *text);
    bool CurrentText(char *buffer, int capacity) const;
    bool ItemText(int index, char *buffer, int capacity) const;
    int Count() const;
    QListWidget *List() const;
};
