#pragma once
// The commands of quillon-cli, one function each; each reads the words after the command name
// (argv[first] on) and answers the program's exit status (kreCliStatus).

#include <cstdint>
#include <functional>
#include <string>

class kreCliGame;
class kreCliOptions;

int kreCliGames(int argc, char **argv, int first);
int kreCliShow(int argc, char **argv, int first);
int kreCliPlay(int argc, char **argv, int first);
int kreCliRules(int argc, char **argv, int first);
// The commands on the player's records (kreCliRecords.cpp); a build without the records
// library answers that they are not available.
int kreCliLoad(int argc, char **argv, int first);
int kreCliStats(int argc, char **argv, int first);

// What runs after a script's commands were all legal, before the table is printed; its status
// ends the command when it is not kOk.
using kreCliAfterScript = std::function<int(kreCliGame &)>;
// Carries out the script's commands (script "-": standard input; empty: none) on a started
// game, then prints the table, and with --list the legal commands.
int kreCliPlayScript(kreCliGame &game, const kreCliOptions &options, const std::string &script,
                     const kreCliAfterScript &afterScript);
// Writes the game's position as a saved game with the clock given.
int kreCliSaveGame(kreCliGame &game, const std::string &path, std::int32_t clock);
