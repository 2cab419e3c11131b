#include "clTabControl.h"

#include "clError.h"

#include <QTabBar>

void clTabControl::Initialize(QWidget *dialog, int id)
{
    m_widget = qobject_cast<QTabBar *>(FindItem(dialog, id));
    if (m_widget == nullptr)
        throw clError("clTabControl::Initialize");
}

void clTabControl::InsertTab(int index, const char *text)
{
    if (QTabBar *tabs = Tabs())
        tabs->insertTab(index, QString::fromUtf8(text));
}

void clTabControl::Select(int index)
{
    if (QTabBar *tabs = Tabs())
        tabs->setCurrentIndex(index);
}

int clTabControl::Current() const
{
    const QTabBar *tabs = Tabs();
    return tabs != nullptr ? tabs->currentIndex() : -1;
}

QTabBar *clTabControl::Tabs() const { return qobject_cast<QTabBar *>(m_widget); }
