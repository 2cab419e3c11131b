// Shuffles per second of a one-, two- and four-deck game, and numbered FreeCell deals per
// second. Every undo that rebuilds the table shuffles again, so this is on the undo path.

#include "deal/kreShuffle.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// The values a shuffle exchanges between card records.
struct CardValue {
    int rank;
    int suit;
    int deck;
};

std::vector<CardValue> CreationOrder(int count)
{
    std::vector<CardValue> cards(count);
    for (int i = 0; i < count; ++i)
        cards[i] = {i % 13 + 1, i / 13 % 4 + 1, i / 52};
    return cards;
}

void BM_ShuffleStandard(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<CardValue> cards = CreationOrder(count);
    std::vector<CardValue *> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = &cards[i];
    kreRandom random;
    std::int32_t game = 1;
    for (auto _ : state) {
        kreShuffle::ShuffleStandard(random, game, count, true, [&](int i, int j) { std::swap(*order[i], *order[j]); });
        benchmark::DoNotOptimize(cards.data());
        game = game % 1000000 + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("shuffles");
}
BENCHMARK(BM_ShuffleStandard)->Arg(52)->Arg(104)->Arg(208);

void BM_DealFreeCell(benchmark::State &state)
{
    std::vector<int> codes(52);
    std::int32_t game = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kreShuffle::DealFreeCell(game, codes));
        benchmark::DoNotOptimize(codes.data());
        game = game % 1000000 + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("deals");
}
BENCHMARK(BM_DealFreeCell);

} // namespace
