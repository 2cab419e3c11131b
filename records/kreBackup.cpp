#include "kreBackup.h"

#include "kreRecordFiles.h"

#include "clAtomicFile.h"
#include "clDataFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace kreBackup {

namespace {

namespace fs = std::filesystem;

bool HasFolderName(const std::string &path) { return path.find(kFolderName) != std::string::npos; }

bool IsFolder(const fs::path &path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool HoldsAnything(const fs::path &folder)
{
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    return !error && entries != fs::directory_iterator();
}

// The folder a backup writes into: the chosen one when its path says "Quillon", else its
// sub-folder "Quillon", made here. existed tells whether it was there before. False when the
// folder cannot be made (a folder that exists already is fine).
bool PrepareBackupFolder(const std::string &chosen, fs::path &target, bool &existed)
{
    target = HasFolderName(chosen) ? fs::path(chosen) : fs::path(chosen) / kFolderName;
    existed = IsFolder(target);
    if (existed)
        return true;
    std::error_code error;
    fs::create_directory(target, error);
    return !error && IsFolder(target);
}

bool ReadWhole(const fs::path &path, std::string &bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Copies the record files of one folder into another, making the target folder. A missing
// source folder has nothing to copy. Only plain files are copied: a link in a backup folder
// could otherwise bring any file of the system into a player's folder. False when the target
// cannot be made or any file fails.
bool CopyRecordFiles(const fs::path &from, const fs::path &to)
{
    std::error_code error;
    fs::create_directories(to, error);
    if (!IsFolder(to))
        return false;
    if (!IsFolder(from))
        return true;
    bool copied = true;
    for (fs::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code statusError;
        if (!IsRecordFile(name) || !fs::is_regular_file(entry->symlink_status(statusError)))
            continue;
        std::string bytes;
        const std::string target = (to / name).string();
        if (!ReadWhole(entry->path(), bytes) || !clAtomicFile::Write(target.c_str(), bytes))
            copied = false;
    }
    return copied && !error;
}

// Copies every player's folder in one direction; one message for each player whose files
// could not all be copied.
bool CopyPlayers(const std::vector<std::string> &players, const fs::path &fromRoot, const fs::path &toRoot,
                 std::string_view failure, kreBackupQuestions &questions)
{
    bool allCopied = true;
    for (const std::string &player : players) {
        const bool copied =
            IsValidFolderName(player) && CopyRecordFiles(fromRoot / player, toRoot / player);
        if (!copied) {
            questions.Tell("", std::string(failure));
            allCopied = false;
        }
    }
    return allCopied;
}

} // namespace

bool IsRecordFile(const std::string &fileName)
{
    const std::string extension = fs::path(fileName).extension().string();
    return fileName.size() > extension.size() &&
           (extension == kreRecordFiles::kSave || extension == kreRecordFiles::kClimbSave ||
            extension == kreRecordFiles::kLog || extension == kreRecordFiles::kClimbLog);
}

Outcome Backup(const std::vector<std::string> &players, const std::string &dataFolder, kreBackupQuestions &questions)
{
    fs::path target;
    bool existed = false;
    for (;;) {
        std::string chosen;
        if (!questions.ChooseFolder(std::string(kBackupTitle), chosen))
            return Outcome::kCancelled;
        if (PrepareBackupFolder(chosen, target, existed))
            break;
        questions.Tell("", std::string(kUnusableFolder));
    }
    if (existed && HoldsAnything(target) &&
        !questions.Confirm(std::string(kBackupCaption), std::string(kNotEmpty)))
        return Outcome::kCancelled;
    questions.SetBusy(true);
    const bool copied = CopyPlayers(players, dataFolder, target, kBackupFailed, questions);
    questions.SetBusy(false);
    if (!copied)
        return Outcome::kFailed;
    questions.Tell(std::string(kBackupCaption), std::string(kBackupDone));
    return Outcome::kDone;
}

Outcome Restore(const std::vector<std::string> &players, const std::string &dataFolder,
                const std::string &currentPlayer, const std::vector<kreStatistics::Game> &games,
                kreBackupQuestions &questions)
{
    std::string chosen;
    if (!questions.ChooseFolder(std::string(kRestoreTitle), chosen))
        return Outcome::kCancelled;
    fs::path source(chosen);
    if (!HasFolderName(chosen) && HoldsAnything(source / kFolderName))
        source /= kFolderName;
    if (!questions.Confirm(std::string(kRestoreCaption), std::string(kRestoreQuestion)))
        return Outcome::kCancelled;
    questions.SetBusy(true);
    const bool copied = CopyPlayers(players, source, dataFolder, kRestoreFailed, questions);
    // Whatever did arrive is shown: the summaries follow the logs now in the player's folder.
    if (!currentPlayer.empty())
        kreStatistics::RebuildAll(currentPlayer, games);
    questions.SetBusy(false);
    if (!copied)
        return Outcome::kFailed;
    questions.Tell(std::string(kRestoreCaption), std::string(kRestoreDone));
    return Outcome::kDone;
}

} // namespace kreBackup
