#include "clComboBox.h"

#include "clError.h"

#include <QComboBox>

void clComboBox::Initialize(QWidget *dialog, int id)
{
    m_widget = qobject_cast<QComboBox *>(FindItem(dialog, id));
    if (m_widget == nullptr)
        throw clError("clComboBox::Initialize");
}

void clComboBox::Create(QWidget *parent, int id, const QRect &rect)
{
    if (parent == nullptr)
        throw clError("clComboBox::Initialize");
    auto *combo = new QComboBox(parent);
    SetId(combo, id);
    combo->setGeometry(rect);
    combo->show();
    m_widget = combo;
}

void clComboBox::Clear()
{
    if (QComboBox *combo = Combo())
        combo->clear();
}

void clComboBox::AddString(const char *text)
{
    if (QComboBox *combo = Combo())
        combo->addItem(QString::fromUtf8(text));
}

bool clComboBox::SelectIndex(int index)
{
    QComboBox *combo = Combo();
    if (combo == nullptr || index < 0 || index >= combo->count())
        return false;
    combo->setCurrentIndex(index);
    return true;
}

bool clComboBox::SelectText(const char *text)
{
    QComboBox *combo = Combo();
    if (combo == nullptr)
        return false;
    const int index = combo->findText(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return SelectIndex(index);
}

int clComboBox::CurrentIndex() const
{
    const QComboBox *combo = Combo();
    return combo != nullptr ? combo->currentIndex() : -1;
}

bool clComboBox::CurrentText(char *buffer, int capacity) const
{
    const QComboBox *combo = Combo();
    return CopyText(combo != nullptr ? combo->currentText() : QString(), buffer, capacity);
}

QComboBox *clComboBox::Combo() const { return qobject_cast<QComboBox *>(m_widget); }
