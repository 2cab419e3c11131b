#pragma once
// The base of every window and control wrapper: a view of one Qt widget that owns nothing (the
// widget's parent or creator destroys it). A control of a dialog is found by its number: every
// control carries its id as its object name, so the wrappers, the tests and later screens all
// address it the same way.
//
// Construction from (dialog, id) throws clError("clWindow::clWindow") when the dialog has no
// such control; the derived wrappers throw their own "Initialize" text instead.

#include <QRect>
#include <QString>

class QWidget;

enum class clShow { Normal, Hidden, Maximized, Minimized, Restored };

class clWindow {
public:
    clWindow() = default;
    explicit clWindow(QWidget *widget) : m_widget(widget) {}
    clWindow(QWidget *dialog, int id);
    virtual ~clWindow();
    clWindow(const clWindow &) = default;
    clWindow &operator=(const clWindow &) = default;

    QWidget *Widget() const { return m_widget; }
    bool IsValid() const { return m_widget != nullptr; }

    // The object name a control with this id carries.
    static QString IdName(int id) { return QString::number(id); }
    // The control with this id among the dialog's children; nullptr when there is none.
    static QWidget *FindItem(const QWidget *dialog, int id);
    // Gives a widget its id.
    static void SetId(QWidget *widget, int id);

    // Centres the window over its owner (integer halves of both rectangles), then moves it
    // back inside the screen where it sticks out. Without an owner it is centred on the screen.
    static void CenterOver(QWidget *window, const QWidget *owner);
    void CenterOverParent();

    void Show(clShow how);
    void Enable(bool enabled);
    bool IsEnabled() const;
    void Move(const QRect &rect);
    QRect Rect() const;       // in screen coordinates, frame included
    QRect ClientRect() const; // the widget's own area, from (0, 0)
    void SetText(const char *text);
    // Copies the text into buffer (capacity bytes, zero-terminated, cut when longer); false
    // when the text is empty.
    bool GetText(char *buffer, int capacity) const;
    void Invalidate();
    void Update();
    // A message box over this window: the product's name as caption when none is given.
    void MessageBox(const char *text, const char *caption = nullptr) const;

    // The caption message boxes get by default (the library's name until the program sets its
    // own at start).
    static void SetLibraryName(const char *name);
    static const char *LibraryName();

protected:
    // Copies text into a bounded buffer; false when empty.
    static bool CopyText(const QString &text, char *buffer, int capacity);

    QWidget *m_widget = nullptr;
};
