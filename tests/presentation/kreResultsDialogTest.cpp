// The results dialogs 137 ("Results") and 138 ("Victory" in climb mode): which opens, their
// buttons and the choice each answers, the game-number box with its wrap-around and the
// "Play" button, the game just won selected in the history, and the colours.

#include "StatisticsTestSupport.h"

#include "kreResultsDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace stattest;
using Choice = kreResultsDialog::Choice;
constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();

class ResultsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_fixture = std::make_unique<StatisticsFixture>();
        ASSERT_TRUE(m_fixture->Add(41, 60, 1800, false));
        ASSERT_TRUE(m_fixture->Add(42, 120, 1500, true));
        m_won.gameNumber = 42;
        m_won.score = 120;
        m_won.time = 1500;
        m_won.won = true;
    }
    void TearDown() override { m_fixture.reset(); }

    kreResultsDialog::Outcome Run()
    {
        return kreResultsDialog::Run(nullptr, *m_fixture->statistics, m_fixture->settings, m_won, nullptr);
    }
    QLineEdit *Number(QWidget *dialog)
    {
        return qobject_cast<QLineEdit *>(clWindow::FindItem(dialog, kreResultsDialog::kNumber));
    }

    std::unique_ptr<StatisticsFixture> m_fixture;
    kreGameResult m_won;
};

struct LayoutCase {
    const char *name;
    bool climbMode;
    int resource;
    int tab;
    std::vector<std::string> buttons; // the shown ones of New, Next, Previous, Restart, Exit
    bool selectGame;
};

class ResultsLayoutTest : public ResultsDialogTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ResultsLayoutTest, OpensTheDialogOfTheMode)
{
    m_fixture->settings.Player().climbmode = GetParam().climbMode;
    int resource = 0, tab = -1;
    std::string caption;
    std::vector<std::string> buttons;
    bool selectGame = false;
    WhenOpen([&](QWidget *dialog) {
        resource = dialog->objectName().toInt();
        caption = dialog->windowTitle().toStdString();
        tab = qobject_cast<QTabBar *>(clWindow::FindItem(dialog, kreStatisticsPanel::kTabs))->currentIndex();
        for (const int id : {kreResultsDialog::kNew, kreResultsDialog::kNext, kreResultsDialog::kPrevious,
                             kreResultsDialog::kRestart, kreResultsDialog::kExit}) {
            if (!ButtonOf(dialog, id)->isHidden())
                buttons.push_back(Plain(ButtonOf(dialog, id)));
        }
        selectGame = !clWindow::FindItem(dialog, kreResultsDialog::kSelectGame)->isHidden();
        ButtonOf(dialog, kreResultsDialog::kExit)->click();
    });
    EXPECT_EQ(Run().choice, Choice::kExit);
    EXPECT_EQ(resource, GetParam().resource);
    EXPECT_EQ(caption, "Victory");
    EXPECT_EQ(tab, GetParam().tab);
    EXPECT_EQ(buttons, GetParam().buttons);
    EXPECT_EQ(selectGame, GetParam().selectGame);
}

INSTANTIATE_TEST_SUITE_P(Modes, ResultsLayoutTest,
                         ::testing::Values(LayoutCase{"Results", false, 137, 2, {"New", "Next", "Previous", "Exit"}, true},
                                           LayoutCase{"ClimbVictory", true, 138, 1, {"Next", "Exit"}, false}),
                         CaseName<LayoutCase>());

struct ButtonCase {
    const char *name;
    int id;
    Choice choice;
};

class ResultsButtonTest : public ResultsDialogTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ResultsButtonTest, EachButtonAnswersItsChoice)
{
    WhenOpen([&](QWidget *dialog) { ButtonOf(dialog, GetParam().id)->click(); });
    EXPECT_EQ(Run().choice, GetParam().choice);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ResultsButtonTest,
                         ::testing::Values(ButtonCase{"New", kreResultsDialog::kNew, Choice::kNew},
                                           ButtonCase{"Next", kreResultsDialog::kNext, Choice::kNext},
                                           ButtonCase{"Previous", kreResultsDialog::kPrevious, Choice::kPrevious},
                                           ButtonCase{"Exit", kreResultsDialog::kExit, Choice::kExit}),
                         CaseName<ButtonCase>());

TEST_F(ResultsDialogTest, EnterTakesNextAndEscapeExits)
{
    WhenOpen([&](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    EXPECT_EQ(Run().choice, Choice::kNext);
    WhenOpen([&](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_EQ(Run().choice, Choice::kExit);
}

struct NumberCase {
    const char *name;
    const char *typed;      // nullptr: the box as it opens
    int arrow;              // 0 none, else the button pressed after typing
    const char *playText;
    bool playEnabled;
};

class ResultsNumberTest : public ResultsDialogTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(ResultsNumberTest, PlayFollowsTheNumberBox)
{
    std::string text;
    bool enabled = false;
    WhenOpen([&](QWidget *dialog) {
        if (GetParam().typed != nullptr) {
            Number(dialog)->setFocus();
            Number(dialog)->selectAll();
            QTest::keyClicks(Number(dialog), QString::fromLatin1(GetParam().typed));
            if (std::string(GetParam().typed).empty())
                QTest::keyClick(Number(dialog), Qt::Key_Backspace);
        }
        if (GetParam().arrow != 0)
            ButtonOf(dialog, GetParam().arrow)->click();
        text = Plain(ButtonOf(dialog, kreResultsDialog::kPlay));
        enabled = ButtonOf(dialog, kreResultsDialog::kPlay)->isEnabled();
        ButtonOf(dialog, kreResultsDialog::kExit)->click();
    });
    Run();
    EXPECT_EQ(text, GetParam().playText);
    EXPECT_EQ(enabled, GetParam().playEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ResultsNumberTest,
    ::testing::Values(NumberCase{"AsOpened", nullptr, 0, "Play #42", true},
                      NumberCase{"Typed", "7", 0, "Play #7", true},
                      NumberCase{"Empty", "", 0, "Play", false}, NumberCase{"Zero", "0", 0, "Play", false},
                      NumberCase{"Letters", "12a", 0, "Play", false},
                      NumberCase{"PastTheLast", "2147483648", 0, "Play", false},
                      NumberCase{"Up", "9", kreResultsDialog::kUp, "Play #10", true},
                      NumberCase{"UpAfterTheLast", "2147483647", kreResultsDialog::kUp, "Play #1", true},
                      NumberCase{"DownBelowOne", "1", kreResultsDialog::kDown, "Play #2147483647", true},
                      NumberCase{"Down", "9", kreResultsDialog::kDown, "Play #8", true}),
    CaseName<NumberCase>());

TEST_F(ResultsDialogTest, PlayAnswersTheNumberChosenAndEnterInTheBoxPlaysIt)
{
    WhenOpen([&](QWidget *dialog) {
        ButtonOf(dialog, kreResultsDialog::kUp)->click();
        ButtonOf(dialog, kreResultsDialog::kPlay)->click();
    });
    kreResultsDialog::Outcome outcome = Run();
    EXPECT_EQ(outcome.choice, Choice::kPlay);
    EXPECT_EQ(outcome.number, 43);

    WhenOpen([&](QWidget *dialog) {
        Number(dialog)->setFocus();
        Number(dialog)->selectAll();
        QTest::keyClicks(Number(dialog), QStringLiteral("500"));
        QTest::keyClick(Number(dialog), Qt::Key_Return);
    });
    outcome = Run();
    EXPECT_EQ(outcome.choice, Choice::kPlay);
    EXPECT_EQ(outcome.number, 500);
}

TEST_F(ResultsDialogTest, NumberBeforeWrapsBelowOne)
{
    EXPECT_EQ(kreResultsDialog::NumberBefore(43), 42);
    EXPECT_EQ(kreResultsDialog::NumberBefore(1), kLast);
}

TEST_F(ResultsDialogTest, TheGameJustWonIsSelectedAndTheDialogIsDarkGreen)
{
    std::string selected;
    QColor background, text, groupBackground;
    WhenOpen([&](QWidget *dialog) {
        auto *history = qobject_cast<QTreeWidget *>(clWindow::FindItem(dialog, kreStatisticsPanel::kHistoryList));
        if (history->currentItem() != nullptr)
            selected = history->currentItem()->text(2).toStdString();
        background = dialog->palette().color(QPalette::Window);
        text = dialog->palette().color(QPalette::WindowText);
        groupBackground = clWindow::FindItem(dialog, kreResultsDialog::kSelectGame)->palette().color(QPalette::Window);
        ButtonOf(dialog, kreResultsDialog::kExit)->click();
    });
    Run();
    EXPECT_EQ(selected, "42");
    EXPECT_EQ(background, QColor(0, 0x80, 0));
    EXPECT_EQ(text, QColor(Qt::white));
    EXPECT_NE(groupBackground, QColor(0, 0x80, 0));
}

} // namespace
