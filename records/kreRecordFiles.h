#pragma once
// Where a player's records lie: <product data folder>/<player>/<file name><extension>.
//
// Player names come from the settings store and dialogs, file names from the game catalogue,
// which may hold a player's own definitions file: both pass IsValidFolderName (no separators,
// no "..", at most 63 bytes) before they become part of a path, so no record can be written
// outside the player's folder.

#include <string>
#include <string_view>

namespace kreRecordFiles {

constexpr std::string_view kLog = ".log";
constexpr std::string_view kClimbLog = ".climb";
constexpr std::string_view kSave = ".brindle";
constexpr std::string_view kClimbSave = ".brindlec";

// The path of a player's record, making the player's folder. False when the player or the
// file name with its extension is refused, or the folder cannot be made.
bool PathOf(std::string &path, const std::string &player, const std::string &fileName, std::string_view extension);

// Deletes a player's record when it exists; true when a file was deleted.
bool Delete(const std::string &player, const std::string &fileName, std::string_view extension);

} // namespace kreRecordFiles
