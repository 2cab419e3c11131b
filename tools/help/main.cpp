// quillon-help: builds the help pages from our page sources and the built game catalogue.
//
//     quillon-help GAMES-FILE GAME-SOURCES PAGE-SOURCES OUTPUT-FOLDER
//
// GAMES-FILE is the built vorta.kregames, GAME-SOURCES the folder of its XML sources (each
// game's summary is the comment its source opens with), PAGE-SOURCES data/help.
#include "kreCatalogue.h"
#include "kreHelpBuilder.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: quillon-help GAMES-FILE GAME-SOURCES PAGE-SOURCES OUTPUT-FOLDER\n");
        return 2;
    }
    kreCatalogue catalogue;
    if (!catalogue.Load(argv[1], nullptr)) {
        std::fprintf(stderr, "quillon-help: cannot load %s (%s)\n", argv[1], catalogue.LastError().c_str());
        return 1;
    }
    std::string error;
    if (!kreHelpBuilder(catalogue, argv[2], argv[3]).Write(argv[4], error)) {
        std::fprintf(stderr, "quillon-help: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
