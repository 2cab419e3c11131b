#pragma once
// A check box of a dialog, found by id.

#include "clButton.h"

class clCheckBox : public clButton {
public:
    clCheckBox() = default;
    // Throws clError("clCheckBox::Initialize") when the dialog has no check box of that id.
    void Initialize(QWidget *dialog, int id);
    void Check(bool checked);
    bool IsChecked() const;
    int Id() const { return m_id; }

private:
    int m_id = 0;
};
