#pragma once
// The pieces the dialog and options-page layouts are built from: every control carries its id
// (clWindow::SetId), labels name the control they describe so that their "&" key moves the
// focus there, and the OK and Cancel buttons carry ids 1 and 2 with OK the default button and
// Escape cancelling. Tab order is the order in which controls are made.

#include <QString>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kreDialogParts {

QPushButton *Button(QWidget *parent, int id, const QString &text);
QCheckBox *CheckBox(QWidget *parent, int id, const QString &text);
QRadioButton *Radio(QWidget *parent, int id, const QString &text);
QLineEdit *Edit(QWidget *parent, int id);
QComboBox *Combo(QWidget *parent, int id, bool editable = false);
QListWidget *List(QWidget *parent, int id, bool multiple);
// A label (id 0 for none) whose accelerator moves the focus to buddy.
QLabel *Label(QWidget *parent, const QString &text, QWidget *buddy = nullptr, int id = 0);
// The OK (id 1, default) and Cancel (id 2) buttons at the right of a row added to layout.
void AddOkCancel(QDialog &dialog, QBoxLayout *layout, const QString &ok = QStringLiteral("OK"),
                 const QString &cancel = QStringLiteral("Cancel"));
// Sets the text a control shows (label, edit field, button).
void SetText(QWidget *control, const char *text);
// A control's text without its accelerator marks.
QString PlainText(const QString &text);

} // namespace kreDialogParts
