#pragma once
// A desktop shortcut that starts the program straight in one game for one player: a desktop
// entry "<player>'s <game>.desktop" on the user's desktop and in the user's applications
// folder (so the desktop's menu and search find it too), running our own executable with
// "/p", the player and the game.
//
// The player and game names are outside input as far as the desktop is concerned: they are
// quoted by the desktop-entry rules (each argument in double quotes, with '"', '`', '$' and '\'
// escaped, '%' doubled, then the string escapes), so no name can add a word to the command.
// A name that could not be a folder name (IsValidFolderName: no separators, no "..") is
// refused, so no name can place the file outside the two folders either.

#include <string>

namespace kreDesktopShortcut {

constexpr const char *kIconName = "quillon";
constexpr const char *kDescription = "Quillon";

// "<player>'s <game>": the entry's Name and the file's name without ".desktop".
std::string Title(const std::string &player, const std::string &game);
// One word of the Exec key, quoted and escaped.
std::string QuoteArgument(const std::string &word);
// The whole file.
std::string EntryText(const std::string &player, const std::string &game, const std::string &executable,
                      const std::string &workingFolder);
// Writes the entry into folder (made when missing), executable and marked trusted for the
// desktops that ask for it. False (path empty) for a refused name or a file that cannot be
// written.
bool Write(const std::string &folder, const std::string &player, const std::string &game,
           const std::string &executable, const std::string &workingFolder, std::string &path);
// The shortcut for the running program: on the desktop (QStandardPaths::DesktopLocation) and
// in the applications folder. True when the desktop's entry was written; the menu's is a
// courtesy whose failure is not reported.
bool Create(const std::string &player, const std::string &game);

} // namespace kreDesktopShortcut
