/*
 * Runs a tabbed property sheet of clPropertyPage objects. Each page's template fills a widget, and
 * its buttons and edits are wired to the page's Command. An event filter feeds the page widget's
 * own events to MessageHook. Leaving a tab, OK and Apply all go through CheckChanges. OK and Apply
 * then call Apply on every page. Pages reach the sheet, the Apply button and each other through
 * pointers set only while RunSheet runs.
 */
#include "clPropertyPage.h"

#include "clDialog.h"
#include "clWindow.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

int IdOf(const QObject *control)
{
    bool ok = false;
    const int id = control->objectName().toInt(&ok);
    return ok ? id : 0;
}

// Routes a page widget's events to its object's hook first.
class PageFilter : public QObject {
public:
    explicit PageFilter(clPropertyPage &page) : m_page(page) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Swallows an event only when it targets the page widget itself and the hook handled it;
        // child widgets' events pass untouched.
        return watched == m_page.Page() && m_page.MessageHook(m_page.Page(), event);
    }

private:
    clPropertyPage &m_page;
};

bool CheckAll(const std::vector<clPropertyPage *> &pages, QTabWidget &tabs)
{
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // Shows the first page that refuses its changes, and applies none.
        if (!pages[index]->CheckChanges(pages[index]->Page())) {
            tabs.setCurrentIndex(static_cast<int>(index));
            return false;
        }
    }
    // Every page is checked before any is applied; Apply's answer is not looked at.
    for (clPropertyPage *page : pages)
        page->Apply(page->Page());
    for (clPropertyPage *page : pages)
        page->SetChanged(false);
    return true;
}

} // namespace

clPropertyPage::clPropertyPage(int resource, const char *title, Template layout)
    : m_resource(resource), m_title(title), m_layout(std::move(layout))
{
}

clPropertyPage::~clPropertyPage() = default;

bool clPropertyPage::MessageHook(QWidget *, QEvent *) { return false; }

bool clPropertyPage::Command(QWidget *, int, int, QWidget *) { return false; }

void clPropertyPage::OwnerDraw(int, QPainter &, const QRect &) {}

void clPropertyPage::Initialize(QWidget *) {}

bool clPropertyPage::CheckChanges(QWidget *) { return true; }

bool clPropertyPage::Apply(QWidget *) { return true; }

void clPropertyPage::SetChanged(bool changed)
{
    m_changed = changed;
    if (m_apply == nullptr)
        return;
    // m_changed is already set, so the loop over the siblings includes this page; Apply stays
    // enabled while any page has changes.
    bool any = false;
    if (m_siblings != nullptr)
        for (const clPropertyPage *page : *m_siblings)
            any = any || page->m_changed;
    m_apply->setEnabled(any || changed);
}

void clPropertyPage::QuerySiblings()
{
    if (m_siblings == nullptr)
        return;
    // Reloads every page, this one included, through its Initialize.
    for (clPropertyPage *page : *m_siblings)
        page->Initialize(page->Page());
}

bool clPropertyPage::RunSheet(const char *caption, const std::vector<clPropertyPage *> &pages, QWidget *owner)
{
    // More than kMaxPages, or none, returns false without showing anything.
    if (pages.empty() || pages.size() > static_cast<std::size_t>(kMaxPages))
        return false;
    QDialog sheet(owner);
    sheet.setWindowTitle(QString::fromUtf8(caption));
    auto *layout = new QVBoxLayout(&sheet);
    auto *tabs = new QTabWidget(&sheet);
    layout->addWidget(tabs);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply,
                                         &sheet);
    layout->addWidget(buttons);
    QPushButton *apply = buttons->button(QDialogButtonBox::Apply);
    apply->setEnabled(false);

    // Filters outlive the tab widgets until RunSheet returns.
    std::vector<std::unique_ptr<PageFilter>> filters;
    for (clPropertyPage *page : pages) {
        auto *widget = new QWidget(tabs);
        clWindow::SetId(widget, page->m_resource);
        if (page->m_layout)
            page->m_layout(*widget);
        page->m_sheet = &sheet;
        page->m_page = widget;
        page->m_apply = apply;
        page->m_siblings = &pages;
        page->m_changed = false;
        filters.push_back(std::make_unique<PageFilter>(*page));
        widget->installEventFilter(filters.back().get());
        for (QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
            const int id = IdOf(button);
            QObject::connect(button, &QAbstractButton::clicked, widget,
                             [page, widget, button, id] { page->Command(widget, clDialog::kClicked, id, button); });
        }
        for (QLineEdit *edit : widget->findChildren<QLineEdit *>()) {
            const int id = IdOf(edit);
            QObject::connect(edit, &QLineEdit::textEdited, widget,
                             [page, widget, edit, id] { page->Command(widget, clDialog::kEditChange, id, edit); });
        }
        tabs->addTab(widget, QString::fromUtf8(page->m_title));
    }
    int front = 0;
    // front tracks the page shown. If page 0 is shown, tab 1 is chosen and page 0 refuses, the tab
    // goes back to 0 and front stays 0. Signals are blocked so that switch back does not re-enter.
    QObject::connect(tabs, &QTabWidget::currentChanged, &sheet, [&pages, tabs, &front](int index) {
        if (index == front)
            return;
        clPropertyPage *leaving = pages[static_cast<std::size_t>(front)];
        if (!leaving->CheckChanges(leaving->Page())) {
            const QSignalBlocker block(tabs);
            tabs->setCurrentIndex(front);
            return;
        }
        front = index;
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &sheet, [&pages, tabs, &sheet] {
        if (CheckAll(pages, *tabs))
            sheet.accept();
    });
    // Cancel closes without checking or applying any page.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &sheet, &QDialog::reject);
    QObject::connect(apply, &QPushButton::clicked, &sheet, [&pages, tabs, apply] {
        if (CheckAll(pages, *tabs))
            apply->setEnabled(false);
    });
    // Runs after every page widget exists, so a page can read its siblings.
    for (clPropertyPage *page : pages)
        page->Initialize(page->Page());
    sheet.adjustSize();
    clWindow::CenterOver(&sheet, owner);
    const bool accepted = sheet.exec() == QDialog::Accepted;
    // Clearing the pointers makes SetChanged and QuerySiblings do nothing after the sheet is gone.
    for (clPropertyPage *page : pages) {
        page->m_sheet = nullptr;
        page->m_page = nullptr;
        page->m_apply = nullptr;
        page->m_siblings = nullptr;
    }
    return accepted;
}
