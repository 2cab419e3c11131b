#include "kreTableWidget.h"

#include "clDisplay.h"
#include "kreAnimationLoop.h"
#include "kreTableInput.h"
#include "play/kreGestures.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int kLineStep = clDisplay::kScrollLine;
constexpr int kAutoScrollFirst = 100; // milliseconds before the first automatic step
constexpr int kAutoScrollNext = 20;

int KeysOf(Qt::KeyboardModifiers modifiers)
{
    int keys = kreKeys::kNone;
    if (modifiers & Qt::AltModifier)
        keys |= kreKeys::kAlt;
    if (modifiers & Qt::ControlModifier)
        keys |= kreKeys::kCtrl;
    return keys;
}

// The character a key gives the table: Backspace, Tab, or a printable character; 0 for none.
int CharacterOf(const QKeyEvent &event)
{
    if (event.key() == Qt::Key_Backspace)
        return kreKeyCode::kBackspace;
    if (event.key() == Qt::Key_Tab)
        return '\t';
    const QString text = event.text();
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    return c >= 0x20 && c < 0x7F ? static_cast<int>(c) : 0;
}

} // namespace

kreTableWidget::kreTableWidget(clDisplay &display, QWidget *parent) : QWidget(parent), m_display(display)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_horizontal = new QScrollBar(Qt::Horizontal, this);
    m_vertical = new QScrollBar(Qt::Vertical, this);
    m_horizontal->setSingleStep(kLineStep);
    m_vertical->setSingleStep(kLineStep);
    m_horizontal->hide();
    m_vertical->hide();
    auto scrolled = [this](int) {
        if (m_updatingScroll)
            return;
        m_display.ScrollTo(static_cast<int>(std::lround(m_horizontal->value() * m_ratio)),
                           static_cast<int>(std::lround(m_vertical->value() * m_ratio)));
        update();
    };
    m_autoScroll = new QTimer(this);
    m_autoScroll->setSingleShot(true);
    connect(m_autoScroll, &QTimer::timeout, this, [this] { AutoScrollTick(); });
    connect(m_horizontal, &QScrollBar::valueChanged, this, scrolled);
    connect(m_vertical, &QScrollBar::valueChanged, this, scrolled);
    m_display.SetInvalidateHandler(
        [this](const clRect &rect) { InvalidateSurface(rect.left, rect.top, rect.right, rect.bottom); });
}

kreTableWidget::~kreTableWidget()
{
    if (!m_released)
        m_display.SetInvalidateHandler(nullptr);
}

void kreTableWidget::ReleaseDisplay()
{
    if (m_released)
        return;
    m_display.SetInvalidateHandler(nullptr);
    m_autoScroll->stop();
    m_horizontal->disconnect(this);
    m_vertical->disconnect(this);
    m_input = nullptr;
    m_pending.clear();
    m_released = true;
}

kreTablePoint kreTableWidget::ToTable(const QPointF &position) const
{
    return m_display.AreaToTable(static_cast<int>(std::floor(position.x() * m_ratio)),
                                 static_cast<int>(std::floor(position.y() * m_ratio)));
}

bool kreTableWidget::IsOnTable(const kreTablePoint &point) const
{
    return point.x >= 0 && point.y >= 0 && point.x < m_display.Width() && point.y < m_display.Height();
}

QImage kreTableWidget::SurfaceImage() const
{
    const clImage &surface = m_display.Surface();
    if (surface.IsEmpty())
        return QImage();
    // The surface's pixels are blue, green, red, alpha in memory: Qt's 32-bit RGB on a
    // little-endian machine, top row first as the surface keeps them.
    QImage image(surface.Bits(), m_display.Width(), m_display.Height(), surface.Stride(), QImage::Format_RGB32);
    image.setDevicePixelRatio(m_ratio);
    return image;
}

void kreTableWidget::SyncSize()
{
    m_ratio = devicePixelRatioF() > 1.0 ? devicePixelRatioF() : 1.0;
    m_display.SetDevicePixelRatio(m_ratio);
    m_display.AreaChanged(static_cast<int>(std::lround(width() * m_ratio)),
                          static_cast<int>(std::lround(height() * m_ratio)));
    UpdateScrollBars();
    update();
}

void kreTableWidget::InvalidateSurface(int left, int top, int right, int bottom)
{
    const double x0 = (left - m_display.ScrollX()) / m_ratio;
    const double y0 = (top - m_display.ScrollY()) / m_ratio;
    const double x1 = (right - m_display.ScrollX()) / m_ratio;
    const double y1 = (bottom - m_display.ScrollY()) / m_ratio;
    const QRect rect(QPoint(static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0))),
                     QPoint(static_cast<int>(std::ceil(x1)) - 1, static_cast<int>(std::ceil(y1)) - 1));
    update(rect.intersected(this->rect()));
}

void kreTableWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QImage image = SurfaceImage();
    if (image.isNull()) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    const QRect target = event->rect();
    const QRectF source(target.x() * m_ratio + m_display.ScrollX(), target.y() * m_ratio + m_display.ScrollY(),
                        target.width() * m_ratio, target.height() * m_ratio);
    painter.drawImage(QRectF(target), image, source);
}

void kreTableWidget::resizeEvent(QResizeEvent *)
{
    if (m_display.IsInitialized())
        SyncSize();
    m_horizontal->setGeometry(0, height() - m_horizontal->sizeHint().height(), width(),
                              m_horizontal->sizeHint().height());
    m_vertical->setGeometry(width() - m_vertical->sizeHint().width(), 0, m_vertical->sizeHint().width(), height());
}

bool kreTableWidget::event(QEvent *event)
{
    // Every event that would read the display; the deferred deletion itself still goes through.
    if (m_released) {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::Resize:
        case QEvent::ScreenChangeInternal:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            return true;
        default:
            return QWidget::event(event);
        }
    }
    if (event->type() == QEvent::ScreenChangeInternal && m_display.IsInitialized())
        SyncSize();
    // Tab is a pile's key on the table, not a move of the focus.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QWidget::event(event);
}

void kreTableWidget::UpdateScrollBars()
{
    m_updatingScroll = true;
    const bool scrolling = m_display.IsScrolling();
    m_horizontal->setVisible(scrolling);
    m_vertical->setVisible(scrolling);
    m_horizontal->setRange(0, static_cast<int>(m_display.ScrollMaxX() / m_ratio));
    m_vertical->setRange(0, static_cast<int>(m_display.ScrollMaxY() / m_ratio));
    m_horizontal->setEnabled(m_display.ScrollMaxX() > 0);
    m_vertical->setEnabled(m_display.ScrollMaxY() > 0);
    m_horizontal->setPageStep(width());
    m_vertical->setPageStep(height());
    m_horizontal->setValue(static_cast<int>(m_display.ScrollX() / m_ratio));
    m_vertical->setValue(static_cast<int>(m_display.ScrollY() / m_ratio));
    m_updatingScroll = false;
}

void kreTableWidget::Forward(Action action)
{
    if (m_input == nullptr)
        return;
    if (m_depth > 0 || kreAnimationLoop::IsRunning()) {
        m_pending.push_back(std::move(action));
        QTimer::singleShot(0, this, [this] { DrainPending(); });
        return;
    }
    ++m_depth;
    action(*m_input);
    --m_depth;
    DrainPending();
}

void kreTableWidget::DrainPending()
{
    if (m_depth > 0 || kreAnimationLoop::IsRunning())
        return;
    while (!m_pending.empty() && m_input != nullptr) {
        Action next = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        ++m_depth;
        next(*m_input);
        --m_depth;
    }
    m_pending.clear();
}

void kreTableWidget::mousePressEvent(QMouseEvent *event)
{
    const kreTablePoint point = ToTable(event->position());
    const int keys = KeysOf(event->modifiers());
    if (!IsOnTable(point))
        return;
    if (event->button() == Qt::LeftButton)
        Forward([point, keys](kreTableInput &input) { input.ButtonDown(point, keys); });
    else if (event->button() == Qt::RightButton)
        Forward([point, keys](kreTableInput &input) { input.RightButton(point, keys); });
}

void kreTableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const kreTablePoint point = ToTable(event->position());
    const int keys = KeysOf(event->modifiers());
    Forward([point, keys](kreTableInput &input) { input.ButtonUp(point, keys); });
}

void kreTableWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    const kreTablePoint point = ToTable(event->position());
    const int keys = KeysOf(event->modifiers());
    if (event->button() == Qt::LeftButton && IsOnTable(point))
        Forward([point, keys](kreTableInput &input) { input.DoubleClick(point, keys); });
}

void kreTableWidget::AutoScrollTick()
{
    const QPointF at = mapFromGlobal(QCursor::pos());
    if (!m_display.AutoScrollStep(static_cast<int>(at.x() * m_ratio), static_cast<int>(at.y() * m_ratio)))
        return;
    UpdateScrollBars();
    update();
    m_autoScroll->start(kAutoScrollNext);
}

void kreTableWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_autoScrollOn && !m_autoScroll->isActive() &&
        m_display.IsNearEdge(static_cast<int>(event->position().x() * m_ratio),
                             static_cast<int>(event->position().y() * m_ratio)))
        m_autoScroll->start(kAutoScrollFirst);
    const kreTablePoint point = ToTable(event->position());
    const int keys = KeysOf(event->modifiers());
    const bool held = (event->buttons() & Qt::LeftButton) != 0;
    Forward([point, keys, held](kreTableInput &input) { input.PointerMove(point, keys, held); });
}

void kreTableWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = CharacterOf(*event);
    if (key == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int keys = KeysOf(event->modifiers());
    Forward([key, keys](kreTableInput &input) { input.Character(key, keys); });
}

void kreTableWidget::wheelEvent(QWheelEvent *event)
{
    if (!m_display.IsScrolling()) {
        event->ignore();
        return;
    }
    const int steps = event->angleDelta().y() / 120;
    m_vertical->setValue(m_vertical->value() - steps * kLineStep * 3);
}
