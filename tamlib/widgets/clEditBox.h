#pragma once
// A one-line edit field of a dialog, found by id.

#include "clWindow.h"

class QLineEdit;

class clEditBox : public clWindow {
public:
    clEditBox() = default;
    // Throws clError("clEditBox::Initialize") when the dialog has no edit field of that id.
    void Initialize(QWidget *dialog, int id);
    // The text, bounded and zero-terminated; false when empty or there is no field.
    bool GetText(char *buffer, int capacity) const;
    void SetText(const char *text);
    // The text as a whole decimal number; false when it is not one.
    bool GetInt(int &value) const;
    void SetInt(int value);
    void Focus();
    QLineEdit *Edit() const;

private:
    int m_id = 0;
};
