#include "clScrollBar.h"

#include <QScrollBar>

void clScrollBar::SetRange(int minimum, int maximum)
{
    if (QScrollBar *bar = Bar())
        bar->setRange(minimum, maximum);
}

void clScrollBar::SetPosition(int position)
{
    if (QScrollBar *bar = Bar())
        bar->setValue(position);
}

int clScrollBar::Position() const
{
    const QScrollBar *bar = Bar();
    return bar != nullptr ? bar->value() : 0;
}

QScrollBar *clScrollBar::Bar() const { return qobject_cast<QScrollBar *>(m_widget); }
