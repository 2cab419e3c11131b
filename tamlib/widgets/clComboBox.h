#pragma once
// A drop-down list: a dialog's combo box found by id, or one created as a child.

#include "clWindow.h"

class QComboBox;

class clComboBox : public clWindow {
public:
    clComboBox() = default;
    // Throws clError("clComboBox::Initialize") when the dialog has no combo box of that id.
    void Initialize(QWidget *dialog, int id);
    // A visible drop-down list child of parent at rect with the id; throws
    // clError("clComboBox::Initialize") without a parent.
    void Create(QWidget *parent, int id, const QRect &rect);
    void Clear();
    void AddString(const char *text);
    bool SelectIndex(int index);
    // Selects the item whose text is exactly text; false when none is.
    bool SelectText(const char *text);
    int CurrentIndex() const;
    bool CurrentText(char *buffer, int capacity) const;
    QComboBox *Combo() const;
};
