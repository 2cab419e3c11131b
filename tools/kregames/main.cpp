// quillon-kregames: builds a game definitions file from readable XML sources.
//
//   quillon-kregames build ORDERFILE OUT   the shipped games, in the order the order file gives
//   quillon-kregames custom FOLDER OUT     a player's own games: every *.xml of FOLDER, by name
//
// Each source holds one GAME element. A source that is not well-formed or is not one GAME
// element is refused with its file name and line, and OUT is then left as it was.
#include "kreGamesBuilder.h"
#include "kreSourceList.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The game list offers at most this many games of the shipped file.
constexpr std::size_t kMaxShippedGames = 135;

int Usage(FILE *stream, int status)
{
    std::fputs("usage: quillon-kregames build ORDERFILE OUT\n"
               "       quillon-kregames custom FOLDER OUT\n"
               "Builds a game definitions file (vorta.kregames, custom.kregames) from XML sources\n"
               "that each hold one GAME element: in the order of ORDERFILE (one source file name a\n"
               "line, '#' starts a comment), or every *.xml file of FOLDER in name order.\n",
               stream);
    return status;
}

int Refuse(const std::string &message)
{
    std::fprintf(stderr, "quillon-kregames: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
        return Usage(stdout, 0);
    if (argc != 4)
        return Usage(stderr, 2);
    const std::string mode = argv[1];
    if (mode != "build" && mode != "custom")
        return Usage(stderr, 2);

    std::vector<std::filesystem::path> sources;
    std::string error;
    const bool listed = mode == "build" ? kreSourceList::FromOrderFile(argv[2], sources, error)
                                        : kreSourceList::FromFolder(argv[2], sources, error);
    if (!listed)
        return Refuse(error);

    kreGamesBuilder builder;
    for (const auto &source : sources) {
        if (!builder.AddSource(source))
            return Refuse(builder.Error());
    }
    if (!builder.Write(argv[3]))
        return Refuse(builder.Error());
    if (mode == "build" && builder.GameCount() > kMaxShippedGames)
        std::fprintf(stderr, "quillon-kregames: warning: %zu games; the game list offers only the first %zu\n",
                     builder.GameCount(), kMaxShippedGames);
    std::printf("%s: %zu game%s\n", argv[3], builder.GameCount(), builder.GameCount() == 1 ? "" : "s");
    return 0;
}
