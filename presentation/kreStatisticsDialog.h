#pragma once
// The statistics dialog (136, "Statistics for <game>"): the shared tabs, lists, chart and online
// area of kreStatisticsPanel, "Clear" (1011) and "OK".
//
// "Clear" asks "Are you sure you want to clear the statistics?" ("Clear Statistics"); yes clears
// the climb and the normal history on the game's own tab, only the climb history on "Climb
// Mode", only the normal history on "Solitaire", refills the lists and disables "Clear" and
// "Submit Statistics". When the dialog was opened on a running game in climb mode and the climb
// history was cleared, the dialog closes at once and Run answers kClimbCleared: the climb must
// start again at level 1.

#include "clDialog.h"
#include "kreStatisticsPanel.h"

#include <string>

class kreSettings;

class kreStatisticsDialog : public clDialog {
public:
    static constexpr int kResource = 136;
    static constexpr int kClear = 1011;

    // Where the dialog is opened from: the game list (it opens on the game's own tab) or a
    // running game (it opens on "Climb Mode" in climb mode, else on "Solitaire").
    enum class Origin { kGameList, kRunningGame };
    enum class Outcome { kClosed, kClimbCleared };

    // Registers the dialog's layout under its resource number (once per program).
    static void RegisterTemplate();

    // Shows the statistics of one game (already loaded: kreStatistics::Load) over parent and
    // answers how it ended. Climb mode and the "datetime" column come from settings; the online
    // area sends game's records to the player's score service, and stores the texts typed there
    // and the "online" choice in settings.
    static Outcome Run(QWidget *parent, kreStatistics &statistics, kreSettings &settings, Origin origin,
                       const kreOnlineGame &game = {});

    kreStatisticsDialog(kreStatistics &statistics, kreSettings &settings, Origin origin,
                        const kreOnlineGame &game = {});

    void Initialize(QWidget *dialog) override;
    bool Command(QWidget *dialog, int notification, int id, QWidget *control) override;

    Outcome Result() const { return m_outcome; }
    kreStatisticsPanel &Panel() { return m_panel; }

private:
    void Clear(QWidget *dialog);

    kreStatistics &m_statistics;
    kreSettings &m_settings;
    Origin m_origin;
    kreOnlineGame m_game;
    Outcome m_outcome = Outcome::kClosed;
    kreStatisticsPanel m_panel;
};
