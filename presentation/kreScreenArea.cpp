#include "kreScreenArea.h"

#include "game/kreGame.h"
#include "kreInterface.h"
#include "play/kreGestures.h"
#include "table/kreTableGeometry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The table's colour before anything is drawn on it.
const QColor kTableGreen(0x00, 0x80, 0x00);

} // namespace

kreScreenArea::kreScreenArea(kreInterface &owner, QWidget *parent) : QWidget(parent), m_owner(owner)
{
    setObjectName(QStringLiteral("tablearea"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void kreScreenArea::SetSurface(const QImage &surface)
{
    m_surface = surface;
    update();
}

int kreScreenArea::KeyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Clear: return kClear;
    case Qt::Key_PageUp: return kPageUp;
    case Qt::Key_PageDown: return kPageDown;
    case Qt::Key_End: return kEnd;
    case Qt::Key_Home: return kHome;
    case Qt::Key_Left: return kLeft;
    case Qt::Key_Up: return kUp;
    case Qt::Key_Right: return kRight;
    case Qt::Key_Down: return kDown;
    case Qt::Key_Insert: return kInsert;
    case Qt::Key_Delete: return kDelete;
    default: return 0;
    }
}

void kreScreenArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kTableGreen);
    if (!m_surface.isNull())
        painter.drawImage(-m_origin, m_surface);
}

bool kreScreenArea::IsPaused() const
{
    const kreGame *screen = m_owner.Screen();
    return screen == nullptr || screen->IsPaused();
}

kreTablePoint kreScreenArea::ToTable(const QPoint &point) const
{
    return kreTablePoint{point.x() + m_origin.x(), point.y() + m_origin.y()};
}

int kreScreenArea::KeysOf(Qt::KeyboardModifiers modifiers)
{
    int keys = kreKeys::kNone;
    if (modifiers & Qt::AltModifier)
        keys |= kreKeys::kAlt;
    if (modifiers & Qt::ControlModifier)
        keys |= kreKeys::kCtrl;
    return keys;
}

void kreScreenArea::LeftPress(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const bool inside = rect().contains(point);
    const bool again = m_lastPress.isValid() && m_lastPress.elapsed() <= QApplication::doubleClickInterval() &&
                       point == m_lastPoint;
    if (again && inside) {
        m_lastPress.invalidate();
        m_owner.Screen()->DoubleClick(ToTable(point), KeysOf(event->modifiers()));
        return;
    }
    m_lastPress.start();
    m_lastPoint = point;
    if (inside)
        m_owner.Screen()->ButtonDown(ToTable(point), KeysOf(event->modifiers()));
}

void kreScreenArea::mousePressEvent(QMouseEvent *event)
{
    if (IsPaused())
        return;
    switch (event->button()) {
    case Qt::LeftButton:
        LeftPress(event);
        break;
    case Qt::RightButton:
        m_owner.Screen()->RightButton(ToTable(event->position().toPoint()), KeysOf(event->modifiers()), true);
        break;
    case Qt::MiddleButton:
        m_owner.Screen()->Undo();
        break;
    default:
        break;
    }
}

// Qt reports the second press of a quick pair as a double click; the table decides for itself.
void kreScreenArea::mouseDoubleClickEvent(QMouseEvent *event) { mousePressEvent(event); }

void kreScreenArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (IsPaused() || event->button() != Qt::LeftButton)
        return;
    m_owner.Screen()->ButtonUp(ToTable(event->position().toPoint()), KeysOf(event->modifiers()));
}

void kreScreenArea::mouseMoveEvent(QMouseEvent *event)
{
    if (IsPaused())
        return;
    const kreTablePoint point = ToTable(event->position().toPoint());
    if (event->buttons() & Qt::LeftButton)
        m_owner.Screen()->DragMove(point, KeysOf(event->modifiers()));
    else
        m_owner.Screen()->PointerMove(point, KeysOf(event->modifiers()));
}

void kreScreenArea::keyPressEvent(QKeyEvent *event)
{
    if (IsPaused()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (const int code = KeyCodeOf(event->key())) {
        m_owner.Screen()->Character(code, KeysOf(event->modifiers()));
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() < 0x7F) {
        m_owner.Screen()->Character(text.at(0).unicode(), KeysOf(event->modifiers()));
        return;
    }
    QWidget::keyPressEvent(event);
}
