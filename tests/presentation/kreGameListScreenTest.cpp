// The game list in a real window: groups filter the list, every column sorts, games start from
// the list through the window's game factory and the list selects the game on return, the
// player chooser switches and adds players, the list's commands are enabled, and the
// high-scores dialog lists the games of the current group.
#include "kreGameListScreen.h"

#include "WindowTestSupport.h"
#include "clDataFolder.h"
#include "kreGameListPanes.h"
#include "kreMainWindow.h"
#include "kreResourceIds.h"
#include "clWindow.h"
#include "kreStatistics.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <strings.h>

namespace {

const std::filesystem::path kGroupsData = std::filesystem::path(QUILLON_TEST_DATA) / "groups";

class GameListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        clRegistryKey::UseStoreFile(m_folder.filePath("store.ini").toStdString());
        SetAppDataRoot(m_folder.path().toStdString());
        ASSERT_TRUE(MakeDataFolder("Quillon", "."));
        ASSERT_TRUE(m_catalogue.Load((kGroupsData / "catalogue.xml").c_str(), nullptr));
        ASSERT_TRUE(m_settings.StartWithNewPlayer("Ann"));
        // Klondike, FreeCell, Spider and Golf have been played; the others never.
        WriteGame("Klondike", {{"GamesPlayed", 10}, {"GamesWon", 5}, {"BestTime", 1200}, {"AverageTime", 1500},
                               {"LastTimeLow", 30}, {"Victories", 5}});
        WriteGame("FreeCell", {{"GamesPlayed", 4}, {"GamesWon", 4}, {"BestTime", 900}, {"AverageTime", 1000},
                               {"LastTimeLow", 40}, {"ClimbGames", 3}, {"ClimbScore", 500}, {"ClimbTime", 700},
                               {"Victories", 7}});
        WriteGame("Spider", {{"GamesPlayed", 6}, {"LastTimeLow", 10}, {"ClimbGames", 1}, {"ClimbScore", 200},
                             {"ClimbTime", 900}});
        WriteGame("Golf", {{"GamesPlayed", 2}, {"GamesWon", 1}, {"BestTime", 300}, {"AverageTime", 300},
                           {"LastTimeLow", 20}, {"ClimbGames", 5}, {"ClimbScore", 500}, {"ClimbTime", 600},
                           {"Victories", 6}});
    }

    void TearDown() override
    {
        m_window.reset();
        clRegistryKey::UseStoreFile("");
        SetAppDataRoot("");
    }

    void WriteGame(const char *game, std::initializer_list<std::pair<const char *, std::int32_t>> values)
    {
        clRegistryKey key;
        ASSERT_TRUE(m_settings.OpenGameKey(game, true, key));
        for (const auto &[name, value] : values)
            key.WriteNumber(name, value);
    }

    void PlaceGroups(const std::string &text)
    {
        std::ofstream out(m_folder.filePath("Brindle/Quillon/groups.xml").toStdString());
        out << text;
    }

    void Open()
    {
        m_window = std::make_unique<kreInterface>(m_settings, m_catalogue, m_folder.path());
        m_window->SetGameFactory([this](kreInterface &owner, const std::string &name, const std::string &file) {
            std::string started = name;
            if (name.empty())
                (started = "file ") += file;
            m_started.push_back(started);
            owner.SetLastGame(name);
            return std::make_unique<RecordingScreen>(m_log, false);
        });
        std::string failure;
        ASSERT_TRUE(m_window->Initialize(failure)) << failure;
        m_window->Window()->resize(900, 600);
        m_window->Window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window->Window()));
        ASSERT_NE(List(), nullptr);
    }

    void Activate()
    {
        m_window->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window->Window()));
    }

    kreGameListScreen *List() const { return dynamic_cast<kreGameListScreen *>(m_window->Screen()); }

    void ClickGroup(const char *name)
    {
        QTreeWidget *groups = List()->GroupsPane();
        const QList<QTreeWidgetItem *> found = groups->findItems(QString::fromLatin1(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, {}, groups->visualItemRect(found.front()).center());
    }

    QTreeWidgetItem *Item(const char *game) const
    {
        const QList<QTreeWidgetItem *> found = List()->List()->findItems(QString::fromLatin1(game), Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }

    QTemporaryDir m_folder;
    kreSettings m_settings;
    kreCatalogue m_catalogue;
    std::unique_ptr<kreInterface> m_window;
    std::vector<std::string> m_log;
    std::vector<std::string> m_started;
};

using Names = std::vector<std::string>;

TEST_F(GameListTest, OpensOnAllGamesWithTheDefaultGroups)
{
    Open();
    EXPECT_EQ(List()->ShownGames().size(), static_cast<std::size_t>(m_catalogue.Count()));
    QTreeWidget *groups = List()->GroupsPane();
    ASSERT_GE(groups->topLevelItemCount(), 5);
    EXPECT_EQ(groups->topLevelItem(0)->text(0), "All Games");
    EXPECT_EQ(groups->currentItem()->text(0), "All Games");
    EXPECT_EQ(m_window->StatusBar().Text(0), " 10 games");
    EXPECT_EQ(m_window->Window()->windowTitle(), "Quillon [Ann]");
}

struct GroupCase {
    const char *group;
    Names shown;
};

class GameListGroupTest : public GameListTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GameListGroupTest, ClickingAGroupShowsItsGames)
{
    Open();
    ClickGroup(GetParam().group);
    EXPECT_EQ(List()->ShownGames(), GetParam().shown);
    EXPECT_EQ(m_settings.Player().filter, List()->CurrentGroup());
    std::string status = " ";
    status += std::to_string(GetParam().shown.size());
    status += GetParam().shown.size() == 1 ? " game" : " games";
    EXPECT_EQ(m_window->StatusBar().Text(0), status);
}

const GroupCase kGroupCases[] = {
    {"Favorites", {"Klondike", "FreeCell"}},
    // Most Played is shown by games played, as is Most Recent by last play, outside Details.
    {"Most Played", {"Klondike", "Spider", "FreeCell", "Golf"}},
    {"Most Recent", {"FreeCell", "Klondike", "Golf", "Spider"}},
    {"Not Played", {"Spiderette", "Terrace", "Triple Klondike", "Quadruple Canfield", "Pyramid", "Mystery"}},
    {"Not Won", {"Spider", "Spiderette", "Terrace", "Triple Klondike", "Quadruple Canfield", "Pyramid", "Mystery"}},
    {"Spider Type", {"Spider", "Spiderette"}},
};
INSTANTIATE_TEST_SUITE_P(Groups, GameListGroupTest, ::testing::ValuesIn(kGroupCases), [](const auto &item) {
    std::string name = item.param.group;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
});

TEST_F(GameListTest, TheGroupChosenIsTheOneTheNextListOpensOn)
{
    Open();
    ClickGroup("Favorites");
    m_window.reset();
    Open();
    EXPECT_EQ(List()->GroupsPane()->currentItem()->text(0), "Favorites");
    EXPECT_EQ(List()->ShownGames(), (Names{"Klondike", "FreeCell"}));
}

TEST_F(GameListTest, ACustomGroupFromTheGroupsFileIsListedAndFilters)
{
    PlaceGroups("<BRINDLE version=\"1.1\">"
                "<GROUP name=\"All Games\" type=\"dynamic\" filter=\"allgames\" permanent=\"1\"/>"
                "<GROUP name=\"My Evenings\" type=\"custom\"><GAME name=\"Golf\"/><GAME name=\"Pyramid\"/>"
                "<GAME name=\"No Such Game\"/></GROUP></BRINDLE>");
    Open();
    ASSERT_EQ(List()->GroupsPane()->topLevelItemCount(), 2);
    ClickGroup("My Evenings");
    EXPECT_EQ(List()->ShownGames(), (Names{"Golf", "Pyramid"}));
}

// Sorting: clicks on a column's header in Details view and the games the list then shows first
// (or last).
struct SortCase {
    const char *name;
    int column;
    int clicks;
    Names first; // the shown games begin with these
    Names last;  // and end with these
};

class GameListSortTest : public GameListTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(GameListSortTest, ClickingTheHeaderSorts)
{
    Open();
    m_window->Command(kreCommand::kViewDetails);
    QHeaderView *header = List()->List()->header();
    const int x = header->sectionViewportPosition(GetParam().column) + header->sectionSize(GetParam().column) / 2;
    ASSERT_GT(header->sectionSize(GetParam().column), 0);
    for (int click = 0; click < GetParam().clicks; ++click) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        QTest::qWait(QApplication::doubleClickInterval() + 20); // two clicks, not a double click
    }
    const Names shown = List()->ShownGames();
    ASSERT_GE(shown.size(), GetParam().first.size());
    EXPECT_EQ(Names(shown.begin(), shown.begin() + static_cast<long>(GetParam().first.size())), GetParam().first);
    ASSERT_GE(shown.size(), GetParam().last.size());
    EXPECT_EQ(Names(shown.end() - static_cast<long>(GetParam().last.size()), shown.end()), GetParam().last);
    EXPECT_EQ(m_settings.Player().sort, GetParam().clicks % 2 == 1 ? GetParam().column + 1 : ~(GetParam().column + 1));
}

using C = kreGameListRows;
const SortCase kSortCases[] = {
    {"Name", C::kName, 1, {"FreeCell", "Golf", "Klondike", "Mystery", "Pyramid"}, {"Triple Klondike"}},
    {"NameReversed", C::kName, 2, {"Triple Klondike", "Terrace", "Spiderette", "Spider"}, {"FreeCell"}},
    {"Games", C::kGames, 1, {"Klondike", "Spider", "FreeCell", "Golf"}, {}},
    {"Wins", C::kWins, 1, {"Klondike", "FreeCell", "Golf", "Spider"}, {}},
    {"WinsTwiceFewestFirst", C::kWins, 2, {}, {"Spider", "Golf", "FreeCell", "Klondike"}},
    {"Rate", C::kRate, 1, {"FreeCell", "Klondike", "Golf", "Spider"}, {}},
    {"Best", C::kBest, 1, {"Klondike", "FreeCell", "Golf", "Spider"}, {}},
    {"Mean", C::kMean, 1, {"Klondike", "FreeCell", "Golf", "Spider"}, {}},
    {"LastPlayed", C::kLastPlayed, 1, {"FreeCell", "Klondike", "Golf", "Spider"}, {}},
    {"Score", C::kScore, 1, {"Golf", "FreeCell", "Spider"}, {}},
    {"Level", C::kLevel, 1, {"Golf", "FreeCell", "Spider"}, {}},
    {"Time", C::kTime, 1, {"Spider", "FreeCell", "Golf"}, {}},
};
INSTANTIATE_TEST_SUITE_P(Columns, GameListSortTest, ::testing::ValuesIn(kSortCases),
                         [](const auto &item) { return std::string(item.param.name); });

TEST_F(GameListTest, CategoryOrderIsAlphabeticalIgnoringCase)
{
    Open();
    m_window->Command(kreCommand::kViewDetails);
    List()->ClickColumn(C::kCategory);
    QTreeWidget *games = List()->List();
    for (int item = 1; item < games->topLevelItemCount(); ++item) {
        EXPECT_LE(strcasecmp(games->topLevelItem(item - 1)->text(C::kCategory).toUtf8().constData(),
                             games->topLevelItem(item)->text(C::kCategory).toUtf8().constData()),
                  0);
    }
}

TEST_F(GameListTest, AGameNeverPlayedShowsEmptyFigures)
{
    Open();
    QTreeWidgetItem *pyramid = Item("Pyramid");
    ASSERT_NE(pyramid, nullptr);
    for (int column = C::kGames; column < C::kColumnCount; ++column)
        EXPECT_EQ(pyramid->text(column), "") << column;
    EXPECT_EQ(Item("Golf")->text(C::kRate), " 50.0%");
}

TEST_F(GameListTest, ViewsSwitchByCommandAndAreStored)
{
    Open();
    QTreeWidget *games = List()->List();
    EXPECT_TRUE(games->isHeaderHidden());
    m_window->Command(kreCommand::kViewDetails);
    EXPECT_FALSE(games->isHeaderHidden());
    EXPECT_EQ(m_settings.Player().view, kreGameListScreen::kDetails);
    EXPECT_TRUE(m_window->Menu().IsChecked(kreCommand::kViewDetails));
    EXPECT_TRUE(m_window->Menu().IsEnabled(kreCommand::kViewReset));
    m_window->Command(kreCommand::kViewSmallIcons);
    EXPECT_TRUE(games->isHeaderHidden());
    EXPECT_EQ(games->iconSize(), QSize(24, 24));
    EXPECT_FALSE(m_window->Menu().IsEnabled(kreCommand::kViewReset));
    m_window->Command(kreCommand::kViewLargeIcons);
    EXPECT_EQ(games->iconSize(), QSize(32, 32));
    EXPECT_EQ(m_settings.Player().view, kreGameListScreen::kLargeIcons);
}

TEST_F(GameListTest, EnterStartsTheSelectedGameThroughTheFactory)
{
    Open();
    QTreeWidget *games = List()->List();
    games->setCurrentItem(Item("Spider"));
    Activate();
    games->setFocus();
    QTest::keyClick(games, Qt::Key_Return);
    EXPECT_EQ(m_started, Names{"Spider"});
    EXPECT_FALSE(m_window->Screen()->IsGameList());
}

TEST_F(GameListTest, DoubleClickStartsTheGameAndReturningSelectsIt)
{
    Open();
    QTreeWidget *games = List()->List();
    const QPoint golf = games->visualItemRect(Item("Golf")).center();
    // A double click is a press, a release and a second press that arrives as a double click.
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, golf);
    QTest::mouseDClick(games->viewport(), Qt::LeftButton, {}, golf);
    EXPECT_EQ(m_started, Names{"Golf"});
    ASSERT_FALSE(m_window->Screen()->IsGameList());
    QApplication::processEvents(); // the old list is freed

    EXPECT_FALSE(m_window->Close()); // leaving the game shows a new list
    ASSERT_NE(List(), nullptr);
    const int selected = List()->SelectedRow();
    ASSERT_GE(selected, 0);
    EXPECT_EQ(List()->Rows().Row(selected).entry->Name(), "Golf");
    EXPECT_NE(m_window->StatusBar().Text(0).find("Golf"), std::string::npos);
}

TEST_F(GameListTest, PlayCommandsNeedASelection)
{
    Open();
    EXPECT_FALSE(m_window->Menu().IsEnabled(kreCommand::kNewGame));
    m_window->Command(kreCommand::kPlaySelected);
    EXPECT_TRUE(m_started.empty());
    List()->List()->setCurrentItem(Item("Terrace"));
    EXPECT_TRUE(m_window->Menu().IsEnabled(kreCommand::kNewGame));
    m_window->Command(kreCommand::kNewGame);
    EXPECT_EQ(m_started, Names{"Terrace"});
}

TEST_F(GameListTest, RandomOnAGroupOfOneGameStartsThatGame)
{
    PlaceGroups("<BRINDLE version=\"1.1\"><GROUP name=\"Only\" type=\"fixed\"><GAME name=\"Pyramid\"/></GROUP>"
                "</BRINDLE>");
    Open();
    m_window->Command(kreCommand::kRandom);
    EXPECT_EQ(m_started, Names{"Pyramid"});
}

TEST_F(GameListTest, StartByNameTakesNameOrFileNameIgnoringCase)
{
    Open();
    EXPECT_TRUE(List()->StartGameByName("quadruplecanfield"));
    EXPECT_EQ(m_started, Names{"Quadruple Canfield"});
    QApplication::processEvents();
    m_window->Close();
    EXPECT_FALSE(List()->StartGameByName("Seven Piles"));
    EXPECT_TRUE(List()->StartGameByName("tRIPLE kLONDIKE"));
    EXPECT_EQ(m_started, (Names{"Quadruple Canfield", "Triple Klondike"}));
}

TEST_F(GameListTest, WithoutAGameScreenTheListStays)
{
    Open();
    m_window->SetGameFactory(nullptr);
    List()->List()->setCurrentItem(Item("Golf"));
    m_window->Command(kreCommand::kNewGame);
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->Rows().Row(List()->SelectedRow()).entry->Name(), "Golf");
}

TEST_F(GameListTest, TheListsCommandsAreEnabled)
{
    Open();
    for (int command : {kreCommand::kOptions, kreCommand::kBackupStatistics, kreCommand::kRestoreStatistics,
                        kreCommand::kCardBacks, kreCommand::kHighScores, kreCommand::kListingPage})
        EXPECT_TRUE(m_window->Menu().IsEnabled(command)) << command;
    EXPECT_TRUE(m_window->ToolBar().IsEnabled(kreCommand::kOptions));
    EXPECT_TRUE(m_window->ToolBar().IsEnabled(kreCommand::kRandom));
    EXPECT_TRUE(m_window->ToolBar().IsEnabled(kreCommand::kHighScores));
    EXPECT_TRUE(m_window->ToolBar().IsEnabled(kreCommand::kExit));
}

TEST_F(GameListTest, HighScoresListsTheHistoriesOfTheGamesTheGroupShows)
{
    // Klondike: a win; Golf: a loss and a climb win; FreeCell: only summary values, no log.
    const auto record = [this](const char *name, bool won, bool climb) {
        kreStatistics statistics;
        ASSERT_TRUE(statistics.Load("Ann", m_catalogue.Find(name)->FileName(), name, false));
        kreGameResult result;
        result.gameNumber = climb ? 1 : 5; // a climb starts at level 1
        result.score = 30;
        result.time = 600;
        result.won = won;
        result.date = kreDate{2026, 12, 0, 2, 12, 0, 0, 0};
        result.date.SetDayOfWeek();
        ASSERT_TRUE(statistics.Record(result, climb));
    };
    record("Klondike", true, false);
    record("Golf", false, false);
    record("Golf", true, true);
    Open();
    const auto rows = [this] {
        Names shown;
        QTimer::singleShot(0, [&shown] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto *list = qobject_cast<QTreeWidget *>(clWindow::FindItem(dialog, 1013));
            ASSERT_NE(list, nullptr);
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                shown.push_back((list->topLevelItem(row)->text(0) + "/" + list->topLevelItem(row)->text(1)).toStdString());
            static_cast<QDialog *>(dialog)->accept();
        });
        m_window->Command(kreCommand::kHighScores);
        return shown;
    };
    Names all = rows();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (Names{"Golf/Climb Mode", "Golf/Solitaire", "Klondike/Solitaire"}));
    ClickGroup("Favorites");
    EXPECT_EQ(rows(), Names{"Klondike/Solitaire"});
}

TEST_F(GameListTest, TheContextMenuOffersPlayOnlyWithASelection)
{
    Open();
    QTreeWidget *games = List()->List();
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, games->visualItemRect(Item("Golf")).center());
    emit games->customContextMenuRequested(games->visualItemRect(Item("Golf")).center());
    QMenu *menu = m_window->PopupMenu(kreResource::kListContextMenu);
    ASSERT_NE(menu, nullptr);
    auto action = [menu](int command) {
        for (QAction *item : menu->actions()) {
            if (item->data().toInt() == command)
                return item;
        }
        return static_cast<QAction *>(nullptr);
    };
    EXPECT_TRUE(action(kreCommand::kNewGame)->isEnabled());
    EXPECT_FALSE(action(kreCommand::kViewReset)->isEnabled());
    EXPECT_TRUE(action(kreCommand::kViewLargeIcons)->isChecked());
    EXPECT_TRUE(action(kreCommand::kStatisticsButton)->isEnabled()) << "the statistics of the selected game";
    menu->hide();
    action(kreCommand::kNewGame)->trigger();
    EXPECT_EQ(m_started, Names{"Golf"});
}

TEST_F(GameListTest, ThePlayerChooserAddsANewPlayerAndSwitchesToIt)
{
    Open();
    QComboBox *chooser = List()->PlayerChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->currentText(), "Ann");
    Activate();
    chooser->lineEdit()->setFocus();
    chooser->lineEdit()->setText("Bob");
    QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(m_settings.PlayerName(), "Bob");
    EXPECT_TRUE(kreSettings::PlayerExists("Bob"));
    EXPECT_EQ(m_window->Window()->windowTitle(), "Quillon [Bob]");
    EXPECT_TRUE(m_started.empty());
    // Bob has played nothing: Klondike's figures are Ann's.
    EXPECT_EQ(Item("Klondike")->text(C::kGames), "");
    EXPECT_EQ(List()->PlayerChooser()->count(), 2);

    const int ann = List()->PlayerChooser()->findText("Ann");
    ASSERT_GE(ann, 0);
    emit List()->PlayerChooser()->textActivated("Ann");
    EXPECT_EQ(m_settings.PlayerName(), "Ann");
    EXPECT_EQ(Item("Klondike")->text(C::kGames), "10");
}

TEST_F(GameListTest, APlayerNameThatIsAPathIsRefused)
{
    Open();
    QComboBox *chooser = List()->PlayerChooser();
    Activate();
    chooser->lineEdit()->setFocus();
    chooser->lineEdit()->setText("../evil");
    QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(m_settings.PlayerName(), "Ann");
    EXPECT_EQ(chooser->currentText(), "Ann");
}

TEST_F(GameListTest, PanesSplitAtTwoHundredPixelsOrLessOnNarrowAreas)
{
    EXPECT_EQ(kreGameListPanes::SplitPoint(800), 200);
    EXPECT_EQ(kreGameListPanes::SplitPoint(400), 200);
    EXPECT_EQ(kreGameListPanes::SplitPoint(300), 150);
    EXPECT_EQ(kreGameListPanes::GroupsRect(QSize(800, 500)), QRect(4, 4, 196, 492));
    EXPECT_EQ(kreGameListPanes::GamesRect(QSize(800, 500)), QRect(204, 4, 592, 492));
    Open();
    const QRect area = List()->Panes()->rect();
    EXPECT_EQ(List()->GroupsPane()->geometry(), kreGameListPanes::GroupsRect(area.size()));
    EXPECT_EQ(List()->List()->geometry(), kreGameListPanes::GamesRect(area.size()));
}

} // namespace
