#include "clCheckBox.h"

#include "clError.h"

#include <QAbstractButton>

void clCheckBox::Initialize(QWidget *dialog, int id)
{
    auto *button = qobject_cast<QAbstractButton *>(FindItem(dialog, id));
    if (button == nullptr || !button->isCheckable())
        throw clError("clCheckBox::Initialize");
    m_widget = button;
    m_id = id;
}

void clCheckBox::Check(bool checked)
{
    if (QAbstractButton *button = Button())
        button->setChecked(checked);
}

bool clCheckBox::IsChecked() const
{
    const QAbstractButton *button = Button();
    return button != nullptr && button->isChecked();
}
