#pragma once
// The usable card-set files: every "*.cards" and "*.dat" file (the latter in a sibling
// product's card format, read the same way) of the installation folder, which is the current
// folder, and then of the extra card folders named in the settings. Built once at start.
//
// The extra folders take the place of the sibling product's card folder and the maker's
// folder under Program Files, which exist only in the Windows registry of machines that have
// those products; here the player or the installer names any folders to search instead.
// Alongside it keeps which entries the player's face, back and symbol settings name.
//
// Entries of the installation folder are held by their bare file name, the others by folder
// and name, as the settings store them.

#include "kreCardSetInfo.h"

#include <string>
#include <vector>

class kreCardSetList {
public:
    static constexpr const char *kDefaultFile = "vorta.cards";

    // Fills the list from the current folder and then the extra folders, in that order, each
    // folder's "*.cards" before its "*.dat". Files that cannot be read are left out. When the
    // current folder has no card-set file at all the list is left as it was.
    void Build(const std::vector<std::string> &extraFolders);
    // Finds the three settings again in the list; an index is 0 when its file is not listed.
    void Select(const std::string &faces, const std::string &backs, const std::string &symbols);

    int Count() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    const kreCardSetInfo &Entry(int index) const { return m_entries[static_cast<std::size_t>(index)]; }
    // The entry whose path equals path, case ignored; null when there is none.
    const kreCardSetInfo *Find(const std::string &path) const;
    // Index of that entry, or -1.
    int IndexOf(const std::string &path) const;

    // The start-up check, before anything is drawn: the list must not be empty, and a face
    // file that is not listed is replaced by "vorta.cards", which must be. Answers the message
    // to show when start-up cannot go on, or null.
    const char *CheckFaces(std::string &faceFile) const;

    int FaceIndex() const { return m_faceIndex; }
    int BackIndex() const { return m_backIndex; }
    int SymbolIndex() const { return m_symbolIndex; }

    // For lists put together in memory (tests).
    void Add(kreCardSetInfo info) { m_entries.push_back(std::move(info)); }

    // The extra card folders of the settings: the text value "cardfolders" of the program's
    // options key, folders separated by ";". Empty when there is no such value.
    static std::vector<std::string> ReadExtraFolders();
    static std::vector<std::string> SplitFolders(const std::string &text);

private:
    void AddMatches(const std::string &pattern);

    std::vector<kreCardSetInfo> m_entries;
    int m_faceIndex = 0;
    int m_backIndex = 0;
    int m_symbolIndex = 0;
};
