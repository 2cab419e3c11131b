// The solver's speed on fixed deals of shipped games: a whole search by the profiles, as
// quillon-solve runs it, from the dealt table to a win. The game is read and dealt once; the
// search brings it back to the deal after every run. Counters: positions expanded and the
// winning play's length.
#include "kreCliGame.h"
#include "kreSolverSearch.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string kGames = QUILLON_BUILD_DIR "/bin/vorta.kregames";

void Solve(benchmark::State &state, const char *name)
{
    kreCliCatalogue catalogue;
    kreCliGame game;
    std::string error;
    const kreGameInfo *entry = catalogue.Open(kGames, error) ? catalogue.Find(name) : nullptr;
    if (entry == nullptr || !game.Start(*entry, static_cast<std::int32_t>(state.range(0)), error)) {
        state.SkipWithError(("cannot deal the game: " + error).c_str());
        return;
    }
    game.Game().SetAutoPlayOn(true);
    kreSolverSearch search(game.Game());
    kreSolverSearch::Limits limits;
    limits.positions = 200000;
    limits.seconds = 60;
    long expanded = 0;
    std::size_t length = 0;
    for (auto _ : state) {
        const kreSolverSearch::Result result = search.SolveByProfiles(limits);
        if (result.outcome != kreSolverSearch::Outcome::kWon) {
            state.SkipWithError("no win found");
            return;
        }
        expanded = result.expanded;
        length = result.commands.size();
    }
    state.counters["positions"] = static_cast<double>(expanded);
    state.counters["commands"] = static_cast<double>(length);
}

void FreeCell(benchmark::State &state)
{
    Solve(state, "freecell");
}

void Klondike(benchmark::State &state)
{
    Solve(state, "klondike");
}

} // namespace

// FreeCell deals the search wins within a hundred positions (5, 8, 31), after a thousand (1),
// and the hardest of the first two hundred (178); a Klondike deal with stock turns.
BENCHMARK(FreeCell)->Arg(5)->Arg(8)->Arg(31)->Arg(1)->Arg(178)->Unit(benchmark::kMillisecond);
BENCHMARK(Klondike)->Arg(4)->Unit(benchmark::kMillisecond);
