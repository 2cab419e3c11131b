#pragma once
// One game group of the game list's left pane: a name and either a list of games (fixed,
// automatic and custom groups) or a filter over the catalogue and the player's figures (dynamic
// and favourite groups), optionally narrowed to the games of one picture.
//
// A group holds copies of the catalogue entries it lists, so a group keeps naming its games
// while the list is refilled; the test for a row compares names only, through a set.

#include "kreGameInfo.h"
#include "kreGroupStatistics.h"

#include <string>
#include <unordered_set>
#include <vector>

class kreGameGroup {
public:
    enum Kind { kDynamic = 0, kFavorite = 1, kAutomatic = 2, kFixed = 3, kCustom = 4 };

    enum Filter {
        kNone, kAllGames, kFavorites, kMostPopular, kMostPlayed, kMostRecent, kNewGames,
        kNotPlayed, kNotWon, kNotLost, kHugeCards, kLargeCards, kMediumCards, kSmallCards,
        kTinyCards, kOneDeck, kTwoDecks, kThreeDecks, kFourDecks, kMultipleDecks, kManyDecks,
    };
    static constexpr int kFilterCount = 21;
    // Group pictures: 0 none, else the catalogue's picture index + 1.
    static constexpr int kIconCount = 21;

    // The words of the groups file. Names compare ignoring case; an unknown word is kNone (0)
    // for filters and pictures and kCustom for kinds.
    static const char *FilterName(int filter); // nullptr outside 0..20
    static int FilterOf(const char *name);
    static const char *IconName(int icon); // nullptr outside 0..20
    static int IconOf(const char *name);
    static const char *KindName(int kind); // nullptr outside 0..4
    static int KindOf(const char *name);

    // The card-size class 1 (huge) to 5 (tiny) a game's cards get on a table of that size in
    // pixels; 0 for a game without a layout size, which no card-size filter admits.
    static int CardSizeClass(const kreGameInfo &entry, int tableWidth, int tableHeight);

    kreGameGroup() = default;
    kreGameGroup(std::string name, int kind, int filter, int icon);

    const std::string &Name() const { return m_name; }
    int GetKind() const { return m_kind; }
    int GetFilter() const { return m_filter; }
    int Icon() const { return m_icon; }
    bool IsEnabled() const { return m_enabled; }
    bool IsPermanent() const { return m_permanent; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    void SetPermanent(bool permanent) { m_permanent = permanent; }

    const std::vector<kreGameInfo> &Games() const { return m_games; }
    int GameCount() const { return static_cast<int>(m_games.size()); }
    // Adds a copy of the entry unless a game of that name is listed already.
    void AddGame(const kreGameInfo &entry);
    bool HasGame(const std::string &name) const { return m_names.count(name) != 0; }

    // Whether the group admits the entry from what the catalogue alone says. Filters that need
    // the player's figures (favourites, most played, most recent, not played, not won, not
    // lost) admit nothing here.
    bool PassesCatalogueTest(const kreGameInfo &entry, int tableWidth, int tableHeight) const;
    // Whether the game list shows the game in this group, given the player's figures for it.
    bool ShowsGame(const kreGameInfo &entry, const kreGameFigures &figures, int tableWidth,
                   int tableHeight) const;

private:
    bool IsOtherPicture(const kreGameInfo &entry) const;
    bool PassesEntryFilter(const kreGameInfo &entry, int tableWidth, int tableHeight) const;

    std::string m_name;
    int m_kind = kCustom;
    int m_filter = kNone;
    int m_icon = 0;
    bool m_enabled = true;
    bool m_permanent = false;
    std::vector<kreGameInfo> m_games;
    std::unordered_set<std::string> m_names;
};
