// The commands on a player's records, for builds with the records library:
//   quillon-cli play ... --save FILE        (kreCliSaveGame)
//   quillon-cli load FILE [--defs FILE] [--autoplay] [--list] [--save FILE] [SCRIPT]
//   quillon-cli stats [--player NAME] [--defs FILE] [GAME]

#include "kreCliCommands.h"
#include "kreCliGame.h"
#include "kreCliOptions.h"

#include "kreRecordFiles.h"
#include "kreSavedGame.h"
#include "kreSettings.h"
#include "kreStatistics.h"
#include "kreStatisticsText.h"

#include "clDataFolder.h"
#include "clStandardFolders.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

// Resumes a saved game as the session does: the game of the file's name (case ignored), its
// number dealt, its snapshot taken back, and every move up to the position replayed with the
// rules' tests.
bool Resume(const kreSavedGame &saved, const kreCliCatalogue &catalogue, kreCliGame &game, std::string &error)
{
    const kreGameInfo *entry = catalogue.Find(saved.name);
    if (entry == nullptr) {
        error = "no game named '" + saved.name + "'";
        return false;
    }
    if (!game.Start(*entry, saved.gameNumber, error))
        return false;
    if (!saved.Resume(game.Game())) {
        error = "its moves do not replay on game " + std::to_string(saved.gameNumber) + " of '" + entry->Name() + "'";
        return false;
    }
    return true;
}

// The settings' current player, or the one named; false with the reason printed.
bool ChoosePlayer(const kreCliOptions &options, kreSettings &settings)
{
    settings.ReadProgramValues();
    const std::string name = options.Player().empty() ? settings.PlayerName() : options.Player();
    if (name.empty())
        return kreCliRefuse("no player: name one with --player") == kreCliStatus::kOk;
    if (!IsValidFolderName(name))
        return kreCliRefuse("'" + name + "' cannot be a player's name") == kreCliStatus::kOk;
    settings.Program().player = name;
    settings.ReadPlayerValues();
    return true;
}

void PrintTab(const char *label, const kreStatistics &statistics, kreStatistics::Which which, bool climbMode)
{
    std::printf("[%s]\n", label);
    for (const std::string &row : kreStatisticsText::SummaryRows(statistics.History(which), which, climbMode))
        std::printf("%s\n", row.c_str());
}

void PrintStatistics(const kreStatistics &statistics, bool climbMode, bool withDate)
{
    std::printf("Statistics for %s\n", statistics.GameName().c_str());
    PrintTab(statistics.GameName().c_str(), statistics, kreStatistics::Which::kCombined, climbMode);
    PrintTab("Climb Mode", statistics, kreStatistics::Which::kClimb, climbMode);
    PrintTab("Solitaire", statistics, kreStatistics::Which::kNormal, climbMode);
    std::printf("Score\tTime\tGame #%s\n", withDate ? "\tDate Played" : "");
    for (const auto &row : kreStatisticsText::HistoryRows(statistics.History(kreStatistics::Which::kCombined), withDate))
        std::printf("%s %s\t%s\t%s%s%s\n", row.result.won ? "W" : "L", row.score.c_str(), row.time.c_str(),
                    row.game.c_str(), withDate ? "\t" : "", row.date.c_str());
}

bool HasLogs(const std::string &player, const kreGameInfo &entry)
{
    std::string path;
    std::error_code error;
    for (const std::string_view extension : {kreRecordFiles::kLog, kreRecordFiles::kClimbLog}) {
        if (kreRecordFiles::PathOf(path, player, entry.FileName(), extension) && std::filesystem::exists(path, error))
            return true;
    }
    return false;
}

} // namespace

int kreCliSaveGame(kreCliGame &game, const std::string &path, std::int32_t clock)
{
    kreSolitaireGame &played = game.Game();
    kreSavedGame saved(played.History());
    saved.name = game.Entry()->Name();
    saved.gameNumber = played.GameNumber();
    saved.clock = clock;
    saved.SetSnapshot(played.Snapshot());
    if (!saved.Write(path))
        return kreCliRefuse("cannot write the saved game '" + path + "'");
    return kreCliStatus::kOk;
}

int kreCliLoad(int argc, char **argv, int first)
{
    kreCliOptions options;
    std::string error;
    const unsigned allowed = kreCliOption::kDefs | kreCliOption::kAutoplay | kreCliOption::kList | kreCliOption::kSave;
    if (!options.Parse(argc, argv, first, allowed, error))
        return kreCliRefuse(error);
    const std::vector<std::string> &words = options.Words();
    if (words.empty() || words.size() > 2)
        return kreCliRefuse("load needs a saved game and at most one script");
    auto history = std::make_unique<kreMoveList>();
    kreSavedGame saved(*history);
    if (!saved.Read(words[0]))
        return kreCliRefuse("'" + words[0] + "' cannot be loaded: " + saved.Error());
    kreCliCatalogue catalogue;
    kreCliGame game;
    if (!catalogue.Open(options.Defs(), error))
        return kreCliRefuse(error);
    if (!Resume(saved, catalogue, game, error))
        return kreCliRefuse("'" + words[0] + "' cannot be resumed: " + error);
    const std::string script = words.size() > 1 ? words[1] : std::string();
    kreCliAfterScript save;
    if (!options.Save().empty())
        save = [&options, &saved](kreCliGame &played) { return kreCliSaveGame(played, options.Save(), saved.clock); };
    return kreCliPlayScript(game, options, script, save);
}

int kreCliStats(int argc, char **argv, int first)
{
    kreCliOptions options;
    std::string error;
    if (!options.Parse(argc, argv, first, kreCliOption::kDefs | kreCliOption::kPlayer, error))
        return kreCliRefuse(error);
    if (options.Words().size() > 1)
        return kreCliRefuse("stats takes at most one game");
    UseStandardAppDataRoot();
    kreSettings settings;
    if (!ChoosePlayer(options, settings))
        return kreCliStatus::kBadInput;
    kreCliCatalogue catalogue;
    if (!catalogue.Open(options.Defs(), error))
        return kreCliRefuse(error);
    std::vector<const kreGameInfo *> games;
    if (!options.Words().empty()) {
        const kreGameInfo *entry = catalogue.Find(options.Words()[0]);
        if (entry == nullptr)
            return kreCliRefuse("no game named '" + options.Words()[0] + "'");
        games.push_back(entry);
    } else {
        // Only games with a log: loading writes the summary values, and a game never played
        // should get none.
        for (int i = 0; i < catalogue.Catalogue().Count(); ++i) {
            const kreGameInfo *entry = catalogue.Catalogue().Entry(i);
            if (entry != nullptr && HasLogs(settings.PlayerName(), *entry))
                games.push_back(entry);
        }
        if (games.empty())
            std::printf("%s has no statistics yet\n", settings.PlayerName().c_str());
    }
    kreStatistics statistics;
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (!statistics.Load(settings.PlayerName(), games[i]->FileName(), games[i]->Name(), false))
            return kreCliRefuse("the statistics of '" + games[i]->Name() + "' cannot be read");
        const std::string notice = statistics.TakeNotice();
        if (!notice.empty())
            std::fprintf(stderr, "quillon-cli: %s\n", notice.c_str());
        if (i > 0)
            std::printf("\n");
        PrintStatistics(statistics, settings.Player().climbmode, settings.Player().datetime);
    }
    return kreCliStatus::kOk;
}
