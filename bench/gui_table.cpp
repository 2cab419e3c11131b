// What the player waits for on the table: a full redraw of a dealt Klondike at 1920 x 1080,
// one frame of a dragged run, one step of a move animation, and a change of the card size
// (the 55 faces and the mask rescaled from the largest sheet, then the backs, the symbols and
// the whole table). The shipped games and card set must be built first.

#include "clDisplay.h"
#include "clImage.h"
#include "clResampler.h"
#include "kreCardSet.h"
#include "kreCardSetList.h"
#include "kreCatalogue.h"
#include "kreGameInfo.h"
#include "kreGraphics.h"
#include "game/kreSolitaireGame.h"
#include "table/krePile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Runs every step at once.
class ImmediateClock : public kreAnimationClock {
public:
    void Run(int, const std::function<bool()> &tick) override
    {
        while (tick())
            ++steps;
    }
    long steps = 0;
};

// Klondike deal 1 drawn on a 1920 x 1080 table with the default card set at the automatic size.
class Table {
public:
    bool Start()
    {
        std::filesystem::current_path(QUILLON_BUILD_DIR "/bin");
        if (!m_catalogue.Load("vorta.kregames", nullptr))
            return false;
        const kreGameInfo *entry = m_catalogue.Find("Klondike");
        clXMLDocument *document = entry != nullptr ? entry->SelectDefinition() : nullptr;
        m_game = std::make_unique<kreSolitaireGame>();
        if (document == nullptr || !m_game->LoadDefinition(*document) || !m_game->CreateDeck())
            return false;
        m_list.Build({});
        if (!m_display.Initialize(m_list, kreCardChoice{}, kreTableSizeSettings{}))
            return false;
        m_graphics = std::make_unique<kreGraphics>(m_display);
        m_graphics->SetAnimationClock(&clock);
        m_graphics->SetTable(m_game->Table());
        m_graphics->SetLayoutSize(m_game->Settings().layoutWidth, m_game->Settings().layoutHeight);
        m_display.AreaChanged(kWidth, kHeight);
        m_game->SetTableView(m_graphics.get());
        return m_game->DealGame(1);
    }

    krePile &Tableau(int index) { return *m_game->Table().Pile(krePileKind::kTableau, index); }
    kreGraphics &Graphics() { return *m_graphics; }
    clDisplay &Display() { return m_display; }
    ImmediateClock clock;

private:
    kreCatalogue m_catalogue;
    kreCardSetList m_list;
    clDisplay m_display;
    std::unique_ptr<kreSolitaireGame> m_game;
    std::unique_ptr<kreGraphics> m_graphics;
};

Table *SharedTable(benchmark::State &state)
{
    static Table *table = [] {
        auto *made = new Table;
        return made->Start() ? made : nullptr;
    }();
    if (table == nullptr)
        state.SkipWithError("vorta.kregames or vorta.cards is missing: build the default targets first");
    return table;
}

void FullRedraw(benchmark::State &state)
{
    Table *table = SharedTable(state);
    if (table == nullptr)
        return;
    for (auto _ : state)
        table->Graphics().Repaint();
    state.counters["cards"] = table->Display().CardWidth();
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond);

// The drag picture of a three-card run moved by a few pixels, as one pointer move does.
void DragFrame(benchmark::State &state)
{
    Table *table = SharedTable(state);
    if (table == nullptr)
        return;
    krePile &pile = table->Tableau(6);
    kreGroup run(3);
    pile.CopyTo(run, pile.Count() - 3);
    table->Graphics().StartDrag(run);
    int x = 600;
    for (auto _ : state) {
        x = x < 900 ? x + 7 : 600;
        table->Graphics().DragTo(kreTablePoint{x, 500 + (x & 15)});
    }
    table->Graphics().EndDrag();
}
BENCHMARK(DragFrame)->Unit(benchmark::kMicrosecond);

// A card moved back and forth between two tableau piles in 100 steps; the time is per step.
void AnimationStep(benchmark::State &state)
{
    Table *table = SharedTable(state);
    if (table == nullptr)
        return;
    kreDrawingSettings settings;
    settings.animationSteps = 101;
    table->Graphics().SetSettings(settings);
    krePile *piles[2] = {&table->Tableau(0), &table->Tableau(1)};
    kreGroup moving(1);
    int from = 0;
    table->clock.steps = 0;
    for (auto _ : state) {
        krePile &source = *piles[from];
        krePile &target = *piles[1 - from];
        moving.Clear();
        source.MoveTo(moving, source.TopIndex());
        table->Graphics().ShowPile(source);
        target.AddCards(moving);
        table->Graphics().MoveCards(target, target.TopIndex(), true);
        from = 1 - from;
    }
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(table->clock.steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    table->Graphics().SetSettings(kreDrawingSettings{});
}
BENCHMARK(AnimationStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// A card-size change: the faces loaded from the largest sheet and rescaled, the backs and the
// symbols likewise, and the table laid out again.
void CardSizeChange(benchmark::State &state)
{
    Table *table = SharedTable(state);
    if (table == nullptr)
        return;
    int width = 100;
    for (auto _ : state) {
        width = width == 100 ? 101 : 100;
        table->Display().UseCustomSize(width, width * 4 / 3);
    }
    table->Display().UsePresetSize(0, 0);
}
BENCHMARK(CardSizeChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 55 faces and the mask of the Huge sheet rescaled to Medium on one thread and on all.
void ResampleFaces(benchmark::State &state)
{
    kreCardSet faces;
    if (!faces.Load(QUILLON_BUILD_DIR "/bin/vorta.cards", 0)) {
        state.SkipWithError("vorta.cards is missing: build the default target first");
        return;
    }
    std::vector<const clImage *> sources;
    std::vector<clImage> targets(kreCardSet::kFaces + 1);
    std::vector<clImage *> pointers;
    sources.push_back(faces.Mask());
    for (int code = 0; code < kreCardSet::kFaces; ++code)
        sources.push_back(faces.Face(code));
    for (clImage &target : targets) {
        target.Create(90, 120);
        pointers.push_back(&target);
    }
    for (auto _ : state) {
        if (!clResampler::ResampleAll(sources, pointers, clImage::kFilterLanczos3, static_cast<unsigned>(state.range(0))))
            state.SkipWithError("resampling failed");
    }
}
BENCHMARK(ResampleFaces)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
