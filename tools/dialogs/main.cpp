// quillon-dialogs [--service URL] NUMBER OUTPUT.png [DATA-FOLDER]
//
// Opens the dialog or options page of that number (130 prompt, 131 player name, 133 Help
// Center, 136 statistics, 139 high scores, 142 select game, 144 select card back, 145 add
// player, 146 add games, 147 custom card size, 164 game groups, 150-156 the options pages) over
// the data folder (default: the build's data folder), with a settings store and made-up
// statistics of its own in a temporary folder, and writes a picture of it. With --service the
// player's options name that high-score service, and 136 and 139 submit to it before the
// picture is taken. Exit status 0 when the picture was written.

#include "clDataFolder.h"
#include "clRegistryKey.h"
#include "clWindow.h"
#include "kreAddGameDialog.h"
#include "kreCardSetInfo.h"
#include "kreCatalogue.h"
#include "kreCustomSizeDialog.h"
#include "kreGameGroups.h"
#include "kreGroupDocument.h"
#include "kreGroupEditor.h"
#include "kreHelpCenter.h"
#include "kreHighScoresDialog.h"
#include "kreNameDialog.h"
#include "kreOptionsSheet.h"
#include "krePromptDialog.h"
#include "kreResourceIds.h"
#include "kreSelectBack.h"
#include "kreSelectDialog.h"
#include "kreStatisticsDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Grabs the dialog that is open once the event loop runs and closes it.
void GrabWhenOpen(const QString &output, int page, bool &written)
{
    QTimer::singleShot(300, [output, page, &written] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog == nullptr)
            return;
        if (auto *tabs = dialog->findChild<QTabWidget *>(); tabs != nullptr && page != 0) {
            for (int index = 0; index < tabs->count(); ++index)
                if (tabs->widget(index)->objectName().toInt() == page)
                    tabs->setCurrentIndex(index);
        }
        QTimer::singleShot(200, [dialog, output, &written] {
            written = dialog->grab().save(output);
            static_cast<QDialog *>(dialog)->reject();
        });
    });
}

// Presses "Submit" (1010) of the open dialog when it can be pressed and grabs the dialog once
// the notice line (1004) no longer says that the scores are on their way.
void SubmitAndGrab(const QString &output, bool &written)
{
    QTimer::singleShot(300, [output, &written] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog == nullptr)
            return;
        if (auto *submit = qobject_cast<QAbstractButton *>(clWindow::FindItem(dialog, 1010)); submit && submit->isEnabled())
            submit->click();
        auto *poll = new QTimer(dialog);
        auto waited = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, dialog, [dialog, poll, waited, output, &written] {
            const auto *notice = qobject_cast<QLabel *>(clWindow::FindItem(dialog, 1004));
            if (notice != nullptr && notice->text().startsWith(QStringLiteral("Submitting")) && ++*waited < 200)
                return;
            poll->stop();
            written = dialog->grab().save(output);
            static_cast<QDialog *>(dialog)->reject();
        });
        poll->start(100);
    });
}

// Made-up results of the player in one game.
void Play(const std::string &fileName, const std::string &name, int games, int seed)
{
    kreStatistics statistics;
    if (!statistics.Load("Player", fileName, name, false))
        return;
    for (int game = 1; game <= games; ++game) {
        kreGameResult result;
        result.gameNumber = 1000 + game * seed;
        result.won = (game * seed) % 3 != 0;
        result.score = result.won ? 52 : (game * 7) % 40;
        result.time = 1200 + (game * seed * 37) % 1800;
        result.date = kreDate{2026, 12, 0, 1 + game % 28, 10 + game % 10, game % 60, 0, 0};
        result.date.SetDayOfWeek();
        statistics.Record(result, false);
    }
    for (int level = 1; level <= games / 4; ++level) {
        kreGameResult result;
        result.gameNumber = level;
        result.won = level % 3 != 0;
        result.score = result.won ? 52 : 20 + level;
        result.time = 1500 + level * 77;
        result.date = kreDate{2026, 12, 0, 10 + level % 18, 20, level % 60, 0, 0};
        result.date.SetDayOfWeek();
        statistics.Record(result, true);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::string service;
    if (argc >= 3 && std::string(argv[1]) == "--service") {
        service = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: quillon-dialogs [--service URL] NUMBER OUTPUT.png [DATA-FOLDER]\n");
        return 2;
    }
    const int number = std::atoi(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString data = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral(QUILLON_DATA_FOLDER);
    QTemporaryDir scratch;
    clRegistryKey::UseStoreFile(QDir(scratch.path()).filePath(QStringLiteral("store.ini")).toStdString());
    SetAppDataRoot(scratch.path().toStdString());
    MakeDataFolder("Quillon", ".");
    kreSettings::AddPlayer("Player");
    if (!service.empty()) {
        clRegistryKey options;
        options.OpenWrite(kreSettings::kOptionsKey);
        options.WriteString("scoreservice", service);
    }
    kreSettings settings;
    settings.ChooseStartPlayer();
    settings.Player().name = "Ann Example";
    settings.Player().location = "Leeds, England";
    settings.Player().email = "ann@example.org";
    kreSettings::AddPlayer("Second Player");
    settings.SetInstalledCardSets({"vorta.cards"});
    kreCatalogue catalogue;
    catalogue.Load(QDir(data).filePath(QStringLiteral("vorta.kregames")).toStdString().c_str(), nullptr);
    const std::string cards = QDir(data).filePath(QStringLiteral("vorta.cards")).toStdString();
    kreCardSetInfo faces;
    faces.Read(cards.c_str());

    bool written = false;
    if ((number == kreStatisticsDialog::kResource || number == kreHighScoresDialog::kResource) && !service.empty())
        SubmitAndGrab(output, written);
    else
        GrabWhenOpen(output, number >= 150 && number <= 156 ? number : 0, written);
    switch (number) {
    case kreStatisticsDialog::kResource: {
        Play("klondike", "Klondike", 60, 7);
        kreStatistics statistics;
        statistics.Load("Player", "klondike", "Klondike", false);
        kreStatisticsDialog::Run(nullptr, statistics, settings, kreStatisticsDialog::Origin::kGameList,
                                 {"klondike", 1, nullptr});
        break;
    }
    case kreHighScoresDialog::kResource: {
        std::vector<kreHighScoresDialog::Game> games;
        for (const char *name : {"Klondike", "FreeCell", "Spider", "Golf", "Pyramid"}) {
            const kreGameInfo *entry = catalogue.Find(name);
            if (entry == nullptr)
                continue;
            games.push_back({entry->Name(), entry->FileName(), entry->Code()});
            Play(entry->FileName(), entry->Name(), 12 + static_cast<int>(games.size()) * 9,
                 3 + static_cast<int>(games.size()));
        }
        kreHighScoresDialog::Run(nullptr, settings, games);
        break;
    }
    case kreResource::kPromptDialog:
        krePromptDialog::Ask(nullptr, "Are you sure that you want to delete 'Second Player'?", "Delete Player");
        break;
    case kreResource::kNameDialog:
    case kreResource::kAddPlayerDialog: {
        if (number == kreResource::kNameDialog)
            kreNameDialog::RegisterTemplate();
        else
            kreNameDialog::RegisterAddPlayerTemplate();
        kreNameDialog dialog;
        dialog.Run(number, nullptr);
        break;
    }
    case kreResource::kHelpCenterDialog: {
        bool show = true;
        kreHelpCenter::Run(nullptr, data, show, [](const char *) {});
        break;
    }
    case kreResource::kSelectGameDialog: {
        std::int32_t game = 12345;
        kreSelectDialog::Run(nullptr, game);
        break;
    }
    case kreResource::kSelectBackDialog: {
        int file = 0;
        int back = 2;
        kreSelectBack::Run(nullptr, {{faces.Name().empty() ? "vorta.cards" : faces.Name(), cards}}, file, back, {71, 96});
        break;
    }
    case kreResource::kAddGamesDialog: {
        std::vector<std::string> all;
        for (int index = 0; index < catalogue.Count(); ++index)
            all.push_back(catalogue.Entry(index)->Name());
        std::vector<std::string> chosen;
        kreAddGameDialog::Run(nullptr, all, {}, chosen);
        break;
    }
    case kreResource::kCustomSizeDialog: {
        kreCardSizeRequest request;
        kreCustomSizeDialog::Run(nullptr, faces.CardSizes(), {71, 96}, settings, request);
        break;
    }
    case kreResource::kGroupEditorDialog: {
        const std::string path = QDir(scratch.path()).filePath(QStringLiteral("groups.xml")).toStdString();
        kreGameGroups::WriteDefaults(path.c_str(), catalogue);
        kreGroupDocument document;
        kreGameGroups groups;
        if (!document.Open(path.c_str()) || groups.Load(path.c_str(), catalogue) != kreGameGroups::Outcome::kLoaded) {
            std::fprintf(stderr, "quillon-dialogs: no groups file\n");
            return 1;
        }
        kreGroupEditor::Run(nullptr, document, groups, catalogue);
        break;
    }
    default:
        if (number >= kreResource::kGeneralPage && number <= kreResource::kFavoritesPage) {
            kreOptionsHost host(settings);
            host.catalogue = &catalogue;
            host.dataFolder = data;
            host.cardSets = {{faces.Name().empty() ? "vorta.cards" : faces.Name(), "vorta.cards"}};
            host.editGroups = [](QWidget *) { return false; };
            RunOptionsSheet(nullptr, host);
            break;
        }
        std::fprintf(stderr, "quillon-dialogs: no dialog %d\n", number);
        return 2;
    }
    clRegistryKey::UseStoreFile("");
    SetAppDataRoot("");
    if (!written) {
        std::fprintf(stderr, "quillon-dialogs: could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
