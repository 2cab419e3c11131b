// The first start's player-name dialog: it starts with the login name and takes only a name
// that can be a player's.

#include "clEditBox.h"
#include "clWindow.h"
#include "kreNameDialog.h"
#include "kreResourceIds.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

void Type(QWidget *dialog, const char *name)
{
    clEditBox field;
    field.Initialize(dialog, kreNameDialog::kNameField);
    field.SetText(name);
}

void PressOk(QWidget *dialog) { qobject_cast<QPushButton *>(clWindow::FindItem(dialog, 1))->click(); }

TEST(NameDialogTest, TakesOnlyAPlayersName)
{
    kreNameDialog::RegisterTemplate();
    kreNameDialog dialog;
    std::string prompt;
    std::string initial;
    QTimer::singleShot(0, [&] {
        QWidget *window = dialog.Window();
        prompt = window->findChild<QLabel *>()->text().toStdString();
        char text[80];
        clEditBox field;
        field.Initialize(window, kreNameDialog::kNameField);
        initial = field.GetText(text, sizeof text) ? text : "";
        for (const char *refused : {"", "../Ann", "a/b"}) {
            Type(window, refused);
            PressOk(window);
        }
        Type(window, "Ann");
        PressOk(window);
    });
    ASSERT_TRUE(dialog.Run(kreResource::kNameDialog, nullptr));
    EXPECT_EQ(dialog.Name(), "Ann");
    EXPECT_EQ(prompt, kreNameDialog::kPrompt);
    EXPECT_FALSE(initial.empty()); // the login name
}

TEST(NameDialogTest, CancelEndsWithoutAName)
{
    kreNameDialog::RegisterTemplate();
    kreNameDialog dialog;
    QTimer::singleShot(0, [&] { qobject_cast<QPushButton *>(clWindow::FindItem(dialog.Window(), 2))->click(); });
    EXPECT_FALSE(dialog.Run(kreResource::kNameDialog, nullptr));
    EXPECT_TRUE(dialog.Name().empty());
}

} // namespace
