// The table widget on the offscreen platform: it shows the display's pixels, hands pointer and
// key events on in table pixels, and a key pressed during an animated move ends the animation
// and is handed on once the move is done.

#include "TableTestSupport.h"

#include "kreAnimationLoop.h"
#include "kreTableInput.h"
#include "kreTableWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tabletest;

// One application for the whole test program, on the offscreen platform unless the caller
// chose another; it lives until the program ends.
void EnsureApplication()
{
    if (QApplication::instance() != nullptr)
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "test_presentation";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

class RecordingInput : public kreTableInput {
public:
    void ButtonDown(const kreTablePoint &p, int keys) override { Add("down", p, keys); }
    void ButtonUp(const kreTablePoint &p, int keys) override { Add("up", p, keys); }
    void PointerMove(const kreTablePoint &p, int keys, bool held) override { Add(held ? "drag" : "hover", p, keys); }
    void DoubleClick(const kreTablePoint &p, int keys) override { Add("double", p, keys); }
    void RightButton(const kreTablePoint &p, int keys) override { Add("right", p, keys); }
    void Character(int key, int keys) override { events.push_back("key " + std::to_string(key) + " " + std::to_string(keys)); }

    void Add(const char *what, const kreTablePoint &p, int keys)
    {
        events.push_back(std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " " +
                         std::to_string(keys));
    }
    std::vector<std::string> events;
};

void SendMouse(QWidget &widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, buttons, modifiers);
    QCoreApplication::sendEvent(&widget, &event);
}

void SendKey(QWidget &widget, int key, const QString &text, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&widget, &event);
}

class kreTableWidgetTest : public TableTest {
protected:
    void SetUp() override
    {
        EnsureApplication();
        TableTest::SetUp();
    }
};

TEST_F(kreTableWidgetTest, TheWidgetShowsTheSurface)
{
    ASSERT_TRUE(StartGame("t0: 5C\n"));
    kreTableWidget widget(m_display);
    widget.resize(640, 480);
    widget.SyncSize();
    const QImage shown = widget.grab().toImage();
    const kreTableRect rect = RectOf(*Pile("t0").Top());
    const QColor card = shown.pixelColor((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    const clPixel face = FacePixel(kreCard::CodeOf(5, kreSuit::kClubs));
    EXPECT_EQ(card, QColor(face.r, face.g, face.b));
    EXPECT_EQ(shown.pixelColor(3, 3), QColor(kTablePixel.r, kTablePixel.g, kTablePixel.b));
}

TEST_F(kreTableWidgetTest, PointerAndKeyEventsReachTheInputInTablePixels)
{
    ASSERT_TRUE(StartDisplay());
    kreTableWidget widget(m_display);
    widget.resize(640, 480);
    widget.SyncSize();
    RecordingInput input;
    widget.SetInput(&input);

    SendMouse(widget, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::ControlModifier);
    SendMouse(widget, QEvent::MouseMove, {15, 25}, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, {15, 25}, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonPress, {30, 40}, Qt::RightButton);
    SendMouse(widget, QEvent::MouseButtonDblClick, {30, 40}, Qt::LeftButton, Qt::AltModifier);
    SendKey(widget, Qt::Key_B, "b");
    SendKey(widget, Qt::Key_Backspace, "\b");
    SendKey(widget, Qt::Key_Shift, "");

    EXPECT_EQ(input.events, (std::vector<std::string>{"down 10,20 2", "drag 15,25 0", "up 15,25 0", "right 30,40 0",
                                                      "double 30,40 1", "key 98 0", "key 8 0"}));
}

TEST_F(kreTableWidgetTest, AKeyDuringAnAnimationEndsItAndIsHandledAfterwards)
{
    ASSERT_TRUE(StartGame("t0: 9S 8H\nt1: 5C\n"));
    kreTableWidget widget(m_display);
    widget.resize(640, 480);
    widget.SyncSize();
    RecordingInput input;
    widget.SetInput(&input);
    kreAnimationLoop loop(&widget);
    m_graphics->SetAnimationClock(&loop);
    kreDrawingSettings settings;
    settings.animationDelay = 40;
    settings.animationSteps = 50; // two seconds unless something ends it
    m_graphics->SetSettings(settings);

    int keysSeenDuringTheMove = -1;
    QTimer::singleShot(100, &widget, [&] {
        SendKey(widget, Qt::Key_A, "a");
        keysSeenDuringTheMove = static_cast<int>(input.events.size());
    });
    krePile &from = Pile("t0");
    krePile &to = Pile("t1");
    kreGroup moving(4);
    from.MoveTo(moving, from.TopIndex());
    m_graphics->ShowPile(from);
    to.AddCards(moving);
    m_graphics->MoveCards(to, to.TopIndex(), true);

    EXPECT_TRUE(loop.WasInterrupted());
    EXPECT_LT(m_graphics->Animation().Step(), 50);
    EXPECT_FALSE(m_graphics->AnimationSprite().IsShown());
    EXPECT_TRUE(IsFilled(RectOf(*to.Top()), FacePixel(kreCard::CodeOf(8, kreSuit::kHearts))));
    EXPECT_EQ(keysSeenDuringTheMove, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(input.events, (std::vector<std::string>{"key 97 0"}));
}

} // namespace
