#include "kreCodes.h"
#include "kreKeywords.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <set>
#include <string>

namespace {

using Table = kreKeywordTable;

struct KeywordCase {
    Table table;
    const char *keyword;
    int code;
};

class KeywordCodeTest : public testing::TestWithParam<KeywordCase> {};

// A case by its table's word and the keyword: "deal_yukon".
std::string KeywordName(const testing::TestParamInfo<KeywordCase> &info)
{
    static constexpr const char *kTables[] = {
        "background", "cards",    "shuffle", "deal",     "goal",      "scoring",  "position", "rotated", "spread",
        "rank",       "suit",     "pileface", "symbol",  "start",     "startface", "build",   "sequence", "pattern",
        "shortcut",   "action",   "autoplay", "force",   "update",    "find",     "legality", "kludge"};
    static_assert(std::size(kTables) == kKeywordTableCount);
    return std::string(kTables[static_cast<int>(info.param.table)]) + "_" + casename::Spell(info.param.keyword);
}

TEST_P(KeywordCodeTest, KeywordGivesItsFixedCodeInAnyCase)
{
    const KeywordCase &c = GetParam();
    int code = -99;
    ASSERT_TRUE(kreKeywords::Find(c.table, c.keyword, code)) << c.keyword;
    EXPECT_EQ(code, c.code) << c.keyword;
    std::string upper = c.keyword;
    for (char &ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(kreKeywords::Code(c.table, upper.c_str(), -99), c.code) << upper;
}

// The numbers are stored in saved games or switched on by the engine: a sample of each table,
// with both ends and the irregular entries.
INSTANTIATE_TEST_SUITE_P(
    Tables, KeywordCodeTest,
    testing::Values(
        KeywordCase{Table::Background, "stretch", 4}, KeywordCase{Table::DeckVariant, "nokingsqueens", 7},
        KeywordCase{Table::DeckVariant, "amazons", 8}, KeywordCase{Table::Shuffle, "freecell", 1},
        KeywordCase{Table::DealMethod, "default", 0}, KeywordCase{Table::DealMethod, "splitdeck", 14},
        KeywordCase{Table::DealMethod, "yukon", 15}, KeywordCase{Table::DealMethod, "thirteenpacks", 50},
        KeywordCase{Table::GoalObject, "foundations", 1}, KeywordCase{Table::GoalObject, "kingsinthecorners", 18},
        KeywordCase{Table::GoalObject, "allfoundations", 26}, KeywordCase{Table::GoalObject, "default", 0},
        KeywordCase{Table::Scoring, "kingtut", 7}, KeywordCase{Table::Scoring, "spacesandaces", 22},
        KeywordCase{Table::PositionType, "center", 2}, KeywordCase{Table::Rotation, "true", kreRotation::kAll},
        KeywordCase{Table::SpreadType, "fan", 2}, KeywordCase{Table::Rank, "deuce", 2},
        KeywordCase{Table::Rank, "2", 2}, KeywordCase{Table::Rank, "10", 10}, KeywordCase{Table::Rank, "king", 13},
        KeywordCase{Table::Rank, "aceking", 15}, KeywordCase{Table::Rank, "foundation", 18},
        KeywordCase{Table::Suit, "red", 1}, KeywordCase{Table::Suit, "clubs", 6}, KeywordCase{Table::PileFace, "top", 3},
        KeywordCase{Table::PileSymbol, "nomove", 17}, KeywordCase{Table::StartType, "updown", 3},
        KeywordCase{Table::StartFace, "even", 4}, KeywordCase{Table::StartFace, "twelve", 17},
        KeywordCase{Table::StartFace, "topdown", 18}, KeywordCase{Table::BuildType, "downalternating", 7},
        KeywordCase{Table::Sequence, "downorsame", 7}, KeywordCase{Table::Pattern, "incolor", 3},
        KeywordCase{Table::ShortcutType, "grid", 4}, KeywordCase{Table::Action, "redealtableau", 1},
        KeywordCase{Table::Action, "redealsthelena", 7}, KeywordCase{Table::Action, "refreshstock", 9},
        KeywordCase{Table::Action, "dealvirginiareel", 20}, KeywordCase{Table::Action, "movecardtotop", 22},
        KeywordCase{Table::Action, "dealstocktosamewaste", 66}, KeywordCase{Table::Action, "forcemove", 87},
        KeywordCase{Table::AutoPlay, "reserves", 5}, KeywordCase{Table::Force, "revealtopcard", 1},
        KeywordCase{Table::Force, "qc", 34}, KeywordCase{Table::Force, "undercovereasy", 41},
        KeywordCase{Table::Update, "freecell", 1}, KeywordCase{Table::Update, "twocastles", 31},
        KeywordCase{Table::Find, "stepping", 4}, KeywordCase{Table::Legality, "foundationsets", 1},
        KeywordCase{Table::Legality, "zodiac", 46}, KeywordCase{Table::Kludge, "amazons", 7}),
    KeywordName);

TEST(KeywordsTest, EveryTableIsConsistentBothWays)
{
    for (int t = 0; t < kKeywordTableCount; ++t) {
        const Table table = static_cast<Table>(t);
        ASSERT_FALSE(kreKeywords::Entries(table).empty()) << t;
        std::set<std::string> names;
        for (const kreKeyword &keyword : kreKeywords::Entries(table)) {
            EXPECT_TRUE(names.insert(keyword.name).second) << "duplicate " << keyword.name;
            int code = -1;
            EXPECT_TRUE(kreKeywords::Find(table, keyword.name, code));
            EXPECT_EQ(code, keyword.code) << keyword.name;
            const char *name = kreKeywords::Name(table, keyword.code);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(kreKeywords::Code(table, name, -1), keyword.code);
        }
    }
}

TEST(KeywordsTest, ActionNumbersLeaveEightAndTwentyOneUnassigned)
{
    EXPECT_EQ(kreKeywords::Entries(Table::Action).size(), 86u);
    EXPECT_EQ(kreKeywords::Name(Table::Action, 8), nullptr);
    EXPECT_EQ(kreKeywords::Name(Table::Action, 21), nullptr);
    EXPECT_STREQ(kreKeywords::Name(Table::Action, kreAction::kMatchConsecutive), "matchconsecutive");
    EXPECT_EQ(kreKeywords::Entries(Table::DealMethod).size(), 51u);
    EXPECT_EQ(kreKeywords::Entries(Table::Force).size(), 41u);
    EXPECT_EQ(kreKeywords::Entries(Table::Update).size(), 31u);
    EXPECT_EQ(kreKeywords::Entries(Table::Legality).size(), 47u);
}

TEST(KeywordsTest, UnknownTextsGiveTheCatchAll)
{
    EXPECT_EQ(kreKeywords::Code(Table::DealMethod, "riffle", kreKeywords::Fallback(Table::DealMethod)), 0);
    EXPECT_EQ(kreKeywords::Fallback(Table::StartFace), kreFaceMode::kUp);
    EXPECT_EQ(kreKeywords::Fallback(Table::AutoPlay), kreAutoPlay::kStandard);
    EXPECT_EQ(kreKeywords::Fallback(Table::Rotation), -1);
    int code = 5;
    EXPECT_FALSE(kreKeywords::Find(Table::Suit, nullptr, code));
    EXPECT_FALSE(kreKeywords::Find(Table::Suit, "", code));
    EXPECT_FALSE(kreKeywords::Find(Table::Suit, "spade", code));
    EXPECT_FALSE(kreKeywords::Find(Table::Suit, "spadess", code));
    EXPECT_EQ(code, 5);
    EXPECT_EQ(kreKeywords::Name(Table::Kludge, 99), nullptr);
    EXPECT_TRUE(kreKeywords::Entries(static_cast<Table>(99)).empty());
}

TEST(KeywordsTest, BuildTypesNameASequenceAndAPattern)
{
    EXPECT_EQ(kreBuildType::Sequence(kreBuildType::kUpInSequence), kreSequence::kUp);
    EXPECT_EQ(kreBuildType::Pattern(kreBuildType::kUpInSequence), krePattern::kAny);
    EXPECT_EQ(kreBuildType::Sequence(kreBuildType::kDownAlternating), kreSequence::kDown);
    EXPECT_EQ(kreBuildType::Pattern(kreBuildType::kDownAlternating), krePattern::kAlternating);
    EXPECT_EQ(kreBuildType::Sequence(kreBuildType::kAny), kreSequence::kAny);
    EXPECT_EQ(kreBuildType::Sequence(42), kreSequence::kNone);
}

} // namespace
