#pragma once
// The window's side of backing up and restoring statistics (the game list's commands 40005 and
// 40006) and of the desktop shortcut (a running game's command 40018): the folder browser, the
// questions and messages as dialogs, the wait cursor. The copying itself is the records'
// (kreBackup, kreDesktopShortcut); these functions are handed what they need rather than
// reading the window's settings.

#include "kreStatistics.h"

#include <string>
#include <vector>

class QWidget;
class kreCatalogue;
class kreGame;

// What a backup or a restore works on.
struct kreBackupRecords {
    std::vector<std::string> players;       // every player, in the settings store's order
    std::string dataFolder;                 // the product data folder holding one folder per player
    std::string currentPlayer;              // whose summaries are rebuilt after a restore
    std::vector<kreStatistics::Game> games; // the catalogue's games
};

namespace kreBackupCommands {

bool IsBackupCommand(int command);
// Every game of the catalogue, for the rebuild after a restore.
std::vector<kreStatistics::Game> CatalogueGames(const kreCatalogue &catalogue);
// Runs 40005 or 40006 with dialogs owned by owner. After a restore that copied anything the
// list is refilled (told of the current player again, which makes it read the statistics anew).
void Run(int command, QWidget *owner, const kreBackupRecords &records, kreGame &list);
// Creates the shortcut; says so on success, stays silent on failure.
void CreateDesktopShortcut(QWidget *owner, const std::string &player, const std::string &game);

} // namespace kreBackupCommands
