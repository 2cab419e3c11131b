// Reading, upgrading, replacing and writing the groups file, and the default groups.
#include "kreGameGroups.h"

#include "CaseNames.h"
#include "clXMLDocument.h"
#include "kreDefaultGroups.h"
#include "kreGroupsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace groupstest;
using G = kreGameGroup;
namespace fs = std::filesystem;

class GroupFileTest : public ScratchFolderTest {
protected:
    // A folder where the writer puts its temporary file makes every write of path fail, even
    // for a user that file permissions do not stop.
    static void BlockWritesTo(const std::string &path)
    {
        fs::create_directories(fs::path(path + ".tmp~") / "blocked");
    }

    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        LoadCatalogue(m_catalogue);
    }

    std::vector<std::string> GroupNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_groups.Count(); ++i)
            names.push_back(m_groups.Group(i)->Name());
        return names;
    }

    static std::vector<std::string> GameNames(const kreGameGroup &group)
    {
        std::vector<std::string> names;
        for (const kreGameInfo &game : group.Games())
            names.push_back(game.Name());
        return names;
    }

    kreCatalogue m_catalogue;
    kreGameGroups m_groups;
};

TEST_F(GroupFileTest, ReadsGroupsInFileOrderDroppingWhatCannotBeShown)
{
    const std::string path = PlaceGroupsFile("current.xml");
    ASSERT_EQ(m_groups.Load(path.c_str(), m_catalogue), kreGameGroups::Outcome::kLoaded);
    // "Gone Fixed" and "Gone Automatic" list no installed game; the nameless group is no group.
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"All Games", "Spiders Not Won", "Hidden Fixed",
                                                      "Empty Custom", "Odd Words", "New Games"}));
    EXPECT_TRUE(m_groups.TakeMessages().empty());
    EXPECT_EQ(ReadBytes(path), ReadBytes(kData / "current.xml")); // a current file is not rewritten
}

TEST_F(GroupFileTest, ReadsEachGroupsAttributesAndGames)
{
    const std::string path = PlaceGroupsFile("current.xml");
    ASSERT_EQ(m_groups.Load(path.c_str(), m_catalogue), kreGameGroups::Outcome::kLoaded);

    const kreGameGroup &all = *m_groups.Find("ALL GAMES");
    EXPECT_EQ(all.GetKind(), G::kDynamic);
    EXPECT_EQ(all.GetFilter(), G::kAllGames);
    EXPECT_TRUE(all.IsPermanent());
    EXPECT_TRUE(all.IsEnabled());

    const kreGameGroup &spiders = *m_groups.Find("Spiders Not Won");
    EXPECT_EQ(spiders.GetKind(), G::kDynamic);
    EXPECT_EQ(spiders.GetFilter(), G::kNotWon);
    EXPECT_EQ(spiders.Icon(), G::IconOf("spider"));
    EXPECT_FALSE(spiders.IsPermanent());

    // Names are found ignoring case and take the catalogue's spelling; unknown names and
    // repeats are dropped.
    const kreGameGroup &fixed = *m_groups.Find("Hidden Fixed");
    EXPECT_FALSE(fixed.IsEnabled());
    EXPECT_EQ(GameNames(fixed), (std::vector<std::string>{"Golf", "Klondike"}));

    const kreGameGroup &odd = *m_groups.Find("Odd Words");
    EXPECT_EQ(odd.GetKind(), G::kCustom);
    EXPECT_EQ(odd.GetFilter(), G::kNone);
    EXPECT_EQ(odd.Icon(), 0);

    EXPECT_EQ(m_groups.IndexOf("nowhere"), -1);
    EXPECT_EQ(m_groups.Find(nullptr), nullptr);
}

TEST_F(GroupFileTest, ShowsGamesThroughTheLoadedGroups)
{
    const std::string path = PlaceGroupsFile("current.xml");
    ASSERT_EQ(m_groups.Load(path.c_str(), m_catalogue), kreGameGroups::Outcome::kLoaded);
    const FixtureStatistics statistics;
    std::vector<std::string> shown;
    for (const kreGameInfo *entry : m_groups.GamesShown(m_groups.IndexOf("Spiders Not Won"), m_catalogue, statistics))
        shown.push_back(entry->Name());
    EXPECT_EQ(shown, (std::vector<std::string>{"Spider", "Spiderette"}));
    EXPECT_TRUE(m_groups.GamesShown(m_groups.IndexOf("Empty Custom"), m_catalogue, statistics).empty());
    EXPECT_TRUE(m_groups.GamesShown(99, m_catalogue, statistics).empty());
}

TEST_F(GroupFileTest, CardSizeGroupsMeasureAgainstTheTableSizeGiven)
{
    m_groups.LoadDocument(*[] {
        static clXMLDocument document;
        const std::string text = "<BRINDLE version=\"1.1\"><GROUP name=\"Huge\" type=\"dynamic\" filter=\"hugecards\"/></BRINDLE>";
        document.LoadText(text.data(), text.size());
        return &document;
    }(), m_catalogue);
    const kreGameInfo &pyramid = *m_catalogue.Find("Pyramid");
    EXPECT_FALSE(m_groups.ShowsGame(0, pyramid, {}));
    m_groups.SetTableSize(kTableWidth, kTableHeight);
    EXPECT_TRUE(m_groups.ShowsGame(0, pyramid, {}));
    EXPECT_TRUE(m_groups.PassesCatalogueTest(0, pyramid));
}

TEST_F(GroupFileTest, NewGamesIsListedOnlyWhileSomeGameIsNew)
{
    const std::string path = PlaceGroupsFile("current.xml");
    ASSERT_EQ(m_groups.Load(path.c_str(), m_catalogue), kreGameGroups::Outcome::kLoaded);
    EXPECT_TRUE(m_groups.Find("New Games")->IsEnabled());

    kreCatalogue nothingNew;
    LoadCatalogue(nothingNew, "nothing-new.xml");
    ASSERT_EQ(m_groups.Load(path.c_str(), nothingNew), kreGameGroups::Outcome::kLoaded);
    EXPECT_FALSE(m_groups.Find("New Games")->IsEnabled());
    EXPECT_EQ(ReadBytes(path), ReadBytes(kData / "current.xml")); // hidden for this run only
}

// ---------------------------------------------------------------------------------------------

TEST_F(GroupFileTest, AnOlderFileIsUpgradedAndSavedBeforeUse)
{
    const std::string path = PlaceGroupsFile("version-1.0.xml");
    ASSERT_EQ(m_groups.Load(path.c_str(), m_catalogue), kreGameGroups::Outcome::kLoaded);

    const kreGameGroup &newGames = *m_groups.Find("New Games");
    EXPECT_EQ(newGames.GetKind(), G::kDynamic);
    EXPECT_EQ(newGames.GetFilter(), G::kNewGames);
    EXPECT_EQ(newGames.GameCount(), 0);
    EXPECT_TRUE(newGames.IsEnabled()); // Spiderette is new
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"All Games", "New Games", "Mine"}));
    EXPECT_TRUE(m_groups.TakeMessages().empty());

    clXMLDocument saved;
    ASSERT_TRUE(saved.Load(path.c_str()));
    ASSERT_TRUE(saved.FindElement("BRINDLE"));
    EXPECT_STREQ(saved.GetAttribute("version"), "1.1");
    ASSERT_TRUE(saved.FindElement("GROUP") && saved.FindNextElement("GROUP"));
    EXPECT_STREQ(saved.GetAttribute("name"), "New Games");
    EXPECT_STREQ(saved.GetAttribute("type"), "dynamic");
    EXPECT_STREQ(saved.GetAttribute("filter"), "newgames");
    EXPECT_EQ(saved.CountElements("GAME"), 0);
}

TEST_F(GroupFileTest, AFileWithoutVersionGetsANewGamesGroupAppended)
{
    const std::string path = PlaceGroupsFile("no-version.xml");
    ASSERT_EQ(m_groups.Load(path.c_str(), m_catalogue), kreGameGroups::Outcome::kLoaded);
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"All Games", "Mine", "New Games"}));
    EXPECT_EQ(m_groups.Find("New Games")->GetFilter(), G::kNewGames);

    // Once upgraded, the file reads the same again without a second upgrade.
    const std::string upgraded = ReadBytes(path);
    ASSERT_EQ(m_groups.Load(path.c_str(), m_catalogue), kreGameGroups::Outcome::kLoaded);
    EXPECT_EQ(ReadBytes(path), upgraded);
    EXPECT_EQ(m_groups.Count(), 3);
}

TEST_F(GroupFileTest, AnUpgradeThatCannotBeSavedIsUsedAndReported)
{
    const std::string path = PlaceGroupsFile("no-version.xml");
    BlockWritesTo(path);
    EXPECT_EQ(m_groups.Load(path.c_str(), m_catalogue), kreGameGroups::Outcome::kLoaded);
    EXPECT_EQ(m_groups.Count(), 3);
    EXPECT_EQ(m_groups.TakeMessages(), (std::vector<std::string>{kreGameGroups::kUpdateFailedText}));
    EXPECT_EQ(ReadBytes(path), ReadBytes(kData / "no-version.xml"));
}

// ---------------------------------------------------------------------------------------------

class DamagedFileTest : public GroupFileTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(DamagedFileTest, IsKeptAsideWhileTheDefaultsAreUsedAndThePlayerIsToldOnce)
{
    const std::string path = PlaceGroupsFile(GetParam());
    const std::string original = ReadBytes(path);
    EXPECT_EQ(m_groups.Load(path.c_str(), m_catalogue), kreGameGroups::Outcome::kDamaged);
    EXPECT_EQ(ReadBytes(path), original); // loading alone changes nothing

    ASSERT_TRUE(m_groups.LoadOrCreate(path.c_str(), m_catalogue));
    ASSERT_TRUE(fs::is_regular_file(path + ".bad"));
    EXPECT_EQ(ReadBytes(path + ".bad"), original);
    EXPECT_EQ(m_groups.Group(0)->Name(), "All Games");
    const std::vector<std::string> messages = m_groups.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("\"groups.xml.bad\""), std::string::npos) << messages[0];

    // The defaults are on the disk now: the next start reads them and says nothing.
    ASSERT_TRUE(m_groups.LoadOrCreate(path.c_str(), m_catalogue));
    EXPECT_TRUE(m_groups.TakeMessages().empty());
    EXPECT_EQ(ReadBytes(path + ".bad"), original);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFileTest,
                         ::testing::Values("damaged-not-xml.xml", "damaged-no-groups.xml",
                                           "damaged-other-root.xml", "damaged-empty.xml"),
                         [](const ::testing::TestParamInfo<const char *> &param) {
                             return casename::Text(param.param);
                         });

TEST_F(GroupFileTest, AnEarlierDamagedFileIsNotOverwrittenBySecond)
{
    const std::string path = PlaceGroupsFile("damaged-not-xml.xml");
    ASSERT_TRUE(m_groups.LoadOrCreate(path.c_str(), m_catalogue));
    PlaceGroupsFile("damaged-no-groups.xml");
    ASSERT_TRUE(m_groups.LoadOrCreate(path.c_str(), m_catalogue));
    EXPECT_EQ(ReadBytes(path + ".bad"), ReadBytes(kData / "damaged-not-xml.xml"));
    EXPECT_EQ(ReadBytes(path + ".bad2"), ReadBytes(kData / "damaged-no-groups.xml"));
    const std::vector<std::string> messages = m_groups.TakeMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find("\"groups.xml.bad2\""), std::string::npos) << messages[1];
}

TEST_F(GroupFileTest, AFolderInThePlaceOfTheFileIsLeftAloneAndTheDefaultsServe)
{
    const auto path = m_folder / "groups.xml";
    fs::create_directories(path / "inside");
    ASSERT_TRUE(m_groups.LoadOrCreate(path.c_str(), m_catalogue));
    EXPECT_TRUE(fs::exists(path / "inside"));
    EXPECT_EQ(m_groups.Group(0)->Name(), "All Games");
    EXPECT_EQ(m_groups.TakeMessages(), (std::vector<std::string>{kreGameGroups::kDamagedNotKeptText}));
}

TEST_F(GroupFileTest, AMissingFileIsReplacedByTheDefaultsWithoutAWord)
{
    const auto path = m_folder / "groups.xml";
    EXPECT_EQ(m_groups.Load(path.c_str(), m_catalogue), kreGameGroups::Outcome::kMissing);
    ASSERT_TRUE(m_groups.LoadOrCreate(path.c_str(), m_catalogue));
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_FALSE(fs::exists(m_folder / "groups.xml.bad"));
    EXPECT_TRUE(m_groups.TakeMessages().empty());
    EXPECT_EQ(m_groups.Group(0)->Name(), "All Games");
}

TEST_F(GroupFileTest, DefaultsThatCannotBeWrittenAreStillUsed)
{
    const auto path = m_folder / "no-such-folder" / "groups.xml";
    ASSERT_TRUE(m_groups.LoadOrCreate(path.c_str(), m_catalogue));
    EXPECT_EQ(m_groups.Group(0)->Name(), "All Games");
    EXPECT_EQ(m_groups.TakeMessages(), (std::vector<std::string>{kreGameGroups::kCreateFailedText}));
}

// ---------------------------------------------------------------------------------------------

class DefaultGroupsTest : public GroupFileTest {
protected:
    void SetUp() override
    {
        GroupFileTest::SetUp();
        m_path = (m_folder / "groups.xml").string();
        ASSERT_TRUE(kreGameGroups::WriteDefaults(m_path.c_str(), m_catalogue));
        ASSERT_TRUE(m_document.Load(m_path.c_str()));
        ASSERT_TRUE(m_document.FindElement("BRINDLE"));
    }

    // Moves the document's cursor to the GROUP of that name.
    bool SelectGroup(const char *name)
    {
        m_document.SetCursor(m_document.GetDocumentNode());
        m_document.FindElement("BRINDLE");
        if (!m_document.FindElement("GROUP"))
            return false;
        do {
            if (std::string(m_document.GetAttribute("name")) == name)
                return true;
        } while (m_document.FindNextElement("GROUP"));
        return false;
    }

    std::vector<std::string> ListedGames(const char *group)
    {
        std::vector<std::string> names;
        EXPECT_TRUE(SelectGroup(group)) << group;
        if (m_document.FindElement("GAME")) {
            do {
                names.emplace_back(m_document.GetAttribute("name"));
            } while (m_document.FindNextElement("GAME"));
        }
        return names;
    }

    std::string m_path;
    clXMLDocument m_document;
};

TEST_F(DefaultGroupsTest, HasSeventyOneGroupsFromAllGamesToNotLost)
{
    EXPECT_STREQ(m_document.GetAttribute("version"), "1.1");
    EXPECT_EQ(m_document.CountElements("GROUP"), kreDefaultGroups::kCount);
    ASSERT_TRUE(m_document.FindElement("GROUP"));
    EXPECT_STREQ(m_document.GetAttribute("name"), "All Games");
    while (m_document.FindNextElement("GROUP")) {
    }
    EXPECT_STREQ(m_document.GetAttribute("name"), "Not Lost");
    EXPECT_STREQ(m_document.GetAttribute("enabled"), "0");
}

TEST_F(DefaultGroupsTest, OnlyTheFiveBuiltInGroupsArePermanent)
{
    ASSERT_TRUE(m_document.FindElement("GROUP"));
    std::vector<std::string> permanent;
    do {
        if (m_document.GetAttribute("permanent") != nullptr) {
            EXPECT_STREQ(m_document.GetAttribute("permanent"), "1");
            permanent.emplace_back(m_document.GetAttribute("name"));
        }
    } while (m_document.FindNextElement("GROUP"));
    EXPECT_EQ(permanent, (std::vector<std::string>{"All Games", "Favorites", "Most Popular", "Most Played", "Most Recent"}));
}

struct DefaultCase {
    const char *group;
    const char *type;
    const char *filter;  // nullptr: not written
    const char *icon;    // nullptr: not written
    const char *enabled; // nullptr: not written (enabled)
    std::vector<std::string> games;
};

const DefaultCase kDefaultCases[] = {
    {"Favorites", "favorite", "favorites", nullptr, nullptr, {}},
    {"New Games", "dynamic", "newgames", nullptr, nullptr, {}},
    {"Windows Games", "fixed", nullptr, nullptr, "0", {"Klondike", "FreeCell", "Spider"}},
    {"Spider Type", "automatic", nullptr, "spider", nullptr, {"Spider", "Spiderette"}},
    {"Terrace Type", "automatic", nullptr, "terrace", nullptr, {"Terrace"}},
    {"Three Deck Type", "automatic", nullptr, "threedecks", "0", {"Triple Klondike"}},
    {"BlackJack Type", "automatic", nullptr, "blackjack", "0", {}},
    {"1 Deck Games", "automatic", "onedeck", nullptr, nullptr, {"Klondike", "FreeCell", "Spiderette", "Golf", "Pyramid", "Mystery"}},
    {"Many Deck Games", "automatic", "manydecks", nullptr, nullptr, {"Triple Klondike", "Quadruple Canfield"}},
    {"Multiple Deck Games", "automatic", "multipledecks", nullptr, "0", {"Spider", "Terrace", "Triple Klondike", "Quadruple Canfield"}},
    {"Terrace Type [VLM]", "fixed", nullptr, nullptr, "0", {"Terrace"}},
    {"Most Popular [VLM]", "fixed", nullptr, nullptr, "0", {"Golf", "Klondike", "FreeCell", "Spider", "Pyramid"}},
    {"Simple Games", "fixed", nullptr, nullptr, nullptr, {"Klondike", "FreeCell", "Golf", "Spider", "Pyramid"}},
    {"Least Favorite Games", "fixed", nullptr, nullptr, "0", {}},
    {"Tiny Card Set", "dynamic", "tinycards", nullptr, "0", {}},
    {"Not Won", "dynamic", "notwon", nullptr, nullptr, {}},
};

class DefaultGroupCaseTest : public DefaultGroupsTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultGroupCaseTest, IsWrittenWithItsAttributesAndInstalledGames)
{
    const DefaultCase &c = GetParam();
    EXPECT_EQ(ListedGames(c.group), c.games);
    ASSERT_TRUE(SelectGroup(c.group));
    auto expect = [&](const char *attribute, const char *value) {
        const char *written = m_document.GetAttribute(attribute);
        if (value == nullptr)
            EXPECT_EQ(written, nullptr) << attribute;
        else
            EXPECT_STREQ(written, value) << attribute;
    };
    expect("type", c.type);
    expect("filter", c.filter);
    expect("icon", c.icon);
    expect("enabled", c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Groups, DefaultGroupCaseTest, ::testing::ValuesIn(kDefaultCases),
                         [](const ::testing::TestParamInfo<DefaultCase> &param) {
                             return casename::Text(param.param.group);
                         });

TEST_F(DefaultGroupsTest, ReadBackTheyDropOnlyListsWithoutInstalledGames)
{
    ASSERT_EQ(m_groups.Load(m_path.c_str(), m_catalogue), kreGameGroups::Outcome::kLoaded);
    EXPECT_EQ(m_groups.Find("Least Favorite Games"), nullptr);
    EXPECT_EQ(m_groups.Find("BlackJack Type"), nullptr);
    ASSERT_NE(m_groups.Find("Favorites"), nullptr);
    EXPECT_EQ(m_groups.Find("Favorites")->GetKind(), G::kFavorite);
    EXPECT_EQ(m_groups.Find("Spider Type")->Icon(), G::IconOf("spider"));
    EXPECT_TRUE(m_groups.Find("New Games")->IsEnabled());
    EXPECT_FALSE(m_groups.Find("Not Lost")->IsEnabled());
    EXPECT_EQ(m_groups.Group(m_groups.Count() - 1)->Name(), "Not Lost");
}

TEST_F(GroupFileTest, AListTurnsCodesAndNamesIntoInstalledGamesInListOrder)
{
    std::vector<std::string> names;
    for (const kreGameInfo *entry : kreDefaultGroups::ListedGames("22 0 758 1 32, golf ,Nowhere,,Spider", m_catalogue))
        names.push_back(entry->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Spider", "Klondike", "Golf", "Spider"}));
    EXPECT_TRUE(kreDefaultGroups::ListedGames(nullptr, m_catalogue).empty());
}

TEST(DefaultGroupLists, AllLuckGamesListsItsTwentyCodes)
{
    EXPECT_STREQ(kreDefaultGroups::CodeListOf("All Luck Games"),
                 "43 288 92 270 28 151 209 251 39 243 158 205 166 331 334 335 380 418 654 670");
    EXPECT_EQ(kreDefaultGroups::CodeListOf("All Games"), nullptr);
}

} // namespace
