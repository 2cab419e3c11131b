/*
 * Builds and deletes the paths of a player's record files. PathOf checks both names, makes the
 * player's folder under the product data folder and resolves the full path. Delete goes through
 * PathOf and removes only a regular file.
 */
#include "kreRecordFiles.h"

#include "clDataFolder.h"

#include <filesystem>
#include <system_error>

namespace kreRecordFiles {

namespace {
constexpr std::string_view kProduct = "Quillon";
}

bool PathOf(std::string &path, const std::string &player, const std::string &fileName, std::string_view extension)
{
    const std::string name = fileName + std::string(extension);
    // The file name is checked with its extension joined, so the extension cannot push a name past
    // the folder-name limits.
    if (!IsValidFolderName(player) || fileName.empty() || !IsValidFolderName(name))
        return false;
    // An empty product folder name falls back to the built-in default.
    const std::string product = ProductFolderName().empty() ? std::string(kProduct) : ProductFolderName();
    if (!MakeDataFolder(product, player))
        return false;
    // A generous capacity: a record never falls back to a path relative to the current folder.
    return ResolveDataPath(path, name, player, 4096);
}

bool Delete(const std::string &player, const std::string &fileName, std::string_view extension)
{
    std::string path;
    std::error_code error;
    // The error_code overloads make a missing file or a failed removal return false instead of
    // throwing.
    return PathOf(path, player, fileName, extension) && std::filesystem::is_regular_file(path, error) &&
           std::filesystem::remove(path, error);
}

} // namespace kreRecordFiles
