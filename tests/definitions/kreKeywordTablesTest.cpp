// Every keyword table against the numbers the definition language fixes: each keyword, its
// code, and nothing more or less. A slip in one entry of the tables (a keyword copied with its
// neighbour's code) would otherwise pass a sample of the keywords and play the wrong rule.

#include "kreCodes.h"
#include "kreKeywords.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Table = kreKeywordTable;
using Aliases = std::vector<std::set<std::string>>;

struct TableCase {
    const char *name;
    Table table;
    std::vector<kreKeyword> keywords; // every keyword of the table and its code
    Aliases aliases;                  // keywords the language gives one code on purpose
};

void PrintTo(const TableCase &c, std::ostream *out)
{
    *out << c.name;
}

std::string CaseName(const testing::TestParamInfo<TableCase> &param)
{
    return param.param.name;
}

const Aliases kRankAliases = {{"deuce", "two", "2"}, {"three", "3"}, {"four", "4"}, {"five", "5"},
                              {"six", "6"},          {"seven", "7"}, {"eight", "8"}, {"nine", "9"},
                              {"ten", "10"}};

// The tables with numbers of their own are written with those numbers; the few whose codes
// never leave the reader (the arrangement and dealing words) with the codes the reader uses.
const TableCase kTables[] = {
    {"Background", Table::Background, {{"solid", 1}, {"fade", 2}, {"tile", 3}, {"stretch", 4}, {"default", 0}}, {}},
    {"DeckVariant",
     Table::DeckVariant,
     {{"standard", kreDeckVariant::kStandard},
      {"onesuit", kreDeckVariant::kOneSuit},
      {"twosuits", kreDeckVariant::kTwoSuits},
      {"chinese", kreDeckVariant::kChinese},
      {"piquet", kreDeckVariant::kPiquet},
      {"euchre", kreDeckVariant::kEuchre},
      {"nokings", kreDeckVariant::kNoKings},
      {"nokingsqueens", kreDeckVariant::kNoKingsQueens},
      {"amazons", kreDeckVariant::kAmazons}},
     {}},
    {"Shuffle", Table::Shuffle, {{"freecell", kreShuffleKind::kFreeCell}, {"default", kreShuffleKind::kDefault}}, {}},
    {"DealMethod",
     Table::DealMethod,
     {{"default", 0},        {"broad", 1},          {"deep", 2},           {"reverse", 3},
      {"grow", 4},           {"base", 5},           {"matchall", 6},       {"downfirst", 7},
      {"autobase", 8},       {"autofill", 9},       {"autorow", 10},       {"autorowfill", 11},
      {"dummy", 12},         {"revealtop", 13},     {"splitdeck", 14},     {"yukon", 15},
      {"nestor", 16},        {"alliance", 17},      {"annodomini", 18},    {"archway", 19},
      {"bakersdozen", 20},   {"brisbane", 21},      {"citadel", 22},       {"cloverleaf", 23},
      {"doublefives", 24},   {"doubleorquits", 25}, {"exit", 26},          {"fiveanddiamond", 27},
      {"floradora", 28},     {"frog", 29},          {"hypotenuse", 30},    {"intelligence", 31},
      {"interregnum", 32},   {"kings", 33},         {"marriage", 34},      {"microbe", 35},
      {"nationale", 36},     {"needle", 37},        {"numeration", 38},    {"openpeek", 39},
      {"primeminister", 40}, {"princeserg", 41},    {"rightandleft", 42},  {"rittenhouse", 43},
      {"samara", 44},        {"seniorwrangler", 45}, {"speculation", 46},  {"suityourself", 47},
      {"suspenseful", 48},   {"thatcher", 49},      {"thirteenpacks", 50}},
     {}},
    {"GoalObject",
     Table::GoalObject,
     {{"default", 0},         {"foundations", 1},        {"discard", 2},        {"waste", 3},
      {"acesup", 4},          {"gaps", 5},               {"empty", 6},          {"emptystock", 7},
      {"emptystockwaste", 8}, {"downinsuit", 9},         {"downalternating", 10}, {"samerank", 11},
      {"sorted", 12},         {"tableau", 13},           {"upinsuit", 14},      {"upinsequence", 15},
      {"puzzle", 16},         {"blockten", 17},          {"kingsinthecorners", 18}, {"kingsway", 19},
      {"marriage", 20},       {"maze", 21},              {"octave", 22},        {"queens", 23},
      {"spacesandaces", 24},  {"foundationsonly", 25},   {"allfoundations", 26}},
     {}},
    {"Scoring",
     Table::Scoring,
     {{"default", 0},     {"foundations", 1}, {"discard", 2},    {"emptystock", 3},       {"gaps", 4},
      {"waste", 5},       {"golf", 6},        {"kingtut", 7},    {"spider", 8},           {"downinsuit", 9},
      {"downalternating", 10}, {"samerank", 11}, {"sorted", 12}, {"tableau", 13},         {"upinsuit", 14},
      {"forwards", 15},   {"puzzle", 16},     {"kingsinthecorners", 17}, {"kingsway", 18}, {"marriage", 19},
      {"maze", 20},       {"octave", 21},     {"spacesandaces", 22}},
     {}},
    {"PositionType",
     Table::PositionType,
     {{"absolute", krePositionType::kAbsolute},
      {"left", krePositionType::kLeft},
      {"center", krePositionType::kCenter},
      {"right", krePositionType::kRight},
      {"across", krePositionType::kAcross},
      {"down", krePositionType::kDown}},
     {}},
    {"Rotation",
     Table::Rotation,
     {{"all", kreRotation::kAll},
      {"true", kreRotation::kAll},
      {"false", kreRotation::kNone},
      {"none", kreRotation::kNone},
      {"odd", kreRotation::kOdd},
      {"even", kreRotation::kEven}},
     {{"all", "true"}, {"false", "none"}}},
    {"SpreadType",
     Table::SpreadType,
     {{"tableau", kreSpreadType::kTableau},
      {"fan", kreSpreadType::kFan},
      {"left", kreSpreadType::kLeft},
      {"right", kreSpreadType::kRight},
      {"up", kreSpreadType::kUp},
      {"down", kreSpreadType::kDown},
      {"none", kreSpreadType::kNone}},
     {}},
    {"Rank",
     Table::Rank,
     {{"ace", 1},   {"deuce", 2},  {"two", 2},     {"2", 2},     {"three", 3},   {"3", 3},
      {"four", 4},  {"4", 4},      {"five", 5},    {"5", 5},     {"six", 6},     {"6", 6},
      {"seven", 7}, {"7", 7},      {"eight", 8},   {"8", 8},     {"nine", 9},    {"9", 9},
      {"ten", 10},  {"10", 10},    {"jack", 11},   {"queen", 12}, {"king", 13},  {"any", 14},
      {"aceking", 15}, {"same", 16}, {"dynamic", 17}, {"foundation", 18}, {"none", 0}},
     kRankAliases},
    {"Suit",
     Table::Suit,
     {{"red", 1}, {"black", 2}, {"spades", 3}, {"hearts", 4}, {"diamonds", 5}, {"clubs", 6}, {"any", 0}},
     {}},
    {"PileFace", Table::PileFace, {{"up", 1}, {"down", 2}, {"top", 3}}, {}},
    {"PileSymbol", Table::PileSymbol, {{"blank", 2}, {"redeal", 1}, {"nodeal", 0}, {"nomove", 17}, {"none", 16}}, {}},
    {"StartType",
     Table::StartType,
     {{"increasing", kreStartType::kIncreasing},
      {"decreasing", kreStartType::kDecreasing},
      {"updown", kreStartType::kUpDown},
      {"normal", kreStartType::kNormal}},
     {}},
    {"StartFace",
     Table::StartFace,
     {{"down", 2},   {"top", 3},      {"even", 4},    {"odd", 5},     {"one", 6},     {"two", 7},
      {"three", 8},  {"four", 9},     {"five", 10},   {"six", 11},    {"seven", 12},  {"eight", 13},
      {"nine", 14},  {"ten", 15},     {"eleven", 16}, {"twelve", 17}, {"topdown", 18}, {"up", 1}},
     {}},
    {"BuildType",
     Table::BuildType,
     {{"any", kreBuildType::kAny},
      {"upinsuit", kreBuildType::kUpInSuit},
      {"downinsuit", kreBuildType::kDownInSuit},
      {"upinsequence", kreBuildType::kUpInSequence},
      {"downinsequence", kreBuildType::kDownInSequence},
      {"upalternating", kreBuildType::kUpAlternating},
      {"downalternating", kreBuildType::kDownAlternating},
      {"none", kreBuildType::kNone}},
     {}},
    {"Sequence",
     Table::Sequence,
     {{"any", 1}, {"up", 2}, {"down", 3}, {"same", 4}, {"upordown", 5}, {"uporsame", 6}, {"downorsame", 7}, {"none", 0}},
     {}},
    {"Pattern", Table::Pattern, {{"insuit", 1}, {"alternating", 2}, {"incolor", 3}, {"differing", 4}, {"any", 0}}, {}},
    {"ShortcutType",
     Table::ShortcutType,
     {{"numbers", kreShortcutType::kNumbers},
      {"letters", kreShortcutType::kLetters},
      {"custom", kreShortcutType::kCustom},
      {"grid", kreShortcutType::kGrid}},
     {}},
    {"Action",
     Table::Action,
     {{"none", 0},
      {"redealtableau", 1},
      {"redealfans", 2},
      {"redealcruel", 3},
      {"redealperseverance", 4},
      {"redealgaps", 5},
      {"redealmontana", 6},
      {"redealsthelena", 7},
      {"refreshstock", 9},
      {"refreshstockfromreservewaste", 10},
      {"refreshstockfromtableau", 11},
      {"refreshstockfromtableaupiles", 12},
      {"dealstocktowaste", 13},
      {"dealstocktowasterush", 14},
      {"dealstocktoreservetowaste", 15},
      {"dealstocktotableau", 16},
      {"dealstocktoreserve", 17},
      {"dealspider", 18},
      {"dealfivepiles", 19},
      {"dealvirginiareel", 20},
      {"movecardtotop", 22},
      {"matchrank", 23},
      {"match13", 24},
      {"match14", 25},
      {"match15", 26},
      {"matchnear", 27},
      {"comparesuit", 28},
      {"redealintelligence", 29},
      {"redealcrescent", 30},
      {"redealsevenbyseven", 31},
      {"fillmontecarlo", 32},
      {"openpack", 33},
      {"refreshstocktournament", 34},
      {"dealstocktotableau2", 35},
      {"dealstocktotableau3", 36},
      {"dealstocktotableau4", 37},
      {"dealstocktospace", 38},
      {"dealstocktononspace", 39},
      {"dealalgerian", 40},
      {"matchsuitorrank", 41},
      {"match10", 42},
      {"matchelevens", 43},
      {"revealmatchrank", 44},
      {"dealstocktoreserverepeat", 45},
      {"redealrainbow", 46},
      {"redealseniorwrangler", 47},
      {"dealdoublefives", 48},
      {"fillfourteens", 49},
      {"match15aces", 50},
      {"matchadjacent", 51},
      {"movecardtobottom", 52},
      {"matchexit", 53},
      {"dealcone", 54},
      {"refreshstockfromtableaureverse", 55},
      {"dealamazons", 56},
      {"reveal", 57},
      {"dealkingsway", 58},
      {"match10pairs", 59},
      {"groupfifteens", 60},
      {"refreshstockfromreserves", 61},
      {"match13pairs", 62},
      {"matchblockten", 63},
      {"matchmarriage", 64},
      {"matchrankordealtableau", 65},
      {"dealstocktosamewaste", 66},
      {"dealmatrimony", 67},
      {"dealsaliclaw", 68},
      {"reveallastchance", 69},
      {"groupeighteens", 70},
      {"match13ordealstock", 71},
      {"refreshstockfromwastes", 72},
      {"matchdozen", 73},
      {"matchnines", 74},
      {"matchtens", 75},
      {"matchseventeens", 76},
      {"matchsixteens", 77},
      {"match14orfillspace", 78},
      {"redealripple", 79},
      {"matchbackwards", 80},
      {"dealstocktotableaureserve", 81},
      {"refreshstockfromreservetableau", 82},
      {"redealdemonfan", 83},
      {"dealstocktononbase", 84},
      {"matchrankandcolor", 85},
      {"matchconsecutive", 86},
      {"forcemove", 87}},
     {}},
    {"AutoPlay",
     Table::AutoPlay,
     {{"none", 0}, {"standard", 1}, {"balanced", 2}, {"wholesuit", 3}, {"wholesequence", 4}, {"reserves", 5}},
     {}},
    {"Force",
     Table::Force,
     {{"revealtopcard", 1},
      {"revealtopreserve", 2},
      {"revealtableaurow", 3},
      {"fillspacefromreserve", 4},
      {"fillspacefromreservereveal", 5},
      {"fillspacefromstock", 6},
      {"fillspacefromstock2", 7},
      {"fillspacefromstock3", 8},
      {"fillspacefromstock4", 9},
      {"fillspacefromstockwaste", 10},
      {"fillspacefromwaste", 11},
      {"fillspacefromwastestock", 12},
      {"fillspacefromwastestock4", 13},
      {"fillspacefromwastestock6", 14},
      {"fillspacefromstockandreveal", 15},
      {"fillspacefromstockwasteandreveal", 16},
      {"fillreservefromwastestock", 17},
      {"fillreservefromstockwaste", 18},
      {"fillreservefromstock", 19},
      {"movetableauleft", 20},
      {"movetableauright", 21},
      {"removerankset", 22},
      {"britishconstitution", 23},
      {"clock", 24},
      {"fort", 25},
      {"foursome", 26},
      {"headsandtails", 27},
      {"hiddentreasures", 28},
      {"indianpatience", 29},
      {"interment", 30},
      {"monaco", 31},
      {"octave", 32},
      {"pigtail", 33},
      {"qc", 34},
      {"seniorwrangler", 35},
      {"simplex", 36},
      {"suspenseful", 37},
      {"terrace", 38},
      {"tetsol", 39},
      {"undercover", 40},
      {"undercovereasy", 41}},
     {}},
    {"Update",
     Table::Update,
     {{"freecell", 1},       {"seatowers", 2},       {"pyramid", 3},         {"antares", 4},
      {"britishsquare", 5},  {"crazyquilt", 6},      {"darwin", 7},          {"doublefives", 8},
      {"dutchess", 9},       {"eightbyeight", 10},   {"flow", 11},           {"fortressmoat", 12},
      {"freeparking", 13},   {"gaps", 14},           {"golf", 15},           {"grandduchess", 16},
      {"greatwheel", 17},    {"harp", 18},           {"indianpatience", 19}, {"kleinenapoleon", 20},
      {"knittingpairs", 21}, {"missmilligan", 22},   {"moojub", 23},         {"numeration", 24},
      {"octave", 25},        {"scorpiontowers", 26}, {"solidsquare", 27},    {"suspenseful", 28},
      {"terrace", 29},       {"trapdoor", 30},       {"twocastles", 31}},
     {}},
    {"Find",
     Table::Find,
     {{"standard", 0}, {"nonspace", 1}, {"insuit", 2}, {"leftmost", 3}, {"stepping", 4}},
     {}},
    {"Legality",
     Table::Legality,
     {{"standard", 0},          {"foundationsets", 1}, {"accordion", 2},       {"alliance", 3},
      {"amazons", 4},           {"annodomini", 5},     {"blind", 6},           {"britishconstitution", 7},
      {"clock", 8},             {"doublefoundations", 9}, {"feistyfifteens", 10}, {"fixedbase", 11},
      {"fortynine", 12},        {"forwards", 13},      {"fourteens", 14},      {"freeparking", 15},
      {"giant", 16},            {"junction", 17},      {"kingsinthecorners", 18}, {"kingsway", 19},
      {"knittingpairs", 20},    {"littleforty", 21},   {"littlespider", 22},   {"marriage", 23},
      {"maze", 24},             {"microbe", 25},       {"montecarlo", 26},     {"moojub", 27},
      {"numeration", 28},       {"ordertime", 29},     {"osmosis", 30},        {"plot", 31},
      {"precedence", 32},       {"saliclaw", 33},      {"shifting", 34},       {"spacesandaces", 35},
      {"sthelena", 36},         {"sticko", 37},        {"strategy", 38},       {"striptease", 39},
      {"terrace", 40},          {"terraceeasy", 41},   {"tetsol", 42},         {"trapdoor", 43},
      {"twistythirteens", 44},  {"virginiareel", 45},  {"zodiac", 46}},
     {}},
    {"Kludge",
     Table::Kludge,
     {{"none", 0},
      {"merci", 1},
      {"draw", 2},
      {"foundationswap", 3},
      {"orsamerank", 4},
      {"tableaudiscard", 5},
      {"rightquick", 6},
      {"amazons", 7}},
     {}},
};

class KeywordTableTest : public testing::TestWithParam<TableCase> {};

TEST_P(KeywordTableTest, HoldsEveryKeywordWithItsFixedCodeAndNoOther)
{
    const TableCase &c = GetParam();
    std::map<std::string, int> expected;
    for (const kreKeyword &keyword : c.keywords)
        expected[keyword.name] = keyword.code;
    std::map<std::string, int> actual;
    for (const kreKeyword &keyword : kreKeywords::Entries(c.table))
        actual[keyword.name] = keyword.code;
    EXPECT_EQ(actual, expected);

    // Looking a keyword up gives the same code as the table lists.
    for (const kreKeyword &keyword : c.keywords)
        EXPECT_EQ(kreKeywords::Code(c.table, keyword.name, -99), keyword.code) << keyword.name;
}

TEST_P(KeywordTableTest, SharesACodeOnlyBetweenAliases)
{
    const TableCase &c = GetParam();
    std::map<int, std::set<std::string>> byCode;
    for (const kreKeyword &keyword : kreKeywords::Entries(c.table))
        byCode[keyword.code].insert(keyword.name);
    for (const auto &[code, names] : byCode) {
        if (names.size() < 2)
            continue;
        bool alias = false;
        for (const std::set<std::string> &group : c.aliases)
            alias = alias || group == names;
        std::string list;
        for (const std::string &name : names)
            list += " " + name;
        EXPECT_TRUE(alias) << "code " << code << " is given by" << list;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, KeywordTableTest, testing::ValuesIn(kTables), CaseName);

TEST(KeywordTablesTest, EveryTableIsCovered)
{
    std::set<int> covered;
    for (const TableCase &c : kTables)
        EXPECT_TRUE(covered.insert(static_cast<int>(c.table)).second) << c.name;
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(kKeywordTableCount));
}

} // namespace
