#pragma once
// The table area of a running game. It shows the table's pixels and hands the pointer and the
// keys to the window's current screen, in table pixels, unless the screen is paused:
// - left press: a second press at the same point within the system's double-click time is a
//   double click, otherwise a button-down; release: button-up;
// - move: a drag move while the left button is down, else a plain move;
// - right press: the screen's right-button operation; middle press: Undo;
// - Clear, Page Up, Page Down, End, Home, the arrows, Insert and Delete go to the screen's
//   character operation as their key codes, typed characters as themselves.
// Alt and Ctrl held during an event are passed on as kreKeys.

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QWidget>

class kreInterface;
struct kreTablePoint;

class kreScreenArea : public QWidget {
public:
    // The key codes of the keys that are not characters.
    enum KeyCode : int {
        kClear = 0x0C,
        kPageUp = 0x21,
        kPageDown = 0x22,
        kEnd = 0x23,
        kHome = 0x24,
        kLeft = 0x25,
        kUp = 0x26,
        kRight = 0x27,
        kDown = 0x28,
        kInsert = 0x2D,
        kDelete = 0x2E,
    };

    explicit kreScreenArea(kreInterface &owner, QWidget *parent = nullptr);

    // The table's pixels as the display composed them; until there are any the table is green.
    void SetSurface(const QImage &surface);
    // Where the widget's top-left corner lies on the table (the table scrolled by this much).
    void SetOrigin(const QPoint &origin) { m_origin = origin; }
    // The key code of a key that is not a character; 0 for others.
    static int KeyCodeOf(int qtKey);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool IsPaused() const;
    kreTablePoint ToTable(const QPoint &point) const;
    static int KeysOf(Qt::KeyboardModifiers modifiers);
    void LeftPress(QMouseEvent *event);

    kreInterface &m_owner;
    QImage m_surface;
    QPoint m_origin;
    QElapsedTimer m_lastPress;
    QPoint m_lastPoint;
};
