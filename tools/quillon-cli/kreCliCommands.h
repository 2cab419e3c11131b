#pragma once
// The commands of quillon-cli, one function each; each reads the words after the command name
// (argv[first] on) and answers the program's exit status (kreCliStatus).

int kreCliGames(int argc, char **argv, int first);
int kreCliShow(int argc, char **argv, int first);
int kreCliPlay(int argc, char **argv, int first);
int kreCliRules(int argc, char **argv, int first);
