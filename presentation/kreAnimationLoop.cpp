#include "kreAnimationLoop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

int g_running = 0;

class RunningScope {
public:
    RunningScope() { ++g_running; }
    ~RunningScope() { --g_running; }
    RunningScope(const RunningScope &) = delete;
    RunningScope &operator=(const RunningScope &) = delete;
};

bool IsWithin(const QObject *receiver, const QWidget *table)
{
    if (table == nullptr)
        return false;
    for (const QObject *object = receiver; object != nullptr; object = object->parent()) {
        if (object == table)
            return true;
    }
    // Mouse events reach the top-level window first.
    return receiver == static_cast<const QObject *>(table->window()->windowHandle());
}

} // namespace

class kreAnimationLoop::InputFilter : public QObject {
public:
    InputFilter(const QWidget *table, std::function<void()> end) : m_table(table), m_end(std::move(end)) {}

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (EndsAnimation(receiver, *event))
            m_end();
        return false;
    }

private:
    bool EndsAnimation(const QObject *receiver, const QEvent &event) const
    {
        switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Close:
        case QEvent::Quit:
            return true;
        case QEvent::MouseButtonRelease:
            return !IsWithin(receiver, m_table);
        default:
            return false;
        }
    }

    const QWidget *m_table;
    std::function<void()> m_end;
};

bool kreAnimationLoop::IsRunning()
{
    return g_running > 0;
}

void kreAnimationLoop::Run(int delay, const std::function<bool()> &tick)
{
    m_interrupted = false;
    if (QCoreApplication::instance() == nullptr) {
        // Without an event loop the steps run straight through.
        while (tick()) {
        }
        return;
    }
    const RunningScope running;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    bool ended = false;
    auto finish = [&] {
        if (ended)
            return;
        ended = true;
        timer.stop();
        loop.quit();
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (ended)
            return;
        if (tick())
            timer.start(delay);
        else
            finish();
    });
    InputFilter filter(m_table, [&] {
        if (!ended)
            m_interrupted = true;
        finish();
    });
    QCoreApplication::instance()->installEventFilter(&filter);
    timer.start(delay);
    if (!ended)
        loop.exec();
    QCoreApplication::instance()->removeEventFilter(&filter);
}
