// quillon-cli: plays Quillon's games without a window. Every command goes through the game's
// own operations (the drop test and record steps, the pile clicks, the history commands), the
// same ones the window uses, so a script that wins here wins on the table too.
#include "CheckCommand.h"
#include "PlayCommand.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char *kUsage =
    "usage: quillon-cli games [--defs FILE]\n"
    "       quillon-cli show GAME NUMBER [--defs FILE]\n"
    "       quillon-cli play GAME NUMBER [--defs FILE] [--autoplay] [--list] [SCRIPT]\n"
    "       quillon-cli check FILE\n"
    "Piles are named by kind and index from 0: s stock, f foundation, t tableau, r reserve,\n"
    "w waste, y symbol (t0 is the first tableau pile). Script commands: move FROM TO,\n"
    "click PILE, dblclick PILE, undo, redo, snapshot, back, automove, hint, show.\n";

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char *command = argv[1];
    if (std::strcmp(command, "--help") == 0 || std::strcmp(command, "help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (std::strcmp(command, "check") == 0)
        return quillonCli::RunCheck(argc - 2, argv + 2, stdout, stderr);
    if (std::strcmp(command, "games") == 0)
        return quillonCli::RunGames(argc - 2, argv + 2);
    if (std::strcmp(command, "show") == 0)
        return quillonCli::RunShow(argc - 2, argv + 2);
    if (std::strcmp(command, "play") == 0)
        return quillonCli::RunPlay(argc - 2, argv + 2);
    std::fprintf(stderr, "quillon-cli: unknown command '%s'\n%s", command, kUsage);
    return 2;
}
