#pragma once
// Backing up every player's statistics logs and saved games to a folder the player chooses,
// and restoring them from there. The backup folder holds one sub-folder per player, named by
// the player; unless the chosen folder's path already says "Quillon", the backup goes into a
// sub-folder "Quillon" of it.
//
// The questions and messages go through kreBackupQuestions, which the window answers with its
// dialogs and the tests from a script, so this file needs no display.
//
// Every file is copied to a temporary name beside its target and renamed over it
// (clAtomicFile), so an interrupted copy never leaves half a log or half a saved game. Any file
// that cannot be copied makes the run a failure: the player is told so for that player's
// folder, and the success message is not shown.

#include "kreStatistics.h"

#include <string>
#include <string_view>
#include <vector>

// What a backup or a restore asks of the player.
class kreBackupQuestions {
public:
    virtual ~kreBackupQuestions() = default;
    // The folder browser with its title; false when the player cancels.
    virtual bool ChooseFolder(const std::string &title, std::string &folder) = 0;
    // A yes-or-no question; true for yes.
    virtual bool Confirm(const std::string &caption, const std::string &text) = 0;
    // A message the player acknowledges; an empty caption is the program's name.
    virtual void Tell(const std::string &caption, const std::string &text) = 0;
    // The wait cursor while the files are copied.
    virtual void SetBusy(bool) {}
};

namespace kreBackup {

constexpr std::string_view kFolderName = "Quillon";
constexpr std::string_view kBackupCaption = "Backup Statistics";
constexpr std::string_view kRestoreCaption = "Restore Statistics";
constexpr std::string_view kBackupTitle = "Select a backup folder.  All statistics and games in progress, for all "
                                          "players, will be saved to this location.";
constexpr std::string_view kRestoreTitle = "Select a backup folder.  All statistics and games in progress, for all "
                                           "players, will be restored from this location.";
constexpr std::string_view kUnusableFolder =
    "The chosen folder cannot be used for backing up statistics; please select a writable folder.";
constexpr std::string_view kNotEmpty =
    "The selected folder is not empty; existing files will be overwritten.  Do you want to proceed?";
constexpr std::string_view kBackupFailed = "An error occurred while copying game files; the backup has failed.";
constexpr std::string_view kBackupDone = "The statistics were backed up successfully.";
constexpr std::string_view kRestoreQuestion =
    "This process will overwrite any existing statistics and games in progress.  Do you want to proceed?";
constexpr std::string_view kRestoreFailed = "An error occurred while copying game files; the restore has failed.";
constexpr std::string_view kRestoreDone = "The statistics were restored successfully.";

enum class Outcome {
    kCancelled, // the player said no or chose no folder: nothing was copied
    kDone,      // every file was copied
    kFailed,    // some player's files could not be copied; the player was told
};

// The files of a player's folder that are copied: saved games, climb saves, logs, climb logs.
bool IsRecordFile(const std::string &fileName);

// Copies the record files of every player (in the order given) from dataFolder/<player> to
// the chosen backup folder.
Outcome Backup(const std::vector<std::string> &players, const std::string &dataFolder, kreBackupQuestions &questions);

// Copies the record files of every player given (the players that exist now; other folders of
// the backup are left alone) from the chosen backup folder to dataFolder/<player>, then
// rebuilds the summary values of every game for the current player. Cancelled when the player
// says no; otherwise the caller refills what shows the statistics.
Outcome Restore(const std::vector<std::string> &players, const std::string &dataFolder,
                const std::string &currentPlayer, const std::vector<kreStatistics::Game> &games,
                kreBackupQuestions &questions);

} // namespace kreBackup
