#pragma once
// The results dialogs shown after a won game: "Results" (137) outside climb mode and "Victory"
// (138) in climb mode, both captioned "Victory". They show the statistics like the statistics
// dialog (kreStatisticsPanel, without "Clear"), with the game just won selected in the history,
// and ask what comes next:
//
// - 137: "New", "Next", "Previous", "Exit", and the "Select Game" group: a game-number box
//   (1026) starting at the number just played, up (1024, after 2147483647 comes 1) and down
//   (1025, below 1 comes 2147483647), and "Play" (1027), which reads "Play #<n>" and is enabled
//   only while the box holds a number from 1 to 2147483647. "Restart" (1022) is hidden.
// - 138: "Next" and "Exit".
//
// The dialog's background is dark green with white bold text (the "Select Game" group keeps the
// system's colours). While it is open a celebration plays on the table (kreCelebration); it
// stops, and the table is drawn again, when the dialog closes.
//
// The dialog only answers the player's choice; the game acts on it (see Run).

#include "clDialog.h"
#include "kreGameResult.h"
#include "kreStatisticsPanel.h"

#include <cstdint>

class kreCelebration;
class kreSettings;

class kreResultsDialog : public clDialog {
public:
    static constexpr int kResultsResource = 137;
    static constexpr int kVictoryResource = 138;
    static constexpr const char *kCaption = "Victory";

    static constexpr int kNew = 1020;
    static constexpr int kNext = 1021;
    static constexpr int kRestart = 1022;
    static constexpr int kPrevious = 1023;
    static constexpr int kUp = 1024;
    static constexpr int kDown = 1025;
    static constexpr int kNumber = 1026;
    static constexpr int kPlay = 1027;
    static constexpr int kSelectGame = 1028;
    static constexpr int kExit = clDialog::kCancel;

    static constexpr std::uint32_t kBackground = 0x008000; // 0x00BBGGRR
    static constexpr std::uint32_t kTextColour = 0xFFFFFF;

    enum class Choice { kNew, kNext, kPrevious, kPlay, kExit };
    struct Outcome {
        Choice choice = Choice::kExit;
        // For kPlay: the game number the player chose (1 to 2147483647).
        std::int32_t number = 0;
    };

    // Registers both layouts under their resource numbers (once per program).
    static void RegisterTemplates();

    // Shows dialog 138 in climb mode ("climbmode" of settings), else 137, over parent for the
    // game just won (result: already recorded with kreStatistics::Record) and answers the
    // player's choice. celebration, when given, plays on the table while the dialog is open and
    // is stopped before Run returns. Closing the dialog or Escape count as "Exit".
    // The online area sends game's records to the player's score service (see
    // kreStatisticsDialog::Run).
    static Outcome Run(QWidget *parent, kreStatistics &statistics, kreSettings &settings,
                       const kreGameResult &result, kreCelebration *celebration, const kreOnlineGame &game = {});

    // The game number to set before the game's NextGame so that it deals number (1 gives
    // 2147483647).
    static std::int32_t NumberBefore(std::int32_t number);

    kreResultsDialog(kreStatistics &statistics, kreSettings &settings, const kreGameResult &result,
                     const kreOnlineGame &game = {});

    void Initialize(QWidget *dialog) override;
    bool Command(QWidget *dialog, int notification, int id, QWidget *control) override;
    bool Cancel(QWidget *dialog) override;
    bool MessageHook(QWidget *dialog, QEvent *event) override;

    const Outcome &Result() const { return m_outcome; }
    kreStatisticsPanel &Panel() { return m_panel; }

private:
    static void Build(clDialogWindow &dialog, bool climb);
    void Choose(QWidget *dialog, Choice choice, std::int32_t number = 0);
    void NumberChanged(QWidget *dialog);
    std::int32_t Number(QWidget *dialog) const;
    void SetNumber(QWidget *dialog, std::int32_t number);

    kreStatistics &m_statistics;
    kreSettings &m_settings;
    kreGameResult m_result;
    kreOnlineGame m_game;
    Outcome m_outcome;
    kreStatisticsPanel m_panel;
};
