// Filling the game list, what the player waits for after picking a group, closing a game or
// switching player: every shipped game's row read from the settings store (favourite and
// summary values), the marks worked out, the group's test run and the rows put into the list
// with all their cells, sorted. The group is "All Games" (all 135 games shown), every game
// with statistics; once in Details view sorted by "Last Played", once in Large Icons view.
// The shipped games and "vorta.iface" must be built first.

#include "clDataFolder.h"
#include "clRegistryKey.h"
#include "kreCatalogue.h"
#include "kreGameListScreen.h"
#include "kreInterface.h"
#include "kreMainWindow.h"
#include "kreResourceIds.h"
#include "kreSettings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

QApplication &Application()
{
    static int argc = 1;
    static char name[] = "bench_gui_gamelist";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

// Every game played: a spread of games, wins, times, climb figures and last plays.
void WriteStatistics(const kreSettings &settings, const kreCatalogue &catalogue)
{
    for (int i = 0; i < catalogue.Count(); ++i) {
        clRegistryKey key;
        if (!settings.OpenGameKey(catalogue.Entry(i)->Name(), true, key))
            continue;
        key.WriteNumber("GamesPlayed", std::int32_t(1 + i * 7 % 50));
        key.WriteNumber("GamesWon", std::int32_t(i * 3 % 20));
        key.WriteNumber("BestTime", std::int32_t(600 + i * 13));
        key.WriteNumber("AverageTime", std::int32_t(900 + i * 17));
        key.WriteNumber("ClimbGames", std::int32_t(i % 4));
        key.WriteNumber("ClimbScore", std::int32_t(i * 11 % 300));
        key.WriteNumber("ClimbTime", std::int32_t(700 + i));
        key.WriteNumber("LastTimeLow", std::uint32_t(0x80000000u + std::uint32_t(i) * 1000003u));
        key.WriteNumber("LastTimeHigh", std::uint32_t(0x01DC0000u + std::uint32_t(i % 9)));
        key.WriteNumber("Victories", std::int32_t(i * 3 % 20));
        key.WriteBool("Favorite", i % 5 == 0);
    }
}

void BM_FillAllGames(benchmark::State &state)
{
    Application();
    QTemporaryDir folder;
    clRegistryKey::UseStoreFile(folder.filePath("store.ini").toStdString());
    SetAppDataRoot(folder.path().toStdString());
    MakeDataFolder("Quillon", ".");
    kreCatalogue catalogue;
    kreSettings settings;
    if (!catalogue.Load(QUILLON_BUILD_DIR "/bin/vorta.kregames", nullptr) || !settings.StartWithNewPlayer("Ann")) {
        state.SkipWithError("vorta.kregames is missing: build the quillon_games target first");
        return;
    }
    WriteStatistics(settings, catalogue);
    const int view = static_cast<int>(state.range(0));
    settings.Player().view = view;
    settings.Player().sort = 8; // Last Played, most recent first
    {
        kreInterface window(settings, catalogue, QStringLiteral(QUILLON_BUILD_DIR "/bin"));
        std::string failure;
        auto *list = window.Initialize(failure) ? dynamic_cast<kreGameListScreen *>(window.Screen()) : nullptr;
        if (list == nullptr) {
            state.SkipWithError("the game list did not start");
            return;
        }
        window.Window()->resize(1024, 768);
        window.Window()->show();
        QApplication::processEvents();
        list->SelectGroup(0);
        for (auto _ : state) {
            list->Refill();
            benchmark::DoNotOptimize(list->List()->topLevelItemCount());
        }
        state.counters["games"] = list->List()->topLevelItemCount();
    }
    clRegistryKey::UseStoreFile("");
    SetAppDataRoot("");
}
BENCHMARK(BM_FillAllGames)
    ->ArgName("view")
    ->Arg(kreGameListScreen::kDetails)
    ->Arg(kreGameListScreen::kLargeIcons)
    ->Unit(benchmark::kMillisecond);

} // namespace
