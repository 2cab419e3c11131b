// The cost of the help a player gets between moves, on the shipped games as dealt: the hint
// search, the AutoMove test and AutoMove itself, a click on the stock and the forced-move step
// that follows every move. Each runs once per player action, so each should stay far below the
// time of one frame.

#include "kreCodes.h"
#include "game/kreSolitaireGame.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

constexpr const char *kShipped = QUILLON_BUILD_DIR "/bin/vorta.kregames";
constexpr std::int32_t kDeal = 11982;

const char *const kGames[] = {"Klondike", "FreeCell", "Spider", "Yukon", "Forty Thieves"};

std::unique_ptr<kreSolitaireGame> Deal(const char *name)
{
    auto game = std::make_unique<kreSolitaireGame>();
    if (!game->LoadFromFile(kShipped, name) || !game->CreateDeck() || !game->DealGame(kDeal))
        return nullptr;
    return game;
}

// Runs body on a fresh deal of the game given by the benchmark's argument.
template <typename Body>
void OnDeal(benchmark::State &state, Body &&body)
{
    const char *name = kGames[state.range(0)];
    state.SetLabel(name);
    const auto game = Deal(name);
    if (game == nullptr) {
        state.SkipWithError("the shipped games are not built");
        return;
    }
    body(state, *game);
}

void BM_FindSuggestedMove(benchmark::State &state)
{
    OnDeal(state, [](benchmark::State &s, kreSolitaireGame &game) {
        for (auto _ : s) {
            kreMove move;
            benchmark::DoNotOptimize(game.FindSuggestedMove(move));
        }
    });
}

void BM_CanAutoMove(benchmark::State &state)
{
    OnDeal(state, [](benchmark::State &s, kreSolitaireGame &game) {
        for (auto _ : s)
            benchmark::DoNotOptimize(game.CanAutoMove());
    });
}

// AutoMove from the dealt table and every move it made taken back.
void BM_AutoMoveAndUndo(benchmark::State &state)
{
    OnDeal(state, [](benchmark::State &s, kreSolitaireGame &game) {
        int moved = 0;
        for (auto _ : s) {
            game.AutoMove();
            moved = game.History().Position();
            while (game.History().Position() > 0)
                game.Undo();
        }
        s.counters["moves"] = moved;
    });
}

// A click on the stock (deal to the waste, or to the tableau in Spider) and its Undo.
void BM_StockClickAndUndo(benchmark::State &state)
{
    OnDeal(state, [](benchmark::State &s, kreSolitaireGame &game) {
        const krePile *stock = game.Table().Pile(krePileKind::kStock, 0);
        if (stock == nullptr || stock->IsEmpty()) {
            s.SkipWithError("no stock to click");
            return;
        }
        const kreLocation pressed = stock->Location();
        for (auto _ : s) {
            game.ClickQuickPile(pressed, false);
            if (game.History().Position() > 0)
                game.Undo();
        }
    });
}

void BM_ApplyForcedMoves(benchmark::State &state)
{
    OnDeal(state, [](benchmark::State &s, kreSolitaireGame &game) {
        for (auto _ : s) {
            game.ApplyForcedMoves();
            while (game.History().Position() > 0)
                game.Undo();
        }
    });
}

void EveryGame(benchmark::internal::Benchmark *b)
{
    for (int i = 0; i < static_cast<int>(std::size(kGames)); ++i)
        b->Arg(i);
}

} // namespace

BENCHMARK(BM_FindSuggestedMove)->Apply(EveryGame);
BENCHMARK(BM_CanAutoMove)->Apply(EveryGame);
BENCHMARK(BM_AutoMoveAndUndo)->Apply(EveryGame);
BENCHMARK(BM_StockClickAndUndo)->Apply(EveryGame);
BENCHMARK(BM_ApplyForcedMoves)->Apply(EveryGame);
