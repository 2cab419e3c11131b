#pragma once
// quillon-cli games, show and play: the catalogue listed, a deal printed, a script played.
// Exit status: 0 done, 2 unreadable file, unknown game or broken command line or script,
// 3 a script command the game refused.

namespace quillonCli {

int RunGames(int argc, char **args);
int RunShow(int argc, char **args);
int RunPlay(int argc, char **args);

} // namespace quillonCli
