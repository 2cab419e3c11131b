#include "kreMainWindow.h"

#include "kreInterface.h"

#include <QCloseEvent>
#include <QStackedWidget>

kreMainWindow::kreMainWindow(kreInterface &owner) : m_owner(owner), m_area(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("QuillonWindowClass"));
    m_area->setObjectName(QStringLiteral("table"));
    setCentralWidget(m_area);
}

void kreMainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closing || m_owner.Close())
        event->accept();
    else
        event->ignore();
}

void kreMainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized())
        m_owner.Iconise();
    else
        m_owner.RememberMaximized(isMaximized());
}

void kreMainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_owner.LayoutBars();
}
