// The online high scores in the windows: the online area of the statistics and results dialogs
// and the high-scores dialog 139 against a real quillon-scores started on loopback in a
// temporary folder (ranks shown, an error answer shown, nothing sent without a service), the
// rule of "Submit", "Offline", the pages "View High Scores" opens, and the commands 40043,
// 40073 and 40074 of the two screens.

#include "StatisticsTestSupport.h"
#include "WindowTestSupport.h"

#include "game/kreHeadless.h"
#include "kreGameListScreen.h"
#include "kreGameScreen.h"
#include "kreHighScoresDialog.h"
#include "kreMainWindow.h"
#include "kreOnlineScores.h"
#include "kreResourceIds.h"
#include "kreResultsDialog.h"
#include "kreStatisticsDialog.h"
#include "kreWebPages.h"

#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace stattest;
using Panel = kreStatisticsPanel;
using Area = kreOnlineArea;

const std::string kError(kreHighScores::kErrorText);
const std::string kNoService(kreHighScores::kNoServiceText);

// quillon-scores as a separate program, on a free loopback port with its database in a folder
// of the test's; stopped when the object goes.
class ScoreServiceProcess {
public:
    ~ScoreServiceProcess() { Stop(); }

    bool Start(const std::filesystem::path &folder, std::string &reason)
    {
        m_process.setProgram(QStringLiteral(QUILLON_BUILD_DIR "/bin/quillon-scores"));
        m_process.setArguments({QStringLiteral("--db"), QString::fromStdString((folder / "scores.sqlite").string()),
                                QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")});
        m_process.start();
        if (!m_process.waitForStarted(10000)) {
            reason = "quillon-scores does not start: " + m_process.errorString().toStdString();
            return false;
        }
        // "quillon-scores: listening on 127.0.0.1:<port> (http, <n> threads)"
        QByteArray said;
        while (!said.contains('\n')) {
            if (!m_process.waitForReadyRead(10000)) {
                reason = "quillon-scores did not say where it listens: " +
                         m_process.readAllStandardError().toStdString();
                return false;
            }
            said += m_process.readAllStandardOutput();
        }
        const QRegularExpressionMatch port =
            QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+) \\(http")).match(QString::fromUtf8(said));
        m_port = port.hasMatch() ? port.captured(1).toInt() : 0;
        if (m_port == 0)
            reason = "no port in: " + said.toStdString();
        return m_port != 0;
    }

    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    // A page of the service.
    std::string Get(const std::string &path) const
    {
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(QString::fromStdString(Address() + path))));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const std::string body = reply->readAll().toStdString();
        reply->deleteLater();
        return body;
    }

private:
    QProcess m_process;
    int m_port = 0;
};

// The service address (and the scramble key) in the options, read as at start.
void UseService(kreSettings &settings, const std::string &address, const std::string &scrambleKey = {})
{
    clRegistryKey options;
    ASSERT_TRUE(options.OpenWrite(kreSettings::kOptionsKey));
    options.WriteString("scoreservice", address);
    if (!scrambleKey.empty())
        options.WriteString("scorekey", scrambleKey);
    options.Close();
    const std::string player = settings.Program().player;
    settings.ReadProgramValues();
    settings.Program().player = player;
}

// Another player, Bea, ahead of Ann in Klondike outside climb mode.
void SubmitBea(const std::string &address)
{
    kreHighScores::Request request;
    request.sender = {"Bea", "York", "bea@example.org", "Bea"};
    kreScoreRecord record;
    record.gameKey = "klondike";
    record.code = 1;
    record.wins = 5;
    record.score = 500;
    record.time = 800;
    record.bestGame = 3;
    record.bestScore = 600;
    record.bestTime = 500;
    request.records = {record};
    request.submitAddress = kreScoreDefaults::AddressesOf(address).submit;
    const kreHighScores::Result result = kreHighScores::Submit(request);
    ASSERT_EQ(result.outcome, kreHighScores::Outcome::kSubmitted) << result.detail;
}

std::string TextOf(QWidget *dialog, int id)
{
    QWidget *control = clWindow::FindItem(dialog, id);
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text().toStdString();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text().toStdString();
    return {};
}

bool Shown(QWidget *dialog, int id)
{
    QWidget *control = clWindow::FindItem(dialog, id);
    return control != nullptr && !control->isHidden();
}

bool Enabled(QWidget *dialog, int id)
{
    QWidget *control = clWindow::FindItem(dialog, id);
    return control != nullptr && control->isEnabled();
}

// Waits, inside the open dialog, until a submission has ended.
bool WaitForAnswer(Area &area) { return QTest::qWaitFor([&area] { return !area.IsSubmitting(); }, 20000); }

// Catches the addresses the program opens instead of a browser.
class OpenedAddresses {
public:
    OpenedAddresses()
    {
        SetWebAddressOpener([this](const QUrl &address) {
            m_opened.push_back(address.toString().toStdString());
            return true;
        });
    }
    ~OpenedAddresses() { SetWebAddressOpener({}); }
    const std::vector<std::string> &List() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

class OnlineTest : public ::testing::Test {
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
        krePlayerValues &player = F().settings.Player();
        player.name = "Ann";
        player.location = "Leeds";
        player.email = "ann@example.org";
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillon-online-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        m_service.Stop();
        m_fixture.reset();
        std::filesystem::remove_all(m_folder);
    }
    StatisticsFixture &F() { return *m_fixture; }

    void StartService()
    {
        std::string reason;
        ASSERT_TRUE(m_service.Start(m_folder, reason)) << reason;
        UseService(F().settings, m_service.Address());
    }

    kreOnlineGame Klondike() { return {"klondike", 1, &m_sounds}; }

    std::unique_ptr<StatisticsFixture> m_fixture;
    std::filesystem::path m_folder;
    ScoreServiceProcess m_service;
    kreHeadlessSound m_sounds;
};

TEST_F(OnlineTest, WithoutAServiceTheAreaSaysWhereToSetOneAndSendsNothing)
{
    kreStatisticsDialog dialog(*F().statistics, F().settings, kreStatisticsDialog::Origin::kGameList, Klondike());
    kreStatisticsDialog::RegisterTemplate();
    std::string notice, name;
    bool anyEnabled = true, offlineEnabled = false, started = true, ranksShown = true;
    WhenOpen([&](QWidget *window) {
        notice = TextOf(window, Panel::kNoService);
        name = TextOf(window, Panel::kName);
        anyEnabled = false;
        for (const int id : {Panel::kName, Panel::kLocation, Panel::kEmail, Panel::kViewHighScores, Panel::kSubmit})
            anyEnabled = anyEnabled || Enabled(window, id);
        offlineEnabled = Enabled(window, Panel::kOffline);
        started = dialog.Panel().Online().Submit();
        started = started || dialog.Panel().Online().IsSubmitting();
        ranksShown = Shown(window, Panel::kOverallRank) || Shown(window, Panel::kBestGameRank);
        ButtonOf(window, clDialog::kOk)->click();
    });
    dialog.clDialog::Run(kreStatisticsDialog::kResource, nullptr);
    EXPECT_EQ(notice, kNoService);
    EXPECT_NE(notice.find("\"scoreservice\""), std::string::npos);
    EXPECT_EQ(name, "Ann");
    EXPECT_FALSE(anyEnabled);
    EXPECT_TRUE(offlineEnabled);
    EXPECT_FALSE(started);
    EXPECT_FALSE(ranksShown);
    EXPECT_EQ(m_sounds.Count(kreSound::Move), 0);
}

struct RoundTripCase {
    const char *name;
    int tab;
    const char *overall;
    const char *best;
    bool normalSent; // Ann is on the service's Klondike page outside climb mode
};

class OnlineRoundTripTest : public OnlineTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(OnlineRoundTripTest, TheStatisticsDialogSubmitsTheTabAndShowsTheRanks)
{
    StartService();
    SubmitBea(m_service.Address());
    kreStatisticsDialog dialog(*F().statistics, F().settings, kreStatisticsDialog::Origin::kGameList, Klondike());
    kreStatisticsDialog::RegisterTemplate();
    std::string overall, best, notice;
    bool answered = false, submitShown = true;
    WhenOpen([&](QWidget *window) {
        qobject_cast<QTabBar *>(clWindow::FindItem(window, Panel::kTabs))->setCurrentIndex(GetParam().tab);
        auto *location = qobject_cast<QLineEdit *>(clWindow::FindItem(window, Panel::kLocation));
        location->clear();
        QTest::keyClicks(location, QStringLiteral("Leeds, England"));
        ASSERT_TRUE(Enabled(window, Panel::kSubmit));
        ButtonOf(window, Panel::kSubmit)->click();
        answered = WaitForAnswer(dialog.Panel().Online());
        overall = Shown(window, Panel::kOverallRank) ? TextOf(window, Panel::kOverallRank) : "(hidden)";
        best = Shown(window, Panel::kBestGameRank) ? TextOf(window, Panel::kBestGameRank) : "(hidden)";
        notice = TextOf(window, Panel::kNoService);
        submitShown = Shown(window, Panel::kSubmit);
        ButtonOf(window, clDialog::kOk)->click();
    });
    dialog.clDialog::Run(kreStatisticsDialog::kResource, nullptr);
    ASSERT_TRUE(answered);
    EXPECT_EQ(overall, GetParam().overall);
    EXPECT_EQ(best, GetParam().best);
    // "http://" left off: the host and port.
    EXPECT_EQ(notice, "High scores are sent to " + m_service.Address().substr(7) + ".");
    EXPECT_FALSE(submitShown);
    EXPECT_EQ(m_sounds.Count(kreSound::Move), 1);
    // What was typed is the player's, in the store too.
    EXPECT_EQ(F().settings.Player().location, "Leeds, England");
    kreSettings stored;
    stored.Program().player = "Ann";
    ASSERT_TRUE(stored.ReadPlayerValues());
    EXPECT_EQ(stored.Player().location, "Leeds, England");
    const std::string page = m_service.Get("/topscores/scores/vlm/klondike_kre.html");
    EXPECT_NE(page.find("Bea"), std::string::npos);
    EXPECT_EQ(page.find("Leeds, England") != std::string::npos, GetParam().normalSent) << page;
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, OnlineRoundTripTest,
    ::testing::Values(
        // The climb's 1st of 1 beats the normal 2nd of 2, so both lines are the climb's.
        RoundTripCase{"GameTabSendsBoth", 0, "Overall rank: 1st of 1 (+)", "Best game rank: 1st of 1 (+)", true},
        RoundTripCase{"ClimbTab", 1, "Overall rank: 1st of 1 (+)", "Best game rank: 1st of 1 (+)", false},
        RoundTripCase{"SolitaireTab", 2, "Overall rank: 2nd of 2", "Best game rank: 2nd of 2", true}),
    CaseName<RoundTripCase>());

TEST_F(OnlineTest, TheResultsDialogSubmitsFromItsOnlineAreaToo)
{
    StartService();
    SubmitBea(m_service.Address());
    const kreGameResult won = F().statistics->History(kreStatistics::Which::kNormal).Last();
    kreResultsDialog dialog(*F().statistics, F().settings, won, Klondike());
    kreResultsDialog::RegisterTemplates();
    std::string overall;
    WhenOpen([&](QWidget *window) {
        ButtonOf(window, Panel::kSubmit)->click();
        ASSERT_TRUE(WaitForAnswer(dialog.Panel().Online()));
        overall = TextOf(window, Panel::kOverallRank);
        ButtonOf(window, kreResultsDialog::kExit)->click();
    });
    dialog.clDialog::Run(kreResultsDialog::kResultsResource, nullptr);
    EXPECT_EQ(overall, "Overall rank: 2nd of 2");
}

TEST_F(OnlineTest, AnErrorAnswerShowsTheErrorTextAndKeepsSubmitStatistics)
{
    StartService();
    // Scrambled with another table than the service's: it answers 400.
    UseService(F().settings, m_service.Address(), std::string(128, '7'));
    kreStatisticsDialog dialog(*F().statistics, F().settings, kreStatisticsDialog::Origin::kGameList, Klondike());
    kreStatisticsDialog::RegisterTemplate();
    std::string notice;
    bool ranksShown = true, submitUsable = false;
    WhenOpen([&](QWidget *window) {
        ButtonOf(window, Panel::kSubmit)->click();
        ASSERT_TRUE(WaitForAnswer(dialog.Panel().Online()));
        notice = TextOf(window, Panel::kNoService);
        ranksShown = Shown(window, Panel::kOverallRank) || Shown(window, Panel::kBestGameRank);
        submitUsable = Shown(window, Panel::kSubmit) && Enabled(window, Panel::kSubmit);
        ButtonOf(window, clDialog::kOk)->click();
    });
    dialog.clDialog::Run(kreStatisticsDialog::kResource, nullptr);
    EXPECT_EQ(notice, kError);
    EXPECT_FALSE(ranksShown);
    EXPECT_TRUE(submitUsable);
    EXPECT_EQ(m_sounds.Count(kreSound::Move), 0);
    EXPECT_EQ(m_service.Get("/topscores/scores/vlm/klondike_kre.html").find("Leeds"), std::string::npos);
}

struct BoxesCase {
    const char *name;
    const char *player;
    const char *location;
    const char *email;
    int tab;
    bool enabled;
};

class SubmitRuleTest : public OnlineTest, public ::testing::WithParamInterface<BoxesCase> {};

TEST_P(SubmitRuleTest, SubmitStatisticsFollowsTheBoxesAndTheTab)
{
    // A service is named but nothing is sent: the button is only looked at.
    UseService(F().settings, "http://127.0.0.1:9");
    F().statistics->ClearClimb();
    bool enabled = !GetParam().enabled;
    WhenOpen([&](QWidget *window) {
        qobject_cast<QTabBar *>(clWindow::FindItem(window, Panel::kTabs))->setCurrentIndex(GetParam().tab);
        const struct {
            int id;
            const char *text;
        } boxes[] = {{Panel::kName, GetParam().player}, {Panel::kLocation, GetParam().location},
                     {Panel::kEmail, GetParam().email}};
        for (const auto &box : boxes) {
            auto *edit = qobject_cast<QLineEdit *>(clWindow::FindItem(window, box.id));
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, QString::fromLatin1(box.text));
        }
        enabled = Enabled(window, Panel::kSubmit);
        ButtonOf(window, clDialog::kOk)->click();
    });
    kreStatisticsDialog::Run(nullptr, *F().statistics, F().settings, kreStatisticsDialog::Origin::kGameList, Klondike());
    EXPECT_EQ(enabled, GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, SubmitRuleTest,
    ::testing::Values(BoxesCase{"AllFilled", "Ann", "Leeds", "ann@example.org", 2, true},
                      BoxesCase{"EmailWithoutDot", "Ann", "Leeds", "ann@example", 2, false},
                      BoxesCase{"EmailWithoutAt", "Ann", "Leeds", "ann.example.org", 2, false},
                      BoxesCase{"NoLocation", "Ann", "", "ann@example.org", 2, false},
                      BoxesCase{"BlankName", "   ", "Leeds", "ann@example.org", 2, false},
                      BoxesCase{"ClimbTabWithoutGames", "Ann", "Leeds", "ann@example.org", 1, false}),
    CaseName<BoxesCase>());

TEST_F(OnlineTest, OfflineHidesTheAreaShrinksTheDialogAndIsRemembered)
{
    std::string offText, onText;
    bool hidden = false, shownAgain = false, storedOffline = true;
    int full = 0, shrunk = 0, restored = 0;
    WhenOpen([&](QWidget *window) {
        full = window->height();
        ButtonOf(window, Panel::kOffline)->click();
        hidden = !Shown(window, Panel::kOnlineArea);
        shrunk = window->height();
        offText = Plain(ButtonOf(window, Panel::kOffline));
        kreSettings stored;
        stored.Program().player = "Ann";
        storedOffline = stored.ReadPlayerValues() && !stored.Player().online;
        ButtonOf(window, Panel::kOffline)->click();
        shownAgain = Shown(window, Panel::kOnlineArea);
        restored = window->height();
        onText = Plain(ButtonOf(window, Panel::kOffline));
        ButtonOf(window, clDialog::kOk)->click();
    });
    kreStatisticsDialog::Run(nullptr, *F().statistics, F().settings, kreStatisticsDialog::Origin::kGameList, Klondike());
    EXPECT_TRUE(hidden);
    EXPECT_LT(shrunk, full);
    EXPECT_EQ(offText, "Online");
    EXPECT_TRUE(storedOffline);
    EXPECT_TRUE(shownAgain);
    EXPECT_GE(restored, full - 2);
    EXPECT_EQ(onText, "Offline");
    EXPECT_TRUE(F().settings.Player().online);
}

TEST_F(OnlineTest, ViewHighScoresOpensThePageOfTheTabAsItIs)
{
    UseService(F().settings, "https://scores.example.org/");
    OpenedAddresses opened;
    WhenOpen([&](QWidget *window) {
        auto *tabs = qobject_cast<QTabBar *>(clWindow::FindItem(window, Panel::kTabs));
        for (int tab = 0; tab < 3; ++tab) {
            tabs->setCurrentIndex(tab);
            ButtonOf(window, Panel::kViewHighScores)->click();
        }
        ButtonOf(window, clDialog::kOk)->click();
    });
    kreStatisticsDialog::Run(nullptr, *F().statistics, F().settings, kreStatisticsDialog::Origin::kGameList, Klondike());
    EXPECT_EQ(opened.List(), (std::vector<std::string>{"https://scores.example.org/topscores/scores/vlm/klondike.html",
                                                       "https://scores.example.org/topscores/scores/vlm/klondike_climb.html",
                                                       "https://scores.example.org/topscores/scores/vlm/klondike_kre.html"}));
}

// ---- The high-scores dialog 139 ---------------------------------------------------------------

class HighScoresTest : public OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        // FreeCell: two losses and nothing in climb mode.
        kreStatistics freecell;
        ASSERT_TRUE(freecell.Load("Ann", "freecell", "FreeCell", true));
        for (const std::int32_t number : {21, 22}) {
            kreGameResult result;
            result.gameNumber = number;
            result.score = 10;
            result.time = 3000;
            result.date = kreDate{2026, 12, 0, 3, 12, 0, 0, 0};
            result.date.SetDayOfWeek();
            ASSERT_TRUE(freecell.Record(result, false));
        }
        // Golf: never played.
        m_games = {{"Klondike", "klondike", 1}, {"Golf", "golf", 3}, {"FreeCell", "freecell", 2}};
    }

    std::vector<std::vector<std::string>> CellsOf(QWidget *window)
    {
        std::vector<std::vector<std::string>> rows;
        auto *list = qobject_cast<QTreeWidget *>(clWindow::FindItem(window, kreHighScoresDialog::kList));
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            rows.emplace_back();
            for (int column = 0; column < list->columnCount(); ++column)
                rows.back().push_back(list->topLevelItem(row)->text(column).toStdString());
        }
        return rows;
    }

    std::vector<kreHighScoresDialog::Game> m_games;
};

using Cells = std::vector<std::vector<std::string>>;

TEST_F(HighScoresTest, RowsAreSubmittedAndTheRankColumnsFilledFromTheAnswer)
{
    StartService();
    SubmitBea(m_service.Address());
    kreHighScoresDialog dialog(F().settings, kreHighScoresDialog::LoadRows("Ann", m_games), &m_sounds);
    kreHighScoresDialog::RegisterTemplate();
    Cells before, after;
    std::vector<std::string> headers;
    std::string caption;
    WhenOpen([&](QWidget *window) {
        caption = window->windowTitle().toStdString();
        auto *list = qobject_cast<QTreeWidget *>(clWindow::FindItem(window, kreHighScoresDialog::kList));
        for (int column = 0; column < list->columnCount(); ++column)
            headers.push_back(list->headerItem()->text(column).toStdString());
        before = CellsOf(window);
        ButtonOf(window, Area::kSubmit)->click();
        ASSERT_TRUE(WaitForAnswer(dialog.Online()));
        after = CellsOf(window);
        ButtonOf(window, clDialog::kOk)->click();
    });
    dialog.clDialog::Run(kreHighScoresDialog::kResource, nullptr);
    EXPECT_EQ(caption, "High Scores");
    EXPECT_EQ(headers, (std::vector<std::string>{"Game", "Type", "Wins", "Losses", "Rank", "Time", "Rank"}));
    EXPECT_EQ(before, (Cells{{"Klondike", "Solitaire", "2", "1", "-", "02:30.0", "-"},
                             {"Klondike", "Climb Mode", "1", "1", "-", "01:30.0", "-"},
                             {"FreeCell", "Solitaire", "0", "2", "-", "", "-"}}));
    EXPECT_EQ(after, (Cells{{"Klondike", "Solitaire", "2", "1", "2nd of 2", "02:30.0", "2nd of 2"},
                            {"Klondike", "Climb Mode", "1", "1", "1st of 1", "01:30.0", "1st of 1"},
                            {"FreeCell", "Solitaire", "0", "2", "1st of 1", "", "[unranked]"}}));
    EXPECT_EQ(m_sounds.Count(kreSound::Move), 1);
    EXPECT_NE(m_service.Get("/topscores/scores/vlm/freecell_kre.html").find("Leeds"), std::string::npos);
}

TEST_F(HighScoresTest, WithoutAServiceItSaysSoAndSendsNothing)
{
    kreHighScoresDialog dialog(F().settings, kreHighScoresDialog::LoadRows("Ann", m_games), &m_sounds);
    kreHighScoresDialog::RegisterTemplate();
    std::string notice;
    bool submitEnabled = true, viewEnabled = true, started = true;
    WhenOpen([&](QWidget *window) {
        notice = TextOf(window, Area::kNotice);
        submitEnabled = Enabled(window, Area::kSubmit);
        viewEnabled = Enabled(window, Area::kView);
        started = dialog.Online().Submit() || dialog.Online().IsSubmitting();
        ButtonOf(window, clDialog::kOk)->click();
    });
    dialog.clDialog::Run(kreHighScoresDialog::kResource, nullptr);
    EXPECT_EQ(notice, kNoService);
    EXPECT_FALSE(submitEnabled);
    EXPECT_FALSE(viewEnabled);
    EXPECT_FALSE(started);
}

TEST_F(HighScoresTest, AnErrorAnswerLeavesTheRankColumnsAndShowsTheErrorText)
{
    StartService();
    UseService(F().settings, m_service.Address(), std::string(128, 'a'));
    kreHighScoresDialog dialog(F().settings, kreHighScoresDialog::LoadRows("Ann", m_games), &m_sounds);
    kreHighScoresDialog::RegisterTemplate();
    std::string notice;
    Cells after;
    WhenOpen([&](QWidget *window) {
        ButtonOf(window, Area::kSubmit)->click();
        ASSERT_TRUE(WaitForAnswer(dialog.Online()));
        notice = TextOf(window, Area::kNotice);
        after = CellsOf(window);
        ButtonOf(window, clDialog::kOk)->click();
    });
    dialog.clDialog::Run(kreHighScoresDialog::kResource, nullptr);
    EXPECT_EQ(notice, kError);
    ASSERT_EQ(after.size(), 3u);
    for (const std::vector<std::string> &row : after) {
        EXPECT_EQ(row[kreHighScoresDialog::kRank], "-");
        EXPECT_EQ(row[kreHighScoresDialog::kBestRank], "-");
    }
}

kreHighScoresDialog::Row SortRow(const char *game, std::int32_t type, std::int32_t wins, std::int32_t losses,
                                 std::int32_t bestTime, std::int32_t rank, std::int32_t total, bool answered = true)
{
    kreHighScoresDialog::Row row;
    row.game = game;
    row.type = type;
    row.wins = wins;
    row.losses = losses;
    row.bestTime = bestTime;
    row.answered = answered;
    row.record.overallRank = rank;
    row.record.overallTotal = total;
    row.record.bestRank = rank;
    row.record.bestTotal = total;
    return row;
}

struct SortCase {
    const char *name;
    kreHighScoresDialog::Column column;
    bool reversed;
    std::vector<std::string> order;
};

class HighScoresSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(HighScoresSortTest, HeadersSortTheRows)
{
    // a: 3rd of 10; b: 3rd of 50; c: unranked (rank 0); d: not answered; e: 1st of 2.
    std::vector<kreHighScoresDialog::Row> rows = {
        SortRow("b", 1, 4, 1, 900, 3, 50), SortRow("a", 0, 2, 5, 700, 3, 10), SortRow("c", 0, 0, 2, 100, 0, 10),
        SortRow("d", 1, 9, 0, 1200, 0, 1, false), SortRow("E", 0, 4, 3, 700, 1, 2)};
    kreHighScoresDialog::SortRows(rows, GetParam().column, GetParam().reversed);
    std::vector<std::string> order;
    for (const kreHighScoresDialog::Row &row : rows)
        order.push_back(row.game);
    EXPECT_EQ(order, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, HighScoresSortTest,
    ::testing::Values(SortCase{"Name", kreHighScoresDialog::kGame, false, {"a", "b", "c", "d", "E"}},
                      SortCase{"NameReversed", kreHighScoresDialog::kGame, true, {"E", "d", "c", "b", "a"}},
                      SortCase{"TypeNormalFirst", kreHighScoresDialog::kType, false, {"a", "c", "E", "b", "d"}},
                      SortCase{"WinsMoreFirst", kreHighScoresDialog::kWins, false, {"d", "b", "E", "a", "c"}},
                      SortCase{"LossesMoreFirst", kreHighScoresDialog::kLosses, false, {"a", "E", "c", "b", "d"}},
                      SortCase{"RankRankedFirst", kreHighScoresDialog::kRank, false, {"E", "b", "a", "c", "d"}},
                      SortCase{"BestRank", kreHighScoresDialog::kBestRank, false, {"E", "b", "a", "c", "d"}},
                      SortCase{"TimeShorterFirstWithoutWinsLast", kreHighScoresDialog::kTime, false,
                               {"a", "E", "b", "d", "c"}}),
    CaseName<SortCase>());

// ---- The commands -------------------------------------------------------------------------------

class OnlineCommandsTest : public WindowTest {};

TEST_F(OnlineCommandsTest, TheListingPageOpensWithTheQueryPartOrSaysThatNoServiceIsSet)
{
    OpenedAddresses opened;
    std::string said;
    AnswerQuestion(QMessageBox::Ok, &said);
    m_window->Command(kreCommand::kListingPage);
    EXPECT_EQ(said, kNoService);
    EXPECT_TRUE(opened.List().empty());

    UseService(m_settings, "https://scores.example.org");
    m_window->Command(kreCommand::kListingPage);
    ASSERT_EQ(opened.List().size(), 1u);
    EXPECT_EQ(opened.List()[0].rfind("https://scores.example.org/topscores/scores/vlm/listing_kre.html?from=quillon", 0),
              0u)
        << opened.List()[0];
}

// A running game of the shipped catalogue in a real window.
class GamePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_oldFolder = QDir::currentPath();
        clRegistryKey::UseStoreFile(m_folder.filePath("store.ini").toStdString());
        SetAppDataRoot(m_folder.path().toStdString());
        ASSERT_TRUE(MakeDataFolder("Quillon", "."));
        ASSERT_TRUE(kreSettings::AddPlayer("Ann"));
        ASSERT_TRUE(m_settings.ChooseStartPlayer());
        m_settings.Player().animation = false;
        const QString installed = QStringLiteral(QUILLON_BUILD_DIR "/bin");
        QDir::setCurrent(installed);
        ASSERT_TRUE(m_catalogue.Load(QDir(installed).filePath("vorta.kregames").toLocal8Bit().constData(), nullptr));
        m_window = std::make_unique<kreInterface>(m_settings, m_catalogue, installed);
        m_window->SetGameFactory(&kreGameScreen::Make);
        std::string failure;
        ASSERT_TRUE(m_window->Initialize(failure)) << failure;
        m_window->Window()->resize(900, 700);
        m_window->Window()->show();
    }
    void TearDown() override
    {
        m_window.reset();
        QApplication::processEvents();
        QDir::setCurrent(m_oldFolder);
        SetAppDataRoot("");
        clRegistryKey::UseStoreFile("");
    }

    QTemporaryDir m_folder;
    QString m_oldFolder;
    kreSettings m_settings;
    kreCatalogue m_catalogue;
    std::unique_ptr<kreInterface> m_window;
};

TEST_F(GamePageTest, TheRunningGamesPageIsItsNameReducedWithTheHistoryOfTheMode)
{
    ASSERT_TRUE(m_window->StartGame("Klondike"));
    OpenedAddresses opened;
    std::string said;
    AnswerQuestion(QMessageBox::Ok, &said);
    m_window->Command(kreCommand::kGameScorePage);
    EXPECT_EQ(said, kNoService);
    EXPECT_TRUE(opened.List().empty());

    UseService(m_settings, "http://scores.example.org:8080");
    EXPECT_TRUE(m_window->Menu().IsEnabled(kreCommand::kGameScorePage));
    m_window->Command(kreCommand::kGameScorePage);
    m_settings.Player().climbmode = true;
    m_window->Command(kreCommand::kGameScorePage);
    ASSERT_EQ(opened.List().size(), 2u);
    EXPECT_EQ(opened.List()[0].rfind("http://scores.example.org:8080/topscores/scores/vlm/klondike_kre.html?from=", 0), 0u)
        << opened.List()[0];
    EXPECT_EQ(opened.List()[1].rfind("http://scores.example.org:8080/topscores/scores/vlm/klondike_climb.html?from=", 0),
              0u)
        << opened.List()[1];
}

} // namespace
