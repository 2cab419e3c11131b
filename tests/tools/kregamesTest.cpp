// quillon-kregames, run as the build runs it: sources in, one compressed BRINDLE document out;
// and the shipped vorta.kregames it builds, read by the catalogue and the engine.
#include "clXMLDocument.h"
#include "clXMLNode.h"
#include "kreCatalogue.h"
#include "kreDefinitionFile.h"
#include "kreGameInfo.h"
#include "kreGameNames.h"
#include "kreCodes.h"
#include "kreKeywords.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTable.h"
#include "clCompiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

namespace {

namespace fs = std::filesystem;

const fs::path kTool = QUILLON_BUILD_DIR "/bin/quillon-kregames";
const fs::path kData = QUILLON_TEST_DATA "/kregames";

std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// One zlib stream, as the program's reader inflates it; empty when it does not inflate.
std::string Inflate(const std::string &packed)
{
    for (uLongf size = 1 << 20; size <= (64u << 20); size *= 2) {
        std::string text(size, '\0');
        uLongf length = size;
        const int result = uncompress(reinterpret_cast<Bytef *>(text.data()), &length,
                                      reinterpret_cast<const Bytef *>(packed.data()), static_cast<uLong>(packed.size()));
        if (result == Z_OK)
            return text.substr(0, length);
        if (result != Z_BUF_ERROR)
            break;
    }
    return std::string();
}

// Only the letters and digits of text; the rest become underscores, or go when drop is set.
std::string LettersAndDigits(const std::string &text, bool drop)
{
    std::string out;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += c;
        else if (!drop)
            out += '_';
    }
    return out;
}

// A decimal number as the definitions write them: an optional minus, digits, an optional fraction.
bool IsDecimalNumber(const std::string &text)
{
    std::size_t i = text.rfind('-', 0) == 0 ? 1 : 0;
    const std::size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    if (i == digits)
        return false;
    if (i == text.size())
        return true;
    if (text[i] != '.' || i + 1 == text.size())
        return false;
    for (++i; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
std::string Quoted(const fs::path &path)
{
    return "'" + path.string() + "'";
}
CL_GCC_RESTRICT_FALSE_POSITIVE_END

class KregamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(kTool)) << "build the quillon-kregames target first";
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // The process id keeps two build folders that run the same test at once apart.
        m_folder = fs::temp_directory_path() /
                   ("quillon-kregames-" + std::to_string(::getpid()) + "-" + LettersAndDigits(name, false));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_out = m_folder / "out.kregames";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Runs the tool; its exit status, with what it wrote to stderr in m_errors.
    int Run(const std::string &mode, const fs::path &input)
    {
        const fs::path errors = m_folder / "stderr.txt";
        const std::string command = Quoted(kTool) + " " + mode + " " + Quoted(input) + " " + Quoted(m_out) +
                                    " >/dev/null 2>" + Quoted(errors);
        const int status = std::system(command.c_str());
        m_errors = ReadFile(errors);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path m_folder;
    fs::path m_out;
    std::string m_errors;
};

constexpr const char *kTwoGames = "<BRINDLE>\n"
                                  "<GAME name='Beta &amp; Co' code=\"8\"><CARDS decks=\"2\"/></GAME>\n"
                                  "<GAME name=\"Alpha\" code=\"7\">\n"
                                  "  <!-- comments inside the game are kept -->\n"
                                  "  <HELP icon=\"klondike\"/>\n"
                                  "  <LAYOUT width=\"8\" height=\"5\"/>\n"
                                  "</GAME>\n"
                                  "</BRINDLE>\n";

TEST_F(KregamesTest, BuildWrapsTheGamesInTheOrderFilesOrder)
{
    ASSERT_EQ(Run("build", kData / "order.txt"), 0) << m_errors;
    EXPECT_EQ(Inflate(ReadFile(m_out)), kTwoGames);
}

TEST_F(KregamesTest, CustomTakesEveryXmlFileOfTheFolderByName)
{
    const fs::path folder = m_folder / "mine";
    fs::create_directory(folder);
    fs::copy_file(kData / "beta.xml", folder / "a-first.XML");
    fs::copy_file(kData / "alpha.xml", folder / "b-second.xml");
    WriteFile(folder / "notes.txt", "not a game");
    ASSERT_EQ(Run("custom", folder), 0) << m_errors;
    EXPECT_EQ(Inflate(ReadFile(m_out)), kTwoGames);
}

TEST_F(KregamesTest, AnEmptyFolderIsRefused)
{
    fs::create_directory(m_folder / "empty");
    EXPECT_EQ(Run("custom", m_folder / "empty"), 1);
    EXPECT_NE(m_errors.find("no .xml game source"), std::string::npos) << m_errors;
    EXPECT_FALSE(fs::exists(m_out));
}

TEST_F(KregamesTest, AWrongCommandLineShowsTheUsage)
{
    const std::string command = Quoted(kTool) + " pack 2>/dev/null >/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

// The example game of the README, built as the README tells a player to, is offered after the
// shipped games and starts.
TEST_F(KregamesTest, TheReadmeExampleBecomesAPlayableCustomGame)
{
    const std::string readme = ReadFile(QUILLON_TEST_DATA "/../../README.md");
    const std::size_t section = readme.find("## Writing your own games");
    ASSERT_NE(section, std::string::npos);
    const std::size_t begin = readme.find("```xml\n", section);
    ASSERT_NE(begin, std::string::npos);
    const std::size_t end = readme.find("```", begin + 7);
    ASSERT_NE(end, std::string::npos);
    const fs::path folder = m_folder / "my-games";
    fs::create_directory(folder);
    WriteFile(folder / "sevenpiles.xml", readme.substr(begin + 7, end - begin - 7));
    ASSERT_EQ(Run("custom", folder), 0) << m_errors;

    kreCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(QUILLON_BUILD_DIR "/bin/vorta.kregames", m_out.string().c_str())) << catalogue.LastError();
    const kreGameInfo *game = catalogue.Find("Seven Piles");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsCustom());
    EXPECT_EQ(game, catalogue.Entry(catalogue.Count() - 1));
    kreSolitaireGame engine;
    EXPECT_TRUE(engine.LoadFromFile(m_out.string().c_str(), "Seven Piles")) << engine.LoadError();
}

struct BrokenSource {
    const char *file;
    const char *message;
};

class KregamesRefusalTest : public KregamesTest, public ::testing::WithParamInterface<BrokenSource> {};

// A good game comes first, so a refusal must stop the whole build and keep the old file.
TEST_P(KregamesRefusalTest, NamesTheFileAndKeepsTheOldOutput)
{
    const fs::path broken = kData / "broken" / GetParam().file;
    WriteFile(m_folder / "order.txt", (kData / "alpha.xml").string() + "\n" + broken.string() + "\n");
    WriteFile(m_out, "old file");
    EXPECT_EQ(Run("build", m_folder / "order.txt"), 1);
    EXPECT_NE(m_errors.find(broken.string() + ": "), std::string::npos) << m_errors;
    EXPECT_NE(m_errors.find(GetParam().message), std::string::npos) << m_errors;
    EXPECT_EQ(ReadFile(m_out), "old file");
}

INSTANTIATE_TEST_SUITE_P(
    Sources, KregamesRefusalTest,
    ::testing::Values(BrokenSource{"no-game.xml", "holds no GAME element"},
                      BrokenSource{"two-games.xml", "(line 2); a source holds exactly one GAME element"},
                      BrokenSource{"lower-case-root.xml", "line 1: the element is <game>, not <GAME>"},
                      BrokenSource{"mismatched-end-tag.xml", "line 4: end tag </LAYOUT> does not match <TABLEAU>"},
                      BrokenSource{"unclosed-element.xml", "line 2: element <LAYOUT> is never closed"},
                      BrokenSource{"unquoted-value.xml", "line 2: attribute values must be in quotes"},
                      BrokenSource{"no-name.xml", "the GAME element has no \"name\""},
                      BrokenSource{"gt-in-value.xml", "line 2: '>' in an attribute value"},
                      BrokenSource{"unknown-entity.xml", "unknown entity '&#233;'"},
                      BrokenSource{"text-after-game.xml", "line 2: text after the root element"},
                      BrokenSource{"duplicate-name.xml", "\"alpha\" is already used by"},
                      BrokenSource{"missing.xml", "cannot be read"}),
    [](const auto &testInfo) { return LettersAndDigits(testInfo.param.file, true); });

// The shipped file, as the build made it, and the games it lists.
class ShippedGamesTest : public ::testing::Test {
protected:
    static constexpr const char *kFile = QUILLON_BUILD_DIR "/bin/vorta.kregames";
    // Medium cards are 90 by 120 pixels; every table must fit 1260 by 600 pixels with them.
    static constexpr int kMediumWidth = 90;
    static constexpr int kMediumHeight = 120;
    static constexpr int kMaxWidth = 14;
    static constexpr int kMaxHeight = 5;

    static std::size_t ListedGames()
    {
        std::ifstream order(QUILLON_TEST_DATA "/../../data/games/order.txt");
        std::size_t listed = 0;
        for (std::string line; std::getline(order, line);) {
            line = line.substr(0, line.find('#'));
            listed += line.find_first_not_of(" \t\r") != std::string::npos;
        }
        return listed;
    }
};

TEST_F(ShippedGamesTest, TheCatalogueOffersEveryListedGameUnderItsNumber)
{
    kreCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(kFile, nullptr)) << catalogue.LastError();
    EXPECT_EQ(static_cast<std::size_t>(catalogue.Count()), ListedGames());
    for (const char *name : {"Klondike", "FreeCell", "Spider"})
        EXPECT_NE(catalogue.Find(name), nullptr) << name;
    std::map<int, int> gamesPerIcon;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const kreGameInfo &game = *catalogue.Entry(i);
        SCOPED_TRACE(game.Name());
        const char *tableName = kreGameNames::NameOf(game.Code());
        ASSERT_NE(tableName, nullptr);
        EXPECT_EQ(game.Name(), tableName);
        EXPECT_EQ(game.HelpId(), 2000 + static_cast<int>(game.Code()));
        EXPECT_GE(game.Icon(), 0);
        EXPECT_LT(game.Icon(), kreGameInfo::kIconCount);
        EXPECT_FALSE(game.Category().empty());
        EXPECT_GE(game.LayoutWidth(), 1);
        EXPECT_LE(game.LayoutWidth(), kMaxWidth);
        EXPECT_GE(game.LayoutHeight(), 1);
        EXPECT_LE(game.LayoutHeight(), kMaxHeight);
        ++gamesPerIcon[game.Icon()];
    }
    // Every family with a picture of its own has at least two games, but Pelmanism (one game of
    // the name table plays by memory) and BlackJack (no rule counts a hand).
    for (const char *family : {"Castle", "Golf", "Addition", "Pyramid", "FreeCell", "Klondike", "Fan", "Yukon",
                               "Spider", "Matching", "Gaps", "Canfield", "Thieves", "Default", "One", "Two",
                               "Three", "Four"})
        EXPECT_GE(gamesPerIcon[kreGameInfo::IconIndex(family)], 2) << family;
}

// Every game is read by the engine, and every pile lies on the table at the Medium card size.
TEST_F(ShippedGamesTest, EveryGameLoadsAndFitsItsTable)
{
    kreCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(kFile, nullptr)) << catalogue.LastError();
    for (int i = 0; i < catalogue.Count(); ++i) {
        const kreGameInfo &info = *catalogue.Entry(i);
        SCOPED_TRACE(info.Name());
        kreSolitaireGame game;
        ASSERT_TRUE(game.LoadFromFile(kFile, i)) << game.LoadError();
        const kreTable &table = game.Table();
        ASSERT_GT(table.Count(), 0);
        for (int p = 0; p < table.Count(); ++p) {
            const krePile &pile = *table.At(p);
            const double right = pile.base.x + 1.0 + static_cast<double>(pile.base.xoff) / kMediumWidth;
            const double bottom = pile.base.y + 1.0 + static_cast<double>(pile.base.yoff) / kMediumHeight;
            EXPECT_TRUE(pile.placed) << "pile " << p;
            EXPECT_GE(pile.base.x + static_cast<double>(pile.base.xoff) / kMediumWidth, 0.0) << "pile " << p;
            EXPECT_GE(pile.base.y + static_cast<double>(pile.base.yoff) / kMediumHeight, 0.0) << "pile " << p;
            EXPECT_LE(right, info.LayoutWidth()) << "pile " << p;
            EXPECT_LE(bottom, info.LayoutHeight()) << "pile " << p;
        }
    }
}

// The reader quietly ignores an element or attribute it does not know and turns an unknown
// keyword into its default, so a slip in a source would change a game without a word. Every
// name and keyword of the shipped games must be one of the language's.
class DefinitionLint {
public:
    static constexpr int kText = -1;    // any text
    static constexpr int kNumber = -2;  // a decimal number
    static constexpr int kBoolean = -3; // "true" or "false"
    static constexpr int kIcon = -4;    // one of the twenty icon names
    static constexpr int kSymbol = -5;  // a symbol word or a rank keyword
    static constexpr int kCharacter = -7; // a text of at least one character
    static constexpr int kShortcutKey = -6; // a number after "numbers" or "letters", else a character

    void Check(const clXMLNode &game, const std::string &gameName) { Walk(game, "BRINDLE", gameName); }
    const std::vector<std::string> &Faults() const { return m_faults; }

private:
    struct ElementRule {
        std::vector<std::string> parents;
        std::map<std::string, int> attributes;
    };

    static int K(kreKeywordTable table) { return static_cast<int>(table); }

    const std::map<std::string, ElementRule> &Rules()
    {
        using T = kreKeywordTable;
        static const std::vector<std::string> groups = {"STOCK", "FOUNDATION", "TABLEAU", "RESERVE", "WASTE", "SYMBOL"};
        static const std::map<std::string, int> move = {{"type", K(T::BuildType)}, {"sequence", K(T::Sequence)},
                                                        {"pattern", K(T::Pattern)}, {"step", kNumber},
                                                        {"max", kNumber},           {"min", kNumber}};
        static const std::map<std::string, int> filter = {{"default", kBoolean}, {"stock", kText},
                                                          {"foundation", kText}, {"tableau", kText},
                                                          {"reserve", kText},    {"waste", kText}};
        static const std::map<std::string, int> quick = {{"quick", K(T::Action)}, {"empty", K(T::Action)}};
        static const std::map<std::string, ElementRule> rules = {
            {"GAME", {{"BRINDLE"}, {{"name", kText}, {"base", kText}, {"code", kNumber}, {"new", kBoolean}}}},
            {"HELP", {{"GAME"}, {{"id", kNumber}, {"icon", kIcon}, {"type", kText}, {"popular", kBoolean}}}},
            {"CARDS", {{"GAME"}, {{"decks", kNumber}, {"type", K(T::DeckVariant)}, {"shuffle", K(T::Shuffle)}}}},
            {"BACKGROUND", {{"GAME"}, {{"type", K(T::Background)}, {"color", kText}, {"image", kText}}}},
            {"GOAL", {{"GAME"}, {{"object", K(T::GoalObject)}, {"scoring", K(T::Scoring)}}}},
            {"LAYOUT", {{"GAME"}, {{"width", kNumber}, {"height", kNumber}}}},
            {"DEAL", {{"GAME"}, {{"swap", kBoolean}, {"method", K(T::DealMethod)}}}},
            {"RULES", {{"GAME"}, {}}},
            {"LAYOUT/group", {{"LAYOUT"}, {{"count", kNumber}}}},
            {"PILE", {groups, {{"size", kNumber}, {"base", K(T::Rank)}, {"suit", K(T::Suit)},
                               {"terminus", K(T::Rank)}, {"face", K(T::PileFace)}, {"symbol", kSymbol}}}},
            {"START", {groups, {{"type", K(T::StartType)}, {"count", kNumber}, {"rank", K(T::Rank)},
                                {"suit", K(T::Suit)}, {"face", K(T::StartFace)}}}},
            {"BUILD", {groups, move}},
            {"MOVE", {groups, move}},
            {"SOURCE", {groups, filter}},
            {"TARGET", {groups, filter}},
            {"FILL", {groups, filter}},
            {"SHORTCUT", {groups, {{"type", K(T::ShortcutType)}, {"key", kShortcutKey}, {"keys", kText},
                                   {"columns", kNumber}, {"rows", kNumber}, {"persistent", kBoolean}}}},
            {"HINT", {groups, {{"card", kText}, {"space", kText}}}},
            {"POSITION", {groups, {{"x", kNumber}, {"y", kNumber}, {"xoff", kNumber}, {"yoff", kNumber},
                                   {"gap", kNumber}, {"space", kNumber}, {"type", K(T::PositionType)},
                                   {"rotated", K(T::Rotation)}}}},
            {"SPREAD", {groups, {{"type", K(T::SpreadType)}, {"dx", kNumber}, {"dy", kNumber}, {"dxo", kNumber},
                                 {"dyo", kNumber}, {"range", kNumber}, {"shield", kNumber}}}},
            {"ACTION", {{"RULES"}, {}}},
            {"ACTION/STOCK", {{"ACTION"}, {{"quick", K(T::Action)}, {"empty", K(T::Action)},
                                           {"cards", kNumber}, {"limit", kNumber}}}},
            {"ACTION/FOUNDATION", {{"ACTION"}, quick}},
            {"ACTION/TABLEAU", {{"ACTION"}, quick}},
            {"ACTION/RESERVE", {{"ACTION"}, quick}},
            {"ACTION/WASTE", {{"ACTION"}, quick}},
            {"ACTION/SYMBOL", {{"ACTION"}, {{"action", K(T::Action)}, {"limit", kNumber}}}},
            {"AUTOPLAY", {{"RULES"}, {{"type", K(T::AutoPlay)}}}},
            {"FORCE", {{"RULES"}, {{"action", K(T::Force)}}}},
            {"UPDATE", {{"RULES"}, {{"type", K(T::Update)}}}},
            {"FIND", {{"RULES"}, {{"type", K(T::Find)}}}},
            {"LEGALITY", {{"RULES"}, {{"type", K(T::Legality)}}}},
            {"KLUDGE", {{"RULES"}, {{"type", K(T::Kludge)}}}},
        };
        return rules;
    }

    static std::string RuleKey(const std::string &parent, const std::string &name)
    {
        if (parent == "LAYOUT")
            return "LAYOUT/group";
        if (parent == "ACTION")
            return "ACTION/" + name;
        return name;
    }

    bool IsValid(int kind, const char *value) const
    {
        int code = 0;
        switch (kind) {
        case kText:
            return true;
        case kCharacter:
            return value[0] != '\0';
        case kNumber:
            return IsDecimalNumber(value);
        case kBoolean:
            return std::strcmp(value, "true") == 0 || std::strcmp(value, "false") == 0;
        case kIcon:
            return kreGameInfo::IconIndex(value) != kreGameInfo::kDefaultIcon ||
                   kreKeywords::EqualNoCase(value, "default");
        case kSymbol:
            return kreKeywords::Find(kreKeywordTable::PileSymbol, value, code) ||
                   kreKeywords::Find(kreKeywordTable::Rank, value, code);
        default:
            return kreKeywords::Find(static_cast<kreKeywordTable>(kind), value, code);
        }
    }

    // "numbers" and "letters" count on from a character code; any other SHORTCUT takes the
    // first character of its "key".
    static int ShortcutKeyKind(const clXMLNode &shortcut)
    {
        for (int i = 0; i < shortcut.AttributeCount(); ++i) {
            const clXMLAttribute &attribute = *shortcut.Attribute(i);
            if (std::strcmp(attribute.Name(), "type") != 0 || attribute.Value() == nullptr)
                continue;
            int type = 0;
            if (kreKeywords::Find(kreKeywordTable::ShortcutType, attribute.Value(), type) &&
                (type == kreShortcutType::kNumbers || type == kreShortcutType::kLetters))
                return kNumber;
        }
        return kCharacter;
    }

    void Walk(const clXMLNode &node, const std::string &parent, const std::string &gameName)
    {
        const std::string name = node.Name();
        const std::string key = RuleKey(parent, name);
        const auto rule = Rules().find(key);
        const std::string where = gameName + ": <" + name + "> in <" + parent + ">";
        if (rule == Rules().end() || (name != "STOCK" && name != "FOUNDATION" && name != "TABLEAU" &&
                                      name != "RESERVE" && name != "WASTE" && name != "SYMBOL" &&
                                      parent == "LAYOUT")) {
            m_faults.push_back(where + " is not part of the language");
            return;
        }
        const auto &parents = rule->second.parents;
        if (std::find(parents.begin(), parents.end(), parent) == parents.end())
            m_faults.push_back(where + " is out of place");
        for (int i = 0; i < node.AttributeCount(); ++i) {
            const clXMLAttribute &attribute = *node.Attribute(i);
            const auto known = rule->second.attributes.find(attribute.Name());
            const char *value = attribute.Value() != nullptr ? attribute.Value() : "";
            if (known == rule->second.attributes.end())
                m_faults.push_back(where + ": unknown attribute \"" + attribute.Name() + "\"");
            else if (!IsValid(known->second == kShortcutKey ? ShortcutKeyKind(node) : known->second, value))
                m_faults.push_back(where + ": \"" + attribute.Name() + "\" has the unknown value \"" + value + "\"");
            else if ((known->second >= 0 || known->second == kIcon || known->second == kSymbol) &&
                     std::string(value) != Lowered(value))
                m_faults.push_back(where + ": keyword \"" + value + "\" is not written in lower case");
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            const clXMLNode &child = *node.Child(i);
            if (child.Type() == clXMLNodeType::Element)
                Walk(child, name, gameName);
        }
    }

    static std::string Lowered(std::string text)
    {
        for (char &c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    std::vector<std::string> m_faults;
};

// Every game of a definitions file, looked over by the lint.
std::vector<std::string> LintFile(const fs::path &file)
{
    clXMLDocument document;
    if (!kreDefinitionFile::Open(document, file.string().c_str()))
        return {file.string() + " cannot be read"};
    const int count = kreDefinitionFile::CountGames(document);
    if (count <= 0)
        return {file.string() + " holds no game"};
    DefinitionLint lint;
    for (int i = 0; i < count; ++i) {
        if (!kreDefinitionFile::SelectGame(document, i))
            continue;
        const char *name = document.GetAttribute("name");
        lint.Check(*document.GetCursor(), name != nullptr ? name : "?");
        document.Parent();
    }
    return lint.Faults();
}

TEST_F(ShippedGamesTest, EveryNameAndKeywordIsOfTheLanguage)
{
    for (const std::string &fault : LintFile(kFile))
        ADD_FAILURE() << fault;
}

// A SHORTCUT "key" is a character code only after "numbers" or "letters"; a one-pile group
// without a type takes the key's own character, which may be a letter.
TEST(DefinitionLintTest, ReadsAShortcutKeyAsItsTypeReadsIt)
{
    const std::vector<std::string> faults = LintFile(kData / "lint" / "shortcut-keys.xml");
    std::string all;
    for (const std::string &fault : faults)
        all += fault + "\n";
    EXPECT_EQ(all.find("Letter Key"), std::string::npos) << all;
    EXPECT_EQ(all.find("Digit Key"), std::string::npos) << all;
    EXPECT_NE(all.find("Letter For A Number: <SHORTCUT> in <TABLEAU>: \"key\" has the unknown value \"a\""),
              std::string::npos) << all;
    EXPECT_NE(all.find("Empty Key: <SHORTCUT> in <STOCK>: \"key\" has the unknown value \"\""), std::string::npos)
        << all;
    EXPECT_EQ(faults.size(), 2u) << all;
}

} // namespace
