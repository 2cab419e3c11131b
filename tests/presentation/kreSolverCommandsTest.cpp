// The solver's commands in the window, on the installed games: "Is this deal winnable?" answers
// a deal the solver wins with moves that win it when played, Cancel stops the search at once and
// leaves the game as it was, Hint follows the winning play, closing the game stops a search
// still running, and New Game with "Deal only winnable deals" deals a number proven winnable
// (or says it gave up and deals the last one tried).

#include "clDataFolder.h"
#include "clRegistryKey.h"
#include "kreCatalogue.h"
#include "kreGameScreen.h"
#include "kreInterface.h"
#include "kreMainWindow.h"
#include "kreSettings.h"
#include "kreSolverCommands.h"
#include "kreSolverLine.h"
#include "kreWinnableDialog.h"
#include "CaseNames.h"

#include "game/kreSolitaireGame.h"
#include "play/kreGestures.h"
#include "play/kreLegalCommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString kInstalled = QStringLiteral(QUILLON_BUILD_DIR "/bin");
constexpr int kWinnableCommand = 40110;
constexpr int kHintCommand = 40030;
constexpr int kNewGameCommand = 40010;

// The threads of this process, as the system counts them.
int ThreadCount()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "Threads:") {
            int count = 0;
            status >> count;
            return count;
        }
    }
    return -1;
}

QAbstractButton *ButtonOf(QWidget *dialog, int id) { return qobject_cast<QAbstractButton *>(clWindow::FindItem(dialog, id)); }

std::string TextOf(QWidget *dialog)
{
    auto *label = qobject_cast<QLabel *>(clWindow::FindItem(dialog, kreWinnableDialog::kText));
    return label != nullptr ? label->text().toStdString() : std::string();
}

// Runs steps on the solver's dialog once it has answered (its button reads "Close"); a dialog
// that never opens or never answers fails the test instead of hanging it.
void WhenAnswered(std::function<void(QWidget *dialog)> steps)
{
    auto *timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, steps = std::move(steps)] {
        QWidget *dialog = QApplication::activeModalWidget();
        QAbstractButton *close = dialog != nullptr ? ButtonOf(dialog, 2) : nullptr;
        if (close != nullptr && close->text() == QStringLiteral("Close")) {
            timer->stop();
            timer->deleteLater();
            steps(dialog);
            return;
        }
        if (clock->elapsed() > 120000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the dialog did not answer";
            if (close != nullptr)
                close->click();
        }
    });
    timer->start();
}

class SolverCommandsTest : public ::testing::Test {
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
        m_settings.Player().prompt = false;
        QDir::setCurrent(kInstalled);
        ASSERT_TRUE(m_catalogue.Load(QDir(kInstalled).filePath("vorta.kregames").toLocal8Bit().constData(), nullptr));
        m_window = std::make_unique<kreInterface>(m_settings, m_catalogue, kInstalled);
        m_window->SetGameFactory(&kreGameScreen::Make);
        std::string failure;
        ASSERT_TRUE(m_window->Initialize(failure)) << failure;
        m_window->Window()->resize(1000, 760);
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

    kreGameScreen *Start(const char *name, std::int32_t number)
    {
        if (!m_window->StartGame(name))
            return nullptr;
        auto *screen = dynamic_cast<kreGameScreen *>(m_window->Screen());
        if (screen != nullptr) {
            // Automatic play would add moves of its own after the player's.
            screen->Game().SetAutoPlayOn(false);
            screen->SetResultsHandler([](const kreGameResult &, bool, std::int32_t &) {
                return kreSessionWindow::Results::kClose;
            });
            screen->Session().StartDeal(number);
        }
        QApplication::processEvents();
        return screen;
    }

    kreGameScreen *Screen() const { return dynamic_cast<kreGameScreen *>(m_window->Screen()); }
    kreSolitaireGame &Game() const { return Screen()->Game(); }
    kreSolverCommands &Solver() const { return Screen()->Solver(); }
    std::string State() const { return kreLegalCommands::StateOf(Game()); }

    // Plays a command as the player makes it, at the points where the cards are drawn.
    bool Play(const std::string &text)
    {
        kreCommand command;
        std::string error;
        if (!kreLegalCommands::Parse(text, command, error))
            return false;
        Game().Gestures().SetGeometry(Screen()->Graphics().Geometry());
        return kreLegalCommands::Execute(Game(), command).legal;
    }

    // Runs the check and answers the commands the dialog lists under "Show Moves".
    std::vector<std::string> CheckAndListMoves(std::string *answer = nullptr)
    {
        std::vector<std::string> listed;
        WhenAnswered([&](QWidget *dialog) {
            if (answer != nullptr)
                *answer = TextOf(dialog);
            QAbstractButton *show = ButtonOf(dialog, kreWinnableDialog::kShowMoves);
            if (show != nullptr && show->isVisible()) {
                show->click();
                auto *list = qobject_cast<QListWidget *>(clWindow::FindItem(dialog, kreWinnableDialog::kMoves));
                EXPECT_TRUE(list->isVisible());
                for (int row = 0; row < list->count(); ++row)
                    listed.push_back(list->item(row)->data(Qt::UserRole).toString().toStdString());
            }
            ButtonOf(dialog, 2)->click();
        });
        m_window->Command(kWinnableCommand);
        return listed;
    }

    QTemporaryDir m_folder;
    QString m_oldFolder;
    kreSettings m_settings;
    kreCatalogue m_catalogue;
    std::unique_ptr<kreInterface> m_window;
};

struct DealCase {
    const char *game;
    std::int32_t number;
};

std::string DealName(const testing::TestParamInfo<DealCase> &param)
{
    return casename::Spell(param.param.game) + "_deal_" + std::to_string(param.param.number);
}

class SolverCheckTest : public SolverCommandsTest, public testing::WithParamInterface<DealCase> {};

// Deals the solver wins: a FreeCell deal, and a Klondike deal whose play turns the stock.
const DealCase kWinnable[] = {{"FreeCell", 5}, {"Klondike", 4}};

INSTANTIATE_TEST_SUITE_P(Shipped, SolverCheckTest, testing::ValuesIn(kWinnable), DealName);

TEST_P(SolverCheckTest, AnswersWinnableAndTheListedMovesWinTheDeal)
{
    ASSERT_NE(Start(GetParam().game, GetParam().number), nullptr);
    const std::string before = State();
    std::string answer;
    const std::vector<std::string> listed = CheckAndListMoves(&answer);
    EXPECT_EQ(Solver().LastCheck(), kreSolverCommands::Verdict::kWinnable);
    EXPECT_EQ(answer.rfind("Winnable: this deal can be won in ", 0), 0u) << answer;
    EXPECT_EQ(State(), before) << "the search left the running game alone";
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(static_cast<int>(listed.size()), Solver().Line().Count());
    for (const std::string &command : listed)
        ASSERT_TRUE(Play(command)) << command;
    EXPECT_TRUE(Game().IsWon());
}

// With the winning play known, each Hint plays its next step, so hints alone win the deal.
TEST_P(SolverCheckTest, HintFollowsTheWinningPlay)
{
    ASSERT_NE(Start(GetParam().game, GetParam().number), nullptr);
    CheckAndListMoves();
    const int steps = Solver().Line().Count();
    ASSERT_GT(steps, 0);
    for (int step = 0; step < steps; ++step) {
        m_window->Command(kHintCommand);
        ASSERT_FALSE(Solver().IsHintSearching()) << "step " << step << " is known";
    }
    EXPECT_TRUE(Game().IsWon());
}

// Without a play known, Hint searches in the background and plays the first step of the winning
// play it finds: the step the check then finds from there starts a winning play of one step less.
TEST_F(SolverCommandsTest, HintSearchesAndPlaysTheFirstStepOfAWinningPlay)
{
    ASSERT_NE(Start("FreeCell", 5), nullptr);
    kreSolverCommands::Limits limits;
    limits.hintSeconds = 60;
    Solver().SetLimits(limits);
    m_window->Command(kHintCommand);
    EXPECT_EQ(Game().History().Position(), 0) << "the window is not held while the search runs";
    ASSERT_TRUE(Solver().IsHintSearching());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Solver().IsHintSearching(); }, 60000));
    EXPECT_EQ(Game().History().Position(), 1);
    const int line = Solver().Line().Count();
    ASSERT_GT(line, 0);
    EXPECT_EQ(Solver().Line().StepAt(Game().Table()), 1) << "the player is on the play, one step in";
}

// A search the player cancels ends at once: the dialog's answer is the search's own "cancelled",
// no thread of it is left, and the game is as it was.
TEST_F(SolverCommandsTest, CancelStopsTheSearchAtOnceAndLeavesTheGame)
{
    ASSERT_NE(Start("Spider", 1), nullptr);
    kreSolverCommands::Limits limits;
    limits.checkSeconds = 600;
    limits.checkPositions = 100000000;
    Solver().SetLimits(limits);
    const std::string before = State();
    const int threads = ThreadCount();
    std::string shown;
    int threadsWhileSearching = 0;
    QTimer::singleShot(200, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        shown = TextOf(dialog);
        threadsWhileSearching = ThreadCount();
        ButtonOf(dialog, 2)->click();
    });
    m_window->Command(kWinnableCommand);
    EXPECT_EQ(shown, kreWinnableDialog::kSearching);
    EXPECT_EQ(threadsWhileSearching, threads + 1);
    EXPECT_EQ(Solver().LastCheck(), kreSolverCommands::Verdict::kCancelled);
    EXPECT_EQ(ThreadCount(), threads);
    EXPECT_EQ(State(), before);
}

// Closing the game while a hint is searched stops the search with it.
TEST_F(SolverCommandsTest, ClosingTheGameStopsTheSearch)
{
    ASSERT_NE(Start("Spider", 1), nullptr);
    kreSolverCommands::Limits limits;
    limits.hintSeconds = 600;
    limits.hintPositions = 100000000;
    Solver().SetLimits(limits);
    const int threads = ThreadCount();
    m_window->Command(kHintCommand);
    ASSERT_TRUE(Solver().IsHintSearching());
    EXPECT_EQ(ThreadCount(), threads + 1);
    m_window->ShowGameList();
    EXPECT_EQ(ThreadCount(), threads);
}

// With "Deal only winnable deals", New Game deals a number the solver proved winnable: its
// winning play wins the deal dealt.
TEST_F(SolverCommandsTest, NewGameDealsANumberProvenWinnable)
{
    ASSERT_NE(Start("FreeCell", 5), nullptr);
    m_settings.Player().winnable = true;
    std::vector<std::int32_t> numbers = {2147483647, 617, 11982};
    std::vector<std::int32_t> drawn;
    Solver().SetNumberSource([&] {
        drawn.push_back(numbers[drawn.size() % numbers.size()]);
        return drawn.back();
    });
    std::vector<std::string> messages;
    Solver().SetMessageHandler([&](const std::string &text) { messages.push_back(text); });
    m_window->Command(kNewGameCommand);
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(Solver().LastDeal().proven);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Game().GameNumber(), drawn.back());
    const kreSolverLine &line = Solver().Line();
    ASSERT_GT(line.Count(), 0);
    for (int step = 0; step < line.Count(); ++step)
        ASSERT_TRUE(Play(kreLegalCommands::Format(line.Command(step)))) << step;
    EXPECT_TRUE(Game().IsWon());
}

// When no number is proven winnable in time the player is told, and the last number tried is
// dealt as any other.
TEST_F(SolverCommandsTest, NewGameGivesUpAndDealsTheLastNumberTried)
{
    ASSERT_NE(Start("FreeCell", 5), nullptr);
    m_settings.Player().winnable = true;
    kreSolverCommands::Limits limits;
    limits.dealSeconds = 0.5;
    limits.dealPositions = 1; // too few to prove any deal
    Solver().SetLimits(limits);
    std::int32_t next = 100;
    Solver().SetNumberSource([&] { return ++next; });
    std::vector<std::string> messages;
    Solver().SetMessageHandler([&](const std::string &text) { messages.push_back(text); });
    m_window->Command(kNewGameCommand);
    EXPECT_FALSE(Solver().LastDeal().proven);
    EXPECT_GE(Solver().LastDeal().tried, 1);
    EXPECT_EQ(Game().GameNumber(), next);
    EXPECT_EQ(messages, std::vector<std::string>{kreSolverCommands::GaveUpText(0.5, next)});
}

// Without the option New Game draws its number as always: no search, no dialog.
TEST_F(SolverCommandsTest, NewGameWithoutTheOptionSearchesNothing)
{
    ASSERT_NE(Start("FreeCell", 5), nullptr);
    m_settings.Player().winnable = false;
    int drawn = 0;
    Solver().SetNumberSource([&] { return ++drawn, 7; });
    m_window->Command(kNewGameCommand);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(Solver().LastDeal().tried, 0);
}

} // namespace
