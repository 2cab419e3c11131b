// The cost of undo. Plain card moves are reversed directly; everything else (a stock refresh,
// an action, a removal) is undone by dealing the game number again and replaying the history
// up to the new position, so that undo costs one deal plus one instant replay per entry. These
// benchmarks measure it at history depths 50, 200 and 500 of random legal play on a seven-pile
// game with a stock, the rate of replayed moves, and a direct undo for comparison.

#include "benchGame.h"
#include "kreCodes.h"
#include "kreDefinitionFile.h"
#include "game/kreSolitaireGame.h"

#include "clXMLDocument.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

// Every heap allocation of the program is counted, so that each benchmark can report how many
// its timed loop made: carrying out, testing and undoing moves should make none.
std::atomic<long> g_allocations{0};

void *operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *block = std::malloc(size != 0 ? size : 1))
        return block;
    throw std::bad_alloc();
}

// The replaced operators pair malloc with free; the compiler, seeing a new-expression's memory
// reach free through them, would warn about a mismatch that is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void *block) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t) noexcept
{
    std::free(block);
}
#pragma GCC diagnostic pop

namespace {

// Reports the allocations per iteration of the timed loop that ran since start.
void ReportAllocations(benchmark::State &state, long start)
{
    const long made = g_allocations.load(std::memory_order_relaxed) - start;
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}

using namespace benchgame;

// A game with depth entries of random legal play in its history; nullptr when play ran out
// of moves first.
std::unique_ptr<kreSolitaireGame> PlayedGame(int depth)
{
    auto game = LoadGame();
    std::mt19937 random(kGameNumber);
    while (game != nullptr && game->History().Count() < depth) {
        const std::vector<kreMove> moves = LegalMoves(*game);
        if (moves.empty())
            return nullptr;
        game->RecordUserMove(moves[random() % moves.size()], false);
    }
    return game;
}

// Undo of an entry that cannot be reversed directly: a deal and a replay of every entry before
// it. The game stays at its position, so each iteration does the same work.
void BM_UndoByRebuild(benchmark::State &state)
{
    const int depth = static_cast<int>(state.range(0));
    auto game = PlayedGame(depth);
    if (game == nullptr) {
        state.SkipWithError("random play ran out of moves");
        return;
    }
    const long start = g_allocations.load();
    for (auto _ : state)
        game->RebuildToPosition();
    ReportAllocations(state, start);
    state.SetItemsProcessed(state.iterations() * depth);
    state.SetLabel("items: replayed moves");
}
BENCHMARK(BM_UndoByRebuild)->ArgName("depth")->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

// Replaying alone, without the deal: every entry of a 500-move history, each tested by the
// rules and carried out without animation.
void BM_ReplayMoves(benchmark::State &state)
{
    constexpr int kDepth = 500;
    auto game = PlayedGame(kDepth);
    if (game == nullptr) {
        state.SkipWithError("random play ran out of moves");
        return;
    }
    kreMoveList &history = game->History();
    int refused = 0;
    const long start = g_allocations.load();
    for (auto _ : state) {
        state.PauseTiming();
        game->DealGame(kGameNumber);
        history.SetPosition(0);
        state.ResumeTiming();
        while (const kreMove *entry = history.StepForward())
            refused += game->ReplayMove(*entry) ? 0 : 1;
    }
    ReportAllocations(state, start);
    if (refused != 0)
        state.SkipWithError("a recorded move was refused on replay");
    state.SetItemsProcessed(state.iterations() * kDepth);
}
BENCHMARK(BM_ReplayMoves)->Unit(benchmark::kMicrosecond);

// Undo and redo of a plain card move, reversed directly, at depth 500.
void BM_UndoDirect(benchmark::State &state)
{
    auto game = PlayedGame(500);
    if (game == nullptr) {
        state.SkipWithError("random play ran out of moves");
        return;
    }
    const kreTable &table = game->Table();
    const krePile &stock = *table.Pile(krePileKind::kStock, 0);
    const krePile &waste = *table.Pile(krePileKind::kWaste, 0);
    if (stock.IsEmpty()) {
        state.SkipWithError("the stock is empty at the end of play");
        return;
    }
    game->RecordUserMove(kreMove::CardMove(stock.TopId(), LocationOf(stock, stock.TopIndex()),
                                           LocationOf(waste, waste.Count())),
                         false);
    const long start = g_allocations.load();
    for (auto _ : state) {
        game->Undo();
        game->Redo();
    }
    ReportAllocations(state, start);
}
BENCHMARK(BM_UndoDirect);

} // namespace
