#pragma once
// What the statistics dialog and the results dialogs share: the tab row (the game's own tab
// with every result, "Climb Mode", "Solitaire"), the upper frame with the history list, the
// summary list and the chart of the recent games, and the online area of the high scores.
//
// Build lays the controls out in a dialog's template; Attach fills them for a game's statistics
// once the dialog is open. Switching tabs refills both lists and the chart; clicking a header of
// the history list sorts by that column, a second click on it reverses the order and a third
// sorts forward again.
//
// The online area (kreOnlineArea) submits the current tab's records to the player's score
// service and shows the ranks of the answer; without a service its controls stay disabled and
// its notice line says where to set one. "Offline" (1012) hides the area and shrinks the dialog,
// "Online" shows it again; the choice is the player's "online" setting.

#include "kreOnlineScores.h"
#include "kreStatistics.h"
#include "kreStatisticsText.h"

#include <QObject>

#include <optional>

class QBoxLayout;
class QWidget;
class kreResultsChart;
class kreSettings;

class kreStatisticsPanel {
public:
    // Control ids of the shared layout.
    static constexpr int kName = 1002;
    static constexpr int kLocation = 1007;
    static constexpr int kEmail = 1008;
    static constexpr int kViewHighScores = 1009;
    static constexpr int kSubmit = 1010;
    static constexpr int kOffline = 1012;
    static constexpr int kHistoryList = 1013;
    static constexpr int kSummaryList = 1014;
    static constexpr int kOverallRank = 1015;
    static constexpr int kBestGameRank = 1016;
    static constexpr int kTabs = 1017;
    static constexpr int kUpperFrame = 1018;
    static constexpr int kOnlineArea = 1019;
    static constexpr int kNoService = 1004;
    static constexpr int kChart = 1030;

    // History list columns.
    static constexpr int kScoreWidth = 60;
    static constexpr int kTimeWidth = 60;
    static constexpr int kGameWidth = 90;
    static constexpr int kDateWidth = 120;
    static constexpr int kSummaryWidth = 1000;

    // Lays out the tab row and the upper frame into layout.
    static void BuildUpper(QWidget *dialog, QBoxLayout *layout);
    // Lays out the online area into layout.
    static void BuildOnline(QWidget *dialog, QBoxLayout *layout);

    // Fills the dialog's controls for statistics and opens it on tab. The statistics and the
    // settings must outlive the dialog; game names the statistics' game for the score service.
    void Attach(QWidget *dialog, kreStatistics &statistics, kreSettings &settings, int tab,
                const kreOnlineGame &game = {});
    // The dialog's commands for the online area and "Offline"; true when handled.
    bool Command(int notification, int id);
    // After the statistics changed under the dialog (cleared): the rule of "Submit" again.
    void StatisticsChanged();
    kreOnlineArea &Online() { return m_online; }
    // Fills both lists and the chart again from the current tab's history.
    void Refill();
    void SelectTab(int tab);
    int CurrentTab() const;
    kreStatistics::Which CurrentHistory() const { return kreStatisticsText::TabHistory(CurrentTab()); }
    // Selects and shows the history row of result (the game just recorded); false when the
    // list has no such row.
    bool SelectResult(const kreGameResult &result);
    // Shows the rank lines of an answer of the high-score service (and hides "Submit
    // Statistics"); both totals 0 keeps them hidden.
    void ShowRanks(std::int32_t overall, std::int32_t overallTotal, bool overallClimb, std::int32_t bestGame,
                   std::int32_t bestGameTotal, bool bestGameClimb);
    // Shows the online area, or hides it and shrinks the dialog by its height.
    void SetOnline(bool online);

private:
    void FillHistory();
    void FillSummary();
    void FillChart();
    void HeaderClicked(int column);
    void ShowRankLines(const std::string &overall, const std::string &best);

    QWidget *m_dialog = nullptr;
    kreStatistics *m_statistics = nullptr;
    kreSettings *m_settings = nullptr;
    kreOnlineGame m_game;
    kreOnlineArea m_online;
    bool m_withDate = true;
    bool m_climbModeOn = false;
    std::optional<kreStatisticsText::Column> m_sortColumn;
    bool m_reversed = false;
};
