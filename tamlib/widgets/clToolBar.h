#pragma once
// The main window's tool bar: buttons with a picture from one strip, a command number and an
// optional label, and separators (a separator may hold a widget, as the game list's player
// chooser). Buttons are enabled or greyed by command. Pressing a button sends its command to the
// sink given at creation.

#include "clWindow.h"

#include <QList>
#include <QPixmap>

#include <functional>

class QMainWindow;
class QToolBar;
class QAction;

class clToolBar : public clWindow {
public:
    clToolBar() = default;
    // Creates the bar on the window's top edge with the id; throws clError("clToolBar::Initialize")
    // without a window.
    void Initialize(QMainWindow *window, int id, std::function<void(int)> onCommand);
    // Destroys the bar (the window does not).
    void Destroy();
    // The pictures buttons take by index; an empty list gives text-only buttons.
    void SetPictures(const QList<QPixmap> &pictures);
    // A button; a picture outside the list shows the label alone.
    void AddButton(int picture, int command, const char *text, bool enabled = true);
    // A separator; with a widget, the widget sits in it at the given width.
    void AddSeparator(QWidget *widget = nullptr, int width = 0);
    // Removes the button or separator at index (0 the first).
    void DeleteButton(int index);
    // Enabled, or greyed when not.
    void SetState(int command, bool enabled);
    bool IsEnabled(int command) const;
    void SetPicture(int command, int picture);
    int Count() const;
    void AutoSize();
    // The button's action of a command; nullptr when there is none.
    QAction *Action(int command) const;
    QToolBar *Bar() const;

private:
    QList<QPixmap> m_pictures;
    std::function<void(int)> m_onCommand;
};
