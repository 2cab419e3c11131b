#include "kreOptionsSheet.h"

#include "game/kreGame.h"
#include "kreCardSetInfo.h"
#include "kreCatalogue.h"
#include "kreGameGroups.h"
#include "kreGroupDocument.h"
#include "kreGroupEditor.h"
#include "kreInterface.h"
#include "kreMainWindow.h"
#include "kreOptionsPages.h"

#include <QDir>
#include <QFileInfo>

bool RunOptionsSheet(QWidget *owner, kreOptionsHost &host)
{
    kreOptionsPage general(host);
    kreInterfacePage interface(host);
    kreGraphicsPage graphics(host);
    kreBackgroundPage background(host);
    kreAudioPage audio(host);
    krePlayersPage players(host);
    kreFavoritesPage favourites(host);
    return clPropertyPage::RunSheet("Options", {&general, &interface, &graphics, &background, &audio, &players, &favourites},
                                    owner);
}

namespace {

// The group editor over the groups file; the game list reads its groups again after a save.
bool EditGroups(kreInterface &window, QWidget *owner)
{
    const std::string path = kreGameGroups::DefaultPath();
    kreGroupDocument document;
    kreGameGroups groups;
    if (path.empty() || !document.Open(path.c_str()) || groups.Load(path.c_str(), window.Catalogue()) !=
                                                               kreGameGroups::Outcome::kLoaded)
        return false;
    if (!kreGroupEditor::Run(owner, document, groups, window.Catalogue()))
        return false;
    if (window.Screen() != nullptr && window.Screen()->IsGameList())
        window.Screen()->RestartGame();
    return true;
}

} // namespace

// The installed card sets by display name (the file name when the file cannot be read).
std::vector<kreSelectBack::CardSetFile> CardSetFiles(const kreSettings &settings, const QString &dataFolder)
{
    std::vector<kreSelectBack::CardSetFile> files;
    for (const std::string &file : settings.InstalledCardSets()) {
        const QString path = QFileInfo(QString::fromStdString(file)).isAbsolute()
                                 ? QString::fromStdString(file)
                                 : QDir(dataFolder).filePath(QString::fromStdString(file));
        kreCardSetInfo info;
        const bool read = info.Read(path.toStdString().c_str()) && !info.Name().empty();
        files.push_back({read ? info.Name() : QFileInfo(path).fileName().toStdString(), file});
    }
    return files;
}


bool RunOptionsSheet(kreInterface &window)
{
    kreSettings &settings = window.Settings();
    kreOptionsHost host(settings);
    host.catalogue = &window.Catalogue();
    host.dataFolder = window.DataFolder();
    host.cardSets = CardSetFiles(settings, window.DataFolder());
    host.audio = window.Audio();
    host.gameRunning = window.Screen() != nullptr && !window.Screen()->IsGameList() && !settings.GameName().empty();
    if (host.gameRunning) {
        if (const kreGameInfo *entry = window.Catalogue().Find(settings.GameName().c_str())) {
            host.gameDefault.kind = entry->BackgroundKind();
            host.gameDefault.color = static_cast<std::int32_t>(entry->BackgroundColour());
            host.gameDefault.image = entry->BackgroundImage();
        }
    }
    host.layoutBars = [&window] { window.LayoutBars(); };
    host.refreshScreen = [&window] {
        if (window.Screen() != nullptr)
            window.Screen()->Refresh();
    };
    host.playerLeaving = [&window] {
        if (window.Screen() != nullptr)
            window.Screen()->PlayerLeaving();
    };
    host.playerChanged = [&window](const std::string &player) {
        if (window.Screen() != nullptr)
            window.Screen()->PlayerChanged(player.c_str());
    };
    host.favouritesChanged = [&window] {
        if (window.Screen() != nullptr && window.Screen()->IsGameList())
            window.Screen()->Refresh();
    };
    host.editGroups = [&window](QWidget *owner) { return EditGroups(window, owner); };
    host.openWebPage = [&window](const char *page) { window.OpenWebPage(page); };
    // The table display reads the card and background settings when the screen is told the
    // options changed (LayoutBars), so these need nothing of their own yet.
    return RunOptionsSheet(window.Window(), host);
}
