#pragma once
// A menu: a menu bar or a pop-up, seen through a view that owns nothing. Items send a command
// number to the sink the menu was made with; items are enabled, greyed and checked by command
// number, looking through the sub-menus too. A menu used as the window's menu shows its
// pop-ups in the window's menu bar; setting another one swaps them, and neither is destroyed.

#include <QString>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

class clMenu {
public:
    using CommandSink = std::function<void(int)>;

    clMenu() = default;
    // A new empty pop-up owned by owner, whose items send their commands to onCommand.
    static clMenu Create(QWidget *owner, CommandSink onCommand);
    // The window's menu bar (position -1) or the pop-up at a position of it; throws
    // clError("clMenu::Initialize") when there is none.
    void Initialize(QMainWindow *window, int position, CommandSink onCommand = {});
    // The sub-menu at a position of this menu; throws clError("clMenu::SelectPopup").
    clMenu SelectPopup(int position) const;

    // Appends a sub-menu and answers it.
    clMenu AppendPopup(const char *text);
    QAction *Append(int command, const char *text, bool enabled = true);
    void AppendSeparator();
    // Inserts a command item before the item at position (at the end past the last one).
    QAction *Insert(int position, int command, const char *text);
    // Removes the first item sending command; false when there is none.
    bool Delete(int command);
    bool DeleteLast();
    void Check(int command, bool checked);
    void Enable(int command, bool enabled);
    bool IsEnabled(int command) const;
    bool IsChecked(int command) const;
    int Count() const;
    // Shows this menu's pop-ups as the window's menu bar.
    void SetAsWindowMenu(QMainWindow *window) const;

    // The first item of this menu or its sub-menus that sends command; nullptr when none.
    QAction *Find(int command) const;
    QWidget *Widget() const { return m_menu; }
    bool IsValid() const { return m_menu != nullptr; }

private:
    clMenu(QWidget *menu, CommandSink onCommand) : m_menu(menu), m_onCommand(std::move(onCommand)) {}
    QAction *MakeItem(int command, const char *text, bool enabled);
    static QAction *FindIn(const QWidget *menu, int command);

    QWidget *m_menu = nullptr; // a QMenu or a QMenuBar
    CommandSink m_onCommand;
};
