// quillon-cli games [--defs FILE]: one line per catalogue entry.

#include "kreCliCommands.h"
#include "kreCliGame.h"
#include "kreCliOptions.h"

#include <cstdio>

int kreCliGames(int argc, char **argv, int first)
{
    kreCliOptions options;
    std::string error;
    if (!options.Parse(argc, argv, first, kreCliOption::kDefs, error))
        return kreCliRefuse(error);
    if (!options.Words().empty())
        return kreCliRefuse("games takes no words, only --defs FILE");
    kreCliCatalogue catalogue;
    if (!catalogue.Open(options.Defs(), error))
        return kreCliRefuse(error);
    for (int i = 0; i < catalogue.Catalogue().Count(); ++i) {
        const kreGameInfo &entry = *catalogue.Catalogue().Entry(i);
        std::printf("%u\t%s\t%s\t%d\n", static_cast<unsigned>(entry.Code()), entry.Name().c_str(),
                    entry.FileName().c_str(), entry.Decks());
    }
    return kreCliStatus::kOk;
}
