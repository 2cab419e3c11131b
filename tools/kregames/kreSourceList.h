#pragma once
// Which source files go into a game definitions file, and in which order: the shipped games
// follow an order file, a player's own games follow the names of the files in a folder.

#include <filesystem>
#include <string>
#include <vector>

namespace kreSourceList {

// One source file name a line, relative to the order file's folder; blank lines are skipped and
// '#' starts a comment that runs to the end of the line. False with error set when the file
// cannot be read or names no source.
bool FromOrderFile(const std::filesystem::path &orderFile, std::vector<std::filesystem::path> &sources,
                   std::string &error);

// Every regular file of the folder whose name ends in ".xml" (in any case), sorted by name.
// False with error set when the folder cannot be read or holds no such file.
bool FromFolder(const std::filesystem::path &folder, std::vector<std::filesystem::path> &sources, std::string &error);

} // namespace kreSourceList
