// Filling the game list: the row test of every default group over every shipped game, as the
// list does each time the player picks a group (one group) or the figures change; and making
// the default groups, which the first start of the program pays for once.

#include "clXMLDocument.h"
#include "kreCatalogue.h"
#include "kreDefaultGroups.h"
#include "kreGameGroups.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const char *ShippedGames()
{
    return QUILLON_BUILD_DIR "/bin/vorta.kregames";
}

// Every other game has been played, every third won, every fifth is a favourite.
std::vector<kreGameFigures> Figures(const kreCatalogue &catalogue)
{
    std::vector<kreGameFigures> figures(static_cast<std::size_t>(catalogue.Count()));
    for (std::size_t i = 0; i < figures.size(); ++i) {
        figures[i].favorite = i % 5 == 0;
        figures[i].mostPlayed = i % 7 == 0;
        figures[i].mostRecent = i % 11 == 0;
        figures[i].gamesPlayed = i % 2 == 0 ? static_cast<int>(i) : 0;
        figures[i].victories = i % 3 == 0 ? figures[i].gamesPlayed : 0;
    }
    return figures;
}

void BM_ShowsAllDefaultGroupsOverTheShippedGames(benchmark::State &state)
{
    kreCatalogue catalogue;
    if (!catalogue.Load(ShippedGames(), nullptr)) {
        state.SkipWithError("vorta.kregames is missing: build the quillon_games target first");
        return;
    }
    clXMLDocument document;
    kreDefaultGroups::Build(document, catalogue);
    kreGameGroups groups;
    groups.LoadDocument(document, catalogue);
    groups.SetTableSize(1024, 704);
    const std::vector<kreGameFigures> figures = Figures(catalogue);
    for (auto _ : state) {
        int shown = 0;
        for (int group = 0; group < groups.Count(); ++group) {
            for (int i = 0; i < catalogue.Count(); ++i)
                shown += groups.ShowsGame(group, *catalogue.Entry(i), figures[static_cast<std::size_t>(i)]);
        }
        benchmark::DoNotOptimize(shown);
    }
    state.counters["groups"] = groups.Count();
    state.counters["games"] = catalogue.Count();
    state.SetItemsProcessed(state.iterations() * groups.Count() * catalogue.Count());
}
BENCHMARK(BM_ShowsAllDefaultGroupsOverTheShippedGames)->Unit(benchmark::kMicrosecond);

void BM_BuildAndReadTheDefaultGroups(benchmark::State &state)
{
    kreCatalogue catalogue;
    if (!catalogue.Load(ShippedGames(), nullptr)) {
        state.SkipWithError("vorta.kregames is missing: build the quillon_games target first");
        return;
    }
    for (auto _ : state) {
        clXMLDocument document;
        kreDefaultGroups::Build(document, catalogue);
        kreGameGroups groups;
        groups.LoadDocument(document, catalogue);
        benchmark::DoNotOptimize(groups.Count());
    }
}
BENCHMARK(BM_BuildAndReadTheDefaultGroups)->Unit(benchmark::kMicrosecond);

} // namespace
