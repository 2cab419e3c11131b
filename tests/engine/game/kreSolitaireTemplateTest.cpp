// Tiny GAME elements and what reading them must give: settings codes, pile kinds and counts,
// positions, pixel offsets, fans, ranges, rules and keys. Each expectation names a value as
// "setting", "kind[i].field" or "kind[i].source(kind,index)" (1 when the filter passes).

#include "kreCodes.h"
#include "kreDefinitionFile.h"
#include "table/krePileKinds.h"
#include "game/kreSolitaireGame.h"

#include "clError.h"
#include "clXMLDocument.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// One check. what names a value in the forms described at the top of the file, and value is what
// it must equal. Both are held as double, so integer codes, flags, characters and reals all
// compare the same way.
struct Expect {
    const char *what;
    double value;
};

// A read case. name becomes the test name, game is the GAME element alone, and expects are checked
// in order after a successful read.
struct ReadCase {
    const char *name;
    const char *game; // the GAME element
    std::vector<Expect> expects;
};

// Printing only the name keeps gtest's messages for a failing case short, instead of dumping the
// whole element.
std::ostream &operator<<(std::ostream &out, const ReadCase &c)
{
    return out << c.name;
}

// Reads a GAME element given as text; the cursor is set on it as the catalogue would.
bool Read(kreSolitaireGame &game, const std::string &text, clXMLDocument &document)
{
    // The BRINDLE root makes the text a whole definition document, and SelectGame(document, 0)
    // then picks its one GAME. Each stage returns false as soon as it fails. The document belongs
    // to the caller, so a test can inspect the cursor afterwards.
    const std::string file = "<BRINDLE>" + text + "</BRINDLE>";
    if (!kreDefinitionFile::OpenText(document, file.data(), file.size()))
        return false;
    if (!kreDefinitionFile::SelectGame(document, 0))
        return false;
    return game.LoadDefinition(document);
}

// Maps each setting name usable in an expectation to a getter on kreGameSettings. The four action
// entries index the per-kind actions array by pile kind code, so "stockEmpty" reads the empty
// action of the stock kind.
const std::map<std::string, std::function<double(const kreGameSettings &)>> kSettings = {
    {"decks", [](const kreGameSettings &s) { return s.decks; }},
    {"variant", [](const kreGameSettings &s) { return s.deckVariant; }},
    {"freecell", [](const kreGameSettings &s) { return s.freecellShuffle; }},
    {"swap", [](const kreGameSettings &s) { return s.dealSwap; }},
    {"method", [](const kreGameSettings &s) { return s.dealMethod; }},
    {"object", [](const kreGameSettings &s) { return s.goalObject; }},
    {"scoring", [](const kreGameSettings &s) { return s.scoring; }},
    {"width", [](const kreGameSettings &s) { return s.layoutWidth; }},
    {"height", [](const kreGameSettings &s) { return s.layoutHeight; }},
    {"stockCards", [](const kreGameSettings &s) { return s.stockCards; }},
    {"stockQuick", [](const kreGameSettings &s) { return s.actions[krePileKind::kStock].quick; }},
    {"stockEmpty", [](const kreGameSettings &s) { return s.actions[krePileKind::kStock].empty; }},
    {"tableauEmpty", [](const kreGameSettings &s) { return s.actions[krePileKind::kTableau].empty; }},
    {"symbolAction", [](const kreGameSettings &s) { return s.actions[krePileKind::kSymbol].quick; }},
    {"autoplay", [](const kreGameSettings &s) { return s.autoPlay; }},
    {"force", [](const kreGameSettings &s) { return s.force; }},
    {"update", [](const kreGameSettings &s) { return s.update; }},
    {"find", [](const kreGameSettings &s) { return s.find; }},
    {"legality", [](const kreGameSettings &s) { return s.legality; }},
    {"kludge", [](const kreGameSettings &s) { return s.kludge; }},
};

// Maps the field after "kind[i]." to a krePile value. "capacity" calls Capacity() rather than
// reading a member, and x, y, xoff and yoff come from the pile's base position.
const std::map<std::string, std::function<double(const krePile &)>> kFields = {
    {"x", [](const krePile &p) { return p.base.x; }},
    {"y", [](const krePile &p) { return p.base.y; }},
    {"xoff", [](const krePile &p) { return p.base.xoff; }},
    {"yoff", [](const krePile &p) { return p.base.yoff; }},
    {"placed", [](const krePile &p) { return p.placed; }},
    {"rotated", [](const krePile &p) { return p.rotated; }},
    {"dx", [](const krePile &p) { return p.dx; }},
    {"dy", [](const krePile &p) { return p.dy; }},
    {"dxo", [](const krePile &p) { return p.dxo; }},
    {"dyo", [](const krePile &p) { return p.dyo; }},
    {"range", [](const krePile &p) { return p.range; }},
    {"shield", [](const krePile &p) { return p.shield; }},
    {"capacity", [](const krePile &p) { return p.Capacity(); }},
    {"index", [](const krePile &p) { return p.index; }},
    {"base", [](const krePile &p) { return p.baseRank; }},
    {"symbol", [](const krePile &p) { return p.symbol; }},
    {"suit", [](const krePile &p) { return p.emptySuit; }},
    {"terminus", [](const krePile &p) { return p.terminus; }},
    {"face", [](const krePile &p) { return p.faceMode; }},
    {"startCount", [](const krePile &p) { return p.startCount; }},
    {"startRank", [](const krePile &p) { return p.startRank; }},
    {"startSuit", [](const krePile &p) { return p.startSuit; }},
    {"startFace", [](const krePile &p) { return p.startFace; }},
    {"moveSequence", [](const krePile &p) { return p.moveSequence; }},
    {"movePattern", [](const krePile &p) { return p.movePattern; }},
    {"moveStep", [](const krePile &p) { return p.moveStep; }},
    {"moveMax", [](const krePile &p) { return p.moveMax; }},
    {"moveMin", [](const krePile &p) { return p.moveMin; }},
    {"buildSequence", [](const krePile &p) { return p.buildSequence; }},
    {"buildPattern", [](const krePile &p) { return p.buildPattern; }},
    {"buildStep", [](const krePile &p) { return p.buildStep; }},
    {"buildMax", [](const krePile &p) { return p.buildMax; }},
    {"buildMin", [](const krePile &p) { return p.buildMin; }},
    {"quick", [](const krePile &p) { return p.quickAction; }},
    {"redealLimit", [](const krePile &p) { return p.redealLimit; }},
    {"key", [](const krePile &p) { return p.key; }},
    {"secondKey", [](const krePile &p) { return p.secondKey; }},
    {"persistent", [](const krePile &p) { return p.persistent; }},
    {"inert", [](const krePile &p) { return p.inert; }},
    {"take", [](const krePile &p) { return p.takeAllowed; }},
    {"drop", [](const krePile &p) { return p.dropAllowed; }},
};

// Gives each pile kind word its code. The same map serves "count.kind" and the kind before '['. A
// word missing from it makes at() throw std::out_of_range, which gtest reports as an error in the
// running test.
const std::map<std::string, int> kKinds = {
    {"stock", krePileKind::kStock},     {"foundation", krePileKind::kFoundation},
    {"tableau", krePileKind::kTableau}, {"reserve", krePileKind::kReserve},
    {"waste", krePileKind::kWaste},     {"symbol", krePileKind::kSymbol},
};

// The value an expectation names; fails the test for a name it does not know.
double Evaluate(const kreSolitaireGame &game, const std::string &what)
{
    // The forms are tried in order: the table's total, a per-kind count, a setting, and then the
    // bracketed pile form.
    if (what == "piles")
        return game.Table().Count();
    // rfind with position 0 can only match at the start, so this is a prefix test: "count.tableau"
    // passes "tableau" to kKinds.
    if (what.rfind("count.", 0) == 0)
        return game.Table().Count(kKinds.at(what.substr(6)));
    // A plain setting name is tried before the bracket form is parsed.
    if (auto setting = kSettings.find(what); setting != kSettings.end())
        return setting->second(game.Settings());
    // The remaining form is "kind[index].field". For "tableau[4].index", open is 7 and close is 9,
    // giving the kind "tableau", the index text "4" and the field "index".
    const std::size_t open = what.find('[');
    const std::size_t close = what.find("].");
    if (open == std::string::npos || close == std::string::npos) {
        ADD_FAILURE() << "unknown expectation " << what;
        // The sentinel is far from every expected value, so the caller's EXPECT_NEAR fails as
        // well.
        return -1e9;
    }
    const int kind = kKinds.at(what.substr(0, open));
    const int index = std::stoi(what.substr(open + 1, close - open - 1));
    // A null pile is reported as a failure rather than dereferenced.
    const krePile *pile = game.Table().Pile(kind, index);
    if (pile == nullptr) {
        ADD_FAILURE() << "no pile for " << what;
        return -1e9;
    }
    const std::string field = what.substr(close + 2);
    int otherKind = 0;
    int otherIndex = 0;
    // %15[a-z] stores at most 15 lowercase letters plus the terminator in the 16-byte buffer, and
    // the count reaches 3 only for "word(int,int)". "source(6,0)" gives "source", 6 and 0.
    // "startCount" stops at the capital C after one conversion and falls through to the plain
    // fields.
    char filter[16] = {};
    if (std::sscanf(field.c_str(), "%15[a-z](%d,%d)", filter, &otherKind, &otherIndex) == 3) {
        const std::string which = filter;
        // Any word other than "source" or "target" selects fillFilter; this is how "fill(4,5)" is
        // read.
        const krePileFilter &f = which == "source" ? pile->sourceFilter
                                 : which == "target" ? pile->targetFilter
                                                     : pile->fillFilter;
        // The filter's verdict becomes 1 or 0 so it can be compared against the expected numbers.
        return f.Passes(otherKind, otherIndex) ? 1 : 0;
    }
    // "layout" is the pile's position across the whole table, unlike "index", which is its place
    // among piles of its own kind.
    if (field == "layout")
        return game.Table().LayoutIndex(pile);
    if (field == "kind")
        return pile->Kind();
    // An unknown field makes at() throw, so a misspelt expectation fails the test instead of
    // reading some other value.
    return kFields.at(field)(*pile);
}

class ReadGameTest : public testing::TestWithParam<ReadCase> {};

// The game and document are created fresh for each case, so nothing carries over from an earlier
// read.
TEST_P(ReadGameTest, GivesTheExpectedTable)
{
    const ReadCase &c = GetParam();
    kreSolitaireGame game;
    clXMLDocument document;
    // On refusal the test stops here and prints LoadError, since the expectations would otherwise
    // read an empty table.
    ASSERT_TRUE(Read(game, c.game, document)) << game.LoadError();
    // A tolerance of 1e-9 keeps integer codes exact while allowing reals such as 0.15 and 0.3,
    // which binary doubles do not hold exactly.
    for (const Expect &e : c.expects)
        EXPECT_NEAR(Evaluate(game, e.what), e.value, 1e-9) << e.what;
}

// Worked example from the grouping case. The counts read as 2, 1, 0x3 = 3 and 010 = 8, giving 14
// piles, while the unknown PILES element adds none. Kind indices run on across groups, so the
// second TABLEAU group starts at tableau[2]; its layout index is 3, after two tableaus and the
// stock, and foundation[0] sits at 6. In PositionCenter, four piles with gap 4 get pixel offsets
// −6, −2, 2 and 6, a gap apart and symmetric about zero. In NumbersWrapAfterNine, the tenth pile
// gets '0' and the eleventh '1'.
const ReadCase kReadCases[] = {
    {"EmptyGameHasDefaults", "<GAME name='x'/>",
     {{"piles", 0}, {"decks", 1}, {"variant", 0}, {"freecell", 0}, {"swap", 1}, {"method", 0},
      {"object", 0}, {"scoring", 0}, {"autoplay", 0}, {"force", 0}, {"find", 0}}},
    {"CardsSection",
     "<GAME><CARDS decks='2' type='Chinese' shuffle='FREECELL'/></GAME>",
     {{"decks", 2}, {"variant", kreDeckVariant::kChinese}, {"freecell", 1}}},
    {"CardsUnknownTypeIsStandard", "<GAME><CARDS type='jumbo' shuffle='odd'/></GAME>",
     {{"decks", 1}, {"variant", 0}, {"freecell", 0}}},
    {"KeywordsIgnoreCase",
     "<GAME><GOAL object='Foundations' scoring='SPIDER'/><DEAL method='YuKoN' swap='false'/></GAME>",
     {{"object", 1}, {"scoring", 8}, {"method", kreDealMethod::kYukon}, {"swap", 0}}},
    {"UnknownKeywordsGiveZero", "<GAME><GOAL object='everything'/><DEAL method='shuffled'/></GAME>",
     {{"object", 0}, {"method", 0}, {"swap", 1}}},
    {"ElementNamesAreCaseSensitive",
     "<GAME><layout><TABLEAU count='3'/></layout><Goal object='gaps'/></GAME>", {{"piles", 0}, {"object", 0}}},
    {"OnlyTheFirstSectionCounts", "<GAME><GOAL object='gaps'/><GOAL object='maze'/></GAME>",
     {{"object", kreGoalObject::kGaps}}},
    {"GroupsInLayoutOrderAndKindIndices",
     "<GAME><LAYOUT><TABLEAU count='2'/><STOCK/><TABLEAU count='0x3'/><FOUNDATION count='010'/>"
     "<PILES count='5'/></LAYOUT></GAME>",
     {{"piles", 14}, {"count.tableau", 5}, {"count.stock", 1}, {"count.foundation", 8},
      {"tableau[1].layout", 1}, {"stock[0].layout", 2}, {"tableau[2].layout", 3}, {"tableau[4].index", 4},
      {"foundation[0].layout", 6}, {"tableau[4].kind", 3}}},
    {"ZeroCountMakesNoPiles", "<GAME><LAYOUT><RESERVE count='0'><PILE/></RESERVE></LAYOUT></GAME>",
     {{"piles", 0}}},
    {"KindDefaults",
     "<GAME><LAYOUT><STOCK/><FOUNDATION/><TABLEAU/><RESERVE/><WASTE/><SYMBOL/></LAYOUT></GAME>",
     {{"stock[0].capacity", 216}, {"stock[0].take", 1}, {"stock[0].drop", 0}, {"stock[0].symbol", 0},
      {"stock[0].key", 9}, {"stock[0].persistent", 0}, {"stock[0].inert", 0},
      {"foundation[0].capacity", 13}, {"foundation[0].base", 1}, {"foundation[0].terminus", 13},
      {"foundation[0].symbol", 3}, {"foundation[0].moveSequence", 1}, {"foundation[0].moveMax", 1},
      {"foundation[0].buildSequence", 2}, {"foundation[0].buildPattern", 1}, {"foundation[0].buildMax", 1},
      {"tableau[0].capacity", 216}, {"tableau[0].base", 14}, {"tableau[0].terminus", 1},
      {"tableau[0].symbol", 2}, {"tableau[0].moveSequence", 3}, {"tableau[0].movePattern", 1},
      {"tableau[0].buildSequence", 3}, {"tableau[0].buildPattern", 1}, {"tableau[0].moveStep", 1},
      {"reserve[0].base", 14}, {"reserve[0].terminus", 0}, {"reserve[0].moveSequence", 1},
      {"reserve[0].buildSequence", 1}, {"waste[0].moveMax", 1}, {"waste[0].buildSequence", 0},
      {"waste[0].key", 'W'}, {"waste[0].drop", 1}, {"symbol[0].capacity", 1}, {"symbol[0].symbol", 1},
      {"symbol[0].quick", 1}, {"symbol[0].key", 9}, {"symbol[0].persistent", 1}, {"symbol[0].take", 0},
      {"tableau[0].source(6,0)", 0}, {"tableau[0].fill(4,31)", 1}}},

    // POSITION
    {"PositionLeft",
     "<GAME><LAYOUT><TABLEAU count='7'><POSITION type='left' x='1' y='1.5' gap='4'/></TABLEAU></LAYOUT></GAME>",
     {{"tableau[0].x", 1}, {"tableau[6].x", 7}, {"tableau[3].y", 1.5}, {"tableau[0].xoff", 0},
      {"tableau[1].xoff", 4}, {"tableau[6].xoff", 24}, {"tableau[6].placed", 1}}},
    {"PositionCenter",
     "<GAME><LAYOUT><FOUNDATION count='4'><POSITION type='Center' x='5' gap='4'/></FOUNDATION></LAYOUT></GAME>",
     {{"foundation[0].x", 3}, {"foundation[1].x", 4}, {"foundation[3].x", 6}, {"foundation[0].xoff", -6},
      {"foundation[1].xoff", -2}, {"foundation[2].xoff", 2}, {"foundation[3].xoff", 6}}},
    {"PositionCenterTruncatesTowardZero",
     "<GAME><LAYOUT><RESERVE count='2'><POSITION type='center' x='4' gap='5' xoff='1'/></RESERVE></LAYOUT></GAME>",
     {{"reserve[0].x", 3}, {"reserve[0].xoff", -1}, {"reserve[1].xoff", 4}}},
    {"PositionRight",
     "<GAME><LAYOUT><RESERVE count='3'><POSITION type='right' x='8' xoff='10' yoff='-3'/></RESERVE></LAYOUT></GAME>",
     {{"reserve[0].x", 5}, {"reserve[2].x", 7}, {"reserve[0].xoff", 2}, {"reserve[1].xoff", 6},
      {"reserve[2].xoff", 10}, {"reserve[2].yoff", -3}}},
    {"PositionAcrossAndDown",
     "<GAME><LAYOUT><RESERVE count='3'><POSITION type='across' x='1' y='2' space='0.5' xoff='7'/></RESERVE>"
     "<WASTE count='3'><POSITION type='down' x='9' y='1'/></WASTE></LAYOUT></GAME>",
     {{"reserve[1].x", 2.5}, {"reserve[2].x", 4}, {"reserve[2].y", 2}, {"reserve[2].xoff", 7},
      {"waste[1].y", 2.25}, {"waste[2].y", 3.5}, {"waste[2].x", 9}}},
    {"PositionAbsoluteAndUnknownType",
     "<GAME><LAYOUT><RESERVE count='2'><POSITION type='diagonal' x='2.5' y='3' xoff='6'/></RESERVE></LAYOUT></GAME>",
     {{"reserve[0].x", 2.5}, {"reserve[1].x", 2.5}, {"reserve[1].y", 3}, {"reserve[1].xoff", 6}}},
    {"RotatedEven",
     "<GAME><LAYOUT><TABLEAU count='4'><POSITION rotated='even'/></TABLEAU></LAYOUT></GAME>",
     {{"tableau[0].rotated", 0}, {"tableau[1].rotated", 1}, {"tableau[2].rotated", 0}, {"tableau[3].rotated", 1}}},
    {"RotatedOddThenAll",
     "<GAME><LAYOUT><TABLEAU count='3'><POSITION rotated='ODD'/></TABLEAU>"
     "<RESERVE count='2'><POSITION rotated='true'/><POSITION rotated='sideways'/></RESERVE></LAYOUT></GAME>",
     {{"tableau[0].rotated", 1}, {"tableau[1].rotated", 0}, {"tableau[2].rotated", 1}, {"reserve[0].rotated", 1},
      {"reserve[1].rotated", 1}}},

    // SPREAD and ranges
    {"SpreadTableauPresetAndOverride",
     "<GAME><LAYOUT width='8' height='5'><TABLEAU count='2'><POSITION type='left' x='1' y='1'/>"
     "<SPREAD type='tableau' dy='0.3' range='10'/></TABLEAU></LAYOUT></GAME>",
     {{"tableau[0].dy", 0.3}, {"tableau[0].shield", 1}, {"tableau[0].dx", 0}, {"tableau[1].range", 4}}},
    {"SpreadFanReachesTheRightEdge",
     "<GAME><LAYOUT width='8' height='5'><RESERVE><POSITION x='2' y='1'/><SPREAD type='fan'/></RESERVE></LAYOUT></GAME>",
     {{"reserve[0].dx", 0.15}, {"reserve[0].shield", 3}, {"reserve[0].range", 6}}},
    {"SpreadPixelPresets",
     "<GAME><LAYOUT><STOCK><SPREAD type='left'/></STOCK><WASTE><SPREAD type='Up' dxo='5'/></WASTE>"
     "<RESERVE><SPREAD type='none' dx='0.001'/></RESERVE></LAYOUT></GAME>",
     {{"stock[0].dxo", -2}, {"stock[0].dyo", 0}, {"waste[0].dyo", -2}, {"waste[0].dxo", 5},
      {"reserve[0].range", 0}}},
    {"SpreadWithinRangeIsKept",
     "<GAME><LAYOUT width='8' height='5'><TABLEAU><POSITION x='1' y='1'/><SPREAD dy='0.2' range='2'/></TABLEAU>"
     "</LAYOUT></GAME>",
     {{"tableau[0].range", 2}}},
    {"RangeClampedAfterSpreadSeesTheFirstCut",
     "<GAME><LAYOUT width='3' height='10'><TABLEAU><POSITION x='1' y='7.5'/>"
     "<SPREAD dx='0.2' dy='0.2' range='9'/></TABLEAU></LAYOUT></GAME>",
     {{"tableau[0].range", 2}}},
    {"RangeClampedAfterPositionSeesTheRangeBefore",
     "<GAME><LAYOUT width='3' height='10'><TABLEAU><SPREAD dx='0.2' dy='0.2' range='9'/>"
     "<POSITION x='1' y='7.5'/></TABLEAU></LAYOUT></GAME>",
     {{"tableau[0].range", 2.5}}},
    {"InfiniteRealsAreIgnored",
     "<GAME><LAYOUT><RESERVE><POSITION x='1e999' y='2'/></RESERVE></LAYOUT></GAME>",
     {{"reserve[0].x", 0}, {"reserve[0].y", 2}}},

    // PILE
    {"PileWithoutSizeResizesFoundations",
     "<GAME><LAYOUT><FOUNDATION count='2'><PILE/></FOUNDATION><RESERVE><PILE size='20'/></RESERVE></LAYOUT></GAME>",
     {{"foundation[1].capacity", 216}, {"foundation[1].base", 1}, {"foundation[1].symbol", 3},
      {"reserve[0].capacity", 20}}},
    {"PileBaseSetsSymbolAndSymbolOverrides",
     "<GAME><LAYOUT><TABLEAU><PILE base='king'/></TABLEAU><TABLEAU><PILE base='KING' symbol='none'/></TABLEAU>"
     "<RESERVE><PILE base='any'/></RESERVE><RESERVE><PILE base='dynamic'/></RESERVE>"
     "<FOUNDATION><PILE base='foundation'/></FOUNDATION><FOUNDATION><PILE base='joker'/></FOUNDATION>"
     "<WASTE><PILE symbol='Seven'/></WASTE><WASTE><PILE symbol='nomove'/></WASTE>"
     "<WASTE><PILE symbol='nothing'/></WASTE><WASTE><PILE base='deuce' symbol='redeal'/></WASTE></LAYOUT></GAME>",
     {{"tableau[0].base", 13}, {"tableau[0].symbol", 15}, {"tableau[1].base", 13}, {"tableau[1].symbol", 16},
      {"reserve[0].symbol", 2}, {"reserve[1].base", 17}, {"reserve[1].symbol", 2}, {"foundation[0].base", 18},
      {"foundation[0].symbol", 20}, {"foundation[1].base", 0}, {"foundation[1].symbol", 18},
      {"waste[0].symbol", 9}, {"waste[1].symbol", 17}, {"waste[2].symbol", 16}, {"waste[3].base", 2},
      {"waste[3].symbol", 1}}},
    {"PileSuitTerminusFace",
     "<GAME><LAYOUT><TABLEAU><PILE suit='Hearts' terminus='any' face='top'/></TABLEAU>"
     "<TABLEAU><PILE suit='black' terminus='10' face='sideways'/></TABLEAU>"
     "<TABLEAU><PILE face='Down'/></TABLEAU></LAYOUT></GAME>",
     {{"tableau[0].suit", 4}, {"tableau[0].terminus", 0}, {"tableau[0].face", 3}, {"tableau[1].suit", 2},
      {"tableau[1].terminus", 10}, {"tableau[1].face", 0}, {"tableau[2].face", 2}, {"tableau[2].terminus", 1}}},

    // START
    {"StartCounts",
     "<GAME><LAYOUT><TABLEAU count='7'><START type='increasing'/></TABLEAU>"
     "<RESERVE count='4'><START type='decreasing' count='4'/></RESERVE>"
     "<FOUNDATION count='5'><START type='updown'/></FOUNDATION>"
     "<STOCK count='4'><START type='UPDOWN'/></STOCK><WASTE count='2'><START count='3'/></WASTE></LAYOUT></GAME>",
     {{"tableau[0].startCount", 1}, {"tableau[6].startCount", 7}, {"reserve[0].startCount", 4},
      {"reserve[3].startCount", 1}, {"foundation[0].startCount", 1}, {"foundation[2].startCount", 3},
      {"foundation[3].startCount", 2}, {"foundation[4].startCount", 1}, {"stock[1].startCount", 2},
      {"stock[2].startCount", 2}, {"stock[3].startCount", 1}, {"waste[1].startCount", 3}}},
    {"StartDefaultsAndKeywords",
     "<GAME><LAYOUT><TABLEAU count='3'><START type='decreasing' rank='Ace' suit='clubs' face='one'/></TABLEAU>"
     "<RESERVE><START face='sideways' rank='queen'/></RESERVE><WASTE><START/></WASTE></LAYOUT></GAME>",
     {{"tableau[0].startCount", 3}, {"tableau[2].startCount", 1}, {"tableau[1].startRank", 1},
      {"tableau[1].startSuit", 6}, {"tableau[1].startFace", 6}, {"reserve[0].startFace", 1},
      {"reserve[0].startRank", 12}, {"reserve[0].startCount", 0}, {"waste[0].startFace", 0}}},

    // BUILD and MOVE
    {"BuildTypeThenSequenceOverride",
     "<GAME><LAYOUT><TABLEAU><BUILD type='downalternating' sequence='downorsame'/></TABLEAU></LAYOUT></GAME>",
     {{"tableau[0].buildSequence", 7}, {"tableau[0].buildPattern", 2}, {"tableau[0].moveSequence", 3}}},
    {"BuildWithoutMaxRemovesTheFoundationLimit",
     "<GAME><LAYOUT><FOUNDATION><BUILD type='downinsuit'/></FOUNDATION></LAYOUT></GAME>",
     {{"foundation[0].buildMax", 0}, {"foundation[0].buildStep", 1}, {"foundation[0].buildSequence", 3},
      {"foundation[0].moveMax", 1}}},
    {"MoveStepMaxMinAndPatternOnly",
     "<GAME><LAYOUT><RESERVE><MOVE type='UpInSuit' step='2' max='3' min='2'/><BUILD pattern='incolor'/></RESERVE>"
     "<WASTE><MOVE type='riffle' pattern='differing'/></WASTE></LAYOUT></GAME>",
     {{"reserve[0].moveSequence", 2}, {"reserve[0].movePattern", 1}, {"reserve[0].moveStep", 2},
      {"reserve[0].moveMax", 3}, {"reserve[0].moveMin", 2}, {"reserve[0].buildSequence", 1},
      {"reserve[0].buildPattern", 3}, {"waste[0].moveSequence", 0}, {"waste[0].movePattern", 4},
      {"waste[0].moveMax", 0}}},

    // SOURCE, TARGET, FILL
    {"FiltersByKindAndRange",
     "<GAME><LAYOUT><TABLEAU><SOURCE default='false' foundation='0-1' tableau='3'/>"
     "<TARGET waste='2-' reserve='false' stock='1-0'/><FILL default='no' reserve='true' foundation='-2'/>"
     "</TABLEAU></LAYOUT></GAME>",
     {{"tableau[0].source(2,0)", 1}, {"tableau[0].source(2,1)", 1}, {"tableau[0].source(2,2)", 0},
      {"tableau[0].source(3,3)", 1}, {"tableau[0].source(3,2)", 0}, {"tableau[0].source(1,0)", 0},
      {"tableau[0].source(6,0)", 0}, {"tableau[0].target(5,1)", 0}, {"tableau[0].target(5,2)", 1},
      {"tableau[0].target(5,7)", 1}, {"tableau[0].target(4,0)", 0}, {"tableau[0].target(3,9)", 1},
      {"tableau[0].target(1,0)", 0}, {"tableau[0].target(1,3)", 1}, {"tableau[0].fill(4,5)", 1},
      {"tableau[0].fill(2,0)", 1}, {"tableau[0].fill(2,1)", 0}, {"tableau[0].fill(3,0)", 0}}},
    {"FilterIsBuiltAfreshEachTime",
     "<GAME><LAYOUT><RESERVE><SOURCE default='false' waste='true'/><SOURCE tableau='2'/></RESERVE>"
     "<WASTE><SOURCE foundation='maybe'/></WASTE></LAYOUT></GAME>",
     {{"reserve[0].source(5,0)", 1}, {"reserve[0].source(2,4)", 1}, {"reserve[0].source(3,2)", 1},
      {"reserve[0].source(3,1)", 0}, {"waste[0].source(2,4)", 1}}},

    // SHORTCUT
    {"NumbersWrapAfterNine",
     "<GAME><LAYOUT><TABLEAU count='11'><SHORTCUT type='numbers' persistent='true'/></TABLEAU></LAYOUT></GAME>",
     {{"tableau[0].key", '1'}, {"tableau[8].key", '9'}, {"tableau[9].key", '0'}, {"tableau[10].key", '1'},
      {"tableau[10].persistent", 1}, {"tableau[3].secondKey", 0}}},
    {"LettersAndCustom",
     "<GAME><LAYOUT><RESERVE count='2'><SHORTCUT type='letters' key='97'/></RESERVE>"
     "<TABLEAU count='3'><SHORTCUT type='custom' keys='qW'/></TABLEAU>"
     "<WASTE><SHORTCUT key='x'/></WASTE><FOUNDATION count='2'><SHORTCUT key='f'/></FOUNDATION></LAYOUT></GAME>",
     {{"reserve[0].key", 'A'}, {"reserve[1].key", 'B'}, {"reserve[0].persistent", 0}, {"tableau[0].key", 'Q'},
      {"tableau[1].key", 'W'}, {"tableau[2].key", 0}, {"waste[0].key", 'X'}, {"foundation[0].key", 0}}},
    {"GridFromTheGroupsFirstPile",
     "<GAME><LAYOUT><STOCK/><TABLEAU count='4'><SHORTCUT type='grid'/></TABLEAU></LAYOUT></GAME>",
     {{"tableau[0].key", 'A'}, {"tableau[0].secondKey", '1'}, {"tableau[1].key", 'B'}, {"tableau[1].secondKey", '1'},
      {"tableau[2].key", 'A'}, {"tableau[2].secondKey", '2'}, {"tableau[3].key", 'B'},
      {"tableau[3].secondKey", '2'}, {"stock[0].key", 9}}},
    {"GridOfASinglePileEndsAtIt",
     "<GAME><LAYOUT><TABLEAU count='4'/><RESERVE><SHORTCUT type='grid' columns='2' rows='2'/></RESERVE>"
     "</LAYOUT></GAME>",
     {{"tableau[0].key", 0}, {"tableau[1].key", 'A'}, {"tableau[1].secondKey", '1'}, {"tableau[3].key", 'A'},
      {"tableau[3].secondKey", '2'}, {"reserve[0].key", 'B'}, {"reserve[0].secondKey", '2'}}},
    {"GridKeysBeyondTheLastPileAreDropped",
     "<GAME><LAYOUT><TABLEAU count='3'><SHORTCUT type='grid' columns='3' rows='100000'/></TABLEAU></LAYOUT></GAME>",
     {{"piles", 3}, {"tableau[2].key", 'C'}, {"tableau[2].secondKey", '1'}}},

    // RULES
    {"StockActionWithEmptyActionRedealsForever",
     "<GAME><LAYOUT><STOCK/><WASTE/><FOUNDATION/><TABLEAU/><RESERVE/></LAYOUT>"
     "<RULES><ACTION><STOCK quick='dealstocktowaste' empty='RefreshStock' cards='3'/>"
     "<TABLEAU quick='matchrank' empty='dealstocktospace'/><FOUNDATION quick='match13'/></ACTION></RULES></GAME>",
     {{"stock[0].redealLimit", -1}, {"stock[0].symbol", 1}, {"stock[0].persistent", 1}, {"stock[0].quick", 13},
      {"tableau[0].quick", 23}, {"foundation[0].quick", 0}, {"waste[0].quick", 0}, {"stockCards", 3},
      {"stockQuick", 13}, {"stockEmpty", 9}, {"tableauEmpty", 38}}},
    {"StockLimitAndSymbolLimit",
     "<GAME><LAYOUT><STOCK/><SYMBOL count='2'/></LAYOUT>"
     "<RULES><ACTION><STOCK empty='refreshstock' limit='2' cards='0'/><SYMBOL action='redealfans'/></ACTION>"
     "</RULES></GAME>",
     {{"stock[0].redealLimit", 2}, {"stock[0].symbol", 1}, {"symbol[1].redealLimit", -1}, {"symbol[1].symbol", 1},
      {"symbolAction", 2}, {"stockCards", 1}}},
    {"StockWithoutEmptyActionNeverRedeals",
     "<GAME><LAYOUT><STOCK count='2'/><SYMBOL/></LAYOUT>"
     "<RULES><ACTION><STOCK quick='dealspider'/><SYMBOL limit='3'/></ACTION></RULES></GAME>",
     {{"stock[1].redealLimit", 0}, {"stock[1].symbol", 0}, {"stock[1].quick", 18}, {"symbol[0].redealLimit", 3}}},
    {"RulesCodes",
     "<GAME><RULES><AUTOPLAY type='wholesuit'/><FORCE action='revealtopcard'/><UPDATE type='FreeCell'/>"
     "<FIND type='leftmost'/><LEGALITY type='Giant'/><KLUDGE type='rightquick'/></RULES></GAME>",
     {{"autoplay", 3}, {"force", 1}, {"update", 1}, {"find", 3}, {"legality", 16}, {"kludge", 6}}},
    {"RulesLastWinsAndCatchAlls",
     "<GAME><RULES><AUTOPLAY type='sometimes'/><FORCE action='clock'/><FORCE action='none'/>"
     "<UPDATE type='golf'/><UPDATE/><LEGALITY type='maze'/><KLUDGE type='amazons'/><KLUDGE type='x'/></RULES></GAME>",
     {{"autoplay", 1}, {"force", 0}, {"update", 0}, {"legality", 24}, {"kludge", 0}}},
    {"AutoPlayNone", "<GAME><RULES><AUTOPLAY type='None'/></RULES></GAME>", {{"autoplay", 0}}},
};

// gtest needs the generated test names to be unique and made of letters, digits and underscores,
// which every case name keeps.
INSTANTIATE_TEST_SUITE_P(Definitions, ReadGameTest, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase> &param) { return param.param.name; });

// A refused definition. context is the exact string that LoadError must return afterwards.
struct RefusalCase {
    const char *name;
    const char *game;
    const char *context;
};

std::ostream &operator<<(std::ostream &out, const RefusalCase &c)
{
    return out << c.name;
}

class RefuseGameTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefuseGameTest, RefusesWithTheContextAndKeepsNothing)
{
    const RefusalCase &c = GetParam();
    kreSolitaireGame game;
    clXMLDocument document;
    EXPECT_FALSE(Read(game, c.game, document));
    // The whole context string must match, not just a prefix.
    EXPECT_STREQ(game.LoadError(), c.context);
    // Nothing from the partial read remains: the table is empty and decks is back at its default
    // of 1, as in EmptyGameHasDefaults.
    EXPECT_EQ(game.Table().Count(), 0);
    EXPECT_EQ(game.Settings().decks, 1);
    // The cursor is back on the GAME element, as the catalogue expects.
    EXPECT_STREQ(document.GetName(), "GAME");
}

// Limits are summed across all groups of one kind: 40 + 9 = 49 foundations and 100 + 29 = 129
// piles are refused, although each group fits on its own. Each count case sits one past what the
// limits test below accepts. Counting down from 2 over four piles would give 2, 1, 0 and −1. A
// first start count of 2147483647 is already past any capacity, and counting up from it would pass
// INT_MAX. Zero and five decks are both refused by ReadCards.
const RefusalCase kRefusals[] = {
    {"FiveStocks", "<GAME><LAYOUT><STOCK count='5'/></LAYOUT></GAME>", "kreSolitaireTemplate::CreatePiles"},
    {"FoundationsBeyond48", "<GAME><LAYOUT><FOUNDATION count='40'/><FOUNDATION count='9'/></LAYOUT></GAME>",
     "kreSolitaireTemplate::CreatePiles"},
    {"TableauBeyond108", "<GAME><LAYOUT><TABLEAU count='109'/></LAYOUT></GAME>", "kreSolitaireTemplate::CreatePiles"},
    {"ReservesBeyond32", "<GAME><LAYOUT><RESERVE count='33'/></LAYOUT></GAME>", "kreSolitaireTemplate::CreatePiles"},
    {"WastesBeyond8", "<GAME><LAYOUT><WASTE count='9'/></LAYOUT></GAME>", "kreSolitaireTemplate::CreatePiles"},
    {"SymbolsBeyond56", "<GAME><LAYOUT><SYMBOL count='57'/></LAYOUT></GAME>", "kreSolitaireTemplate::CreatePiles"},
    {"MoreThan128Piles", "<GAME><LAYOUT><TABLEAU count='100'/><FOUNDATION count='29'/></LAYOUT></GAME>",
     "kreSolitaireTemplate::CreatePiles"},
    {"NegativeCount", "<GAME><LAYOUT><TABLEAU count='-1'/></LAYOUT></GAME>", "kreSolitaireTemplate::CreatePiles"},
    {"HugeCount", "<GAME><LAYOUT><TABLEAU count='0x7fffffff'/></LAYOUT></GAME>", "kreSolitaireTemplate::CreatePiles"},
    {"NegativePileSize", "<GAME><LAYOUT><TABLEAU><PILE size='-1'/></TABLEAU></LAYOUT></GAME>",
     "kreSolitaireTemplate::SetPile"},
    {"PileSizeBeyondAllocation", "<GAME><LAYOUT><TABLEAU><PILE size='2000000000'/></TABLEAU></LAYOUT></GAME>",
     "kreSolitaireTemplate::SetPile"},
    {"NegativeStartCount", "<GAME><LAYOUT><TABLEAU><START count='-1'/></TABLEAU></LAYOUT></GAME>",
     "kreSolitaireTemplate::SetStart"},
    {"DecreasingBelowZero", "<GAME><LAYOUT><TABLEAU count='4'><START type='decreasing' count='2'/></TABLEAU>"
     "</LAYOUT></GAME>", "kreSolitaireTemplate::SetStart"},
    {"StartCountBeyondCapacity", "<GAME><LAYOUT><FOUNDATION><START count='14'/></FOUNDATION></LAYOUT></GAME>",
     "kreSolitaireTemplate::SetStart"},
    {"PileShrunkBelowItsStartCount",
     "<GAME><LAYOUT><TABLEAU><START count='10'/><PILE size='5'/></TABLEAU></LAYOUT></GAME>",
     "kreSolitaireTemplate::SetStart"},
    {"IncreasingPastEveryCapacity",
     "<GAME><LAYOUT><TABLEAU count='2'><START type='increasing' count='2147483647'/></TABLEAU></LAYOUT></GAME>",
     "kreSolitaireTemplate::SetStart"},
    {"NoDecks", "<GAME><CARDS decks='0'/></GAME>", "kreSolitaireTemplate::ReadCards"},
    {"FiveDecks", "<GAME><CARDS decks='5'/></GAME>", "kreSolitaireTemplate::ReadCards"},
};

// The naming lambda is the same as for the read cases, so refusal tests are also named by their
// case.
INSTANTIATE_TEST_SUITE_P(Definitions, RefuseGameTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase> &param) { return param.param.name; });

// 4 + 48 + 32 + 8 + 36 = 128 piles: the stock, foundation, reserve and waste lists are full and
// the total is at its cap.
TEST(ReadGameLimitsTest, EveryListFilledToCapacityIsAccepted)
{
    kreSolitaireGame game;
    clXMLDocument document;
    ASSERT_TRUE(Read(game,
                     "<GAME><LAYOUT><STOCK count='4'/><FOUNDATION count='48'/><RESERVE count='32'/>"
                     "<WASTE count='8'/><SYMBOL count='36'/></LAYOUT></GAME>",
                     document))
        << game.LoadError();
    EXPECT_EQ(game.Table().Count(), 128);
    // The same game reads a second definition, 108 tableaus plus 20 symbols = 128, which fills the
    // tableau list and replaces the full table from the first read.
    ASSERT_TRUE(Read(game, "<GAME><LAYOUT><TABLEAU count='108'/><SYMBOL count='20'/></LAYOUT></GAME>", document));
    EXPECT_EQ(game.Table().Count(krePileKind::kTableau), 108);
}

TEST(ReadGameLimitsTest, HintsLongerThanTheBuffersAreCut)
{
    // 1000 characters is far more than a hint buffer holds.
    const std::string longText(1000, 'h');
    kreSolitaireGame game;
    clXMLDocument document;
    ASSERT_TRUE(Read(game, "<GAME><LAYOUT><TABLEAU count='2'><HINT card='" + longText + "' space='Kings only'/>"
                           "<HINT space='Any card'/></TABLEAU></LAYOUT></GAME>",
                     document));
    // The second pile is checked, so the HINT must reach piles beyond the group's first.
    const krePile &pile = *game.Table().Pile(krePileKind::kTableau, 1);
    // The card hint keeps kHintSize − 1 characters; the last byte is the terminator that lets
    // std::string find the end.
    EXPECT_EQ(std::string(pile.cardHint), longText.substr(0, krePile::kHintSize - 1));
    // The second HINT's space text replaces the first one's "Kings only".
    EXPECT_STREQ(pile.spaceHint, "Any card");
}

TEST(ReadGameLimitsTest, ReadingAgainReplacesTheWholeTable)
{
    kreSolitaireGame game;
    clXMLDocument document;
    // The FORCE rule sets force to a non-zero code, which the second definition does not mention.
    ASSERT_TRUE(Read(game, "<GAME><LAYOUT><TABLEAU count='7'/></LAYOUT><RULES><FORCE action='clock'/></RULES></GAME>",
                     document));
    ASSERT_TRUE(Read(game, "<GAME><LAYOUT><STOCK/></LAYOUT></GAME>", document));
    EXPECT_EQ(game.Table().Count(), 1);
    // force is back at 0 and the seven tableaus are gone, so a new read starts from defaults
    // rather than merging with the old table.
    EXPECT_EQ(game.Settings().force, 0);
}

TEST(ReadGameLimitsTest, ConstructorThrowsTheContext)
{
    clXMLDocument document;
    // Nine wastes is one past the waste limit, so the definition must be refused.
    const std::string file = "<BRINDLE><GAME><LAYOUT><WASTE count='9'/></LAYOUT></GAME></BRINDLE>";
    ASSERT_TRUE(kreDefinitionFile::OpenText(document, file.data(), file.size()));
    ASSERT_TRUE(kreDefinitionFile::SelectGame(document, 0));
    // Built from a document, the game reports a refusal by throwing clError with the same context
    // LoadError would give, rather than by returning false.
    try {
        kreSolitaireGame game(document);
        FAIL() << "the definition was accepted";
    } catch (const clError &error) {
        EXPECT_STREQ(error.Context(), "kreSolitaireTemplate::CreatePiles");
    }
}

TEST(ReadGameFileTest, ReadsAGameByNameOrIndex)
{
    // QUILLON_TEST_DATA names the directory that holds the test definition files.
    const std::string path = std::string(QUILLON_TEST_DATA) + "/definitions/two-games.xml";
    kreSolitaireGame game;
    // Lookup by name ignores case: "little spider" finds the game stored as "Little Spider".
    ASSERT_TRUE(game.LoadFromFile(path.c_str(), "little spider")) << game.LoadError();
    EXPECT_STREQ(game.Settings().name, "Little Spider");
    EXPECT_EQ(game.Table().Count(krePileKind::kTableau), 8);
    // An integer selects by position, and 0 is the first game in the file.
    ASSERT_TRUE(game.LoadFromFile(path.c_str(), 0)) << game.LoadError();
    EXPECT_STREQ(game.Settings().name, "Tiny Klondike");
    EXPECT_EQ(game.Table().Count(krePileKind::kTableau), 7);
    // A name that matches no game fails at selection, with SelectGame's context.
    EXPECT_FALSE(game.LoadFromFile(path.c_str(), "Missing"));
    EXPECT_STREQ(game.LoadError(), "kreSolitaireGame::SelectGame");
    // Index 2 is refused as well.
    EXPECT_FALSE(game.LoadFromFile(path.c_str(), 2));
    // A file that does not exist fails earlier, while loading, with the XML loader's context.
    EXPECT_FALSE(game.LoadFromFile((path + ".absent").c_str(), 0));
    EXPECT_STREQ(game.LoadError(), "clXMLDocument::Load");
}

} // namespace
