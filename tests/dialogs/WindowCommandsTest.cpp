// The window's commands open the options sheet and the Help Center, from the list and from a
// running game.

#include "DialogTestSupport.h"
#include "kreResourceIds.h"
#include "kreMainWindow.h"
#include "presentation/WindowTestSupport.h"

#include <QDialog>

namespace {

using namespace dialogtest;

// Checks that each window command opens its dialog with the expected caption, owned by the main
// window, both from the list and during a running game. Each case optionally starts a game,
// registers a WhenOpen callback that records the caption and parent and then rejects the dialog,
// and sends the command through Command. A last test checks that the Help Center's box is written
// to the stored help setting.
struct CommandCase {
    const char *name;
    int command;
    bool game; // sent while a game runs
    const char *caption;
};

const CommandCase kCommandCases[] = {
    {"OptionsFromTheList", kreCommand::kOptions, false, "Options"},
    {"OptionsFromAGame", kreCommand::kOptions, true, "Options"},
    {"HelpCenterFromTheList", kreCommand::kHelpCenter, false, "Quillon Help Center"},
    {"HelpButtonFromAGame", kreCommand::kHelpButton, true, "Quillon Help Center"},
    {"CardBacksFromTheList", kreCommand::kCardBacks, false, "Select Card Back"},
    {"CardBacksFromAGame", kreCommand::kCardBacks, true, "Select Card Back"},
};

class WindowCommandTest : public WindowTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(WindowCommandTest, OpensItsDialogOverTheWindow)
{
    const CommandCase &wanted = GetParam();
    if (wanted.game)
        StartGame();
    std::string caption;
    QWidget *owner = nullptr;
    WhenOpen([&](QWidget *dialog) {
        caption = dialog->windowTitle().toStdString();
        owner = dialog->parentWidget();
        // Rejecting closes the dialog so Command returns and the checks can run.
        static_cast<QDialog *>(dialog)->reject();
    });
    m_window->Command(wanted.command);
    EXPECT_EQ(caption, wanted.caption);
    EXPECT_EQ(owner, static_cast<QWidget *>(m_window->Window()));
}

INSTANTIATE_TEST_SUITE_P(Commands, WindowCommandTest, ::testing::ValuesIn(kCommandCases), ByName());

TEST_F(WindowTest, TheHelpCenterBoxIsStoredAsTheHelpSetting)
{
    // Starts true so a false result proves the click changed it.
    m_settings.Program().help = true;
    WhenOpen([](QWidget *dialog) {
        // Control 1006 toggles the help box and button 1 confirms it.
        Click(dialog, 1006);
        Click(dialog, 1);
    });
    m_window->Command(kreCommand::kHelpCenter);
    EXPECT_FALSE(m_settings.Program().help);
    kreSettings stored;
    // A fresh settings object read from storage shows the value was saved, not only changed in
    // memory.
    stored.ReadProgramValues();
    EXPECT_FALSE(stored.Program().help);
}

} // namespace
