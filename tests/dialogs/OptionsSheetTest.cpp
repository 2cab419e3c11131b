// The options sheet: its seven pages by number, what their controls show from the settings,
// and what OK, Apply and Cancel leave in the settings, the store and the screen.

#include "DialogTestSupport.h"
#include "clAudio.h"
#include "clEditBox.h"
#include "kreOptionsPages.h"
#include "kreOptionsSheet.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace dialogtest;

QWidget *PageOf(QWidget *sheet, int resource) { return clWindow::FindItem(sheet, resource); }

QPushButton *SheetButton(QWidget *sheet, QDialogButtonBox::StandardButton which)
{
    return sheet->findChild<QDialogButtonBox *>()->button(which);
}

bool ApplyEnabled(QWidget *sheet) { return SheetButton(sheet, QDialogButtonBox::Apply)->isEnabled(); }

void Apply(QWidget *sheet) { SheetButton(sheet, QDialogButtonBox::Apply)->click(); }

void Close(QWidget *sheet, bool ok) { SheetButton(sheet, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click(); }

bool IsChecked(QWidget *page, int id) { return qobject_cast<QAbstractButton *>(clWindow::FindItem(page, id))->isChecked(); }

void Type(QWidget *page, int id, const char *text)
{
    auto *field = qobject_cast<QLineEdit *>(clWindow::FindItem(page, id));
    field->setText(QString::fromLatin1(text));
    emit field->textEdited(field->text()); // as typed
}

class OptionsSheetTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        m_host.catalogue = &m_catalogue;
        m_host.dataFolder = m_folder.path();
        m_host.layoutBars = [this] { m_log.push_back("layoutBars"); };
        m_host.refreshScreen = [this] { m_log.push_back("refresh"); };
        m_host.cardsChanged = [this] { m_log.push_back("cards"); };
        m_host.backgroundChanged = [this] { m_log.push_back("background"); };
        m_host.timerHidden = [this] { m_log.push_back("timerHidden"); };
        // The leaving hook logs whom the settings name when it is called.
        m_host.playerLeaving = [this] { m_log.push_back("leaving " + m_settings.PlayerName()); };
        m_host.playerChanged = [this](const std::string &player) { m_log.push_back("player " + player); };
        m_host.favouritesChanged = [this] { m_log.push_back("favourites"); };
    }
    // Runs the sheet with steps on it; true when it ended with OK.
    bool RunSheet(std::function<void(QWidget *sheet)> steps)
    {
        WhenOpen(std::move(steps));
        return RunOptionsSheet(nullptr, m_host);
    }
    bool Logged(const std::string &what) const { return std::find(m_log.begin(), m_log.end(), what) != m_log.end(); }

    kreOptionsHost m_host{m_settings};
    std::vector<std::string> m_log;
};

TEST_F(OptionsSheetTest, ShowsTheSevenPagesInOrderWithApplyGreyed)
{
    std::vector<std::string> titles;
    std::vector<int> ids;
    int front = -1;
    bool applyAtOpen = true;
    ASSERT_FALSE(RunSheet([&](QWidget *sheet) {
        auto *tabs = sheet->findChild<QTabWidget *>();
        for (int index = 0; index < tabs->count(); ++index) {
            titles.push_back(tabs->tabText(index).toStdString());
            ids.push_back(tabs->widget(index)->objectName().toInt());
        }
        front = tabs->currentIndex();
        applyAtOpen = ApplyEnabled(sheet);
        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Options"));
        Close(sheet, false);
    }));
    EXPECT_EQ(titles, (std::vector<std::string>{"General", "Interface", "Graphics", "Background", "Audio", "Players",
                                                "Favorites"}));
    EXPECT_EQ(ids, (std::vector<int>{150, 151, 152, 153, 154, 155, 156}));
    EXPECT_EQ(front, 0);
    EXPECT_FALSE(applyAtOpen);
}

TEST_F(OptionsSheetTest, ApplyStaysLitWhileAnyPageDiffers)
{
    bool afterOtherPageReverted = false;
    bool afterBothReverted = true;
    ASSERT_FALSE(RunSheet([&](QWidget *sheet) {
        Click(PageOf(sheet, 150), kreOptionsPage::kAutoSave);
        Click(PageOf(sheet, 151), kreInterfacePage::kDateTime);
        Click(PageOf(sheet, 151), kreInterfacePage::kDateTime);
        afterOtherPageReverted = ApplyEnabled(sheet);
        Click(PageOf(sheet, 150), kreOptionsPage::kAutoSave);
        afterBothReverted = ApplyEnabled(sheet);
        Close(sheet, false);
    }));
    EXPECT_TRUE(afterOtherPageReverted);
    EXPECT_FALSE(afterBothReverted);
}

// One check box of a page and the player value it edits.
struct BoxCase {
    const char *name;
    int page;
    int id;
    bool krePlayerValues::*value;
    const char *stored;
};

const BoxCase kBoxCases[] = {
    {"AutoSave", 150, 1039, &krePlayerValues::autosave, "autosave"},
    {"PromptNewGames", 150, 1040, &krePlayerValues::prompt, "prompt"},
    {"ConfirmRestart", 150, 1041, &krePlayerValues::confirm, "confirm"},
    {"KeyboardShortcuts", 150, 1044, &krePlayerValues::keyboard, "keyboard"},
    {"WinnableDeals", 150, 1240, &krePlayerValues::winnable, "winnable"},
    {"ToolBar", 151, 1045, &krePlayerValues::toolbar, "toolbar"},
    {"ListLabels", 151, 1046, &krePlayerValues::listlabels, "listlabels"},
    {"GameLabels", 151, 1000, &krePlayerValues::gamelabels, "gamelabels"},
    {"StatusBar", 151, 1047, &krePlayerValues::statusbar, "statusbar"},
    {"ShowTimer", 151, 1048, &krePlayerValues::showtimer, "showtimer"},
    {"DateTime", 151, 1049, &krePlayerValues::datetime, "datetime"},
    {"AutoScroll", 151, 1050, &krePlayerValues::autoscroll, "autoscroll"},
    {"TaskbarIcon", 151, 1051, &krePlayerValues::taskbaricon, "taskbaricon"},
    {"Shading", 152, 1053, &krePlayerValues::shading, "shading"},
    {"Animation", 152, 1056, &krePlayerValues::animation, "animation"},
    {"DealAnimation", 152, 1057, &krePlayerValues::dealanimation, "dealanimation"},
    {"UndoAnimation", 152, 1058, &krePlayerValues::undoanimation, "undoanimation"},
    {"Sounds", 154, 1069, &krePlayerValues::sounds, "sounds"},
};

class OptionsBoxTest : public OptionsSheetTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(OptionsBoxTest, ShowsTheSettingAndApplyStoresTheChange)
{
    const BoxCase &box = GetParam();
    const bool before = m_settings.Player().*box.value;
    bool shown = !before;
    bool changedAfterOne = false;
    bool changedAfterTwo = true;
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        QWidget *page = PageOf(sheet, box.page);
        shown = IsChecked(page, box.id);
        Click(page, box.id);
        changedAfterOne = ApplyEnabled(sheet);
        Click(page, box.id);
        changedAfterTwo = ApplyEnabled(sheet); // back as stored
        Click(page, box.id);
        Apply(sheet);
        EXPECT_FALSE(ApplyEnabled(sheet));
        Close(sheet, true);
    }));
    EXPECT_EQ(shown, before);
    EXPECT_TRUE(changedAfterOne);
    EXPECT_FALSE(changedAfterTwo);
    EXPECT_EQ(m_settings.Player().*box.value, !before);
    EXPECT_EQ(StoredNumber("Ann", box.stored), before ? 0 : 1);
}

TEST_P(OptionsBoxTest, CancelLeavesTheSettingAlone)
{
    const BoxCase &box = GetParam();
    const bool before = m_settings.Player().*box.value;
    ASSERT_FALSE(RunSheet([&](QWidget *sheet) {
        Click(PageOf(sheet, box.page), box.id);
        Close(sheet, false);
    }));
    EXPECT_EQ(m_settings.Player().*box.value, before);
    EXPECT_EQ(StoredNumber("Ann", box.stored), before ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Boxes, OptionsBoxTest, ::testing::ValuesIn(kBoxCases), ByName());

// ------------------------------------------------------------------------------------ General
struct CountCase {
    const char *name;
    const char *typed;
    std::int32_t stored;
};

const CountCase kCountCases[] = {{"Number", "12", 12}, {"Negative", "-3", 0}, {"Text", "many", 0}, {"Empty", "", 0}};

class GeneralCountTest : public OptionsSheetTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GeneralCountTest, GroupSizesAreNumbersWithZeroForTheRest)
{
    const CountCase &count = GetParam();
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        Type(PageOf(sheet, 150), kreOptionsPage::kPlayed, count.typed);
        Type(PageOf(sheet, 150), kreOptionsPage::kRecent, count.typed);
        Close(sheet, true);
    }));
    EXPECT_EQ(m_settings.Player().played, count.stored);
    EXPECT_EQ(StoredNumber("Ann", "recent"), count.stored);
}

INSTANTIATE_TEST_SUITE_P(Counts, GeneralCountTest, ::testing::ValuesIn(kCountCases), ByName());

TEST_F(OptionsSheetTest, KeyboardShortcutsRefreshTheScreen)
{
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        Click(PageOf(sheet, 150), kreOptionsPage::kKeyboard);
        Close(sheet, true);
    }));
    EXPECT_TRUE(Logged("refresh"));
}

// ---------------------------------------------------------------------------------- Interface
TEST_F(OptionsSheetTest, ToolBarOffGreysItsLabelsAndApplyingSizesTheCardsAgain)
{
    m_settings.Player().toolbar = false;
    bool listLabels = true;
    bool gameLabels = true;
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        QWidget *page = PageOf(sheet, 151);
        listLabels = clWindow::FindItem(page, kreInterfacePage::kListLabels)->isEnabled();
        gameLabels = clWindow::FindItem(page, kreInterfacePage::kGameLabels)->isEnabled();
        Click(page, kreInterfacePage::kToolBar);
        EXPECT_TRUE(clWindow::FindItem(page, kreInterfacePage::kListLabels)->isEnabled());
        Click(page, kreInterfacePage::kShowTimer);
        Close(sheet, true);
    }));
    EXPECT_FALSE(listLabels);
    EXPECT_FALSE(gameLabels);
    EXPECT_EQ(m_log, (std::vector<std::string>{"timerHidden", "cards", "layoutBars"}));
}

// ----------------------------------------------------------------------------------- Graphics
TEST_F(OptionsSheetTest, UnequalSizeLimitsShowCustomAndApplyingKeepsThem)
{
    m_settings.Player().minsize = 2;
    m_settings.Player().maxsize = 1;
    m_settings.Player().shading = false;
    std::string shown;
    bool shading = true;
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        QWidget *page = PageOf(sheet, 152);
        shown = qobject_cast<QComboBox *>(clWindow::FindItem(page, kreGraphicsPage::kCardSize))->currentText().toStdString();
        shading = IsChecked(page, kreGraphicsPage::kShading);
        Click(page, kreGraphicsPage::kAnimation);
        Close(sheet, true);
    }));
    EXPECT_EQ(shown, "custom");
    EXPECT_FALSE(shading);
    EXPECT_EQ(m_settings.Player().minsize, 2);
    EXPECT_EQ(m_settings.Player().maxsize, 1);
    EXPECT_FALSE(Logged("cards")); // an animation value needs no new cards
}

TEST_F(OptionsSheetTest, ASizeItemSetsBothLimitsAndRedrawsTheCards)
{
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        auto *sizes = qobject_cast<QComboBox *>(clWindow::FindItem(PageOf(sheet, 152), kreGraphicsPage::kCardSize));
        EXPECT_EQ(sizes->count(), 6); // no "custom" while the limits are equal
        sizes->setCurrentIndex(2);
        EXPECT_TRUE(ApplyEnabled(sheet));
        Close(sheet, true);
    }));
    EXPECT_EQ(m_settings.Player().minsize, 2);
    EXPECT_EQ(m_settings.Player().maxsize, 2);
    EXPECT_EQ(m_log, (std::vector<std::string>{"cards", "refresh", "layoutBars"}));
}

// --------------------------------------------------------------------------------- Background
TEST_F(OptionsSheetTest, TheGlobalBackgroundIsEditedWhileTheListIsShown)
{
    m_settings.Player().background = kreBackgroundKind::kFaded;
    bool useGlobalHidden = false;
    bool labelShown = false;
    bool pictureGreyed = false;
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        QWidget *page = PageOf(sheet, 153);
        useGlobalHidden = clWindow::FindItem(page, kreBackgroundPage::kUseGlobal)->isHidden();
        labelShown = !clWindow::FindItem(page, kreBackgroundPage::kGlobalLabel)->isHidden();
        pictureGreyed = !clWindow::FindItem(page, kreBackgroundPage::kImage)->isEnabled();
        Click(page, kreBackgroundPage::kTiled);
        EXPECT_TRUE(clWindow::FindItem(page, kreBackgroundPage::kImage)->isEnabled());
        EXPECT_FALSE(clWindow::FindItem(page, kreBackgroundPage::kColour)->isEnabled());
        Close(sheet, true);
    }));
    EXPECT_TRUE(useGlobalHidden);
    EXPECT_TRUE(labelShown);
    EXPECT_TRUE(pictureGreyed);
    EXPECT_EQ(m_settings.Player().background, kreBackgroundKind::kTiled);
    EXPECT_EQ(m_settings.Player().image, "vorta.png");
    EXPECT_EQ(StoredNumber("Ann", "background"), kreBackgroundKind::kTiled);
    EXPECT_TRUE(Logged("background"));
}

TEST_F(OptionsSheetTest, AGamesBackgroundResetsToItsDefaultOnApply)
{
    m_settings.ReadGameValues("Golf", {kreBackgroundKind::kGlobal, 0, ""}, false);
    m_host.gameRunning = true;
    m_host.gameDefault = {kreBackgroundKind::kSolid, 0x123456, ""};
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        QWidget *page = PageOf(sheet, 153);
        EXPECT_TRUE(IsChecked(page, kreBackgroundPage::kUseGlobal));
        Click(page, kreBackgroundPage::kReset);
        EXPECT_TRUE(IsChecked(page, kreBackgroundPage::kSolid));
        EXPECT_TRUE(ApplyEnabled(sheet));
        Close(sheet, true);
    }));
    EXPECT_EQ(m_settings.GameBackground().kind, kreBackgroundKind::kSolid);
    EXPECT_EQ(m_settings.GameBackground().color, 0x123456);
    clRegistryKey key;
    ASSERT_TRUE(m_settings.OpenGameKey("Golf", false, key));
    std::int32_t kind = 0;
    std::int32_t colour = 0;
    EXPECT_TRUE(key.ReadNumber("background", kind) && key.ReadNumber("color", colour));
    EXPECT_EQ(kind, kreBackgroundKind::kSolid);
    EXPECT_EQ(colour, 0x123456);
}

// -------------------------------------------------------------------------------------- Audio
TEST_F(OptionsSheetTest, ResetAllSoundsStoresTheTenDefaults)
{
    ASSERT_TRUE(kreSettings::WriteSoundFile("victory", "/tmp/mine.wav"));
    ASSERT_TRUE(kreSettings::WriteSoundFile("error", ""));
    std::string shownFile;
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        QWidget *page = PageOf(sheet, 154);
        auto *type = qobject_cast<QComboBox *>(clWindow::FindItem(page, kreAudioPage::kType));
        EXPECT_EQ(type->count(), 10);
        type->setCurrentIndex(8); // Victory
        shownFile = qobject_cast<QLabel *>(clWindow::FindItem(page, kreAudioPage::kFile))->text().toStdString();
        Click(page, kreAudioPage::kResetAll);
        Close(sheet, true);
    }));
    EXPECT_EQ(shownFile, "/tmp/mine.wav");
    for (int slot = 0; slot < clAudio::kSlotCount; ++slot) {
        std::string file;
        EXPECT_TRUE(kreSettings::ReadSoundFile(clAudio::ValueName(slot), file)) << slot;
        EXPECT_EQ(file, clAudio::DefaultFile(slot)) << slot;
    }
}

TEST_F(OptionsSheetTest, ASoundSwitchedOffIsStoredEmpty)
{
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        QWidget *page = PageOf(sheet, 154);
        qobject_cast<QComboBox *>(clWindow::FindItem(page, kreAudioPage::kType))->setCurrentIndex(4); // Card
        EXPECT_TRUE(IsChecked(page, kreAudioPage::kPlayThis));
        Click(page, kreAudioPage::kPlayThis);
        EXPECT_FALSE(clWindow::FindItem(page, kreAudioPage::kPreview)->isEnabled());
        Close(sheet, true);
    }));
    std::string file = "unchanged";
    EXPECT_TRUE(kreSettings::ReadSoundFile(clAudio::ValueName(4), file));
    EXPECT_EQ(file, "");
    EXPECT_FALSE(kreSettings::ReadSoundFile(clAudio::ValueName(5), file)); // untouched slots stay unstored
}

// ------------------------------------------------------------------------------------ Players
class PlayersPageTest : public OptionsSheetTest {
protected:
    void SetUp() override
    {
        OptionsSheetTest::SetUp();
        ASSERT_TRUE(kreSettings::AddPlayer("Bob"));
        clRegistryKey bob;
        ASSERT_TRUE(bob.OpenWrite(std::string(kreSettings::kPlayersKey) + "\\Bob"));
        bob.WriteString("email", "bob@example.org");
    }
    static QListWidget *Players(QWidget *page)
    {
        return qobject_cast<QListWidget *>(clWindow::FindItem(page, krePlayersPage::kList));
    }
    static void Choose(QWidget *page, const char *player)
    {
        Players(page)->setCurrentItem(Players(page)->findItems(QString::fromLatin1(player), Qt::MatchExactly).front());
    }
};

TEST_F(PlayersPageTest, TheCurrentPlayerCannotBeDeletedAnotherOnlyAfterAsking)
{
    std::string question;
    std::string title;
    bool deleteGreyed = false;
    std::string email;
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        QWidget *page = PageOf(sheet, 155);
        EXPECT_EQ(Players(page)->currentItem()->text(), QStringLiteral("Ann"));
        deleteGreyed = !clWindow::FindItem(page, krePlayersPage::kDelete)->isEnabled();
        Choose(page, "Bob");
        email = qobject_cast<QLineEdit *>(clWindow::FindItem(page, krePlayersPage::kEmail))->text().toStdString();
        AnswerPrompt(false, &question, &title);
        Click(page, krePlayersPage::kDelete);
        EXPECT_TRUE(kreSettings::PlayerExists("Bob")); // answered No
        AnswerPrompt(true);
        Click(page, krePlayersPage::kDelete);
        Close(sheet, true);
    }));
    EXPECT_TRUE(deleteGreyed);
    EXPECT_EQ(email, "bob@example.org");
    EXPECT_EQ(question, "Are you sure that you want to delete 'Bob'?");
    EXPECT_EQ(title, "Delete Player");
    EXPECT_FALSE(kreSettings::PlayerExists("Bob"));
    EXPECT_TRUE(kreSettings::PlayerExists("Ann"));
    EXPECT_EQ(m_settings.PlayerName(), "Ann");
}

TEST_F(PlayersPageTest, ATimeoutOfZeroIsStoredAsFifteen)
{
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        QWidget *page = PageOf(sheet, 155);
        Type(page, krePlayersPage::kTimeout, "0");
        Type(page, krePlayersPage::kName, "Ann A.");
        Close(sheet, true);
    }));
    EXPECT_EQ(m_settings.Player().timeout, 15);
    EXPECT_EQ(StoredNumber("Ann", "timeout"), 15);
    EXPECT_EQ(m_settings.Player().name, "Ann A.");
    EXPECT_EQ(StoredText("Ann", "name"), "Ann A.");
}

TEST_F(PlayersPageTest, ApplyingAnotherPlayerSwitchesToItAndThePagesReadAgain)
{
    clRegistryKey bob;
    ASSERT_TRUE(bob.OpenWrite(std::string(kreSettings::kPlayersKey) + "\\Bob"));
    bob.WriteBool("autosave", false);
    bob.Close();
    m_settings.Player().autosave = true;
    bool autosaveShown = true;
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        Choose(PageOf(sheet, 155), "Bob");
        EXPECT_TRUE(ApplyEnabled(sheet));
        Apply(sheet);
        autosaveShown = IsChecked(PageOf(sheet, 150), kreOptionsPage::kAutoSave);
        Close(sheet, true);
    }));
    EXPECT_EQ(m_settings.PlayerName(), "Bob");
    EXPECT_FALSE(autosaveShown); // the General page shows Bob's values now
    // The running game was told while Ann was still the player, so her save went to her.
    const auto leaving = std::find(m_log.begin(), m_log.end(), "leaving Ann");
    ASSERT_NE(leaving, m_log.end());
    EXPECT_LT(leaving, std::find(m_log.begin(), m_log.end(), "player Bob"));
    EXPECT_TRUE(Logged("player Bob"));
    EXPECT_TRUE(Logged("layoutBars"));
}

// ---------------------------------------------------------------------------------- Favorites
TEST_F(OptionsSheetTest, FavouritesStartFromThePopularGamesAndDeletingTwoAsksInThePlural)
{
    std::vector<std::string> listed;
    std::string question;
    std::string title;
    ASSERT_TRUE(RunSheet([&](QWidget *sheet) {
        QWidget *page = PageOf(sheet, 156);
        auto *list = qobject_cast<QListWidget *>(clWindow::FindItem(page, kreFavoritesPage::kList));
        for (int row = 0; row < list->count(); ++row)
            listed.push_back(list->item(row)->text().toStdString());
        EXPECT_FALSE(clWindow::FindItem(page, kreFavoritesPage::kDelete)->isEnabled());
        list->selectAll();
        EXPECT_TRUE(clWindow::FindItem(page, kreFavoritesPage::kDelete)->isEnabled());
        AnswerPrompt(true, &question, &title);
        Click(page, kreFavoritesPage::kDelete);
        EXPECT_EQ(list->count(), 0);
        Close(sheet, true);
    }));
    EXPECT_EQ(listed, (std::vector<std::string>{"Klondike", "FreeCell"}));
    EXPECT_EQ(question, "Are you sure that you want to delete these games from your favorites?");
    EXPECT_EQ(title, "Remove Games");
    for (const char *game : {"Klondike", "FreeCell", "Golf"}) {
        clRegistryKey key;
        bool favourite = true;
        ASSERT_TRUE(m_settings.OpenGameKey(game, false, key)) << game;
        EXPECT_TRUE(key.ReadBool("Favorite", favourite));
        EXPECT_FALSE(favourite) << game;
    }
    EXPECT_TRUE(Logged("favourites"));
}

TEST_F(OptionsSheetTest, FavouritesAddedFromTheAddGamesDialogAndDefaultsRestored)
{
    std::vector<std::string> afterAdd;
    std::vector<std::string> afterDefaults;
    const auto names = [](QWidget *page) {
        std::vector<std::string> out;
        auto *list = qobject_cast<QListWidget *>(clWindow::FindItem(page, kreFavoritesPage::kList));
        for (int row = 0; row < list->count(); ++row)
            out.push_back(list->item(row)->text().toStdString());
        return out;
    };
    ASSERT_FALSE(RunSheet([&](QWidget *sheet) {
        QWidget *page = PageOf(sheet, 156);
        WhenOpen([](QWidget *add) {
            auto *games = qobject_cast<QListWidget *>(clWindow::FindItem(add, 1026));
            games->findItems(QStringLiteral("Golf"), Qt::MatchExactly).front()->setSelected(true);
            Click(add, 1);
        });
        Click(page, kreFavoritesPage::kAdd);
        afterAdd = names(page);
        Click(page, kreFavoritesPage::kDefaults);
        afterDefaults = names(page);
        Close(sheet, false);
    }));
    EXPECT_EQ(afterAdd, (std::vector<std::string>{"Klondike", "FreeCell", "Golf"}));
    EXPECT_EQ(afterDefaults, (std::vector<std::string>{"Klondike", "FreeCell"}));
}

} // namespace
