/*
 * Builds the default groups document: a root element carrying the groups version, then one group
 * element per row of kDefaults in table order. Build calls WriteGroup for each row, and WriteGroup
 * asks GamesOf for the row's GAME children. For fixed rows, GamesOf parses the group's code list
 * through ListedGames: codes go through AddCodes and names through AddNames, and both are resolved
 * against the catalogue by AddListedName. For picture and deck-filter rows, GamesOf runs every
 * catalogue entry through a dynamic probe group. Rows whose source is kNone get no GAME children.
 */
#include "kreDefaultGroups.h"

#include "clXMLDocument.h"
#include "kreCatalogue.h"
#include "kreGameGroup.h"
#include "kreGameGroups.h"
#include "kreGameNames.h"

#include <cstdlib>
#include <iterator>
#include <string>

namespace {

using G = kreGameGroup;

// Where a default group's GAME children come from.
enum class Source { kNone, kPicture, kFilter, kCodes };

// One row of the defaults table; WriteGroup turns each field into an attribute or, through source,
// into the group's GAME children.
struct DefaultGroup {
    const char *name;
    int kind;
    // A kreGameGroup::Filter: kNone writes no filter attribute, and for kFilter rows it picks
    // which deck count the probe admits.
    int filter;
    const char *icon; // group picture name, or nullptr
    // False writes enabled="0"; true writes nothing.
    bool enabled;
    // True writes permanent="1"; false writes nothing.
    bool permanent;
    Source source;
};

constexpr DefaultGroup kDefaults[] = {
    {"All Games", G::kDynamic, G::kAllGames, nullptr, true, true, Source::kNone},
    {"Favorites", G::kFavorite, G::kFavorites, nullptr, true, true, Source::kNone},
    {"Most Popular", G::kDynamic, G::kMostPopular, nullptr, true, true, Source::kNone},
    {"Most Played", G::kDynamic, G::kMostPlayed, nullptr, true, true, Source::kNone},
    {"Most Recent", G::kDynamic, G::kMostRecent, nullptr, true, true, Source::kNone},
    {"New Games", G::kDynamic, G::kNewGames, nullptr, true, false, Source::kNone},

    {"Windows Games", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"Least Favorite Games", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},

    {"Klondike Type", G::kAutomatic, G::kNone, "klondike", true, false, Source::kPicture},
    {"Canfield Type", G::kAutomatic, G::kNone, "canfield", true, false, Source::kPicture},
    {"FreeCell Type", G::kAutomatic, G::kNone, "freecell", true, false, Source::kPicture},
    {"Spider Type", G::kAutomatic, G::kNone, "spider", true, false, Source::kPicture},
    {"Forty Thieves Type", G::kAutomatic, G::kNone, "thieves", true, false, Source::kPicture},
    {"Fan Type", G::kAutomatic, G::kNone, "fan", true, false, Source::kPicture},
    {"Addition Type", G::kAutomatic, G::kNone, "addition", true, false, Source::kPicture},
    {"Castle Type", G::kAutomatic, G::kNone, "castle", true, false, Source::kPicture},
    {"Yukon Type", G::kAutomatic, G::kNone, "yukon", true, false, Source::kPicture},
    {"Terrace Type", G::kAutomatic, G::kNone, "terrace", true, false, Source::kPicture},
    {"Gaps Type", G::kAutomatic, G::kNone, "gaps", true, false, Source::kPicture},
    {"Golf Type", G::kAutomatic, G::kNone, "golf", true, false, Source::kPicture},
    {"Matching Type", G::kAutomatic, G::kNone, "matching", true, false, Source::kPicture},
    {"Pyramid Type", G::kAutomatic, G::kNone, "pyramid", true, false, Source::kPicture},
    {"BlackJack Type", G::kAutomatic, G::kNone, "blackjack", false, false, Source::kPicture},
    {"Pelmanism Type", G::kAutomatic, G::kNone, "pelmanism", false, false, Source::kPicture},
    {"One Deck Type", G::kAutomatic, G::kNone, "onedeck", false, false, Source::kPicture},
    {"Two Deck Type", G::kAutomatic, G::kNone, "twodeck", false, false, Source::kPicture},
    {"Three Deck Type", G::kAutomatic, G::kNone, "threedecks", false, false, Source::kPicture},
    {"Four Deck Type", G::kAutomatic, G::kNone, "fourdeck", false, false, Source::kPicture},

    {"1 Deck Games", G::kAutomatic, G::kOneDeck, nullptr, true, false, Source::kFilter},
    {"2 Deck Games", G::kAutomatic, G::kTwoDecks, nullptr, true, false, Source::kFilter},
    {"3 Deck Games", G::kAutomatic, G::kThreeDecks, nullptr, false, false, Source::kFilter},
    {"4 Deck Games", G::kAutomatic, G::kFourDecks, nullptr, false, false, Source::kFilter},
    {"Multiple Deck Games", G::kAutomatic, G::kMultipleDecks, nullptr, false, false, Source::kFilter},
    {"Many Deck Games", G::kAutomatic, G::kManyDecks, nullptr, true, false, Source::kFilter},

    {"Klondike Type [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"Canfield Type [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"FreeCell Type [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"Spider Type [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"Forty Thieves Type [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"Fan Type [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"Addition Type [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"Castle Type [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"Yukon Type [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"Terrace Type [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"2 Deck Games [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"3 and 4 Deck Games [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"Small Table Games [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"Regular Table Games [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"Large Table Games [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},
    {"Simple Games", G::kFixed, G::kNone, nullptr, true, false, Source::kCodes},
    {"Original Games", G::kFixed, G::kNone, nullptr, true, false, Source::kCodes},
    {"Open Games", G::kFixed, G::kNone, nullptr, true, false, Source::kCodes},
    {"Most Popular [VLM]", G::kFixed, G::kNone, nullptr, false, false, Source::kCodes},

    {"Huge Card Set", G::kDynamic, G::kHugeCards, nullptr, false, false, Source::kNone},
    {"Large Card Set", G::kDynamic, G::kLargeCards, nullptr, false, false, Source::kNone},
    {"Medium Card Set", G::kDynamic, G::kMediumCards, nullptr, false, false, Source::kNone},
    {"Small Card Set", G::kDynamic, G::kSmallCards, nullptr, false, false, Source::kNone},
    {"Tiny Card Set", G::kDynamic, G::kTinyCards, nullptr, false, false, Source::kNone},

    {"Very Easy Games", G::kFixed, G::kNone, nullptr, true, false, Source::kCodes},
    {"Easy Games", G::kFixed, G::kNone, nullptr, true, false, Source::kCodes},
    {"Medium Games", G::kFixed, G::kNone, nullptr, true, false, Source::kCodes},
    {"Hard Games", G::kFixed, G::kNone, nullptr, true, false, Source::kCodes},
    {"Very Hard Games", G::kFixed, G::kNone, nullptr, true, false, Source::kCodes},
    {"All Luck Games", G::kFixed, G::kNone, nullptr, true, false, Source::kCodes},
    {"Mostly Luck Games", G::kFixed, G::kNone, nullptr, true, false, Source::kCodes},
    {"Skill/Luck Balanced Games", G::kFixed, G::kNone, nullptr, true, false, Source::kCodes},
    {"Mostly Skill Games", G::kFixed, G::kNone, nullptr, true, false, Source::kCodes},
    {"All Skill Games", G::kFixed, G::kNone, nullptr, true, false, Source::kCodes},

    {"Not Played", G::kDynamic, G::kNotPlayed, nullptr, true, false, Source::kNone},
    {"Not Won", G::kDynamic, G::kNotWon, nullptr, true, false, Source::kNone},
    {"Not Lost", G::kDynamic, G::kNotLost, nullptr, false, false, Source::kNone},
};
// Keeps the table and the header's count in step, so adding or removing a row without changing
// kCount stops the build.
static_assert(std::size(kDefaults) == kreDefaultGroups::kCount);

// Strips leading and trailing spaces only, not tabs: "  Golf  " gives "Golf", and an empty or
// all-space string gives an empty one.
std::string Trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Appends the catalogue's entry for name; a null name or one the catalogue does not find adds
// nothing. Nothing is deduplicated here, so a game listed twice is appended twice.
void AddListedName(std::vector<const kreGameInfo *> &games, const char *name, const kreCatalogue &catalogue)
{
    if (name == nullptr)
        return;
    if (const kreGameInfo *entry = catalogue.Find(name))
        games.push_back(entry);
}

// Reads decimal codes in turn with strtol, which skips the blanks before each: "1 11 22" yields 1,
// 11 and 22 in that order. Reading ends at the first text that starts no number, and codes of 0 or
// less or above kreGameNames::kCount are passed over without ending it.
void AddCodes(std::vector<const kreGameInfo *> &games, const std::string &codes, const kreCatalogue &catalogue)
{
    const char *at = codes.c_str();
    for (;;) {
        char *end = nullptr;
        const long code = std::strtol(at, &end, 10);
        if (end == at)
            break;
        if (code > 0 && code <= static_cast<long>(kreGameNames::kCount))
            AddListedName(games, kreGameNames::NameOf(static_cast<unsigned>(code)), catalogue);
        at = end;
    }
}

// Splits on commas and trims each piece; empty pieces, as in "a,,b" or after a trailing comma, are
// skipped.
void AddNames(std::vector<const kreGameInfo *> &games, const std::string &names, const kreCatalogue &catalogue)
{
    std::size_t start = 0;
    // The <= lets the piece after the last comma be read: once no comma is left, comma becomes
    // size() and start moves past the end, ending the loop.
    while (start <= names.size()) {
        std::size_t comma = names.find(',', start);
        if (comma == std::string::npos)
            comma = names.size();
        const std::string name = Trimmed(names.substr(start, comma - start));
        if (!name.empty())
            AddListedName(games, name.c_str(), catalogue);
        start = comma + 1;
    }
}

std::vector<const kreGameInfo *> GamesOf(const DefaultGroup &group, int icon, const kreCatalogue &catalogue)
{
    std::vector<const kreGameInfo *> games;
    // A fixed row with no code list (CodeListOf gives nullptr) gets an empty list from
    // ListedGames.
    if (group.source == Source::kCodes)
        return kreDefaultGroups::ListedGames(kreDefaultGroups::CodeListOf(group.name), catalogue);
    // Dynamic and favourite rows are worked out at run time, so the file lists no games for them.
    if (group.source == Source::kNone)
        return games;
    // Automatic groups list what a dynamic group of the same picture or filter would show
    // from the catalogue alone; the deck filters need no table size.
    const kreGameGroup probe(group.name, G::kDynamic, group.filter, icon);
    // Picture rows have filter kNone, so the probe admits by picture alone; deck rows have icon 0,
    // so it admits by deck count alone. Entries come out in catalogue order.
    for (int i = 0; i < catalogue.Count(); ++i) {
        const kreGameInfo *entry = catalogue.Entry(i);
        // A zero-by-zero table is enough because no kPicture or kFilter row uses a card-size
        // filter.
        if (probe.PassesCatalogueTest(*entry, 0, 0))
            games.push_back(entry);
    }
    return games;
}

void WriteGroup(clXMLDocument &document, const DefaultGroup &group, const kreCatalogue &catalogue)
{
    // A picture word IconOf does not know yields 0, which writes no icon attribute and leaves the
    // probe admitting every picture.
    const int icon = group.icon != nullptr ? G::IconOf(group.icon) : 0;
    document.AddElement(kreGameGroups::kGroupName);
    document.SetAttribute("name", group.name);
    document.SetAttribute("type", G::KindName(group.kind));
    if (group.filter != G::kNone)
        document.SetAttribute("filter", G::FilterName(group.filter));
    if (icon != 0)
        document.SetAttribute("icon", G::IconName(icon));
    if (group.permanent)
        document.SetAttribute("permanent", "1");
    if (!group.enabled)
        document.SetAttribute("enabled", "0");
    // Each AddElement is paired with a Parent, so each GAME is closed before the next and the last
    // Parent closes the group.
    for (const kreGameInfo *entry : GamesOf(group, icon, catalogue)) {
        document.AddElement(kreGameGroups::kGameName);
        document.SetAttribute("name", entry->Name().c_str());
        document.Parent();
    }
    document.Parent();
}

} // namespace

// Splits at the first comma only: codes before it, names after it, with the codes' games first.
// Without a comma the whole text is read as codes.
std::vector<const kreGameInfo *> kreDefaultGroups::ListedGames(const char *list, const kreCatalogue &catalogue)
{
    std::vector<const kreGameInfo *> games;
    if (list == nullptr)
        return games;
    const std::string text = list;
    const std::size_t comma = text.find(',');
    AddCodes(games, text.substr(0, comma), catalogue);
    if (comma != std::string::npos)
        AddNames(games, text.substr(comma + 1), catalogue);
    return games;
}

// Clearing first leaves only the defaults in the document; the root stays current while the groups
// are appended, and the final Parent leaves it.
void kreDefaultGroups::Build(clXMLDocument &document, const kreCatalogue &catalogue)
{
    document.Clear();
    document.AddElement(kreGameGroups::kRootName);
    document.SetAttribute("version", kreGameGroups::kVersion);
    for (const DefaultGroup &group : kDefaults)
        WriteGroup(document, group, catalogue);
    document.Parent();
}
