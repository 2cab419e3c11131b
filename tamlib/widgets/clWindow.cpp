#include "clWindow.h"

#include "clError.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string &NameBuffer()
{
    static std::string name = "TamLib game library";
    return name;
}

} // namespace

clWindow::clWindow(QWidget *dialog, int id) : m_widget(FindItem(dialog, id))
{
    if (m_widget == nullptr)
        throw clError("clWindow::clWindow");
}

clWindow::~clWindow() = default;

QWidget *clWindow::FindItem(const QWidget *dialog, int id)
{
    if (dialog == nullptr)
        return nullptr;
    return dialog->findChild<QWidget *>(IdName(id));
}

void clWindow::SetId(QWidget *widget, int id)
{
    if (widget != nullptr)
        widget->setObjectName(IdName(id));
}

void clWindow::CenterOver(QWidget *window, const QWidget *owner)
{
    if (window == nullptr)
        return;
    const QSize size = window->frameGeometry().size();
    QScreen *screen = owner != nullptr ? owner->screen() : window->screen();
    const QRect area = screen != nullptr ? screen->availableVirtualGeometry() : QRect();
    const QRect around = owner != nullptr && owner->isVisible() ? owner->frameGeometry() : area;
    QPoint topLeft(around.left() + (around.width() - size.width()) / 2,
                   around.top() + (around.height() - size.height()) / 2);
    if (area.isValid()) {
        topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width())));
        topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height())));
    }
    window->move(topLeft);
}

void clWindow::CenterOverParent()
{
    if (m_widget != nullptr)
        CenterOver(m_widget, m_widget->parentWidget());
}

void clWindow::Show(clShow how)
{
    if (m_widget == nullptr)
        return;
    switch (how) {
    case clShow::Normal:
        m_widget->show();
        break;
    case clShow::Hidden:
        m_widget->hide();
        break;
    case clShow::Maximized:
        m_widget->showMaximized();
        break;
    case clShow::Minimized:
        m_widget->showMinimized();
        break;
    case clShow::Restored:
        m_widget->showNormal();
        break;
    }
}

void clWindow::Enable(bool enabled)
{
    if (m_widget != nullptr)
        m_widget->setEnabled(enabled);
}

bool clWindow::IsEnabled() const { return m_widget != nullptr && m_widget->isEnabled(); }

void clWindow::Move(const QRect &rect)
{
    if (m_widget != nullptr)
        m_widget->setGeometry(rect);
}

QRect clWindow::Rect() const { return m_widget != nullptr ? m_widget->frameGeometry() : QRect(); }

QRect clWindow::ClientRect() const { return m_widget != nullptr ? m_widget->rect() : QRect(); }

void clWindow::SetText(const char *text)
{
    if (m_widget != nullptr)
        m_widget->setWindowTitle(QString::fromUtf8(text));
}

bool clWindow::GetText(char *buffer, int capacity) const
{
    return CopyText(m_widget != nullptr ? m_widget->windowTitle() : QString(), buffer, capacity);
}

void clWindow::Invalidate()
{
    if (m_widget != nullptr)
        m_widget->update();
}

void clWindow::Update()
{
    if (m_widget != nullptr)
        m_widget->repaint();
}

void clWindow::MessageBox(const char *text, const char *caption) const
{
    QMessageBox::information(m_widget, QString::fromUtf8(caption != nullptr ? caption : LibraryName()),
                             QString::fromUtf8(text));
}

void clWindow::SetLibraryName(const char *name) { NameBuffer() = std::string(name).substr(0, 63); }

const char *clWindow::LibraryName() { return NameBuffer().c_str(); }

bool clWindow::CopyText(const QString &text, char *buffer, int capacity)
{
    if (buffer == nullptr || capacity <= 0)
        return false;
    const QByteArray bytes = text.toUtf8();
    int length = std::min<int>(static_cast<int>(bytes.size()), capacity - 1);
    // A cut text ends before the character that does not fit, never inside it.
    while (length > 0 && length < bytes.size() && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length > 0;
}
