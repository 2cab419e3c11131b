// The group editor's operations on the groups file, and saving it.
#include "kreGroupDocument.h"

#include "kreGameGroups.h"
#include "kreGroupsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace groupstest;
namespace fs = std::filesystem;

class GroupDocumentTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        LoadCatalogue(m_catalogue);
        m_path = PlaceGroupsFile("current.xml");
        ASSERT_TRUE(m_document.Open(m_path.c_str()));
        ASSERT_EQ(m_groups.Load(m_path.c_str(), m_catalogue), kreGameGroups::Outcome::kLoaded);
    }

    kreCatalogue m_catalogue;
    kreGameGroups m_groups;
    kreGroupDocument m_document;
    std::string m_path;
};

TEST_F(GroupDocumentTest, OpensOnlyAFileWithGroups)
{
    kreGroupDocument other;
    EXPECT_FALSE(other.Open((kData / "damaged-no-groups.xml").c_str()));
    EXPECT_FALSE(other.Open((kData / "damaged-other-root.xml").c_str()));
    EXPECT_FALSE(other.Open((m_folder / "missing.xml").c_str()));
    EXPECT_FALSE(other.IsOpen());
}

TEST_F(GroupDocumentTest, ReadsTheGamesOfAGroupFoundByName)
{
    ASSERT_TRUE(m_document.FindGroup("hidden fixed"));
    EXPECT_FALSE(m_document.IsEnabled());
    EXPECT_EQ(m_document.GameCount(), 4); // as the file lists them, installed or not
    EXPECT_STREQ(m_document.GameName(0), "golf");
    EXPECT_STREQ(m_document.GameName(2), "Nowhere");
    EXPECT_EQ(m_document.GameName(4), nullptr);
    EXPECT_TRUE(m_document.HasGame("KLONDIKE"));
    EXPECT_FALSE(m_document.HasGame("Spider"));
    EXPECT_FALSE(m_document.FindGroup("No Such Group"));
}

TEST_F(GroupDocumentTest, EditsASavedGroupAndTheGroupsFollowOnSave)
{
    m_document.AddGroup("My Spiders");
    EXPECT_TRUE(m_document.IsEnabled());
    m_document.AddGame("Spider");
    m_document.AddGame("Spiderette");
    m_document.AddGame("Golf");
    EXPECT_TRUE(m_document.RemoveGame("golf"));
    EXPECT_FALSE(m_document.RemoveGame("golf"));
    EXPECT_EQ(m_document.GameCount(), 2);

    ASSERT_TRUE(m_document.FindGroup("All Games"));
    m_document.SetEnabled(false);
    ASSERT_TRUE(m_document.FindGroup("Hidden Fixed"));
    m_document.RemoveAllGames();
    EXPECT_EQ(m_document.GameCount(), 0);
    EXPECT_TRUE(m_document.RemoveGroup("Odd Words"));
    EXPECT_FALSE(m_document.RemoveGroup("Odd Words"));

    EXPECT_EQ(m_groups.IndexOf("My Spiders"), -1); // not before it is saved
    ASSERT_TRUE(m_document.Save(m_groups, m_catalogue));
    EXPECT_TRUE(m_document.LastMessage().empty());

    const kreGameGroup *mine = m_groups.Find("My Spiders");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetKind(), kreGameGroup::kCustom);
    EXPECT_EQ(mine->GameCount(), 2);
    EXPECT_TRUE(mine->HasGame("Spiderette"));
    EXPECT_FALSE(m_groups.Find("All Games")->IsEnabled());
    EXPECT_EQ(m_groups.Find("Hidden Fixed"), nullptr); // a fixed group left without games
    EXPECT_EQ(m_groups.Find("Odd Words"), nullptr);
}

TEST_F(GroupDocumentTest, AFailedSaveLeavesTheFileAndTheGroupsAsTheyWere)
{
    m_document.AddGroup("Lost Group");
    fs::create_directories(fs::path(m_path + ".tmp~") / "blocked"); // where the writer puts its temporary file
    EXPECT_FALSE(m_document.Save(m_groups, m_catalogue));
    EXPECT_EQ(m_document.LastMessage(), kreGroupDocument::kSaveFailedText);
    EXPECT_EQ(ReadBytes(m_path), ReadBytes(kData / "current.xml"));
    EXPECT_EQ(m_groups.IndexOf("Lost Group"), -1);
    EXPECT_EQ(m_groups.Count(), 6);
}

TEST_F(GroupDocumentTest, OperationsWithoutAGroupDoNothing)
{
    kreGroupDocument closed;
    closed.AddGroup("Nowhere");
    closed.AddGame("Klondike");
    closed.SetEnabled(false);
    closed.RemoveAllGames();
    EXPECT_EQ(closed.GameCount(), 0);
    EXPECT_FALSE(closed.HasGame("Klondike"));
    EXPECT_FALSE(closed.Save(m_groups, m_catalogue));
    EXPECT_EQ(m_groups.Count(), 6);
}

} // namespace
