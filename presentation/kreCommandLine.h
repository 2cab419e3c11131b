#pragma once
// The program's command line: "/O" or "-O" and a path opens a saved game, "/P" or "-P" and a
// name switches to that player, any other word names a game to start (the last one counts).
// The letters may be either case. A second start of the program hands its words to the first,
// which reads them the same way.

#include <string>
#include <string_view>
#include <vector>

struct kreCommandLine {
    std::string file;   // the saved game to open; empty for none
    std::string player; // the player to switch to; empty for none
    std::string game;   // the game to start; empty for none

    // Whether a game or a file was named (the window then starts or opens it).
    bool HasPending() const { return !file.empty() || !game.empty(); }
    bool IsEmpty() const { return file.empty() && player.empty() && game.empty(); }

    static kreCommandLine Parse(const std::vector<std::string> &words);
    // Splits a command line into words at white space; a word in double quotes is taken whole.
    static std::vector<std::string> Split(std::string_view line);
};
