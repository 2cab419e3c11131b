#pragma once
// The pages of a property sheet: a dialog with a row of tabs, one page per tab, and "OK",
// "Cancel" and "Apply". Each page is an object of the caller's whose controls a template lays
// out. A page gets every event first (MessageHook), the commands of its controls (Command),
// owner-drawn controls (OwnerDraw), Initialize when the sheet opens (and again when a sibling
// asks every page to re-read its settings), CheckChanges when it loses the front or the sheet
// applies (false keeps it in front), and Apply. A page marks the sheet changed to enable Apply.

#include <QWidget>

#include <functional>
#include <vector>

class QDialog;
class QEvent;
class QPainter;
class QPushButton;
class QTabWidget;

class clPropertyPage {
public:
    static constexpr int kMaxPages = 16;
    using Template = std::function<void(QWidget &page)>;

    clPropertyPage(int resource, const char *title, Template layout);
    virtual ~clPropertyPage();
    clPropertyPage(const clPropertyPage &) = delete;
    clPropertyPage &operator=(const clPropertyPage &) = delete;

    virtual bool MessageHook(QWidget *page, QEvent *event);
    virtual bool Command(QWidget *page, int notification, int id, QWidget *control);
    virtual void OwnerDraw(int id, QPainter &painter, const QRect &rect);
    virtual void Initialize(QWidget *page);
    virtual bool CheckChanges(QWidget *page);
    virtual bool Apply(QWidget *page);

    int Resource() const { return m_resource; }
    const char *Title() const { return m_title; }
    // The sheet's dialog, once the sheet is open.
    QDialog *Sheet() const { return m_sheet; }
    QWidget *Page() const { return m_page; }

    // Marks this page changed or unchanged; Apply is enabled while any page is changed.
    void SetChanged(bool changed);
    bool IsChanged() const { return m_changed; }
    // Asks every page of the sheet to initialise itself again.
    void QuerySiblings();

    // Runs a sheet of up to 16 pages over owner; true when it was closed with OK.
    static bool RunSheet(const char *caption, const std::vector<clPropertyPage *> &pages, QWidget *owner);

private:
    friend class clPropertySheet;
    int m_resource;
    const char *m_title;
    Template m_layout;
    QDialog *m_sheet = nullptr;
    QWidget *m_page = nullptr;
    QPushButton *m_apply = nullptr;
    const std::vector<clPropertyPage *> *m_siblings = nullptr;
    bool m_changed = false;
};
