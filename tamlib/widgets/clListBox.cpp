/*
 * Binds to a dialog's QListWidget by id. Items are added, selected by exact text and read back
 * into caller buffers; every call does nothing, or gives false, 0 or empty text, when no list is
 * bound.
 */
#include "clListBox.h"

#include "clError.h"

#include <QListWidget>

void clListBox::Initialize(QWidget *dialog, int id)
{
    // Null for a missing id or a control that is not a QListWidget, and either case throws.
    m_widget = qobject_cast<QListWidget *>(FindItem(dialog, id));
    if (m_widget == nullptr)
        throw clError("clListBox::Initialize");
}

void clListBox::Clear()
{
    if (QListWidget *list = List())
        list->clear();
}

void clListBox::AddString(const char *text)
{
    if (QListWidget *list = List())
        list->addItem(QString::fromUtf8(text));
}

bool clListBox::SelectText(const char *text)
{
    QListWidget *list = List();
    if (list == nullptr)
        return false;
    // The match is case-sensitive and covers the whole text; "Foo" does not match "foo" or
    // "Foobar".
    const QList<QListWidgetItem *> found = list->findItems(QString::fromUtf8(text), Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    // Only the first match becomes current when several items share the text.
    list->setCurrentItem(found.front());
    return true;
}

bool clListBox::CurrentText(char *buffer, int capacity) const
{
    const QListWidget *list = List();
    // With no current item, an empty string is copied.
    const QListWidgetItem *item = list != nullptr ? list->currentItem() : nullptr;
    return CopyText(item != nullptr ? item->text() : QString(), buffer, capacity);
}

bool clListBox::ItemText(int index, char *buffer, int capacity) const
{
    const QListWidget *list = List();
    // An index out of range gives a null item and so an empty copy.
    const QListWidgetItem *item = list != nullptr ? list->item(index) : nullptr;
    return CopyText(item != nullptr ? item->text() : QString(), buffer, capacity);
}

int clListBox::Count() const
{
    const QListWidget *list = List();
    return list != nullptr ? list->count() : 0;
}

QListWidget *clListBox::List() const { return qobject_cast<QListWidget *>(m_widget); }
