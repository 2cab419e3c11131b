// The records' two reads a player waits for: the statistics rebuilt from a log of 2000
// results when a game starts, and a saved game of 500 moves read and resumed (dealt again and
// every move replayed with the rules' tests).

#include "benchGame.h"
#include "kreDefinitionFile.h"
#include "game/kreSolitaireGame.h"
#include "history/kreMoveList.h"

#include "kreGameLog.h"
#include "kreSavedGame.h"
#include "kreSettings.h"
#include "kreStatistics.h"

#include "clDataFolder.h"
#include "clRegistryKey.h"
#include "clXMLDocument.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace benchgame;

// A settings store and data folder of the benchmark's own, removed at the end.
class TemporaryRecords {
public:
    TemporaryRecords()
        : m_root(std::filesystem::temp_directory_path() / ("quillon-bench-records-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        clRegistryKey::UseStoreFile((m_root / "store.conf").string());
        SetAppDataRoot(m_root.string());
        MakeDataFolder("Quillon", ".");
    }
    ~TemporaryRecords()
    {
        clRegistryKey::UseStoreFile("");
        SetAppDataRoot("");
        std::filesystem::remove_all(m_root);
    }

private:
    std::filesystem::path m_root;
};

void BM_RebuildStatisticsFromLog(benchmark::State &state)
{
    TemporaryRecords records;
    kreSettings::AddPlayer("Ann");
    kreStatistics statistics;
    statistics.Load("Ann", "klondike", "Klondike", false);
    std::mt19937 random(kGameNumber);
    for (int number = 1; number <= 2000; ++number) {
        kreGameResult result;
        result.gameNumber = number;
        result.won = random() % 3 != 0;
        result.score = static_cast<std::int32_t>(random() % 53);
        result.time = static_cast<std::int32_t>(random() % 6000);
        result.date = kreDate::Now();
        kreGameLog::Append(statistics.LogPath(), result);
    }
    for (auto _ : state) {
        statistics.Load("Ann", "klondike", "Klondike", true);
        benchmark::DoNotOptimize(statistics.History(kreStatistics::Which::kNormal).GamesPlayed());
    }
    if (statistics.History(kreStatistics::Which::kNormal).GamesPlayed() != 2000)
        state.SkipWithError("the log did not read back whole");
    state.SetItemsProcessed(state.iterations() * 2000);
    state.SetLabel("items: log lines");
}
BENCHMARK(BM_RebuildStatisticsFromLog)->Unit(benchmark::kMicrosecond);


// The bytes of a saved game of depth entries of random legal play; empty when play ran out.
std::vector<std::uint8_t> SavedGameBytes(int depth)
{
    auto game = LoadGame();
    std::mt19937 random(kGameNumber);
    while (game != nullptr && game->History().Count() < depth) {
        const std::vector<kreMove> moves = LegalMoves(*game);
        if (moves.empty())
            return {};
        game->RecordUserMove(moves[random() % moves.size()], false);
    }
    std::vector<std::uint8_t> bytes;
    kreSavedGame saved(game->History());
    saved.name = "bench";
    saved.gameNumber = kGameNumber;
    saved.clock = 1234;
    saved.Encode(bytes);
    return bytes;
}

void BM_ReadAndResumeSavedGame(benchmark::State &state)
{
    const int depth = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> bytes = SavedGameBytes(depth);
    auto game = LoadGame();
    if (bytes.empty() || game == nullptr) {
        state.SkipWithError("random play ran out of moves");
        return;
    }
    kreMoveList read;
    bool resumed = true;
    for (auto _ : state) {
        kreSavedGame saved(read);
        resumed = saved.Decode(bytes) && game->History().CopyFrom(read) && game->VerifyMoves() && resumed;
    }
    if (!resumed || game->History().Count() != depth)
        state.SkipWithError("the saved game did not resume");
    state.SetItemsProcessed(state.iterations() * depth);
    state.SetLabel("items: moves read and replayed");
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadAndResumeSavedGame)->ArgName("moves")->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
