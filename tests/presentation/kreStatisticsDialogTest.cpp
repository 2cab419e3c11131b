// The statistics dialog 136: its tabs and where it opens, the lists of each tab, sorting by the
// history list's headers, the clear question reaching the statistics, the online area without a
// score service, the rank lines' ordinals and the chart of the recent games.

#include "StatisticsTestSupport.h"

#include "kreResultsChart.h"
#include "kreStatisticsDialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace stattest;
using Panel = kreStatisticsPanel;

QTabBar *Tabs(QWidget *dialog) { return qobject_cast<QTabBar *>(clWindow::FindItem(dialog, Panel::kTabs)); }

class StatisticsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_fixture = std::make_unique<StatisticsFixture>();
        // Solitaire: two wins and a loss; climb: levels 1 and 2, a win and a loss.
        ASSERT_TRUE(F().Add(7, 120, 1500, true));
        ASSERT_TRUE(F().Add(8, 40, 2200, false));
        ASSERT_TRUE(F().Add(9, 90, 1100, true));
        ASSERT_TRUE(F().Add(1, 100, 900, true, true));
        ASSERT_TRUE(F().Add(2, 30, 600, false, true));
    }
    void TearDown() override { m_fixture.reset(); }
    StatisticsFixture &F() { return *m_fixture; }

    kreStatisticsDialog::Outcome Run(kreStatisticsDialog::Origin origin = kreStatisticsDialog::Origin::kGameList)
    {
        return kreStatisticsDialog::Run(nullptr, *F().statistics, F().settings, origin);
    }

    std::unique_ptr<StatisticsFixture> m_fixture;
};

struct OpeningCase {
    const char *name;
    kreStatisticsDialog::Origin origin;
    bool climbMode;
    int tab;
};

class StatisticsOpeningTest : public StatisticsDialogTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(StatisticsOpeningTest, OpensOnTheTabOfItsOrigin)
{
    F().settings.Player().climbmode = GetParam().climbMode;
    std::string title;
    std::vector<std::string> tabs;
    int current = -1, resource = 0;
    WhenOpen([&](QWidget *dialog) {
        resource = dialog->objectName().toInt();
        title = dialog->windowTitle().toStdString();
        for (int i = 0; i < Tabs(dialog)->count(); ++i)
            tabs.push_back(Tabs(dialog)->tabText(i).toStdString());
        current = Tabs(dialog)->currentIndex();
        ButtonOf(dialog, clDialog::kOk)->click();
    });
    EXPECT_EQ(Run(GetParam().origin), kreStatisticsDialog::Outcome::kClosed);
    EXPECT_EQ(resource, kreStatisticsDialog::kResource);
    EXPECT_EQ(title, "Statistics for Klondike");
    EXPECT_EQ(tabs, (std::vector<std::string>{"Klondike", "Climb Mode", "Solitaire"}));
    EXPECT_EQ(current, GetParam().tab);
}

INSTANTIATE_TEST_SUITE_P(
    Origins, StatisticsOpeningTest,
    ::testing::Values(OpeningCase{"GameList", kreStatisticsDialog::Origin::kGameList, true, 0},
                      OpeningCase{"RunningClimb", kreStatisticsDialog::Origin::kRunningGame, true, 1},
                      OpeningCase{"RunningGame", kreStatisticsDialog::Origin::kRunningGame, false, 2}),
    CaseName<OpeningCase>());

TEST_F(StatisticsDialogTest, EachTabFillsBothListsFromItsHistory)
{
    std::vector<std::vector<std::string>> games, summaries, headers;
    WhenOpen([&](QWidget *dialog) {
        auto *history = qobject_cast<QTreeWidget *>(clWindow::FindItem(dialog, Panel::kHistoryList));
        for (int column = 0; column < history->columnCount(); ++column)
            headers.emplace_back(1, history->headerItem()->text(column).toStdString());
        for (int tab = 0; tab < 3; ++tab) {
            Tabs(dialog)->setCurrentIndex(tab);
            games.push_back(Column(dialog, Panel::kHistoryList, 2));
            summaries.push_back(Column(dialog, Panel::kSummaryList, 0));
        }
        ButtonOf(dialog, clDialog::kOk)->click();
    });
    Run();
    ASSERT_EQ(headers.size(), 4u);
    EXPECT_EQ(headers[3][0], "Date Played");
    EXPECT_EQ(games[0], (std::vector<std::string>{"7", "8", "9", "1+", "2+"}));
    EXPECT_EQ(games[1], (std::vector<std::string>{"1+", "2+"}));
    EXPECT_EQ(games[2], (std::vector<std::string>{"7", "8", "9"}));
    EXPECT_EQ(summaries[0][0], "Games: 5, Wins: 3, Losses: 2  (60.0%)");
    EXPECT_EQ(summaries[1][0], "Total Score: 130");
    EXPECT_EQ(summaries[1][1], "Average Time: 01:15.0");
    EXPECT_EQ(summaries[2][0], "Games: 3, Wins: 2, Losses: 1  (66.7%)");
    EXPECT_EQ(summaries[2][1], "Winning Streak: 1 Games");
    EXPECT_EQ(summaries[2][2], "Best Winning Time: 01:50.0");
}

TEST_F(StatisticsDialogTest, WithoutTheDateSettingTheHistoryHasThreeColumns)
{
    F().settings.Player().datetime = false;
    int columns = 0;
    WhenOpen([&](QWidget *dialog) {
        columns = qobject_cast<QTreeWidget *>(clWindow::FindItem(dialog, Panel::kHistoryList))->columnCount();
        ButtonOf(dialog, clDialog::kOk)->click();
    });
    Run();
    EXPECT_EQ(columns, 3);
}

TEST_F(StatisticsDialogTest, AHeaderSortsForwardThenBackThenForward)
{
    std::vector<std::vector<std::string>> orders;
    WhenOpen([&](QWidget *dialog) {
        Tabs(dialog)->setCurrentIndex(2);
        auto *history = qobject_cast<QTreeWidget *>(clWindow::FindItem(dialog, Panel::kHistoryList));
        for (int click = 0; click < 3; ++click) {
            emit history->header()->sectionClicked(0); // score
            orders.push_back(Column(dialog, Panel::kHistoryList, 0));
        }
        emit history->header()->sectionClicked(1); // time
        orders.push_back(Column(dialog, Panel::kHistoryList, 1));
        ButtonOf(dialog, clDialog::kOk)->click();
    });
    Run();
    ASSERT_EQ(orders.size(), 4u);
    EXPECT_EQ(orders[0], (std::vector<std::string>{"120", "90", "40"}));
    EXPECT_EQ(orders[1], (std::vector<std::string>{"40", "90", "120"}));
    EXPECT_EQ(orders[2], (std::vector<std::string>{"120", "90", "40"}));
    EXPECT_EQ(orders[3], (std::vector<std::string>{"01:50.0", "02:30.0", "03:40.0"}));
}

struct ClearCase {
    const char *name;
    int tab;
    bool yes;
    int normalLeft;
    int climbLeft;
};

class StatisticsClearTest : public StatisticsDialogTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(StatisticsClearTest, TheQuestionClearsTheTabsHistories)
{
    std::string text, caption;
    bool clearEnabled = true;
    int rowsAfter = -1;
    WhenOpen([&](QWidget *dialog) {
        Tabs(dialog)->setCurrentIndex(GetParam().tab);
        AnswerQuestion(GetParam().yes ? QMessageBox::Yes : QMessageBox::No, &text, &caption);
        ButtonOf(dialog, kreStatisticsDialog::kClear)->click();
        clearEnabled = ButtonOf(dialog, kreStatisticsDialog::kClear)->isEnabled();
        rowsAfter = static_cast<int>(Column(dialog, Panel::kHistoryList, 0).size());
        ButtonOf(dialog, clDialog::kOk)->click();
    });
    EXPECT_EQ(Run(), kreStatisticsDialog::Outcome::kClosed);
    EXPECT_EQ(text, "Are you sure you want to clear the statistics?");
    EXPECT_EQ(caption, "Clear Statistics");
    const kreStatistics &statistics = *F().statistics;
    EXPECT_EQ(statistics.History(kreStatistics::Which::kNormal).GamesPlayed(), GetParam().normalLeft);
    EXPECT_EQ(statistics.History(kreStatistics::Which::kClimb).GamesPlayed(), GetParam().climbLeft);
    EXPECT_EQ(statistics.History(kreStatistics::Which::kCombined).GamesPlayed(),
              GetParam().normalLeft + GetParam().climbLeft);
    EXPECT_EQ(clearEnabled, !GetParam().yes);
    EXPECT_EQ(rowsAfter, GetParam().yes ? 0 : GetParam().tab == 0 ? 5 : GetParam().tab == 1 ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Answers, StatisticsClearTest,
                         ::testing::Values(ClearCase{"AllYes", 0, true, 0, 0}, ClearCase{"AllNo", 0, false, 3, 2},
                                           ClearCase{"ClimbYes", 1, true, 3, 0},
                                           ClearCase{"SolitaireYes", 2, true, 0, 2},
                                           ClearCase{"SolitaireNo", 2, false, 3, 2}),
                         CaseName<ClearCase>());

TEST_F(StatisticsDialogTest, ClearingTheClimbOfARunningClimbClosesTheDialog)
{
    F().settings.Player().climbmode = true;
    WhenOpen([&](QWidget *dialog) {
        ASSERT_EQ(Tabs(dialog)->currentIndex(), 1);
        AnswerQuestion(QMessageBox::Yes);
        ButtonOf(dialog, kreStatisticsDialog::kClear)->click();
    });
    EXPECT_EQ(Run(kreStatisticsDialog::Origin::kRunningGame), kreStatisticsDialog::Outcome::kClimbCleared);
    EXPECT_EQ(F().statistics->History(kreStatistics::Which::kClimb).GamesPlayed(), 0);
    EXPECT_EQ(F().statistics->History(kreStatistics::Which::kNormal).GamesPlayed(), 3);
}

TEST_F(StatisticsDialogTest, ClearingSolitaireDuringAClimbLeavesTheClimbAlone)
{
    F().settings.Player().climbmode = true;
    bool stillOpen = false;
    WhenOpen([&](QWidget *dialog) {
        Tabs(dialog)->setCurrentIndex(2);
        AnswerQuestion(QMessageBox::Yes);
        ButtonOf(dialog, kreStatisticsDialog::kClear)->click();
        stillOpen = dialog->isVisible();
        ButtonOf(dialog, clDialog::kOk)->click();
    });
    EXPECT_EQ(Run(kreStatisticsDialog::Origin::kRunningGame), kreStatisticsDialog::Outcome::kClosed);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(F().statistics->History(kreStatistics::Which::kClimb).GamesPlayed(), 2);
}

TEST_F(StatisticsDialogTest, WithoutAServiceTheOnlineAreaShowsThePlayersValuesButSendsNothing)
{
    F().settings.Player().name = "Ann";
    F().settings.Player().email = "ann@example.org";
    std::string name, email, notice;
    bool anyEnabled = false, ranksHidden = false, offlineEnabled = false;
    WhenOpen([&](QWidget *dialog) {
        name = qobject_cast<QLineEdit *>(clWindow::FindItem(dialog, Panel::kName))->text().toStdString();
        email = qobject_cast<QLineEdit *>(clWindow::FindItem(dialog, Panel::kEmail))->text().toStdString();
        notice = qobject_cast<QLabel *>(clWindow::FindItem(dialog, Panel::kNoService))->text().toStdString();
        for (const int id : {Panel::kName, Panel::kLocation, Panel::kEmail, Panel::kViewHighScores, Panel::kSubmit})
            anyEnabled = anyEnabled || clWindow::FindItem(dialog, id)->isEnabled();
        // The area can still be put away.
        offlineEnabled = clWindow::FindItem(dialog, Panel::kOffline)->isEnabled();
        ranksHidden = clWindow::FindItem(dialog, Panel::kOverallRank)->isHidden() &&
                      clWindow::FindItem(dialog, Panel::kBestGameRank)->isHidden();
        ButtonOf(dialog, clDialog::kOk)->click();
    });
    Run();
    EXPECT_EQ(name, "Ann");
    EXPECT_EQ(email, "ann@example.org");
    EXPECT_EQ(notice.rfind("No high-score service is set.", 0), 0u) << notice;
    EXPECT_FALSE(anyEnabled);
    EXPECT_TRUE(offlineEnabled);
    EXPECT_TRUE(ranksHidden);
}

TEST_F(StatisticsDialogTest, APlayerOfflineSeesNoOnlineArea)
{
    F().settings.Player().online = false;
    bool areaHidden = false;
    std::string button;
    WhenOpen([&](QWidget *dialog) {
        areaHidden = clWindow::FindItem(dialog, Panel::kOnlineArea)->isHidden();
        button = Plain(ButtonOf(dialog, Panel::kOffline));
        ButtonOf(dialog, clDialog::kOk)->click();
    });
    Run();
    EXPECT_TRUE(areaHidden);
    EXPECT_EQ(button, "Online");
}

TEST_F(StatisticsDialogTest, KeyboardReachesEveryTabAndClosesWithEnterAndEscape)
{
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool okDefault = false;
        int tabAfterKeys = -1;
        WhenOpen([&](QWidget *dialog) {
            okDefault = qobject_cast<QPushButton *>(ButtonOf(dialog, clDialog::kOk))->isDefault();
            Tabs(dialog)->setFocus();
            QTest::keyClick(Tabs(dialog), Qt::Key_Right);
            tabAfterKeys = Tabs(dialog)->currentIndex();
            QTest::keyClick(dialog, static_cast<Qt::Key>(key));
        });
        EXPECT_EQ(Run(), kreStatisticsDialog::Outcome::kClosed);
        EXPECT_TRUE(okDefault);
        EXPECT_EQ(tabAfterKeys, 1);
    }
}

struct RankCase {
    const char *name;
    std::int32_t rank;
    std::int32_t total;
    bool climb;
    const char *overall;
};

class StatisticsRankTest : public StatisticsDialogTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(StatisticsRankTest, RankLinesWriteOrdinals)
{
    kreStatisticsDialog dialog(*F().statistics, F().settings, kreStatisticsDialog::Origin::kGameList);
    kreStatisticsDialog::RegisterTemplate();
    std::string overall, best;
    bool submitHidden = false;
    WhenOpen([&](QWidget *window) {
        dialog.Panel().ShowRanks(GetParam().rank, GetParam().total, GetParam().climb, 0, 20, false);
        overall = qobject_cast<QLabel *>(clWindow::FindItem(window, Panel::kOverallRank))->text().toStdString();
        best = qobject_cast<QLabel *>(clWindow::FindItem(window, Panel::kBestGameRank))->text().toStdString();
        submitHidden = clWindow::FindItem(window, Panel::kSubmit)->isHidden();
        ButtonOf(window, clDialog::kOk)->click();
    });
    dialog.clDialog::Run(kreStatisticsDialog::kResource, nullptr);
    EXPECT_EQ(overall, GetParam().overall);
    EXPECT_EQ(best, "Best game rank: [unranked]");
    EXPECT_TRUE(submitHidden);
}

INSTANTIATE_TEST_SUITE_P(
    Ranks, StatisticsRankTest,
    ::testing::Values(RankCase{"First", 1, 400, false, "Overall rank: 1st of 400"},
                      RankCase{"Second", 2, 400, false, "Overall rank: 2nd of 400"},
                      RankCase{"Third", 3, 400, false, "Overall rank: 3rd of 400"},
                      RankCase{"Eleventh", 11, 400, false, "Overall rank: 11th of 400"},
                      RankCase{"Twelfth", 12, 400, false, "Overall rank: 12th of 400"},
                      RankCase{"Thirteenth", 13, 400, false, "Overall rank: 13th of 400"},
                      RankCase{"TwentyFirstClimb", 21, 90, true, "Overall rank: 21st of 90 (+)"},
                      RankCase{"Unranked", 0, 90, false, "Overall rank: [unranked]"}),
    CaseName<RankCase>());

TEST_F(StatisticsDialogTest, TheChartShowsTheLastHundredGamesOfTheTab)
{
    // 105 solitaire games in all: every third one lost.
    for (int game = 10; game < 112; ++game)
        ASSERT_TRUE(F().Add(game, game, 600 + game, game % 3 != 0));
    std::vector<kreStatisticsText::ChartPoint> climbPoints, normalPoints;
    kreResultsChart::Series series;
    WhenOpen([&](QWidget *dialog) {
        auto *chart = dynamic_cast<kreResultsChart *>(clWindow::FindItem(dialog, Panel::kChart));
        ASSERT_NE(chart, nullptr);
        Tabs(dialog)->setCurrentIndex(1);
        climbPoints = chart->Points();
        Tabs(dialog)->setCurrentIndex(2);
        normalPoints = chart->Points();
        series = chart->CurrentSeries();
        ButtonOf(dialog, clDialog::kOk)->click();
    });
    Run();
    ASSERT_EQ(climbPoints.size(), 2u);
    EXPECT_EQ(climbPoints[0].gameNumber, 1);
    EXPECT_TRUE(climbPoints[0].won);
    ASSERT_EQ(normalPoints.size(), 100u);
    // The oldest five of 105 are left out: the chart starts at the sixth game, number 12.
    EXPECT_EQ(normalPoints.front().index, 6);
    EXPECT_EQ(normalPoints.front().gameNumber, 12);
    EXPECT_EQ(normalPoints.back().index, 105);
    EXPECT_EQ(normalPoints.back().gameNumber, 111);
    EXPECT_EQ(normalPoints.back().time, 711);
    int wins = 0;
    for (const auto &point : normalPoints)
        wins += point.won ? 1 : 0;
    EXPECT_EQ(series.won.size(), static_cast<std::size_t>(wins));
    EXPECT_EQ(series.lost.size(), 100u - wins);
    EXPECT_EQ(series.times.size(), static_cast<std::size_t>(wins));
    // Game 111 was lost; the last win is game 110, the 104th.
    EXPECT_EQ(series.lost.back(), QPointF(105, 111));
    EXPECT_EQ(series.won.back(), QPointF(104, 110));
    EXPECT_EQ(series.times.back(), QPointF(104, 710));
}

} // namespace
