#include "kreDialogParts.h"

#include "clWindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace kreDialogParts {

QPushButton *Button(QWidget *parent, int id, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    clWindow::SetId(button, id);
    return button;
}

QCheckBox *CheckBox(QWidget *parent, int id, const QString &text)
{
    auto *box = new QCheckBox(text, parent);
    clWindow::SetId(box, id);
    return box;
}

QRadioButton *Radio(QWidget *parent, int id, const QString &text)
{
    auto *radio = new QRadioButton(text, parent);
    clWindow::SetId(radio, id);
    return radio;
}

QLineEdit *Edit(QWidget *parent, int id)
{
    auto *edit = new QLineEdit(parent);
    clWindow::SetId(edit, id);
    return edit;
}

QComboBox *Combo(QWidget *parent, int id, bool editable)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(editable);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    clWindow::SetId(combo, id);
    return combo;
}

QListWidget *List(QWidget *parent, int id, bool multiple)
{
    auto *list = new QListWidget(parent);
    list->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    clWindow::SetId(list, id);
    return list;
}

QLabel *Label(QWidget *parent, const QString &text, QWidget *buddy, int id)
{
    auto *label = new QLabel(text, parent);
    if (buddy != nullptr)
        label->setBuddy(buddy);
    if (id != 0)
        clWindow::SetId(label, id);
    return label;
}

void AddOkCancel(QDialog &dialog, QBoxLayout *layout, const QString &ok, const QString &cancel)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *okButton = new QPushButton(ok, &dialog);
    auto *cancelButton = new QPushButton(cancel, &dialog);
    clWindow::SetId(okButton, 1);
    clWindow::SetId(cancelButton, 2);
    okButton->setDefault(true);
    cancelButton->setAutoDefault(false);
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    layout->addLayout(row);
}

void SetText(QWidget *control, const char *text)
{
    const QString value = QString::fromUtf8(text);
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(value);
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(value);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(value);
    else if (control != nullptr)
        control->setWindowTitle(value);
}

QString PlainText(const QString &text)
{
    QString plain;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == u'&' && index + 1 < text.size())
            ++index;
        plain += text[index];
    }
    return plain;
}

} // namespace kreDialogParts
