// The main window's dispatch: commands by number reach the current screen's operation, keys
// reach it through the accelerators, a greyed menu item holds its key back, closing leaves a
// game for the list before it ends the program, and the command line switches player and
// starts games.

#include "WindowTestSupport.h"
#include "clCompiler.h"
#include "kreGameListScreen.h"
#include "kreMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

struct DispatchCase {
    int command;
    const char *operation;
};

const DispatchCase kDispatchCases[] = {
    {40003, "RandomGame"},    {40005, "TakeSnapshot"},     {40006, "BackToSnapshot"},   {40010, "NewGame"},
    {40011, "SelectGame"},    {40012, "NextGame"},         {40013, "PreviousGame"},     {40014, "RestartGame"},
    {40015, "OpenGame"},      {40016, "SaveGame"},         {40017, "ToggleFavorite"},   {40018, "CreateShortcut"},
    {40019, "ShowStatistics"}, {40042, "ShowStatistics"},  {40023, "ShowRules"},        {40030, "Hint"},
    {40031, "Undo"},          {40032, "Redo"},             {40033, "TakeSnapshot"},     {40034, "BackToSnapshot"},
    {40035, "PlaySelected"},  {40036, "AutoMove"},         {40037, "Pause"},            {40041, "ReservedCommand"},
    {40045, "ToggleGameSaving"}, {40046, "ToggleAutoPlay"}, {40050, "ViewReset"},       {40051, "ViewLargeIcons"},
    {40052, "ViewSmallIcons"}, {40053, "ViewList"},        {40054, "ViewDetails"},
};

class DispatchTest : public WindowTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTest, CommandCallsTheScreensOperation)
{
    StartGame();
    m_window->Command(GetParam().command);
    EXPECT_EQ(m_log, std::vector<std::string>{GetParam().operation});
}

CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
INSTANTIATE_TEST_SUITE_P(Commands, DispatchTest, ::testing::ValuesIn(kDispatchCases),
                         [](const ::testing::TestParamInfo<DispatchCase> &testCase) {
                             return "c" + std::to_string(testCase.param.command) + "_" + testCase.param.operation;
                         });
CL_GCC_RESTRICT_FALSE_POSITIVE_END

TEST_F(WindowTest, ScreenClaimsACommandFirst)
{
    RecordingScreen *game = StartGame();
    game->Claim(40031);
    m_window->Command(40031);
    m_window->Command(40032);
    EXPECT_EQ(m_log, std::vector<std::string>{"Redo"});
}

TEST_F(WindowTest, GreyedMenuItemHoldsItsAcceleratorBack)
{
    StartGame();
    m_window->SetMenu(112);
    m_window->Accelerator(40036);
    EXPECT_TRUE(m_log.empty());
    m_window->EnableCommand(40036, true);
    m_window->Accelerator(40036);
    EXPECT_EQ(m_log, std::vector<std::string>{"AutoMove"});
}

TEST_F(WindowTest, SpaceRedoesAndBackspaceUndoesInAGame)
{
    StartGame();
    m_window->SetMenu(112);
    QWidget *window = m_window->Window();
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Backspace);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_log, (std::vector<std::string>{"Redo", "Undo", "Undo"}));
}

TEST_F(WindowTest, ClosingAGameReturnsToTheListAndClosingTheListEnds)
{
    StartGame();
    EXPECT_FALSE(m_window->Close());
    EXPECT_EQ(m_log, (std::vector<std::string>{"Shutdown", "Initialize"}));
    ASSERT_NE(m_window->Screen(), nullptr);
    EXPECT_TRUE(m_window->Screen()->IsGameList());
    m_log.clear();
    EXPECT_TRUE(m_window->Close());
    EXPECT_EQ(m_log, std::vector<std::string>{"Shutdown"});
    EXPECT_EQ(m_window->Screen(), nullptr);
}

TEST_F(WindowTest, ExitCommandClosesAGameFirst)
{
    StartGame();
    m_window->Window()->show();
    m_window->Command(40000);
    EXPECT_TRUE(m_window->Window()->isVisible());
    EXPECT_TRUE(m_window->Screen()->IsGameList());
}

TEST_F(WindowTest, CommandLineSwitchesPlayerThenStartsTheGame)
{
    m_window->HandleCommandLine({"/p", "Bob", "Seven Piles"});
    EXPECT_EQ(m_log, std::vector<std::string>{"PlayerChanged Bob"});
    EXPECT_EQ(m_settings.PlayerName(), "Bob");
    QApplication::processEvents();
    // The list does not know the game, so it stays (without being built a second time).
    EXPECT_EQ(m_log, (std::vector<std::string>{"PlayerChanged Bob", "StartGameByName Seven Piles"}));
}

TEST_F(WindowTest, CommandLineOpensASavedGameFromAGameScreen)
{
    StartGame();
    m_window->HandleCommandLine({"-O", "/tmp/my games/klondike.brindle"});
    QApplication::processEvents();
    EXPECT_EQ(m_log, (std::vector<std::string>{"Shutdown", "OpenGameFile /tmp/my games/klondike.brindle", "Initialize"}));
    EXPECT_TRUE(m_window->Screen()->IsGameList());
}

TEST_F(WindowTest, CommandLineRefusesAPlayerNameThatIsAPath)
{
    m_window->HandleCommandLine({"-p", "../../etc"});
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(m_settings.PlayerName(), "Ann");
}

TEST_F(WindowTest, MinimisingPausesAGameAndKeepsTheWindowWithoutATray)
{
    StartGame();
    m_settings.Player().taskbaricon = true;
    m_window->Window()->show();
    m_window->Iconise();
    EXPECT_EQ(m_log, std::vector<std::string>{"Pause"});
    // The offscreen desktop has no tray: the window must stay reachable.
    EXPECT_EQ(m_window->IsIconised(), QSystemTrayIcon::isSystemTrayAvailable());
    m_window->Iconise();
    EXPECT_EQ(m_log, std::vector<std::string>{"Pause"}); // already paused
}

TEST_F(WindowTest, ToolBarStartsWithHelpAndExit)
{
    const QToolBar *bar = m_window->ToolBar().Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->objectName().toStdString(), "10000");
    const QList<QAction *> actions = bar->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[0]->isSeparator());
    EXPECT_EQ(actions[1]->text().toStdString(), " Help ");
    EXPECT_EQ(actions[1]->data().toInt(), 40090);
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text().toStdString(), " Exit ");
    EXPECT_EQ(actions[3]->data().toInt(), 40000);
    m_window->EnableCommand(40000, false);
    EXPECT_FALSE(actions[3]->isEnabled());
}

TEST_F(WindowTest, StatusBarPartEdgesOnA700PixelBar)
{
    clStatusBar &bar = m_window->StatusBar();
    ASSERT_NE(bar.Bar(), nullptr);
    EXPECT_EQ(bar.Bar()->objectName().toStdString(), "10001");
    bar.Bar()->resize(700, bar.Bar()->height());
    for (int width : {100, 80, 200, 60})
        ASSERT_TRUE(bar.AddPartWidth(width));
    bar.SetParts();
    EXPECT_EQ(bar.Bar()->Edges(), (std::vector<int>{100, 180, 625, -1}));
}

TEST_F(WindowTest, StatusBarPartsAreMeasuredFromSamples)
{
    clStatusBar &bar = m_window->StatusBar();
    bar.Reset();
    ASSERT_TRUE(bar.AddPart("Game #0000000000"));
    ASSERT_TRUE(bar.AddPart(" score: 000"));
    EXPECT_GT(bar.Widths()[0], bar.Widths()[1]);
    for (int part = 2; part < clStatusBar::kMaxParts; ++part)
        ASSERT_TRUE(bar.AddPartWidth(10));
    EXPECT_FALSE(bar.AddPartWidth(10));
}

TEST_F(WindowTest, StartingAGameMakesItTheScreenAndAFailedStartReturnsToTheList)
{
    std::vector<std::string> asked;
    bool starts = true;
    m_window->SetGameFactory([&](kreInterface &, const std::string &name, const std::string &file) {
        asked.push_back(name + "|" + file);
        auto screen = std::make_unique<RecordingScreen>(m_log, false);
        if (!starts)
            screen->FailInitialize();
        return screen;
    });
    ASSERT_TRUE(m_window->StartGame("Klondike"));
    EXPECT_FALSE(m_window->Screen()->IsGameList());
    EXPECT_EQ(m_log, (std::vector<std::string>{"Shutdown", "Initialize"}));
    starts = false;
    m_log.clear();
    EXPECT_FALSE(m_window->OpenSavedGame("/tmp/a.brindle"));
    EXPECT_TRUE(m_window->Screen()->IsGameList());
    EXPECT_EQ(asked, (std::vector<std::string>{"Klondike|", "|/tmp/a.brindle"}));
    // The screens left behind are freed once the event loop runs.
    QApplication::processEvents();
    EXPECT_TRUE(m_window->Screen()->IsGameList());
}

TEST_F(WindowTest, ClimbModeFlipsItsCheckMark)
{
    m_window->Command(40044);
    EXPECT_TRUE(m_window->Menu().IsChecked(40044));
    EXPECT_TRUE(m_settings.Player().climbmode);
    m_window->Command(40044);
    EXPECT_FALSE(m_window->Menu().IsChecked(40044));
}

// The flag is each player's own: after a switch the first flip turns the new player's on.
TEST_F(WindowTest, ClimbModeFlipsTheCurrentPlayersFlagAfterASwitch)
{
    m_window->Command(40044);
    ASSERT_TRUE(m_settings.Player().climbmode);
    ASSERT_TRUE(m_window->SwitchPlayer("Bob"));
    ASSERT_FALSE(m_settings.Player().climbmode);
    m_window->Command(40044);
    EXPECT_TRUE(m_settings.Player().climbmode) << "Bob's own flag, not a copy of Ann's";
    EXPECT_TRUE(m_window->Menu().IsChecked(40044));
}

TEST_F(WindowTest, CardSizeChecksExactlyOneItem)
{
    m_window->SetMenu(112);
    m_window->Command(40063);
    for (int command = 40060; command <= 40066; ++command)
        EXPECT_EQ(m_window->Menu().IsChecked(command), command == 40063) << command;
}

TEST(GameListScreenTest, StartsEmptyUnderTheListsTitle)
{
    QTemporaryDir folder;
    clRegistryKey::UseStoreFile(folder.filePath("store.ini").toStdString());
    clRegistryKey player;
    ASSERT_TRUE(player.OpenWrite(std::string(kreSettings::kPlayersKey) + "\\Ann"));
    player.Close();
    kreSettings settings;
    ASSERT_TRUE(settings.ChooseStartPlayer());
    kreCatalogue catalogue;
    {
        kreInterface window(settings, catalogue, folder.path());
        std::string failure;
        ASSERT_TRUE(window.Initialize(failure)) << failure;
        EXPECT_EQ(window.Window()->windowTitle().toStdString(), "Quillon [Ann]");
        EXPECT_EQ(window.MenuResource(), 111);
        auto *list = window.Window()->TableArea()->findChild<QTreeWidget *>("gamelist");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->topLevelItemCount(), 0);
        EXPECT_EQ(list->headerItem()->text(0).toStdString(), "Name");
        EXPECT_EQ(list->columnCount(), 11);
        window.HandleCommandLine({"-p", "Bob"});
        EXPECT_EQ(window.Window()->windowTitle().toStdString(), "Quillon [Bob]");
    }
    clRegistryKey::UseStoreFile("");
}

} // namespace
