#include "clToolBar.h"

#include "clError.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

void clToolBar::Initialize(QMainWindow *window, int id, std::function<void(int)> onCommand)
{
    if (window == nullptr)
        throw clError("clToolBar::Initialize");
    auto *bar = new QToolBar(window);
    SetId(bar, id);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->toggleViewAction()->setVisible(false);
    window->addToolBar(Qt::TopToolBarArea, bar);
    m_widget = bar;
    m_onCommand = std::move(onCommand);
}

void clToolBar::Destroy()
{
    delete m_widget;
    m_widget = nullptr;
}

void clToolBar::SetPictures(const QList<QPixmap> &pictures) { m_pictures = pictures; }

void clToolBar::AddButton(int picture, int command, const char *text, bool enabled)
{
    QToolBar *bar = Bar();
    if (bar == nullptr)
        return;
    QString label = QString::fromUtf8(text);
    auto *action = new QAction(label, bar);
    action->setObjectName(IdName(command));
    action->setData(command);
    action->setEnabled(enabled);
    if (picture >= 0 && picture < m_pictures.size())
        action->setIcon(QIcon(m_pictures[picture]));
    QObject::connect(action, &QAction::triggered, bar, [this, command] {
        if (m_onCommand)
            m_onCommand(command);
    });
    bar->addAction(action);
    bar->setToolButtonStyle(m_pictures.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
}

void clToolBar::AddSeparator(QWidget *widget, int width)
{
    QToolBar *bar = Bar();
    if (bar == nullptr)
        return;
    if (widget == nullptr) {
        bar->addSeparator();
        return;
    }
    if (width > 0)
        widget->setFixedWidth(width);
    bar->addWidget(widget);
}

void clToolBar::DeleteButton(int index)
{
    QToolBar *bar = Bar();
    if (bar == nullptr || index < 0 || index >= bar->actions().size())
        return;
    QAction *action = bar->actions().at(index);
    bar->removeAction(action);
    if (action->parent() == bar)
        delete action;
}

void clToolBar::SetState(int command, bool enabled)
{
    if (QAction *action = Action(command))
        action->setEnabled(enabled);
}

bool clToolBar::IsEnabled(int command) const
{
    const QAction *action = Action(command);
    return action != nullptr && action->isEnabled();
}

void clToolBar::SetPicture(int command, int picture)
{
    QAction *action = Action(command);
    if (action != nullptr && picture >= 0 && picture < m_pictures.size())
        action->setIcon(QIcon(m_pictures[picture]));
}

int clToolBar::Count() const
{
    const QToolBar *bar = Bar();
    return bar != nullptr ? static_cast<int>(bar->actions().size()) : 0;
}

void clToolBar::AutoSize()
{
    if (QToolBar *bar = Bar())
        bar->adjustSize();
}

QAction *clToolBar::Action(int command) const
{
    const QToolBar *bar = Bar();
    if (bar == nullptr)
        return nullptr;
    for (QAction *action : bar->actions()) {
        if (!action->isSeparator() && action->data().toInt() == command)
            return action;
    }
    return nullptr;
}

QToolBar *clToolBar::Bar() const { return qobject_cast<QToolBar *>(m_widget); }
