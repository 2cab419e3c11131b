/*
 * Maps the groups file's words to filter, picture and kind numbers, and decides which catalogue
 * entries a group admits. PassesCatalogueTest uses the catalogue alone: listed groups go by name,
 * the others by picture and then PassesEntryFilter. ShowsGame admits a listed name first, then
 * applies the figure filters of dynamic and favourite groups, falling back to PassesEntryFilter.
 */
#include "kreGameGroup.h"

#include "kreKeywords.h"

#include <utility>

namespace {

// Indexed by Filter, so the order must follow the enum.
constexpr const char *kFilterNames[kreGameGroup::kFilterCount] = {
    "none", "allgames", "favorites", "mostpopular", "mostplayed", "mostrecent", "newgames",
    "notplayed", "notwon", "notlost", "hugecards", "largecards", "mediumcards", "smallcards",
    "tinycards", "onedeck", "twodecks", "threedecks", "fourdecks", "multipledecks", "manydecks",
};

// Picture n + 1 is the catalogue's picture n; the default picture is called "terrace" here
// because the Terrace games are the ones that carry it.
constexpr const char *kIconNames[kreGameGroup::kIconCount] = {
    "none", "castle", "golf", "blackjack", "addition", "pyramid", "freecell", "klondike",
    "fan", "yukon", "spider", "pelmanism", "matching", "gaps", "canfield", "thieves",
    "terrace", "onedeck", "twodeck", "threedecks", "fourdeck",
};

constexpr const char *kKindNames[] = {"dynamic", "favorite", "automatic", "fixed", "custom"};

// Linear search: the first case-insensitive match wins, and a word with no match gives fallback.
template <std::size_t N>
int IndexOf(const char *const (&names)[N], const char *name, int fallback)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (kreKeywords::EqualNoCase(names[i], name))
            return static_cast<int>(i);
    }
    return fallback;
}

template <std::size_t N>
const char *NameAt(const char *const (&names)[N], int index)
{
    // Negative or too-large indices give nullptr instead of reading past the array.
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[index] : nullptr;
}

} // namespace

const char *kreGameGroup::FilterName(int filter) { return NameAt(kFilterNames, filter); }
int kreGameGroup::FilterOf(const char *name) { return IndexOf(kFilterNames, name, kNone); }
const char *kreGameGroup::IconName(int icon) { return NameAt(kIconNames, icon); }
int kreGameGroup::IconOf(const char *name) { return IndexOf(kIconNames, name, 0); }
const char *kreGameGroup::KindName(int kind) { return NameAt(kKindNames, kind); }
int kreGameGroup::KindOf(const char *name) { return IndexOf(kKindNames, name, kCustom); }

int kreGameGroup::CardSizeClass(const kreGameInfo &entry, int tableWidth, int tableHeight)
{
    // A game read without a LAYOUT has no size; dividing by it would be a fault, not a class.
    if (entry.LayoutWidth() <= 0 || entry.LayoutHeight() <= 0)
        return 0;
    // Pixels per layout unit: a 1000×800 table with an 8×6 layout gives h 125 and v 133, which
    // fails the huge and large tests and, with v above 120, is class 3.
    const int h = tableWidth / entry.LayoutWidth();
    const int v = tableHeight / entry.LayoutHeight();
    // A narrow table is tiny when h is below 72 or v is at most 96.
    if (h <= 90)
        return h < 72 || v <= 96 ? 5 : 4;
    if (h > 150 && v > 200)
        return 1;
    if (h > 120 && v > 160)
        return 2;
    if (v > 120)
        return 3;
    return v > 96 ? 4 : 5;
}

kreGameGroup::kreGameGroup(std::string name, int kind, int filter, int icon)
    : m_name(std::move(name)), m_kind(kind), m_filter(filter), m_icon(icon)
{
}

void kreGameGroup::AddGame(const kreGameInfo &entry)
{
    // insert reports false for a name already present, so only the first copy of a name is kept.
    if (m_names.insert(entry.Name()).second)
        m_games.push_back(entry);
}

bool kreGameGroup::IsOtherPicture(const kreGameInfo &entry) const
{
    // m_icon is the catalogue picture plus one, so group picture 7 admits entries whose Icon() is
    // 6; 0 admits every picture.
    return m_icon != 0 && m_icon != entry.Icon() + 1;
}

bool kreGameGroup::PassesEntryFilter(const kreGameInfo &entry, int tableWidth, int tableHeight) const
{
    switch (m_filter) {
    case kNone:
    case kAllGames: return true;
    case kMostPopular: return entry.IsPopular();
    case kNewGames: return entry.IsNew();
    case kHugeCards:
    case kLargeCards:
    case kMediumCards:
    case kSmallCards:
    case kTinyCards:
        // kHugeCards maps to class 1 through kTinyCards to 5; class 0 matches none of them.
        return CardSizeClass(entry, tableWidth, tableHeight) == m_filter - kHugeCards + 1;
    case kOneDeck:
    case kTwoDecks:
    case kThreeDecks:
    case kFourDecks: return entry.Decks() == m_filter - kOneDeck + 1;
    case kMultipleDecks: return entry.Decks() > 1;
    case kManyDecks: return entry.Decks() > 2;
    default: return false; // the filters that need the player's figures
    }
}

bool kreGameGroup::PassesCatalogueTest(const kreGameInfo &entry, int tableWidth, int tableHeight) const
{
    if (m_kind == kFixed || m_kind == kCustom)
        return HasGame(entry.Name());
    if (IsOtherPicture(entry))
        return false;
    return PassesEntryFilter(entry, tableWidth, tableHeight);
}

bool kreGameGroup::ShowsGame(const kreGameInfo &entry, const kreGameFigures &figures, int tableWidth,
                             int tableHeight) const
{
    // A listed name shows in a group of any kind before any filter is consulted.
    if (HasGame(entry.Name()))
        return true;
    if (m_kind != kDynamic && m_kind != kFavorite)
        return false;
    if (IsOtherPicture(entry))
        return false;
    switch (m_filter) {
    case kFavorites: return figures.favorite;
    case kMostPlayed: return figures.mostPlayed;
    case kMostRecent: return figures.mostRecent;
    case kNotPlayed: return figures.gamesPlayed == 0 && figures.climbGames == 0;
    case kNotWon: return figures.victories == 0;
    // True when every game played, climb games included, was won, and also when none were played.
    case kNotLost: return figures.gamesPlayed + figures.climbGames == figures.victories;
    default: return PassesEntryFilter(entry, tableWidth, tableHeight);
    }
}
