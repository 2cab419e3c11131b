#include "CardSetTestSupport.h"
#include "kreCardSetInfo.h"
#include "clRegistryKey.h"
#include "kreCardSetList.h"

#include <gtest/gtest.h>

namespace {

using namespace cardtest;

class CardSetInfoTest : public CardFolderTest {};

TEST_F(CardSetInfoTest, ReadsNameLevelAndSizesWithoutDecoding)
{
    SetRecipe recipe;
    recipe.faces = {{7, 9}, {4, 5}};
    recipe.backs = {{8, 10}};
    recipe.description = "Cards\\Fancy Deck";
    recipe.level = 3;
    Write("set.cards", MakeSet(recipe));

    kreCardSetInfo info;
    ASSERT_TRUE(info.Read("set.cards")) << info.LastError();
    EXPECT_EQ(info.Path(), "set.cards");
    EXPECT_EQ(info.Name(), "Fancy Deck");
    EXPECT_EQ(info.Level(), 3);
    EXPECT_EQ(info.CardSizes(), (std::vector<kreCardSize>{{7, 9}, {4, 5}}));
    EXPECT_EQ(info.BackSizes(), (std::vector<kreCardSize>{{8, 10}}));
    EXPECT_TRUE(info.SymbolSizes().empty());
}

TEST_F(CardSetInfoTest, WithoutADescriptionTheFileNameIsTheName)
{
    SetRecipe recipe;
    recipe.faces = {{4, 5}};
    Write("decks/plain.cards", MakeSet(recipe));
    kreCardSetInfo info;
    ASSERT_TRUE(info.Read("decks/plain.cards"));
    EXPECT_EQ(info.Name(), "plain.cards");
    EXPECT_EQ(info.Level(), 0);
}

TEST_F(CardSetInfoTest, ALongDescriptionIsCutToAShortName)
{
    SetRecipe recipe;
    recipe.description = std::string(200, 'x');
    Write("long.cards", MakeSet(recipe));
    kreCardSetInfo info;
    ASSERT_TRUE(info.Read("long.cards"));
    EXPECT_EQ(info.Name(), std::string(kreCardSetInfo::kMaxName, 'x'));
}

TEST_F(CardSetInfoTest, BitmapsAreNotDecoded)
{
    // A sheet whose bitmap is rubbish still lists: only N, W and H are read.
    Write("rubbish.cards", Package({{kreCardSetInfo::kChunkCard, RawSheet(56, 4, 5, {}, {'n', 'o', 'p', 'e'})}}));
    kreCardSetInfo info;
    ASSERT_TRUE(info.Read("rubbish.cards"));
    EXPECT_EQ(info.CardSizes(), (std::vector<kreCardSize>{{4, 5}}));
}

struct UnreadableCase {
    const char *name;
    std::vector<std::uint8_t> file;
    const char *error;
};

class UnreadableInfoTest : public CardFolderTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableInfoTest, IsLeftOut)
{
    Write("bad.cards", GetParam().file);
    kreCardSetInfo info;
    EXPECT_FALSE(info.Read("bad.cards"));
    EXPECT_STREQ(info.LastError(), GetParam().error);
    EXPECT_TRUE(info.CardSizes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableInfoTest,
    ::testing::Values(
        UnreadableCase{"NotAPackage", {'D', 'R', 'A', 'C', 0, 0, 0, 0}, "clPackage::Open"},
        UnreadableCase{"SheetHeaderCutShort", Package({{kreCardSetInfo::kChunkBack, {1, 0, 0, 0, 4, 0, 0, 0}}}), "clChunk::ReadNumber"},
        UnreadableCase{"LevelCutShort", Package({{kreCardSetInfo::kChunkLevel, {1, 0}}}), "clChunk::ReadNumber"},
        UnreadableCase{"SizeOutOfBounds", Package({{kreCardSetInfo::kChunkSymbol, RawSheet(1, 0x7FFFFFFF, 0x7FFFFFFF, {}, {})}}),
                       "kreCardSetInfo::Read"}),
    [](const ::testing::TestParamInfo<UnreadableCase> &param) { return std::string(param.param.name); });

class CardSetListTest : public CardFolderTest {
protected:
    static std::vector<std::string> Paths(const kreCardSetList &list)
    {
        std::vector<std::string> paths;
        for (int i = 0; i < list.Count(); ++i)
            paths.push_back(list.Entry(i).Path());
        return paths;
    }

    static std::vector<std::uint8_t> Set()
    {
        SetRecipe recipe;
        recipe.faces = {{4, 5}};
        return MakeSet(recipe);
    }
};

TEST_F(CardSetListTest, FindsTheInstallationFolderThenTheExtraFolders)
{
    Write("vorta.cards", Set());
    Write("b.cards", Set());
    Write("old.DAT", Set());
    Write("broken.cards", {1, 2, 3});
    Write("notes.txt", Set());
    std::filesystem::create_directory("folder.cards");
    Write("extra/c.dat", Set());
    Write("extra/a.cards", Set());
    Write("more/d.cards", Set());

    kreCardSetList list;
    list.Build({"extra", "", "extra/", ".", "missing", "more"});
    EXPECT_EQ(Paths(list), (std::vector<std::string>{"b.cards", "vorta.cards", "old.DAT", "extra/a.cards", "extra/c.dat",
                                                     "more/d.cards"}));
}

TEST_F(CardSetListTest, AnInstallationFolderWithoutCardSetsLeavesTheListAlone)
{
    Write("extra/a.cards", Set());
    kreCardSetList list;
    list.Add(kreCardSetInfo());
    list.Build({"extra"});
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(CardSetListTest, SelectionFindsTheSettingsIgnoringCase)
{
    Write("a.cards", Set());
    Write("vorta.cards", Set());
    Write("extra/z.cards", Set());
    kreCardSetList list;
    list.Build({"extra"});
    ASSERT_EQ(list.Count(), 3);
    list.Select("VORTA.cards", "extra/Z.CARDS", "gone.cards");
    EXPECT_EQ(list.FaceIndex(), 1);
    EXPECT_EQ(list.BackIndex(), 2);
    EXPECT_EQ(list.SymbolIndex(), 0);
    EXPECT_EQ(list.Find("A.Cards"), &list.Entry(0));
    EXPECT_EQ(list.Find("b.cards"), nullptr);
}

TEST_F(CardSetListTest, StartUpNeedsTheFaceFileOrTheDefault)
{
    kreCardSetList list;
    std::string faces = "mine.cards";
    EXPECT_STREQ(list.CheckFaces(faces), "Unable to load card set (*.cards) files.\n");

    Write("other.cards", Set());
    list.Build({});
    EXPECT_STREQ(list.CheckFaces(faces), "Unable to load default card set (vorta.cards).\n");

    Write("vorta.cards", Set());
    list.Build({});
    faces = "mine.cards";
    EXPECT_EQ(list.CheckFaces(faces), nullptr);
    EXPECT_EQ(faces, "vorta.cards");
    faces = "OTHER.cards";
    EXPECT_EQ(list.CheckFaces(faces), nullptr);
    EXPECT_EQ(faces, "OTHER.cards");
}

TEST(CardSetList, ExtraFoldersAreSplitAtSemicolons)
{
    EXPECT_EQ(kreCardSetList::SplitFolders(" /opt/cards ;;C:\\Cards;  "),
              (std::vector<std::string>{"/opt/cards", "C:\\Cards"}));
    EXPECT_TRUE(kreCardSetList::SplitFolders("").empty());
}

TEST_F(CardSetListTest, ExtraFoldersComeFromTheProgramsOptions)
{
    // A store of the test's own, and back to none afterwards whatever happens.
    struct StoreFile {
        explicit StoreFile(const std::string &path) { clRegistryKey::UseStoreFile(path); }
        ~StoreFile() { clRegistryKey::UseStoreFile(""); }
    } store((m_folder / "settings.conf").string());
    EXPECT_TRUE(kreCardSetList::ReadExtraFolders().empty());
    {
        clRegistryKey options;
        ASSERT_TRUE(options.OpenWrite("software\\Brindle\\Quillon\\1.0\\options"));
        ASSERT_TRUE(options.WriteString("cardfolders", "/usr/share/decks;extra"));
    }
    EXPECT_EQ(kreCardSetList::ReadExtraFolders(), (std::vector<std::string>{"/usr/share/decks", "extra"}));
}

} // namespace
