#pragma once
// The table in the window: shows the display's surface and hands the player's pointer and key
// events, in table pixels, to the current screen's input. It draws nothing itself and decides
// nothing.
//
// The surface is composed at device pixels: the widget tells the display its size times the
// screen's device pixel ratio and shows the surface at that ratio, so nothing is scaled on the
// way to the screen. When the table is larger than the widget, scroll bars move the view.
//
// Input that arrives while the input is still busy with an earlier event (an animated move
// runs its nested event loop) is kept and handed on, in order, once that event is done.

#include "table/kreTableGeometry.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

class clDisplay;
class kreTableInput;
class QScrollBar;
class QTimer;

class kreTableWidget : public QWidget {
public:
    explicit kreTableWidget(clDisplay &display, QWidget *parent = nullptr);
    ~kreTableWidget() override;

    // The "autoscroll" setting: while the table scrolls, resting the pointer near an edge
    // scrolls toward it.
    void SetAutoScroll(bool on) { m_autoScrollOn = on; }
    // Who gets the events; null drops them.
    void SetInput(kreTableInput *input) { m_input = input; }
    // A point of the widget (logical pixels) on the table (surface pixels).
    kreTablePoint ToTable(const QPointF &position) const;
    // The surface as the widget shows it (a view of the display's pixels, valid until the
    // surface is made anew).
    QImage SurfaceImage() const;
    // Tells the display the widget's size and screen: call after the display is initialised.
    void SyncSize();
    // The screen that owns the display is going and the widget is deleted later: from now on the
    // widget never reaches the display again, not even from its destructor.
    void ReleaseDisplay();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

private:
    using Action = std::function<void(kreTableInput &input)>;

    void Forward(Action action);
    void DrainPending();
    void UpdateScrollBars();
    void AutoScrollTick();
    void InvalidateSurface(int left, int top, int right, int bottom);
    bool IsOnTable(const kreTablePoint &point) const;

    clDisplay &m_display;
    kreTableInput *m_input = nullptr;
    QScrollBar *m_horizontal = nullptr;
    QScrollBar *m_vertical = nullptr;
    QTimer *m_autoScroll = nullptr;
    bool m_autoScrollOn = true;
    double m_ratio = 1.0;
    int m_depth = 0;
    bool m_updatingScroll = false;
    bool m_released = false;
    std::vector<Action> m_pending;
};
