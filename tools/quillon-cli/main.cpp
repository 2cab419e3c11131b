// quillon-cli: plays Quillon's games without a window.
//
//   quillon-cli games [--defs FILE]
//   quillon-cli show GAME NUMBER [--defs FILE]
//   quillon-cli play GAME NUMBER [--defs FILE] [--autoplay] [--list] [--save FILE] [SCRIPT]
//   quillon-cli load FILE [--defs FILE] [--autoplay] [--list] [--save FILE] [SCRIPT]
//   quillon-cli stats [--player NAME] [--defs FILE] [GAME]
//   quillon-cli rules GAME [NUMBER] [--defs FILE]
//   quillon-cli check FILE
#include "CheckCommand.h"
#include "kreCliCommands.h"
#include "kreCliGame.h"

#include <cstdio>
#include <cstring>

namespace {

struct Command {
    const char *name;
    int (*run)(int argc, char **argv, int first);
};

int Check(int argc, char **argv, int first)
{
    return quillonCli::RunCheck(argc - first, argv + first, stdout, stderr);
}

// One entry per command; a new command is one more line and one more source file.
constexpr Command kCommands[] = {
    {"games", kreCliGames},
    {"show", kreCliShow},
    {"play", kreCliPlay},
    {"rules", kreCliRules},
    {"load", kreCliLoad},
    {"stats", kreCliStats},
    {"check", Check},
};

constexpr const char *kUsage =
    "usage: quillon-cli games [--defs FILE]\n"
    "       quillon-cli show GAME NUMBER [--defs FILE]\n"
    "       quillon-cli play GAME NUMBER [--defs FILE] [--autoplay] [--list] [--save FILE] [SCRIPT]\n"
    "       quillon-cli load FILE [--defs FILE] [--autoplay] [--list] [--save FILE] [SCRIPT]\n"
    "       quillon-cli stats [--player NAME] [--defs FILE] [GAME]\n"
    "       quillon-cli rules GAME [NUMBER] [--defs FILE]\n"
    "       quillon-cli check FILE\n"
    "\n"
    "games  one line per game: code, name, file name, decks, separated by tabs\n"
    "show   deals game NUMBER (1 to 2147483647) of GAME and prints the table\n"
    "play   deals, carries out the commands of SCRIPT (standard input when absent or \"-\")\n"
    "       and prints the table; --list then prints every legal command, one a line\n"
    "       (clicks and double-clicks on top cards and empty places);\n"
    "       automatic play to the foundations is off unless --autoplay is given;\n"
    "       --save writes the position reached as a saved game\n"
    "load   resumes a saved game (its moves replayed and checked on the deal), carries out\n"
    "       the commands of SCRIPT when one is given (\"-\": standard input) and prints the\n"
    "       table as play does\n"
    "stats  prints a player's statistics of GAME, or of every game with a log, read from the\n"
    "       player's logs: the summary of each tab and the list of results; the player is the\n"
    "       current one of the settings unless --player names another\n"
    "rules  deals game NUMBER (1 when not given) of GAME and prints each pile's rules in\n"
    "       words, one line a pile in layout order: \"<kind><index>: <rules>\"\n"
    "check  reads a definitions file and reports on every game in it\n"
    "\n"
    "GAME is a game's name (in any case) or its file name. --defs reads the games from FILE\n"
    "(a .kregames file or plain XML with a BRINDLE root) instead of the installed\n"
    "vorta.kregames and custom.kregames.\n"
    "\n"
    "The table: one line per pile in layout order, \"<kind><index>:\" and the cards from the\n"
    "bottom up; kinds s stock, f foundation, t tableau, r reserve, w waste, y symbol; a card\n"
    "is its rank (A23456789TJQK) and suit (CDHS), \"#\" before a face-down card, \"*\" after a\n"
    "card a pairing game holds selected (clicked, waiting for the cards that complete its pair\n"
    "or set); then \"status: playing|won|lost score: N moves: N\".\n"
    "\n"
    "Script commands, one a line, \"#\" starts a comment. Pile and card indexes count from 0:\n"
    "  move FROM TO   FROM a pile (t3: its top card) or a pile and the lowest card lifted\n"
    "                 (t3:4); TO a pile, or f for the first foundation that takes the cards\n"
    "  click PILE     press and release on the pile's top card (t3:4: on card 4), or on its\n"
    "                 empty place when it holds none\n"
    "  dblclick PILE  the same with a double-click (the window sends a click before it)\n"
    "  undo, redo, snapshot, back, automove, hint (prints the suggested move), show\n"
    "\n"
    "Exit status: 0 done, 2 unusable input (file, saved game, game, number, script), 3 a script command\n"
    "the game refuses (\"illegal: line N: <command>\" and the table are printed); check\n"
    "answers 1 when a game fails.\n";

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(kUsage, argc < 2 ? stderr : stdout);
        return argc < 2 ? kreCliStatus::kBadInput : kreCliStatus::kOk;
    }
    for (const Command &command : kCommands) {
        if (std::strcmp(argv[1], command.name) == 0)
            return command.run(argc, argv, 2);
    }
    std::fprintf(stderr, "quillon-cli: unknown command '%s'\n%s", argv[1], kUsage);
    return kreCliStatus::kBadInput;
}
