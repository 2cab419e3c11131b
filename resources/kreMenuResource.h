#pragma once
// The menus of the main window as data: the list's menu bar (111), a game's menu bar (112), the
// tray icon's menu (114) and the game list's context menu (115). A menu is a flat list of items
// in resource order; an item's depth says where it belongs (0 a pop-up of the bar, 1 an item of
// that pop-up or a sub-menu, 2 an item of the sub-menu). Item texts keep their mnemonic ("&")
// and, after a tab, the accelerator the item shows.

#include <span>

enum class kreMenuItemKind { Popup, Command, Separator };

struct kreMenuItem {
    int depth;
    kreMenuItemKind kind;
    int command; // 0 for pop-ups and separators
    const char *text;
    bool grayed = false;
};

// The items of a menu resource; empty for a number that is no menu.
std::span<const kreMenuItem> MenuResource(int resource);

// The menu text of a command in a menu resource (the first item that sends it); nullptr when
// the menu has no such item.
const char *MenuText(int resource, int command);
