// quillon-dialogs NUMBER OUTPUT.png [DATA-FOLDER]
//
// Opens the dialog or options page of that number (130 prompt, 131 player name, 133 Help
// Center, 142 select game, 144 select card back, 145 add player, 146 add games, 147 custom
// card size, 164 game groups, 150-156 the options pages) over the data folder (default: the
// build's data folder), with a settings store of its own in a temporary folder, and writes a
// picture of it. Exit status 0 when the picture was written.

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
#include "kreNameDialog.h"
#include "kreOptionsSheet.h"
#include "krePromptDialog.h"
#include "kreResourceIds.h"
#include "kreSelectBack.h"
#include "kreSelectDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: quillon-dialogs NUMBER OUTPUT.png [DATA-FOLDER]\n");
        return 2;
    }
    const int number = std::atoi(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString data = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral(QUILLON_DATA_FOLDER);
    QTemporaryDir scratch;
    clRegistryKey::UseStoreFile(QDir(scratch.path()).filePath(QStringLiteral("store.ini")).toStdString());
    kreSettings::AddPlayer("Player");
    kreSettings settings;
    settings.ChooseStartPlayer();
    kreSettings::AddPlayer("Second Player");
    settings.SetInstalledCardSets({"vorta.cards"});
    kreCatalogue catalogue;
    catalogue.Load(QDir(data).filePath(QStringLiteral("vorta.kregames")).toStdString().c_str(), nullptr);
    const std::string cards = QDir(data).filePath(QStringLiteral("vorta.cards")).toStdString();
    kreCardSetInfo faces;
    faces.Read(cards.c_str());

    bool written = false;
    GrabWhenOpen(output, number >= 150 && number <= 156 ? number : 0, written);
    switch (number) {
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
    if (!written) {
        std::fprintf(stderr, "quillon-dialogs: could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
