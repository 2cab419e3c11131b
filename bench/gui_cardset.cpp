// Card-set costs the player waits for: loading a size of the default deck (reading the file's
// info, one sheet chunk and decoding its bitmap), and rescaling the 55 faces and the mask to
// the Medium size with the Lanczos-3 filter, as a size the file lacks would need.

#include "kreCardPictures.h"
#include "kreCardSet.h"
#include "kreCardSetInfo.h"

#include <benchmark/benchmark.h>

namespace {

const char *DefaultDeck()
{
    return QUILLON_BUILD_DIR "/bin/vorta.cards";
}

void ReadInfo(benchmark::State &state)
{
    for (auto _ : state) {
        kreCardSetInfo info;
        if (!info.Read(DefaultDeck())) {
            state.SkipWithError("vorta.cards is missing: build the default target first");
            return;
        }
        benchmark::DoNotOptimize(info.CardSizes().data());
    }
}
BENCHMARK(ReadInfo)->Unit(benchmark::kMicrosecond);

// Sheet 0 of the default deck is the Huge size, 150 × 200.
void LoadFaces(benchmark::State &state)
{
    const int sheet = static_cast<int>(state.range(0));
    for (auto _ : state) {
        kreCardSet faces;
        if (!faces.Load(DefaultDeck(), sheet)) {
            state.SkipWithError("vorta.cards is missing: build the default target first");
            return;
        }
        benchmark::DoNotOptimize(faces.Face(0));
    }
}
BENCHMARK(LoadFaces)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

void ScaleFacesToMedium(benchmark::State &state)
{
    kreCardSet faces;
    for (auto _ : state) {
        state.PauseTiming();
        const bool loaded = faces.Load(DefaultDeck(), 0);
        state.ResumeTiming();
        if (!loaded) {
            state.SkipWithError("vorta.cards is missing: build the default target first");
            return;
        }
        if (!faces.Scale(90, 120)) {
            state.SkipWithError("scaling failed");
            return;
        }
    }
}
BENCHMARK(ScaleFacesToMedium)->Unit(benchmark::kMillisecond);

} // namespace
