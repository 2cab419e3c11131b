#include "kreGameInfo.h"
#include "kreGameNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct IconCase {
    const char *value;
    int icon;
    const char *category;
};

class IconTest : public ::testing::TestWithParam<IconCase> {};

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
                                           IconCase{"", 15, ""}));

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
