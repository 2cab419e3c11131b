/*
 * Binds to a dialog's QLineEdit by id and reads or writes its text, either as bounded UTF-8 or as
 * a decimal int.
 */
#include "clEditBox.h"

#include "clError.h"

#include <QLineEdit>

void clEditBox::Initialize(QWidget *dialog, int id)
{
    // The cast gives null both for a missing id and for a control that is not a line edit.
    m_widget = qobject_cast<QLineEdit *>(FindItem(dialog, id));
    if (m_widget == nullptr)
        throw clError("clEditBox::Initialize");
    m_id = id;
}

bool clEditBox::GetText(char *buffer, int capacity) const
{
    const QLineEdit *edit = Edit();
    // With no field an empty string is copied.
    return CopyText(edit != nullptr ? edit->text() : QString(), buffer, capacity);
}

void clEditBox::SetText(const char *text)
{
    if (QLineEdit *edit = Edit())
        edit->setText(QString::fromUtf8(text));
}

bool clEditBox::GetInt(int &value) const
{
    const QLineEdit *edit = Edit();
    if (edit == nullptr)
        return false;
    bool ok = false;
    // Surrounding blanks are allowed: " 42 " gives 42. "4x" and values outside int fail, leaving
    // value untouched.
    const int number = edit->text().trimmed().toInt(&ok, 10);
    if (ok)
        value = number;
    return ok;
}

void clEditBox::SetInt(int value)
{
    if (QLineEdit *edit = Edit())
        edit->setText(QString::number(value));
}

void clEditBox::Focus()
{
    if (QLineEdit *edit = Edit())
        edit->setFocus();
}

QLineEdit *clEditBox::Edit() const { return qobject_cast<QLineEdit *>(m_widget); }
