// The commands on a player's records in a build without the records library (configured
// without Qt): they exist, so the command line is the same everywhere, and say why they
// cannot run.

#include "kreCliCommands.h"
#include "kreCliGame.h"

namespace {

int NotBuilt()
{
    return kreCliRefuse("saved games and statistics need the records library, which this build left out "
                        "(configured with -DQUILLON_GUI=OFF)");
}

} // namespace

int kreCliSaveGame(kreCliGame &, const std::string &, std::int32_t)
{
    return NotBuilt();
}

int kreCliLoad(int, char **, int)
{
    return NotBuilt();
}

int kreCliStats(int, char **, int)
{
    return NotBuilt();
}
