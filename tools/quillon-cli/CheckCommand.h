#pragma once
// quillon-cli check FILE: reads a definitions file (compressed or plain) and reports, game by
// game, whether it reads, its piles, its cards against start counts and capacities, every keyword
// that matches nothing, every element and attribute the reader passes over, and whether a run
// of deals puts every card on a pile; then the codes of each keyword table no game uses.

#include <cstdio>

namespace quillonCli {

constexpr int kCheckPassed = 0;
constexpr int kCheckFailed = 1;
constexpr int kCheckUnreadable = 2;

// args are the words after "check". Exit status: 0 every game passes, 1 some game fails,
// 2 the file cannot be read (or no file was named).
int RunCheck(int argc, char **args, std::FILE *out, std::FILE *err);

} // namespace quillonCli
