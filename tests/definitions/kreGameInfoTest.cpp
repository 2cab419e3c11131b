#include "kreGameInfo.h"

#include "clXMLDocument.h"
#include "kreGameNames.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// What an entry should hold; a row states only what differs from a bare named GAME.
struct HeaderCase {
    const char *label;
    const char *xml;
    const char *fileName = "golf";
    std::uint32_t code = 0;
    int helpId = 0;
    int icon = 0;
    const char *category = "";
    bool popular = false;
    bool isNew = false;
    int width = 0;
    int height = 0;
    int decks = 1;
    kreBackground::Code background = kreBackground::kDefault;
    std::uint32_t colour = 0;
    const char *image = "";
};

class HeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderTest, ReadsTheGameHeader)
{
    const HeaderCase &c = GetParam();
    clXMLDocument document;
    ASSERT_TRUE(document.LoadText(c.xml, std::strlen(c.xml)));
    ASSERT_TRUE(document.FindElement("GAME"));
    const clXMLNode *game = document.GetCursor();
    kreGameInfo entry;
    ASSERT_TRUE(entry.Read(document, false));
    EXPECT_EQ(document.GetCursor(), game);
    EXPECT_EQ(entry.Element(), game);
    EXPECT_EQ(entry.Document(), &document);
    EXPECT_FALSE(entry.IsCustom());
    EXPECT_EQ(entry.FileName(), c.fileName);
    EXPECT_EQ(entry.Code(), c.code);
    EXPECT_EQ(entry.HelpId(), c.helpId);
    EXPECT_EQ(entry.Icon(), c.icon);
    EXPECT_EQ(entry.Category(), c.category);
    EXPECT_EQ(entry.IsPopular(), c.popular);
    EXPECT_EQ(entry.IsNew(), c.isNew);
    EXPECT_EQ(entry.LayoutWidth(), c.width);
    EXPECT_EQ(entry.LayoutHeight(), c.height);
    EXPECT_EQ(entry.Decks(), c.decks);
    EXPECT_EQ(entry.BackgroundKind(), c.background);
    EXPECT_EQ(entry.BackgroundColour(), c.colour);
    EXPECT_EQ(entry.BackgroundImage(), c.image);
}

std::string HeaderLabel(const ::testing::TestParamInfo<HeaderCase> &param)
{
    return param.param.label;
}

INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderTest,
    ::testing::Values(
        HeaderCase{.label = "Bare", .xml = "<GAME name='Golf'/>"},
        HeaderCase{.label = "DerivedFileName", .xml = "<GAME name=\"Baker's Dozen\"/>", .fileName = "bakersdozen"},
        HeaderCase{.label = "Base", .xml = "<GAME name='Golf' base='golf-2'/>", .fileName = "golf-2"},
        HeaderCase{.label = "BaseOutsideTheFolder", .xml = "<GAME name='Golf' base='../../golf'/>"},
        HeaderCase{.label = "EmptyBase", .xml = "<GAME name='Golf' base=''/>"},
        HeaderCase{.label = "CodeNew", .xml = "<GAME name='Golf' code='016' new='yes'/>", .code = 16, .isNew = true},
        HeaderCase{.label = "CodePastTheSignedRange", .xml = "<GAME name='Golf' code='3000000000'/>", .code = 3000000000u},
        HeaderCase{.label = "CodeLargest", .xml = "<GAME name='Golf' code=' +4294967295'/>", .code = 4294967295u},
        HeaderCase{.label = "CodeTooLargeKeepsTheLargest", .xml = "<GAME name='Golf' code='4294967296'/>",
                   .code = 4294967295u},
        HeaderCase{.label = "CodeNegativeIsNone", .xml = "<GAME name='Golf' code='-1'/>"},
        HeaderCase{.label = "NotNew", .xml = "<GAME name='Golf' new='no'/>"},
        HeaderCase{.label = "BareHelp", .xml = "<GAME name='Golf'><HELP/></GAME>", .helpId = 1000, .icon = 15},
        HeaderCase{.label = "HelpIconSpider",
                   .xml = "<GAME name='Golf'><HELP id='0123' icon='sPIDER' popular=''/></GAME>",
                   .helpId = 123, .icon = 9, .category = "Spider Type", .popular = true},
        HeaderCase{.label = "HelpType", .xml = "<GAME name='Golf'><HELP icon='Golf' type='Solitaire Golf'/></GAME>",
                   .helpId = 1000, .icon = 1, .category = "Solitaire Golf"},
        HeaderCase{.label = "HelpIconNumber", .xml = "<GAME name='Golf'><HELP icon='22'/></GAME>", .helpId = 1000,
                   .icon = 22},
        HeaderCase{.label = "HelpIconUnknown", .xml = "<GAME name='Golf'><HELP icon='web' popular='0'/></GAME>",
                   .helpId = 1000, .icon = 15},
        HeaderCase{.label = "LayoutCards",
                   .xml = "<GAME name='Golf'><CARDS decks='2'/><LAYOUT width='0x0a' height='5'><TABLEAU/></LAYOUT></GAME>",
                   .width = 10, .height = 5, .decks = 2},
        HeaderCase{.label = "Fade", .xml = "<GAME name='Golf'><BACKGROUND type='fade'/></GAME>",
                   .background = kreBackground::kFade, .colour = 0x00FF00},
        HeaderCase{.label = "Solid", .xml = "<GAME name='Golf'><BACKGROUND type='SOLID'/></GAME>",
                   .background = kreBackground::kSolid, .colour = 0x00A000},
        HeaderCase{.label = "SolidColour",
                   .xml = "<GAME name='Golf'><BACKGROUND type='solid' color='0x203040' image='x.png'/></GAME>",
                   .background = kreBackground::kSolid, .colour = 0x203040},
        HeaderCase{.label = "Tile", .xml = "<GAME name='Golf'><BACKGROUND type='tile' color='0x203040'/></GAME>",
                   .background = kreBackground::kTile, .image = "vorta.png"},
        HeaderCase{.label = "Stretch",
                   .xml = "<GAME name='Golf'><BACKGROUND type='Stretch' image='images\\sky.jpg'/></GAME>",
                   .background = kreBackground::kStretch, .image = "images\\sky.jpg"},
        HeaderCase{.label = "UnknownBackground",
                   .xml = "<GAME name='Golf'><BACKGROUND type='plaid' color='0x203040'/></GAME>"},
        HeaderCase{.label = "OnlyTheFirstSectionCounts",
                   .xml = "<GAME name='Golf'><CARDS/><CARDS decks='3'/><help icon='fan'/></GAME>"}),
    HeaderLabel);

TEST(NamelessGameTest, IsNoEntry)
{
    const char xml[] = "<GAME base='golf' code='16'><HELP icon='Golf'/></GAME>";
    clXMLDocument document;
    ASSERT_TRUE(document.LoadText(xml, sizeof xml - 1));
    ASSERT_TRUE(document.FindElement("GAME"));
    kreGameInfo entry;
    EXPECT_FALSE(entry.Read(document, true));
    EXPECT_EQ(entry.SelectDefinition(), nullptr);
    EXPECT_STREQ(document.GetName(), "GAME");
}

struct IconCase {
    const char *value;
    int icon;
    const char *category;
};

class IconTest : public ::testing::TestWithParam<IconCase> {};

std::string IconName(const ::testing::TestParamInfo<IconCase> &info)
{
    return casename::Text(info.param.value);
}

TEST_P(IconTest, ValueGivesIconAndCategory)
{
    const IconCase &c = GetParam();
    const int icon = kreGameInfo::IconIndex(c.value);
    EXPECT_EQ(icon, c.icon);
    EXPECT_STREQ(kreGameInfo::CategoryOf(icon), c.category);
}

INSTANTIATE_TEST_SUITE_P(Icons, IconTest,
                         ::testing::Values(IconCase{"Spider", 9, "Spider Type"},
                                           IconCase{"sPiDeR", 9, "Spider Type"},
                                           IconCase{"castle", 0, "Castle Type"},
                                           IconCase{"THIEVES", 14, "Forty Thieves Type"},
                                           IconCase{"default", 15, ""},
                                           IconCase{"four", 19, "Four Deck Type"},
                                           IconCase{"7", 7, "Fan Type"},
                                           IconCase{"22", 22, ""},
                                           IconCase{"3rd", 3, "Addition Type"},
                                           IconCase{"99999999999999", 2147483647, ""},
                                           IconCase{"Spiders", 15, ""},
                                           IconCase{"-3", 15, ""},
                                           IconCase{"", 15, ""}),
                         IconName);

TEST(IconNameTest, NamesFollowTheIndex)
{
    EXPECT_STREQ(kreGameInfo::IconName(0), "Castle");
    EXPECT_STREQ(kreGameInfo::IconName(19), "Four");
    EXPECT_EQ(kreGameInfo::IconName(20), nullptr);
    EXPECT_EQ(kreGameInfo::IconName(-1), nullptr);
}

TEST(FileNameTest, KeepsLettersAndDigitsLowerCased)
{
    EXPECT_EQ(kreGameInfo::FileNameOf("Baker's Dozen"), "bakersdozen");
    EXPECT_EQ(kreGameInfo::FileNameOf("Q.C."), "qc");
    EXPECT_EQ(kreGameInfo::FileNameOf("One234"), "one234");
    EXPECT_EQ(kreGameInfo::FileNameOf("../Cell 11\xE9"), "cell11");
}

TEST(FileNameTest, ABaseThatNamesAnotherFolderIsNotSafe)
{
    EXPECT_TRUE(kreGameInfo::IsSafeFileName("bakers-dozen.v2"));
    EXPECT_FALSE(kreGameInfo::IsSafeFileName("../../outside"));
    EXPECT_FALSE(kreGameInfo::IsSafeFileName("sub\\game"));
    EXPECT_FALSE(kreGameInfo::IsSafeFileName("c:game"));
    EXPECT_FALSE(kreGameInfo::IsSafeFileName(".."));
    EXPECT_FALSE(kreGameInfo::IsSafeFileName(""));
}

TEST(GameNamesTest, EveryCodeFromOneTo757HasAName)
{
    for (unsigned code = 1; code <= kreGameNames::kCount; ++code) {
        ASSERT_NE(kreGameNames::NameOf(code), nullptr) << code;
        EXPECT_NE(std::string(kreGameNames::NameOf(code)), "") << code;
    }
    EXPECT_EQ(kreGameNames::NameOf(0), nullptr);
    EXPECT_EQ(kreGameNames::NameOf(758), nullptr);
}

TEST(GameNamesTest, RowsSitAtTheirCodes)
{
    EXPECT_STREQ(kreGameNames::NameOf(1), "Klondike");
    EXPECT_STREQ(kreGameNames::NameOf(12), "Baker's Dozen");
    EXPECT_STREQ(kreGameNames::NameOf(311), "Q.C.");
    EXPECT_STREQ(kreGameNames::NameOf(400), "Castile");
    EXPECT_STREQ(kreGameNames::NameOf(742), "Block");
    EXPECT_STREQ(kreGameNames::NameOf(757), "Acquaintance One");
}

} // namespace
