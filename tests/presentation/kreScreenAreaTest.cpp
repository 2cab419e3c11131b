// The table area hands the pointer and the keys to the running game in table pixels, and
// nothing while the game is paused.

#include "WindowTestSupport.h"
#include "kreScreenArea.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class TableWidgetTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_game = StartGame();
        m_table = new kreScreenArea(*m_window);
        m_window->ShowScreenWidget(m_table);
        m_table->resize(640, 480);
    }

    RecordingScreen *m_game = nullptr;
    kreScreenArea *m_table = nullptr;
};

TEST_F(TableWidgetTest, PressAndReleaseInTablePixels)
{
    m_table->SetOrigin(QPoint(5, 100));
    QTest::mousePress(m_table, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mouseRelease(m_table, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    EXPECT_EQ(m_log, (std::vector<std::string>{"ButtonDown 15,120 keys 0", "ButtonUp 35,140 keys 0"}));
}

TEST_F(TableWidgetTest, SecondPressAtTheSamePointIsADoubleClick)
{
    QTest::mouseClick(m_table, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mousePress(m_table, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mousePress(m_table, Qt::LeftButton, Qt::NoModifier, QPoint(11, 20));
    EXPECT_EQ(m_log, (std::vector<std::string>{"ButtonDown 10,20 keys 0", "ButtonUp 10,20 keys 0",
                                               "DoubleClick 10,20 keys 0", "ButtonDown 11,20 keys 0"}));
}

TEST_F(TableWidgetTest, AltAndCtrlAreHandedOn)
{
    QTest::mousePress(m_table, Qt::LeftButton, Qt::AltModifier | Qt::ControlModifier, QPoint(1, 2));
    EXPECT_EQ(m_log, std::vector<std::string>{"ButtonDown 1,2 keys 3"});
}

TEST_F(TableWidgetTest, RightPressAndMiddlePress)
{
    QTest::mousePress(m_table, Qt::RightButton, Qt::NoModifier, QPoint(7, 8));
    QTest::mousePress(m_table, Qt::MiddleButton, Qt::NoModifier, QPoint(7, 8));
    EXPECT_EQ(m_log, (std::vector<std::string>{"RightButton 7,8 keys 0", "Undo"}));
}

void Move(QWidget *widget, QPointF point, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

TEST_F(TableWidgetTest, MovesAndDrags)
{
    Move(m_table, QPointF(50, 60), Qt::NoButton);
    Move(m_table, QPointF(70, 80), Qt::LeftButton);
    EXPECT_EQ(m_log, (std::vector<std::string>{"PointerMove 50,60 keys 0", "DragMove 70,80 keys 0"}));
}

TEST_F(TableWidgetTest, KeysGoToTheCharacterOperation)
{
    QTest::keyClick(m_table, Qt::Key_A);
    QTest::keyClick(m_table, Qt::Key_Home);
    QTest::keyClick(m_table, Qt::Key_Delete);
    EXPECT_EQ(m_log, (std::vector<std::string>{"Character 97 keys 0", "Character 36 keys 0", "Character 46 keys 0"}));
}

TEST_F(TableWidgetTest, NothingWhilePaused)
{
    m_game->Pause();
    m_log.clear();
    QTest::mousePress(m_table, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mousePress(m_table, Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
    Move(m_table, QPointF(50, 60), Qt::NoButton);
    QTest::keyClick(m_table, Qt::Key_A);
    EXPECT_TRUE(m_log.empty());
}

} // namespace
