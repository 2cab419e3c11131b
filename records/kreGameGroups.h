#pragma once
// The game groups of the groups file "groups.xml", shared by all players, in file order; the
// game list names a group by its index here.
//
// Start-up goes through LoadOrCreate: a missing file is replaced by the default groups, and so
// is a damaged one, but a damaged file is first moved aside to "groups.xml.bad" so that nothing
// the player built is lost, and the player is told once. Older files are brought up to the
// current version before use. The file is always written whole (temporary file and rename).

#include "kreGameGroup.h"

#include <string>
#include <vector>

class clXMLDocument;
class kreCatalogue;

class kreGameGroups {
public:
    static constexpr const char *kFileName = "groups.xml";
    static constexpr const char *kAsideSuffix = ".bad";
    static constexpr const char *kRootName = "BRINDLE";
    static constexpr const char *kGroupName = "GROUP";
    static constexpr const char *kGameName = "GAME";
    static constexpr const char *kVersion = "1.1";
    static constexpr const char *kNewGames = "New Games";
    static constexpr const char *kCreateFailedText = "Error: Unable to create groups file.";
    static constexpr const char *kUpdateFailedText = "Error: Unable to update groups file.";
    static constexpr const char *kDamagedText =
        "The game groups file could not be read. It has been kept as \"%s\" and the default "
        "game groups are used.";
    static constexpr const char *kDamagedNotKeptText =
        "The game groups file could not be read and could not be moved aside. The default game "
        "groups are used for now; the file is left as it was.";

    enum class Outcome { kLoaded, kMissing, kDamaged };

    // The groups file in the product data folder; empty when that folder cannot be named.
    static std::string DefaultPath();

    // Reads the groups file, upgrading an older one first (and saving it at once). Any other
    // outcome than kLoaded leaves no groups; the file is left as it is.
    Outcome Load(const char *path, const kreCatalogue &catalogue);
    // Reads the groups from a document already in memory (the cursor goes to its root).
    bool LoadDocument(clXMLDocument &document, const kreCatalogue &catalogue);
    // Start-up: Load, and when the file is missing or damaged, fall back to the default groups
    // as the class comment says. False only when not even the defaults could be read.
    bool LoadOrCreate(const char *path, const kreCatalogue &catalogue);
    // Builds the default groups for the catalogue and saves them to path.
    static bool WriteDefaults(const char *path, const kreCatalogue &catalogue);
    void Clear() { m_groups.clear(); }

    int Count() const { return static_cast<int>(m_groups.size()); }
    const kreGameGroup *Group(int index) const;
    kreGameGroup *Group(int index);
    // The first group with that name, ignoring case; -1 / nullptr when there is none.
    int IndexOf(const char *name) const;
    const kreGameGroup *Find(const char *name) const;

    // The table size in pixels that card-size groups measure against.
    void SetTableSize(int width, int height);
    int TableWidth() const { return m_tableWidth; }
    int TableHeight() const { return m_tableHeight; }
    bool ShowsGame(int group, const kreGameInfo &entry, const kreGameFigures &figures) const;
    bool PassesCatalogueTest(int group, const kreGameInfo &entry) const;
    // The catalogue entries the group shows, in catalogue order.
    std::vector<const kreGameInfo *> GamesShown(int group, const kreCatalogue &catalogue,
                                                const kreGroupStatistics &statistics) const;

    // What the player should be told since the last call (each text once), in order.
    std::vector<std::string> TakeMessages();

    // Brings an older groups document up to the current version in memory; false when it
    // already is current.
    static bool Upgrade(clXMLDocument &document);
    // The name a damaged file is moved to: path + ".bad", or path + ".bad2", ".bad3", ... when
    // an earlier damaged file already holds that name.
    static std::string AsidePath(const std::string &path);

private:
    bool ReadGroup(clXMLDocument &document, const kreCatalogue &catalogue);
    void CheckNewGames(const kreCatalogue &catalogue);
    bool LoadDefaultsInMemory(const kreCatalogue &catalogue);

    std::vector<kreGameGroup> m_groups;
    std::vector<std::string> m_messages;
    int m_tableWidth = 0;
    int m_tableHeight = 0;
};
