// The menus and accelerators of the main window: every command of the game list's menu (111)
// and a game's menu (112) with its text and starting state, and every key of the accelerator
// table with the command it sends.

#include "WindowTestSupport.h"
#include "kreMainWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

struct MenuCase {
    int menu;
    int command;
    const char *text;
    bool enabled;
};

const MenuCase kMenuCases[] = {
    {111, 40000, "E&xit\tCtrl+X", true},
    {111, 40003, "&Random", true},
    {111, 40005, "&Backup Statistics...", true},
    {111, 40006, "Restore Statistics...", true},
    {111, 40010, "&Play", true},
    {111, 40019, "St&atistics", true},
    {111, 40020, "&About\tF3", true},
    {111, 40021, "&Help Center\tF2", true},
    {111, 40023, "&Games\tF1", true},
    {111, 40030, "&Rules", true},
    {111, 40040, "&Options...", true},
    {111, 40043, "&High Scores...", true},
    {111, 40044, "&Climb Mode", true},
    {111, 40045, "Game &Saving", true},
    {111, 40047, "Card &Backs...", true},
    {111, 40050, "Reset", true},
    {111, 40051, "Large Icons", true},
    {111, 40052, "Small Icons", true},
    {111, 40053, "List", true},
    {111, 40054, "Details", true},
    {111, 40070, "Quillon on the Web", true},
    {111, 40071, "Download Latest Version", true},
    {111, 40072, "Download Additional Card Sets", true},
    {111, 40073, "View High Scores", true},
    {111, 40075, "Free Email Newsletter", true},
    {111, 40076, "Customer Service", true},
    {111, 40077, "Discussion Forum", true},
    {111, 40080, "Velmora", true},
    {111, 40081, "Tessaly", true},
    {111, 40082, "Rushmere", true},
    {112, 40000, "E&xit\tCtrl+X", true},
    {112, 40010, "&New\tCtrl+N", true},
    {112, 40011, "S&elect...\tCtrl+S", true},
    {112, 40012, "Nex&t\tF11", true},
    {112, 40013, "&Previous\tF12", true},
    {112, 40014, "&Restart\tCtrl+G", true},
    {112, 40110, "Is this deal &winnable?", true},
    {112, 40015, "&Open...\tF5", true},
    {112, 40016, "&Save...\tF6", true},
    {112, 40017, "Include in &Favorites", true},
    {112, 40018, "&Create Desktop Shortcut", true},
    {112, 40019, "St&atistics", true},
    {112, 40020, "&About\tF3", true},
    {112, 40021, "&Help Center\tF2", true},
    {112, 40023, "&Rules\tF1", true},
    {112, 40030, "&Hint\tCtrl+H", true},
    {112, 40031, "&Undo\tCtrl+Z", true},
    {112, 40032, "&Redo\tCtrl+Y", true},
    {112, 40033, "&Take Snapshot\tCtrl+P", true},
    {112, 40034, "&Back to Snapshot\tCtrl+Q", true},
    {112, 40036, "&AutoMove\tCtrl+M", false},
    {112, 40037, "&Pause\tEsc", true},
    {112, 40040, "&Options...", true},
    {112, 40045, "Game &Saving", true},
    {112, 40046, "&AutoPlay", true},
    {112, 40047, "Card &Backs...", true},
    {112, 40048, "Download Additional Card Sets", true},
    {112, 40060, "Automatic", true},
    {112, 40061, "Huge", true},
    {112, 40062, "Large", true},
    {112, 40063, "Medium", true},
    {112, 40064, "Small", true},
    {112, 40065, "Tiny", true},
    {112, 40066, "Custom...", true},
    {112, 40070, "Quillon on the Web", true},
    {112, 40071, "Download Latest Version", true},
    {112, 40072, "Download Additional Card Sets", true},
    {112, 40074, "View High Scores", true},
    {112, 40075, "Free Email Newsletter", true},
    {112, 40076, "Customer Service", true},
    {112, 40077, "Discussion Forum", true},
    {112, 40080, "Velmora", true},
    {112, 40081, "Tessaly", true},
    {112, 40082, "Rushmere", true},
};

QAction *FindCommand(const QWidget *menu, int command)
{
    for (QAction *action : menu->actions()) {
        if (QMenu *popup = action->menu()) {
            if (QAction *found = FindCommand(popup, command))
                return found;
        } else if (!action->isSeparator() && action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

class MenuItemTest : public WindowTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuItemTest, MenuBarCarriesTheCommandWithItsTextAndState)
{
    const MenuCase &wanted = GetParam();
    m_window->SetMenu(wanted.menu);
    const QAction *item = FindCommand(m_window->Window()->menuBar(), wanted.command);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text().toStdString(), wanted.text);
    EXPECT_EQ(item->isEnabled(), wanted.enabled);
    EXPECT_EQ(item->objectName().toStdString(), std::to_string(wanted.command));
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuItemTest, ::testing::ValuesIn(kMenuCases),
                         [](const ::testing::TestParamInfo<MenuCase> &testCase) {
                             return "menu" + std::to_string(testCase.param.menu) + "_" + std::to_string(testCase.param.command);
                         });

TEST_F(WindowTest, MenuBarsHaveTheirPopupsInOrder)
{
    const std::vector<std::string> titles = {"&Game", "&Action", "&Options", "&Internet", "&Help"};
    for (int menu : {111, 112}) {
        m_window->SetMenu(menu);
        std::vector<std::string> shown;
        for (const QAction *action : m_window->Window()->menuBar()->actions())
            shown.push_back(action->text().toStdString());
        EXPECT_EQ(shown, titles) << menu;
    }
}

TEST_F(WindowTest, GameMenuHasCardSetAndCardSizeUnderOptions)
{
    m_window->SetMenu(112);
    const QMenu *options = m_window->Window()->menuBar()->actions().at(2)->menu();
    std::vector<std::string> popups;
    for (const QAction *action : options->actions()) {
        if (action->menu() != nullptr)
            popups.push_back(action->text().toStdString());
    }
    EXPECT_EQ(popups, (std::vector<std::string>{"Card Set", "Card Size"}));
}

TEST_F(WindowTest, TrayAndContextMenus)
{
    const QMenu *tray = m_window->PopupMenu(114);
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->actions().front()->text().toStdString(), "Quillon");
    EXPECT_EQ(tray->actions().front()->data().toInt(), 40096);
    EXPECT_NE(FindCommand(tray, 40000), nullptr);
    const QMenu *context = m_window->PopupMenu(115);
    ASSERT_NE(context, nullptr);
    for (int command : {40010, 40030, 40042, 40050, 40051, 40052, 40053, 40054})
        EXPECT_NE(FindCommand(context, command), nullptr) << command;
}

struct KeyCase {
    const char *name;
    QKeySequence key;
    int command;
};

const KeyCase kKeyCases[] = {
    {"CtrlX", QKeySequence(Qt::CTRL | Qt::Key_X), 40000},   {"CtrlN", QKeySequence(Qt::CTRL | Qt::Key_N), 40010},
    {"CtrlS", QKeySequence(Qt::CTRL | Qt::Key_S), 40011},   {"F11", QKeySequence(Qt::Key_F11), 40012},
    {"F12", QKeySequence(Qt::Key_F12), 40013},              {"CtrlG", QKeySequence(Qt::CTRL | Qt::Key_G), 40014},
    {"F5", QKeySequence(Qt::Key_F5), 40015},                {"F6", QKeySequence(Qt::Key_F6), 40016},
    {"F3", QKeySequence(Qt::Key_F3), 40020},                {"CtrlA", QKeySequence(Qt::CTRL | Qt::Key_A), 40020},
    {"F2", QKeySequence(Qt::Key_F2), 40021},                {"F1", QKeySequence(Qt::Key_F1), 40023},
    {"CtrlH", QKeySequence(Qt::CTRL | Qt::Key_H), 40030},   {"CtrlZ", QKeySequence(Qt::CTRL | Qt::Key_Z), 40031},
    {"CtrlU", QKeySequence(Qt::CTRL | Qt::Key_U), 40031},   {"Backspace", QKeySequence(Qt::Key_Backspace), 40031},
    {"CtrlY", QKeySequence(Qt::CTRL | Qt::Key_Y), 40032},   {"CtrlR", QKeySequence(Qt::CTRL | Qt::Key_R), 40032},
    {"Space", QKeySequence(Qt::Key_Space), 40032},          {"CtrlP", QKeySequence(Qt::CTRL | Qt::Key_P), 40033},
    {"CtrlQ", QKeySequence(Qt::CTRL | Qt::Key_Q), 40034},   {"Return", QKeySequence(Qt::Key_Return), 40035},
    {"Enter", QKeySequence(Qt::Key_Enter), 40035},          {"CtrlM", QKeySequence(Qt::CTRL | Qt::Key_M), 40036},
    {"Escape", QKeySequence(Qt::Key_Escape), 40037},        {"Pause", QKeySequence(Qt::Key_Pause), 40037},
    {"CtrlDelete", QKeySequence(Qt::CTRL | Qt::Key_Delete), 40095},
};

class AcceleratorTest : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AcceleratorTest, KeySendsItsCommand)
{
    const KeyCase &wanted = GetParam();
    int found = 0;
    for (const QAction *action : m_window->Accelerators()) {
        if (action->shortcut() == wanted.key) {
            ++found;
            EXPECT_EQ(action->data().toInt(), wanted.command);
        }
    }
    EXPECT_EQ(found, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, AcceleratorTest, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase> &testCase) { return std::string(testCase.param.name); });

TEST_F(WindowTest, AcceleratorsAreTheWholeTable)
{
    EXPECT_EQ(m_window->Accelerators().size(), static_cast<qsizetype>(std::size(kKeyCases)));
}

} // namespace
