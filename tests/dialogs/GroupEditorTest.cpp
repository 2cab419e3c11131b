// The group editor on a copy of the fixture groups file: what it lists, the questions it asks,
// and what OK saves (and the groups reload) or Cancel drops.

#include "DialogTestSupport.h"
#include "kreGameGroups.h"
#include "kreGroupDocument.h"
#include "kreGroupEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace dialogtest;
namespace fs = std::filesystem;

class GroupEditorTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        m_path = (fs::path(m_folder.path().toStdString()) / "groups.xml").string();
        fs::copy_file(kGroupsData / "current.xml", m_path);
        ASSERT_TRUE(m_document.Open(m_path.c_str()));
        ASSERT_EQ(m_groups.Load(m_path.c_str(), m_catalogue), kreGameGroups::Outcome::kLoaded);
    }
    bool RunEditor(std::function<void(QWidget *)> steps)
    {
        WhenOpen(std::move(steps));
        return kreGroupEditor::Run(nullptr, m_document, m_groups, m_catalogue);
    }
    static QComboBox *Groups(QWidget *dialog) { return qobject_cast<QComboBox *>(clWindow::FindItem(dialog, kreGroupEditor::kGroup)); }
    static QListWidget *Games(QWidget *dialog) { return qobject_cast<QListWidget *>(clWindow::FindItem(dialog, kreGroupEditor::kGames)); }
    static void ChooseGroup(QWidget *dialog, const char *name)
    {
        const int index = Groups(dialog)->findText(QString::fromLatin1(name));
        ASSERT_GE(index, 0) << name;
        Groups(dialog)->setCurrentIndex(index);
        emit Groups(dialog)->activated(index);
    }
    static std::vector<std::string> GameNames(QWidget *dialog)
    {
        std::vector<std::string> names;
        for (int row = 0; row < Games(dialog)->count(); ++row)
            names.push_back(Games(dialog)->item(row)->text().toStdString());
        return names;
    }

    std::string m_path;
    kreGroupDocument m_document;
    kreGameGroups m_groups;
};

TEST_F(GroupEditorTest, CreatingAGroupWithGamesSavesTheFileAndReloadsTheGroups)
{
    std::vector<std::string> groups;
    ASSERT_TRUE(RunEditor([&](QWidget *dialog) {
        for (int index = 0; index < Groups(dialog)->count(); ++index)
            groups.push_back(Groups(dialog)->itemText(index).toStdString());
        Groups(dialog)->setEditText(QStringLiteral("My Spiders"));
        Click(dialog, kreGroupEditor::kCreate);
        EXPECT_EQ(Groups(dialog)->currentText(), QStringLiteral("My Spiders"));
        EXPECT_TRUE(qobject_cast<QCheckBox *>(clWindow::FindItem(dialog, kreGroupEditor::kEnabled))->isChecked());
        WhenOpen([](QWidget *add) {
            auto *list = qobject_cast<QListWidget *>(clWindow::FindItem(add, 1026));
            for (const char *game : {"Spider", "Spiderette"})
                list->findItems(QString::fromLatin1(game), Qt::MatchExactly).front()->setSelected(true);
            Click(add, 1);
        });
        Click(dialog, kreGroupEditor::kAddGames);
        EXPECT_EQ(GameNames(dialog), (std::vector<std::string>{"Spider", "Spiderette"}));
        Click(dialog, 1);
    }));
    EXPECT_EQ(groups.front(), "All Games"); // the file's groups in order
    // Saved and reloaded: the loaded groups hold the new one, and so does the file.
    const kreGameGroup *mine = m_groups.Find("My Spiders");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GameCount(), 2);
    kreGameGroups again;
    ASSERT_EQ(again.Load(m_path.c_str(), m_catalogue), kreGameGroups::Outcome::kLoaded);
    ASSERT_NE(again.Find("My Spiders"), nullptr);
    EXPECT_TRUE(again.Find("My Spiders")->HasGame("Spiderette"));
}

TEST_F(GroupEditorTest, DeletingTwoGamesAsksInThePluralAndCancelDropsEverything)
{
    const std::string before = [this] {
        std::ifstream in(m_path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    std::string question;
    std::string title;
    std::vector<std::string> left;
    EXPECT_FALSE(RunEditor([&](QWidget *dialog) {
        ChooseGroup(dialog, "Hidden Fixed");
        EXPECT_FALSE(qobject_cast<QCheckBox *>(clWindow::FindItem(dialog, kreGroupEditor::kEnabled))->isChecked());
        EXPECT_FALSE(clWindow::FindItem(dialog, kreGroupEditor::kDeleteGames)->isEnabled());
        Games(dialog)->item(0)->setSelected(true);
        Games(dialog)->item(1)->setSelected(true);
        AnswerPrompt(true, &question, &title);
        Click(dialog, kreGroupEditor::kDeleteGames);
        left = GameNames(dialog);
        Click(dialog, 2);
    }));
    EXPECT_EQ(question, "Are you sure that you want to delete these games from this group?");
    EXPECT_EQ(title, "Remove Games");
    EXPECT_EQ(left.size(), 2u);
    std::ifstream in(m_path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before); // cancelled: the file as it was
}

TEST_F(GroupEditorTest, DeleteQuestionsNameOneGameOrSeveral)
{
    std::string title;
    EXPECT_EQ(kreGroupEditor::DeleteQuestion({"Golf"}, title), "Are you sure that you want to delete 'Golf' from this group?");
    EXPECT_EQ(title, "Remove Game");
    EXPECT_EQ(kreGroupEditor::DeleteQuestion({""}, title), "Are you sure you want to delete this game from the group?");
    EXPECT_EQ(title, "Remove Game");
    EXPECT_EQ(kreGroupEditor::DeleteQuestion({"Golf", "Pyramid"}, title),
              "Are you sure that you want to delete these games from this group?");
    EXPECT_EQ(title, "Remove Games");
}

TEST_F(GroupEditorTest, RemovingAGroupAndDisablingAnotherAreSaved)
{
    ASSERT_TRUE(RunEditor([&](QWidget *dialog) {
        ChooseGroup(dialog, "Empty Custom");
        Click(dialog, kreGroupEditor::kRemove);
        EXPECT_EQ(Groups(dialog)->findText(QStringLiteral("Empty Custom")), -1);
        EXPECT_EQ(Groups(dialog)->currentIndex(), 0);
        ChooseGroup(dialog, "Hidden Fixed");
        Click(dialog, kreGroupEditor::kEnabled);
        Click(dialog, 1);
    }));
    EXPECT_EQ(m_groups.Find("Empty Custom"), nullptr);
    ASSERT_NE(m_groups.Find("Hidden Fixed"), nullptr);
    EXPECT_TRUE(m_groups.Find("Hidden Fixed")->IsEnabled());
}

TEST_F(GroupEditorTest, NothingChangedSavesNothing)
{
    const auto written = fs::last_write_time(m_path);
    EXPECT_FALSE(RunEditor([](QWidget *dialog) { Click(dialog, 1); })); // OK, but nothing saved
    EXPECT_EQ(fs::last_write_time(m_path), written);
}

} // namespace
