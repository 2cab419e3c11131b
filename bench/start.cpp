// Starting a game as the command-line player does: its definition read from the loaded catalogue,
// the deck made, the headless parts attached and a deal number dealt. One benchmark per game of
// the shipped catalogue, registered when the program starts so that new games are measured too,
// and one that starts every game in turn.

#include "kreCliGame.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

const char *const kShippedGames = QUILLON_BUILD_DIR "/bin/vorta.kregames";

// Deal numbers spread over the range, taken in turn, so that a game's deal methods are measured
// over several tables rather than one.
constexpr std::int32_t kNumbers[] = {1, 617, 31337, 1000000, 123456789, 987654321, 1717171717, 2147483647};
constexpr int kNumberCount = static_cast<int>(std::size(kNumbers));

bool Start(const kreGameInfo &entry, std::int32_t number, benchmark::State &state)
{
    kreCliGame game;
    std::string error;
    if (!game.Start(entry, number, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    benchmark::DoNotOptimize(game.Game().Table().Count());
    return true;
}

void StartGame(benchmark::State &state, const kreGameInfo *entry)
{
    int turn = 0;
    for (auto _ : state) {
        if (!Start(*entry, kNumbers[turn], state))
            break;
        turn = (turn + 1) % kNumberCount;
    }
}

void StartEveryGame(benchmark::State &state, const kreCatalogue *catalogue)
{
    int turn = 0;
    for (auto _ : state) {
        for (int i = 0; i < catalogue->Count(); ++i) {
            if (!Start(*catalogue->Entry(i), kNumbers[turn], state))
                return;
        }
        turn = (turn + 1) % kNumberCount;
    }
    // A label rather than a counter: the CSV output wants the same counters in every row.
    state.SetLabel(std::to_string(catalogue->Count()) + " games");
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    kreCliCatalogue catalogue;
    std::string error;
    if (!catalogue.Open(kShippedGames, error)) {
        std::fprintf(stderr, "bench_start: %s\n", error.c_str());
        return 1;
    }
    const kreCatalogue &games = catalogue.Catalogue();
    for (int i = 0; i < games.Count(); ++i) {
        const kreGameInfo *entry = games.Entry(i);
        benchmark::RegisterBenchmark(("BM_Start/" + entry->FileName()).c_str(), StartGame, entry)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_StartEveryGame", StartEveryGame, &games)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
