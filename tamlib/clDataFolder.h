#pragma once
// The per-user data folders: <app data>/Brindle/<product>/ for the program's own files and
// one folder below it per player.
//
// The app-data root is set once at start-up by the platform layer; until it is, data paths are
// relative to the current folder. Every folder name that comes from outside (a player's name
// from the settings store, a dialog or the command line) passes IsValidFolderName before it
// becomes part of a path, so no name can lead outside the product data folder.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxPath = 260;
inline constexpr std::size_t kMaxFolderName = 63;

// The one check that makes a player's name a folder name: not empty, at most 63 bytes, no '/'
// or '\', no "..", no control characters, and not ".".
bool IsValidFolderName(std::string_view name);

void SetAppDataRoot(std::string_view root);
// root + "/" + suffix, or the bare suffix (a relative path) when no root was set.
std::string GetAppDataFolder(std::string_view suffix);
// The remembered product folder name ("Quillon" once MakeDataFolder has run).
const std::string &ProductFolderName();
// <app data>/Brindle/<product>/
std::string ProductDataFolder();

// Makes sure <app data>/Brindle/ exists, then, when given, the product folder below it (and
// remembers the product's name), then, when given, the folder below that. "." as folder is
// the product folder itself. False when a name is refused or a folder cannot be made.
bool MakeDataFolder(std::string_view product, std::string_view folder);

// The path of a data file. A name holding '/' or '\' is already a path and comes back
// unchanged; a bare name is placed in the folder ("." or empty: the product folder itself)
// below the product data folder. Paths that would not fit capacity fall back to the bare name
// or to folder/name relative to the current folder. False when the folder fails
// IsValidFolderName or the name is "." or "..".
bool ResolveDataPath(std::string &out, std::string_view name, std::string_view folder,
                     std::size_t capacity = kMaxPath);

// Makes the folder and makes it the current folder; callers save and restore the current
// folder around it.
bool EnterDataFolder(std::string_view folder);

// Deletes the resolved file when there is one (a folder is never deleted); true when a file
// was deleted.
bool DeleteData(std::string_view name, std::string_view folder);
