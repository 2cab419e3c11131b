#include "kreGameInput.h"

#include "kreGraphics.h"
#include "play/kreGestures.h"

void kreGameInput::ButtonDown(const kreTablePoint &point, int keys)
{
    SyncGeometry();
    m_graphics.EndDrag();
    m_gestures.ButtonDown(point, keys);
    FollowDrag();
}

void kreGameInput::ButtonUp(const kreTablePoint &point, int keys)
{
    SyncGeometry();
    // The picture goes first, so that a refused drop is seen travelling from the pile.
    m_graphics.EndDrag();
    m_gestures.ButtonUp(point, keys);
    FollowDrag();
}

void kreGameInput::PointerMove(const kreTablePoint &point, int keys, bool buttonHeld)
{
    SyncGeometry();
    if (buttonHeld && m_gestures.IsHolding())
        m_gestures.DragMove(point, keys);
    else
        m_gestures.Hover(point);
    FollowDrag();
}

void kreGameInput::DoubleClick(const kreTablePoint &point, int keys)
{
    SyncGeometry();
    m_graphics.EndDrag();
    m_gestures.DoubleClick(point, keys);
    FollowDrag();
}

void kreGameInput::RightButton(const kreTablePoint &point, int keys)
{
    SyncGeometry();
    m_graphics.EndDrag();
    m_gestures.RightButton(point, keys);
    FollowDrag();
}

void kreGameInput::Character(int key, int keys)
{
    SyncGeometry();
    m_graphics.EndDrag();
    m_gestures.Character(key, keys);
    FollowDrag();
}

void kreGameInput::SyncGeometry()
{
    // The gestures hit-test with the very mapping the cards are drawn with.
    m_gestures.SetGeometry(m_graphics.Geometry());
}

void kreGameInput::FollowDrag()
{
    if (!m_gestures.IsDragging()) {
        m_graphics.EndDrag();
        return;
    }
    if (!m_graphics.IsDragging())
        m_graphics.StartDrag(m_gestures.HeldRun());
    m_graphics.DragTo(m_gestures.DragPoint());
}
