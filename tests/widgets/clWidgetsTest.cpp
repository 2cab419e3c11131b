// The control wrappers find a dialog's controls by their ids and read and write them in bounded
// buffers; a missing control fails loudly with the wrapper's own context text.

#include "clCheckBox.h"
#include "clComboBox.h"
#include "clDialog.h"
#include "clEditBox.h"
#include "clError.h"
#include "clListBox.h"
#include "clMenu.h"
#include "clMultiSelectListBox.h"
#include "clStatusBar.h"
#include "clWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>

namespace {

template <typename Control>
Control *Add(QWidget &dialog, int id)
{
    auto *control = new Control(&dialog);
    clWindow::SetId(control, id);
    return control;
}

TEST(WidgetsTest, MissingControlFailsWithItsContext)
{
    QWidget dialog;
    clEditBox edit;
    try {
        edit.Initialize(&dialog, 1001);
        FAIL() << "no control 1001";
    } catch (const clError &error) {
        EXPECT_STREQ(error.Context(), "clEditBox::Initialize");
    }
    try {
        clWindow window(&dialog, 1001);
        FAIL() << "no control 1001";
    } catch (const clError &error) {
        EXPECT_STREQ(error.Context(), "clWindow::clWindow");
    }
    Add<QLineEdit>(dialog, 1002);
    clCheckBox box;
    EXPECT_THROW(box.Initialize(&dialog, 1002), clError); // a field is no check box
}

TEST(WidgetsTest, EditTextIsBoundedAndNumbersAreWhole)
{
    QWidget dialog;
    Add<QLineEdit>(dialog, 1026);
    clEditBox edit;
    edit.Initialize(&dialog, 1026);
    edit.SetText("Gr\xC3\xBC\xC3\x9F" "e");
    char buffer[5];
    ASSERT_TRUE(edit.GetText(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "Gr\xC3\xBC"); // the cut falls before the character that does not fit
    int number = 7;
    EXPECT_FALSE(edit.GetInt(number));
    EXPECT_EQ(number, 7);
    edit.SetInt(2147483647);
    ASSERT_TRUE(edit.GetInt(number));
    EXPECT_EQ(number, 2147483647);
    edit.SetText("");
    EXPECT_FALSE(edit.GetText(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
}

TEST(WidgetsTest, CheckBoxComboAndLists)
{
    QWidget dialog;
    Add<QCheckBox>(dialog, 1006);
    Add<QComboBox>(dialog, 1001);
    Add<QListWidget>(dialog, 1033);
    auto *multi = Add<QListWidget>(dialog, 1100);
    multi->setSelectionMode(QAbstractItemView::MultiSelection);

    clCheckBox box;
    box.Initialize(&dialog, 1006);
    box.Check(true);
    EXPECT_TRUE(box.IsChecked());

    clComboBox combo;
    combo.Initialize(&dialog, 1001);
    combo.AddString("Ann");
    combo.AddString("Bob");
    EXPECT_TRUE(combo.SelectText("Bob"));
    EXPECT_FALSE(combo.SelectText("bob"));
    EXPECT_EQ(combo.CurrentIndex(), 1);

    clListBox list;
    list.Initialize(&dialog, 1033);
    list.AddString("vorta.cards");
    list.AddString("other.cards");
    EXPECT_TRUE(list.SelectText("other.cards"));
    char text[32];
    ASSERT_TRUE(list.CurrentText(text, sizeof text));
    EXPECT_STREQ(text, "other.cards");
    EXPECT_EQ(list.Count(), 2);

    clMultiSelectListBox games;
    games.Initialize(&dialog, 1100);
    for (const char *name : {"Klondike", "Spider", "FreeCell"})
        games.AddString(name);
    multi->item(2)->setSelected(true);
    multi->item(0)->setSelected(true);
    EXPECT_EQ(games.SelectedCount(), 2);
    EXPECT_EQ(games.SelectedIndices(), (std::vector<int>{0, 2}));
}

TEST(WidgetsTest, MenuItemsByCommandInSubMenus)
{
    QWidget owner;
    std::vector<int> sent;
    clMenu root = clMenu::Create(&owner, [&sent](int command) { sent.push_back(command); });
    clMenu options = root.AppendPopup("&Options");
    clMenu sizes = options.AppendPopup("Card Size");
    sizes.Append(40060, "Automatic");
    sizes.AppendSeparator();
    sizes.Append(40066, "Custom...");
    sizes.Insert(0, 9000, "Vorta");
    EXPECT_EQ(sizes.Count(), 4);
    root.Check(40066, true);
    EXPECT_TRUE(root.IsChecked(40066));
    root.Enable(40060, false);
    EXPECT_FALSE(root.IsEnabled(40060));
    root.Find(9000)->trigger();
    EXPECT_EQ(sent, std::vector<int>{9000});
    EXPECT_TRUE(root.Delete(9000));
    EXPECT_EQ(root.Find(9000), nullptr);
    EXPECT_THROW(root.SelectPopup(5), clError);
}

// A dialog whose OK refuses until its field holds text.
class NeedsText : public clDialog {
public:
    void Initialize(QWidget *dialog) override { m_initialized = dialog != nullptr; }
    bool OK(QWidget *dialog) override
    {
        ++m_okAsked;
        clEditBox field;
        field.Initialize(dialog, 1001);
        char text[8];
        return field.GetText(text, sizeof text);
    }
    bool m_initialized = false;
    int m_okAsked = 0;
};

TEST(WidgetsTest, DialogClosesWithOkOnlyWhenItsObjectAgrees)
{
    clDialog::RegisterTemplate(9131, [](clDialogWindow &dialog) {
        Add<QLineEdit>(dialog, 1001);
        Add<QPushButton>(dialog, clDialog::kOk);
        Add<QPushButton>(dialog, clDialog::kCancel);
    });
    NeedsText dialog;
    QTimer::singleShot(0, [&dialog] {
        auto *ok = qobject_cast<QPushButton *>(clWindow::FindItem(dialog.Window(), clDialog::kOk));
        ok->click(); // refused: the field is empty
        clEditBox field;
        field.Initialize(dialog.Window(), 1001);
        field.SetText("Ann");
        ok->click();
    });
    EXPECT_TRUE(dialog.Run(9131, nullptr));
    EXPECT_TRUE(dialog.m_initialized);
    EXPECT_EQ(dialog.m_okAsked, 2);

    NeedsText cancelled;
    QTimer::singleShot(0, [&cancelled] {
        qobject_cast<QPushButton *>(clWindow::FindItem(cancelled.Window(), clDialog::kCancel))->click();
    });
    EXPECT_FALSE(cancelled.Run(9131, nullptr));
    EXPECT_FALSE(NeedsText().Run(9999, nullptr)); // no such dialog
}

TEST(WidgetsTest, StatusBarEdgesFollowTheMarginRule)
{
    EXPECT_EQ(clStatusBar::PartEdges({100, 80, 200, 60}, 700), (std::vector<int>{100, 180, 625, -1}));
    EXPECT_EQ(clStatusBar::PartEdges({100}, 700), (std::vector<int>{-1}));
    EXPECT_EQ(clStatusBar::PartEdges({}, 700), (std::vector<int>{}));
    EXPECT_EQ(clStatusBar::PartEdges({50, 40}, 300), (std::vector<int>{245, -1}));
}

} // namespace
