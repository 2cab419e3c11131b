/*
 * Wraps a QMenu or QMenuBar in a view that owns nothing. Items are QActions that carry their
 * command in data(). Each QAction holds its own copy of the sink and calls it when triggered.
 * Lookups by command search sub-menus depth-first, and pop-ups are reached through the actions
 * that show them.
 */
#include "clMenu.h"

#include "clError.h"
#include "clWindow.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu *PopupAt(const QWidget *menu, int position)
{
    // Gives null for a missing position and also when the action there has no sub-menu.
    if (menu == nullptr || position < 0 || position >= menu->actions().size())
        return nullptr;
    return menu->actions().at(position)->menu();
}

} // namespace

clMenu clMenu::Create(QWidget *owner, CommandSink onCommand)
{
    // Owned by owner through Qt's parent-child tree, not by the returned view.
    return clMenu(new QMenu(owner), std::move(onCommand));
}

void clMenu::Initialize(QMainWindow *window, int position, CommandSink onCommand)
{
    QWidget *menu = nullptr;
    if (window != nullptr) {
        menu = window->menuBar();
        // Any negative position keeps the menu bar itself.
        if (position >= 0)
            menu = PopupAt(menu, position);
    }
    if (menu == nullptr)
        throw clError("clMenu::Initialize");
    m_menu = menu;
    m_onCommand = std::move(onCommand);
}

clMenu clMenu::SelectPopup(int position) const
{
    QMenu *popup = PopupAt(m_menu, position);
    if (popup == nullptr)
        throw clError("clMenu::SelectPopup");
    // The sub-menu view shares a copy of this menu's sink.
    return clMenu(popup, m_onCommand);
}

clMenu clMenu::AppendPopup(const char *text)
{
    // Parented to this menu, so it is destroyed with it.
    auto *popup = new QMenu(QString::fromUtf8(text), m_menu);
    m_menu->addAction(popup->menuAction());
    return clMenu(popup, m_onCommand);
}

QAction *clMenu::MakeItem(int command, const char *text, bool enabled)
{
    auto *action = new QAction(QString::fromUtf8(text), m_menu);
    // The object name carries the id too; FindIn matches on data() instead.
    action->setObjectName(clWindow::IdName(command));
    action->setData(command);
    action->setEnabled(enabled);
    CommandSink sink = m_onCommand;
    // The sink is copied into the connection, so items keep working after this view is gone. With
    // the action as context, the connection ends when the action is deleted.
    QObject::connect(action, &QAction::triggered, action, [sink, command] {
        if (sink)
            sink(command);
    });
    return action;
}

QAction *clMenu::Append(int command, const char *text, bool enabled)
{
    QAction *action = MakeItem(command, text, enabled);
    m_menu->addAction(action);
    return action;
}

void clMenu::AppendSeparator()
{
    auto *separator = new QAction(m_menu);
    separator->setSeparator(true);
    m_menu->addAction(separator);
}

QAction *clMenu::Insert(int position, int command, const char *text)
{
    QAction *action = MakeItem(command, text, true);
    const QList<QAction *> items = m_menu->actions();
    // A position out of range passes null, which appends at the end.
    m_menu->insertAction(position >= 0 && position < items.size() ? items.at(position) : nullptr, action);
    return action;
}

bool clMenu::Delete(int command)
{
    QAction *action = Find(command);
    if (action == nullptr)
        return false;
    delete action; // leaves every menu that shows it
    return true;
}

bool clMenu::DeleteLast()
{
    if (m_menu == nullptr || m_menu->actions().isEmpty())
        return false;
    QAction *action = m_menu->actions().back();
    m_menu->removeAction(action);
    // Actions shared into another menu, as SetAsWindowMenu does, are only removed here, not
    // deleted.
    if (action->parent() == m_menu)
        delete action;
    return true;
}

void clMenu::Check(int command, bool checked)
{
    if (QAction *action = Find(command)) {
        // setChecked has no effect on an action that is not checkable, so that is set first.
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

void clMenu::Enable(int command, bool enabled)
{
    if (QAction *action = Find(command))
        action->setEnabled(enabled);
}

bool clMenu::IsEnabled(int command) const
{
    const QAction *action = Find(command);
    return action != nullptr && action->isEnabled();
}

bool clMenu::IsChecked(int command) const
{
    const QAction *action = Find(command);
    return action != nullptr && action->isChecked();
}

// Separators and sub-menu entries count as items.
int clMenu::Count() const { return m_menu != nullptr ? static_cast<int>(m_menu->actions().size()) : 0; }

void clMenu::SetAsWindowMenu(QMainWindow *window) const
{
    if (window == nullptr || m_menu == nullptr)
        return;
    QMenuBar *bar = window->menuBar();
    // removeAction does not delete, so the previous menu's actions survive for a later swap back.
    for (QAction *action : bar->actions())
        bar->removeAction(action);
    for (QAction *action : m_menu->actions())
        bar->addAction(action);
}

QAction *clMenu::Find(int command) const { return FindIn(m_menu, command); }

QAction *clMenu::FindIn(const QWidget *menu, int command)
{
    if (menu == nullptr)
        return nullptr;
    for (QAction *action : menu->actions()) {
        // Sub-menu entries are searched inside and never matched themselves. Separators are
        // skipped because their data is empty and would read as command 0.
        if (QMenu *popup = action->menu()) {
            if (QAction *found = FindIn(popup, command))
                return found;
        } else if (!action->isSeparator() && action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
}
