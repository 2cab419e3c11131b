#pragma once
// One wildcard search over a folder: "*" matches any run of characters and "?" any one, case
// ignored, as players know it from their file dialogs. The pattern's folder part (up to its
// last '/' or '\') names the folder searched; without one the current folder is searched.
// Matches come in name order, folders included.

#include <cstdint>
#include <string>
#include <vector>

class clFileFinder {
public:
    // Starts a search; false when nothing matches.
    bool First(const char *pattern);
    // Moves to the next match; false when there is none.
    bool Next();

    const std::string &Name() const;
    bool IsFolder() const;
    // The folder part + "/" + name, or the bare name when the pattern had no folder part.
    std::string Path() const;

    static bool Matches(const std::string &pattern, const std::string &name);

private:
    struct Match {
        std::string name;
        bool isFolder = false;
    };
    std::vector<Match> m_matches;
    std::size_t m_current = 0;
    std::string m_folder;
};

// The number of matches of pattern, folders included; 0 when nothing matches.
std::int32_t CountFiles(const char *pattern);
// True when at least one match is not a folder.
bool HasFiles(const char *pattern);
