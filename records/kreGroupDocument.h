#pragma once
// The groups file opened for the group editor. The editor changes this document, not the loaded
// groups; Save writes it whole (temporary file and rename) and reloads the groups from it, so
// the game list sees the change only once it is on the disk.
//
// The operations on "the group" act on the group last found, added or selected by FindGroup;
// game names and group names compare ignoring case.

#include "clXMLDocument.h"

#include <string>

class kreCatalogue;
class kreGameGroups;

class kreGroupDocument {
public:
    static constexpr const char *kSaveFailedText = "Error: Unable to save game groups file.";

    // Loads the file; false unless it has a BRINDLE root with at least one GROUP.
    bool Open(const char *path);
    bool IsOpen() const { return m_open; }

    // Appends an enabled group of that name and makes it the current group.
    void AddGroup(const char *name);
    // Removes the first group of that name; false when there is none.
    bool RemoveGroup(const char *name);
    // Makes the first group of that name the current group; false when there is none.
    bool FindGroup(const char *name);
    bool IsEnabled() const;
    void SetEnabled(bool enabled);

    // Games of the current group.
    void AddGame(const char *name);
    bool RemoveGame(const char *name);
    void RemoveAllGames();
    bool HasGame(const char *name) const;
    int GameCount() const;
    // The name of the index-th game; nullptr outside 0..GameCount()-1.
    const char *GameName(int index) const;

    // Writes the file it was opened from and loads the groups again from it. On a failed write
    // the file on disk is untouched, the groups stay as they were, and LastMessage() holds
    // kSaveFailedText for the player.
    bool Save(kreGameGroups &groups, const kreCatalogue &catalogue);
    const std::string &LastMessage() const { return m_lastMessage; }

    clXMLDocument &Document() { return m_document; }

private:
    bool EnterRoot();
    const clXMLNode *FindChild(const clXMLNode *parent, const char *element, const char *name) const;

    clXMLDocument m_document;
    std::string m_path;
    const clXMLNode *m_group = nullptr;
    bool m_open = false;
    std::string m_lastMessage;
};
