#pragma once
// The options sheet: seven pages in a tabbed dialog with OK, Cancel and Apply. Each page reads
// the settings into its controls when the sheet opens (and again when the Players page
// switches player), keeps Apply enabled while its controls differ from the settings, and
// writes its values back on OK or Apply. What a page changes on the screen goes through the
// host's hooks, so the sheet runs the same over the window and in tests; a hook left empty
// does nothing. Values written by Apply stay written when the sheet is then cancelled.

#include "kreSelectBack.h"
#include "kreSettings.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;
class clAudio;
class kreCatalogue;
class kreInterface;

struct kreOptionsHost {
    explicit kreOptionsHost(kreSettings &values) : settings(values) {}

    kreSettings &settings;
    const kreCatalogue *catalogue = nullptr;
    // The installed card sets in the settings' order, by display name and path.
    std::vector<kreSelectBack::CardSetFile> cardSets;
    // The size the cards have now (the Select Card Back strip shows them at it).
    kreCardSize cardSize = {71, 96};
    // The Background page edits the running game's background (true) or the global one.
    bool gameRunning = false;
    // The running game's own background from its catalogue entry (kind 0: none).
    kreGameBackground gameDefault;
    // Background pictures are listed from here ("vorta.png", "images\...").
    QString dataFolder;
    // The sound slots; without them the Audio page reads and writes the store directly.
    clAudio *audio = nullptr;

    std::function<void()> layoutBars;        // the bars as the settings say, the screen told
    std::function<void()> refreshScreen;     // the current screen redrawn
    std::function<void()> cardsChanged;      // card set, back, size or shading: reload and size again
    std::function<void()> backgroundChanged; // the table's background drawn again
    std::function<void()> timerHidden;       // the clock part of the status bar emptied
    std::function<void()> playerLeaving; // before the settings switch: the old player's things kept
    std::function<void(const std::string &player)> playerChanged; // after the settings switched
    std::function<void()> favouritesChanged; // the favourites were written
    std::function<bool(QWidget *owner)> editGroups; // the group editor; true when it saved
    std::function<void(const char *pageKey)> openWebPage;
};

// Runs the sheet over owner; true when closed with OK.
bool RunOptionsSheet(QWidget *owner, kreOptionsHost &host);
// The Options command of the window: the host built from the window, its screen and settings.
bool RunOptionsSheet(kreInterface &window);

// The installed card sets of the settings by display name (the file name when the file cannot
// be read), for the card-back and card-set choices.
std::vector<kreSelectBack::CardSetFile> CardSetFiles(const kreSettings &settings, const QString &dataFolder);
