// Which games a group admits: every filter against the fixture catalogue and the fixture
// player, the picture narrowing, the listed games of each kind, and the card-size classes.
#include "kreGameGroup.h"

#include "CaseNames.h"
#include "clXMLDocument.h"
#include "kreGroupsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace groupstest;
using G = kreGameGroup;

// Each test starts from a freshly loaded fixture catalogue. The helpers below walk its entries by
// index, so every expected list is in catalogue order and not in the order games were added or
// written in the tables.
class GroupFilterTest : public ::testing::Test {
protected:
    // LoadCatalogue asserts inside a void helper, so a failed load ends SetUp with the catalogue's
    // last error attached, and the test body then runs against whatever the catalogue holds.
    void SetUp() override { LoadCatalogue(m_catalogue); }

    // Runs the full test, ShowsGame, on each entry with the fixture player's figures for that
    // entry (empty figures for unlisted games) and the shared 1000 by 700 table. It collects the
    // names that pass.
    std::vector<std::string> Shown(const kreGameGroup &group) const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_catalogue.Count(); ++i) {
            const kreGameInfo &entry = *m_catalogue.Entry(i);
            if (group.ShowsGame(entry, m_statistics.FiguresOf(entry), kTableWidth, kTableHeight))
                names.push_back(entry.Name());
        }
        return names;
    }

    // Makes the same walk but calls PassesCatalogueTest, which is given no player figures. A
    // filter that depends on favourites or play counts therefore admits nothing here, and the
    // cases mark those filters with needsPlayer.
    std::vector<std::string> FromCatalogue(const kreGameGroup &group) const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_catalogue.Count(); ++i) {
            if (group.PassesCatalogueTest(*m_catalogue.Entry(i), kTableWidth, kTableHeight))
                names.push_back(m_catalogue.Entry(i)->Name());
        }
        return names;
    }

    // Dereferences Find's answer unchecked, so every name must exist in the fixture catalogue.
    // Repeated names are passed on to AddGame unchanged, which is what the AGameIsListedOnce test
    // relies on.
    void List(kreGameGroup &group, const std::vector<std::string> &names) const
    {
        for (const std::string &name : names)
            group.AddGame(*m_catalogue.Find(name.c_str()));
    }

    kreCatalogue m_catalogue;
    FixtureStatistics m_statistics;
};

// One row of the filter table. A null icon stands for no picture and is passed to the group as 0.
struct FilterCase {
    const char *filter;
    const char *icon;
    std::vector<std::string> shown;
    bool needsPlayer; // the catalogue alone admits nothing
};

// The expected answer for a group or test that admits no game at all.
const std::vector<std::string> kNoGames;

// The player-dependent rows follow from the fixture figures. Notwon drops Klondike, FreeCell and
// Terrace, the three whose last figure is non-zero. Notlost keeps FreeCell (2 + 1 against 3) and
// Terrace (0 + 2 against 2) but drops Klondike (5 against 2) and Spider (3 against 0). The size
// rows match the classes in the support header, and Mystery, which has no class, appears in none
// of them.
const FilterCase kFilterCases[] = {
    {"none", nullptr, kAllGames, false},
    {"allgames", nullptr, kAllGames, false},
    {"favorites", nullptr, {"Klondike", "FreeCell"}, true},
    {"mostpopular", nullptr, {"Klondike", "FreeCell"}, false},
    {"mostplayed", nullptr, {"Klondike", "Spider"}, true},
    {"mostrecent", nullptr, {"Klondike", "Terrace"}, true},
    {"newgames", nullptr, {"Spiderette"}, false},
    {"notplayed", nullptr, {"Spiderette", "Triple Klondike", "Quadruple Canfield", "Golf", "Pyramid", "Mystery"}, true},
    {"notwon", nullptr, {"Spider", "Spiderette", "Triple Klondike", "Quadruple Canfield", "Golf", "Pyramid", "Mystery"}, true},
    {"notlost", nullptr, {"FreeCell", "Spiderette", "Terrace", "Triple Klondike", "Quadruple Canfield", "Golf", "Pyramid", "Mystery"}, true},
    {"hugecards", nullptr, {"Pyramid"}, false},
    {"largecards", nullptr, {"Golf"}, false},
    {"mediumcards", nullptr, {"Klondike", "FreeCell", "Spiderette", "Terrace"}, false},
    {"smallcards", nullptr, {"Spider"}, false},
    {"tinycards", nullptr, {"Triple Klondike", "Quadruple Canfield"}, false},
    {"onedeck", nullptr, {"Klondike", "FreeCell", "Spiderette", "Golf", "Pyramid", "Mystery"}, false},
    {"twodecks", nullptr, {"Spider", "Terrace"}, false},
    {"threedecks", nullptr, {"Triple Klondike"}, false},
    {"fourdecks", nullptr, {"Quadruple Canfield"}, false},
    {"multipledecks", nullptr, {"Spider", "Terrace", "Triple Klondike", "Quadruple Canfield"}, false},
    {"manydecks", nullptr, {"Triple Klondike", "Quadruple Canfield"}, false},
    // A picture narrows any filter to the games of that picture.
    {"notwon", "spider", {"Spider", "Spiderette"}, true},
    {"allgames", "golf", {"Golf", "Mystery"}, false},
    {"onedeck", "spider", {"Spiderette"}, false},
    {"allgames", "terrace", {"Terrace"}, false}, // the default picture
    {"allgames", "threedecks", {"Triple Klondike"}, false},
    {"favorites", "freecell", {"FreeCell"}, true},
};

class GroupFilterCaseTest : public GroupFilterTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(GroupFilterCaseTest, DynamicGroupShowsWhatItsFilterAdmits)
{
    const FilterCase &c = GetParam();
    // The filter word goes through FilterOf. The ASSERT then reads it back through FilterName, so
    // a misspelt row fails at once instead of quietly falling back to kNone, which is what
    // FilterOf gives for unknown words.
    const kreGameGroup group("Test", G::kDynamic, G::FilterOf(c.filter), c.icon ? G::IconOf(c.icon) : 0);
    ASSERT_EQ(G::FilterName(group.GetFilter()), std::string(c.filter));
    EXPECT_EQ(Shown(group), c.shown);
    // Rows that need the player must admit nothing from the catalogue alone. The others must admit
    // exactly what they show.
    EXPECT_EQ(FromCatalogue(group), c.needsPlayer ? kNoGames : c.shown);
}

// The favourite kind is built from the same row and must show the same games, so its kind adds
// nothing of its own to what the filter admits. The catalogue-only test is not repeated for it.
TEST_P(GroupFilterCaseTest, FavoriteGroupFiltersLikeADynamicOne)
{
    const FilterCase &c = GetParam();
    const kreGameGroup group("Test", G::kFavorite, G::FilterOf(c.filter), c.icon ? G::IconOf(c.icon) : 0);
    EXPECT_EQ(Shown(group), c.shown);
}

// gtest needs a distinct name per row. Several rows share a filter word such as allgames, so the
// picture word is appended after an underscore to keep the names apart.
INSTANTIATE_TEST_SUITE_P(Filters, GroupFilterCaseTest, ::testing::ValuesIn(kFilterCases),
                         [](const ::testing::TestParamInfo<FilterCase> &param) {
                             std::string name = casename::Text(param.param.filter);
                             if (param.param.icon) {
                                 name += '_';
                                 name += casename::Text(param.param.icon);
                             }
                             return name;
                         });

// Golf is not a favourite of the fixture player, yet it is shown because it is listed. It appears
// at its catalogue position, after the two games the filter admits.
TEST_F(GroupFilterTest, ListedGamesShowWhateverTheFilterSays)
{
    kreGameGroup favorites("Favorites", G::kFavorite, G::kFavorites, 0);
    List(favorites, {"Golf"});
    EXPECT_EQ(Shown(favorites), (std::vector<std::string>{"Klondike", "FreeCell", "Golf"}));
}

// The kAllGames filter and the klondike picture are both ignored for a fixed group. Golf was
// listed before Spider but is shown after it, in catalogue order, and the player's figures make no
// difference either.
TEST_F(GroupFilterTest, FixedGroupShowsItsListAlone)
{
    kreGameGroup fixed("Fixed", G::kFixed, G::kAllGames, G::IconOf("klondike"));
    List(fixed, {"Golf", "Spider"});
    EXPECT_EQ(Shown(fixed), (std::vector<std::string>{"Spider", "Golf"}));
    EXPECT_EQ(FromCatalogue(fixed), (std::vector<std::string>{"Spider", "Golf"}));
}

// Even with the kAllGames filter, a custom group with an empty list admits nothing, by either
// test.
TEST_F(GroupFilterTest, CustomGroupWithoutGamesShowsNothing)
{
    const kreGameGroup custom("Mine", G::kCustom, G::kAllGames, 0);
    EXPECT_EQ(Shown(custom), kNoGames);
    EXPECT_EQ(FromCatalogue(custom), kNoGames);
}

// An automatic group shows the games it listed when the file was written; its picture still
// tells the catalogue test which games belong to it now.
TEST_F(GroupFilterTest, AutomaticGroupShowsItsListButItsPictureTestsTheCatalogue)
{
    // The filter is kNone, so the catalogue answer comes from the spider picture alone. That
    // picture admits Spiderette, which was never listed.
    kreGameGroup automatic("Spider Type", G::kAutomatic, G::kNone, G::IconOf("spider"));
    List(automatic, {"Spider"});
    EXPECT_EQ(Shown(automatic), (std::vector<std::string>{"Spider"}));
    EXPECT_EQ(FromCatalogue(automatic), (std::vector<std::string>{"Spider", "Spiderette"}));
}

// Golf is shown with 2, 1 and 3 and hidden once the fourth or the fifth figure grows by one, each
// move breaking the match of 2 + 1 with 3. This is the same reading that keeps FreeCell and
// Terrace in the notlost row.
TEST_F(GroupFilterTest, NotLostHoldsUntilTheFirstLossInEitherMode)
{
    const kreGameGroup notLost("Not Lost", G::kDynamic, G::kNotLost, 0);
    const kreGameInfo &game = *m_catalogue.Find("Golf");
    EXPECT_TRUE(notLost.ShowsGame(game, {false, false, false, 2, 1, 3}, kTableWidth, kTableHeight));
    EXPECT_FALSE(notLost.ShowsGame(game, {false, false, false, 3, 1, 3}, kTableWidth, kTableHeight));
    EXPECT_FALSE(notLost.ShowsGame(game, {false, false, false, 2, 2, 3}, kTableWidth, kTableHeight));
}

// Empty figures count as never played. A lone 1 in the fifth figure, with the fourth still 0, is
// already enough to count the game as played.
TEST_F(GroupFilterTest, ClimbGamesCountAsPlayed)
{
    const kreGameGroup notPlayed("Not Played", G::kDynamic, G::kNotPlayed, 0);
    const kreGameInfo &game = *m_catalogue.Find("Golf");
    EXPECT_TRUE(notPlayed.ShowsGame(game, {}, kTableWidth, kTableHeight));
    EXPECT_FALSE(notPlayed.ShowsGame(game, {false, false, false, 0, 1, 1}, kTableWidth, kTableHeight));
}

// AddGame ignores a game the group already lists, so three calls give two games.
TEST_F(GroupFilterTest, AGameIsListedOnce)
{
    kreGameGroup fixed("Fixed", G::kFixed, G::kNone, 0);
    List(fixed, {"Golf", "Golf", "Spider"});
    EXPECT_EQ(fixed.GameCount(), 2);
}

// ---------------------------------------------------------------------------------------------

struct WordCase {
    const char *word;
    int filter; // what FilterOf answers
    int icon;   // what IconOf answers
    int kind;   // what KindOf answers
};

// Each word is read by all three readers at once, and matching ignores case. A word belongs to
// only the readers that know it: "favorite" is a kind but not a filter, while "favorites" is a
// filter but not a kind. Words unknown to a reader, including the empty word, fall back to kNone,
// 0 and kCustom.
const WordCase kWordCases[] = {
    {"MostPlayed", G::kMostPlayed, 0, G::kCustom},
    {"manydecks", G::kManyDecks, 0, G::kCustom},
    {"Terrace", G::kNone, 16, G::kCustom},
    {"FOURDECK", G::kNone, 20, G::kCustom},
    {"Fixed", G::kNone, 0, G::kFixed},
    {"favorite", G::kNone, 0, G::kFavorite},
    {"favorites", G::kFavorites, 0, G::kCustom},
    {"none", G::kNone, 0, G::kCustom},
    {"", G::kNone, 0, G::kCustom},
    {"hexagon", G::kNone, 0, G::kCustom},
};

class GroupWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(GroupWordTest, FileWordsReadIgnoringCaseWithUnknownWordsFallingBack)
{
    EXPECT_EQ(G::FilterOf(GetParam().word), GetParam().filter);
    EXPECT_EQ(G::IconOf(GetParam().word), GetParam().icon);
    EXPECT_EQ(G::KindOf(GetParam().word), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Words, GroupWordTest, ::testing::ValuesIn(kWordCases),
                         [](const ::testing::TestParamInfo<WordCase> &param) { return casename::Text(param.param.word); });

// A missing attribute arrives as a null pointer and reads as the same defaults as an unknown word.
// Going the other way, filter number 21 and icon number -1 have no name and give null.
TEST(GroupWords, MissingAttributesReadAsTheirDefaults)
{
    EXPECT_EQ(G::FilterOf(nullptr), G::kNone);
    EXPECT_EQ(G::IconOf(nullptr), 0);
    EXPECT_EQ(G::KindOf(nullptr), G::kCustom);
    EXPECT_EQ(G::FilterName(21), nullptr);
    EXPECT_EQ(G::IconName(-1), nullptr);
}

// ---------------------------------------------------------------------------------------------

struct SizeCase {
    const char *name;
    int h; // table width per layout column
    int v; // table height per layout row
    int sizeClass;
};

// The class is the worse of the two classes the cell's width and height give on their own. Width
// steps in at 72, 91, 121 and 151; height at 97, 121, 161 and 201. For example, 200 by 100 is
// widest, yet it gets class 4 from its height alone, while 91 by 96 falls to class 5 because it is
// one pixel short of 97.
const SizeCase kSizeCases[] = {
    {"narrow_and_short", 60, 90, 5},
    {"narrow_but_tall", 71, 300, 5},
    {"just_wide_enough_but_short", 72, 96, 5},
    {"just_wide_enough_and_tall_enough", 72, 97, 4},
    {"at_the_narrow_limit", 90, 500, 4},
    {"wide_but_short", 91, 96, 5},
    {"wide_and_a_little_taller", 91, 97, 4},
    {"wide_and_medium_tall", 91, 121, 3},
    {"wider_and_taller", 121, 161, 2},
    {"wider_but_not_tall_enough", 121, 160, 3},
    {"widest_and_tallest", 151, 201, 1},
    {"widest_not_tallest", 151, 200, 2},
    {"widest_but_short", 200, 100, 4},
};

class CardSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(CardSizeTest, TableSizePerLayoutCellGivesTheClass)
{
    // A 4 by 3 layout on a table of 4h (plus a remainder the division drops) by 3v pixels.
    const std::string text = "<GAME name=\"Sized\"><LAYOUT width=\"4\" height=\"3\"/></GAME>";
    // The entry is read from inline XML rather than the fixture catalogue, so only its layout of 4
    // columns by 3 rows decides the class.
    clXMLDocument document;
    ASSERT_TRUE(document.LoadText(text.data(), text.size()));
    ASSERT_TRUE(document.FindElement("GAME"));
    kreGameInfo entry;
    ASSERT_TRUE(entry.Read(document, false));
    const SizeCase &c = GetParam();
    EXPECT_EQ(G::CardSizeClass(entry, 4 * c.h + 3, 3 * c.v + 2), c.sizeClass);
}

INSTANTIATE_TEST_SUITE_P(Classes, CardSizeTest, ::testing::ValuesIn(kSizeCases),
                         [](const ::testing::TestParamInfo<SizeCase> &param) { return std::string(param.param.name); });

// Class 0 means no size, which is also why none of the card-size filters admit Mystery.
TEST_F(GroupFilterTest, AGameWithoutLayoutHasNoCardSize)
{
    EXPECT_EQ(G::CardSizeClass(*m_catalogue.Find("Mystery"), kTableWidth, kTableHeight), 0);
}

} // namespace
