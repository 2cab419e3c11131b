// quillon-dialog-pictures FOLDER [GAME NUMBER]
//
// Shows the statistics dialog, the results dialog and the climb's victory dialog with made-up
// statistics of a player in a temporary folder, and saves each as it shows into FOLDER
// ("statistics.png", "results.png", "victory.png"); then deals GAME NUMBER (default Klondike 1)
// as the window would, lets the celebration scatter cards over it, and saves the table
// ("celebration.png"). Nothing of the user's own settings or statistics is read or written.

#include "kreCliGame.h"

#include "clDataFolder.h"
#include "clDisplay.h"
#include "clImage.h"
#include "clRegistryKey.h"
#include "clWindow.h"
#include "kreCardSetList.h"
#include "kreCelebration.h"
#include "kreGraphics.h"
#include "kreResultsDialog.h"
#include "kreSettings.h"
#include "kreStatisticsDialog.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Two hundred games of a player who gets better: more wins and shorter times later on, a few
// climb levels too.
void Fill(kreStatistics &statistics)
{
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (int game = 1; game <= 200; ++game) {
        kreGameResult result;
        result.gameNumber = 1000 + static_cast<int>(next() % 90000);
        const bool won = static_cast<int>(next() % 100) < 30 + game / 4;
        result.won = won;
        result.score = won ? 52 : static_cast<int>(next() % 48);
        result.time = won ? 1800 + static_cast<int>(next() % 2400) - game * 4 : 600 + static_cast<int>(next() % 3000);
        result.date = kreDate{2026, 11 + (game - 1) / 100, 0, 1 + game % 28, 9 + game % 12, game % 60, 0, 0};
        result.date.SetDayOfWeek();
        statistics.Record(result, false);
    }
    for (int level = 1; level <= 9; ++level) {
        kreGameResult result;
        result.gameNumber = level;
        result.won = level % 4 != 0;
        result.score = result.won ? 52 : 20 + level;
        result.time = 1500 + level * 77;
        result.date = kreDate{2026, 12, 0, 10 + level, 20, level, 0, 0};
        result.date.SetDayOfWeek();
        statistics.Record(result, true);
    }
}

bool Save(QWidget *window, const std::string &path)
{
    const QPixmap picture = window->grab();
    const bool saved = picture.save(QString::fromStdString(path), "PNG");
    std::printf("%s: %d x %d%s\n", path.c_str(), picture.width(), picture.height(), saved ? "" : " (not written)");
    return saved;
}

// Runs body over the dialog once it is open and painted.
void WhenOpen(std::function<void(QWidget *)> body)
{
    QTimer::singleShot(300, [body] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            body(dialog);
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: quillon-dialog-pictures FOLDER [GAME NUMBER]\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(folder);
    const std::string gameName = argc == 4 ? argv[2] : "Klondike";
    std::int32_t number = 1;
    if (argc == 4 && !kreCliReadGameNumber(argv[3], number)) {
        std::fprintf(stderr, "quillon-dialog-pictures: bad game number '%s'\n", argv[3]);
        return 2;
    }

    // A player of its own in a temporary folder.
    QTemporaryDir temporary;
    const std::string root = temporary.path().toStdString();
    clRegistryKey::UseStoreFile(root + "/store.conf");
    SetAppDataRoot(root);
    MakeDataFolder("Quillon", ".");
    std::filesystem::create_directories(std::filesystem::path(root) / "Brindle" / "Quillon" / "Ann");
    kreStatistics statistics;
    if (!statistics.Load("Ann", "klondike", gameName, true)) {
        std::fprintf(stderr, "quillon-dialog-pictures: the statistics cannot be made\n");
        return 1;
    }
    Fill(statistics);
    kreSettings settings;
    settings.Program().player = "Ann";
    settings.Player().name = "Ann";
    settings.Player().location = "Leeds, England";
    settings.Player().email = "ann@example.org";

    bool saved = true;
    WhenOpen([&](QWidget *dialog) {
        saved = Save(dialog, (folder / "statistics.png").string()) && saved;
        dialog->close();
    });
    kreStatisticsDialog::Run(nullptr, statistics, settings, kreStatisticsDialog::Origin::kGameList);

    const kreGameResult &won = statistics.History(kreStatistics::Which::kNormal).Last();
    WhenOpen([&](QWidget *dialog) {
        saved = Save(dialog, (folder / "results.png").string()) && saved;
        dialog->close();
    });
    kreResultsDialog::Run(nullptr, statistics, settings, won, nullptr);

    settings.Player().climbmode = true;
    WhenOpen([&](QWidget *dialog) {
        saved = Save(dialog, (folder / "victory.png").string()) && saved;
        dialog->close();
    });
    kreResultsDialog::Run(nullptr, statistics, settings, statistics.History(kreStatistics::Which::kClimb).Last(),
                          nullptr);

    // The celebration on a dealt table.
    kreCliCatalogue catalogue;
    std::string error;
    if (!catalogue.Open("", error))
        return kreCliRefuse(error);
    const kreGameInfo *entry = catalogue.Find(gameName);
    if (entry == nullptr)
        return kreCliRefuse("no game named '" + gameName + "'");
    kreCliGame reader;
    if (!reader.Start(*entry, number, error))
        return kreCliRefuse(error);
    std::unique_ptr<kreSolitaireGame> game = reader.MakeTwin(error);
    if (game == nullptr)
        return kreCliRefuse(error);
    std::filesystem::current_path(kreCatalogue::InstallationFolder());
    kreCardSetList list;
    list.Build({});
    clDisplay display;
    display.SetBackground(kreTableBackground{});
    if (!display.Initialize(list, kreCardChoice{}, kreTableSizeSettings{}))
        return kreCliRefuse("the table display cannot be made (" + std::string(display.LastError()) + ")");
    kreGraphics graphics(display);
    graphics.LoadKeyBitmap("vorta.iface");
    graphics.SetLayoutSize(game->Settings().layoutWidth, game->Settings().layoutHeight);
    display.AreaChanged(1024, 768);
    game->SetTableView(&graphics);
    graphics.SetTable(game->Table());
    if (!game->DealGame(number))
        return kreCliRefuse("the game cannot be dealt");
    graphics.Repaint();
    kreCelebration celebration(graphics, 2026);
    for (int tick = 0; tick < 40; ++tick)
        celebration.Tick();
    clImage picture;
    clImage table;
    const std::string path = (folder / "celebration.png").string();
    if (!table.CreateView(display.Surface(), 0, 0, display.Width(), display.Height()) || !picture.CreateCopy(table) ||
        !picture.SavePng(path.c_str(), false))
        return kreCliRefuse("cannot write '" + path + "'");
    std::printf("%s: %s %d with 40 scattered cards\n", path.c_str(), entry->Name().c_str(), number);
    celebration.Stop();
    clRegistryKey::UseStoreFile("");
    SetAppDataRoot("");
    return saved ? 0 : 1;
}
