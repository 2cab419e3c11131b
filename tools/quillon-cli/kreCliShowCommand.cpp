// quillon-cli show GAME NUMBER [--defs FILE]: the dealt table.

#include "kreCliCommands.h"
#include "kreCliGame.h"
#include "kreCliOptions.h"

#include <cstdio>

int kreCliShow(int argc, char **argv, int first)
{
    kreCliOptions options;
    std::string error;
    if (!options.Parse(argc, argv, first, kreCliOption::kDefs, error))
        return kreCliRefuse(error);
    if (options.Words().size() != 2)
        return kreCliRefuse("show needs a game and a game number");
    kreCliCatalogue catalogue;
    kreCliGame game;
    if (!kreCliStartGame(options, catalogue, game))
        return kreCliStatus::kBadInput;
    std::fputs(game.TableText().c_str(), stdout);
    return kreCliStatus::kOk;
}
