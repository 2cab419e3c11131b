#pragma once
// The online high scores in the windows: the online area that the statistics, results and
// high-scores dialogs share (kreOnlineArea), the records a game's statistics give for a tab,
// and the score pages the menu commands open.
//
// Nothing is sent, and no page is opened, while the player's options name no score service
// ("scoreservice", empty by default): the area then says so and where to set it, and the
// commands answer with the same text. With a service the area says which host its scores go
// to.
//
//   "Submit" -> the three boxes into the settings -> records -> kreScoreSubmitter (worker)
//            -> answer on the dialog's thread -> rank texts / rank columns, "move" sound
//            -> or "Error submitting high scores." in the area's notice line

#include "kreHighScores.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;
class kreSettings;
class kreSoundSink;
class kreStatistics;

// The game whose statistics a dialog shows, as the score service knows it, and where the
// sound of a successful submission goes.
struct kreOnlineGame {
    std::string fileName;           // the catalogue's file name: the key of the score pages
    std::uint32_t code = 0;         // the catalogue's code
    kreSoundSink *sounds = nullptr; // none: silent
};

namespace kreOnlineScores {

// Whether the player's options name a score service.
bool HasService(const kreSettings &settings);
// The notice line of the online area: where the scores go, or that no service is set and where
// to set it.
std::string NoticeText(const kreSettings &settings);
// Whether the three texts allow a submission: all filled (not only blanks) and the e-mail holds
// "@" and ".".
bool TextsReady(const std::string &name, const std::string &location, const std::string &email);

// The records of a statistics tab: the climb and the normal record on the game's own tab (each
// only when its history has games), the climb record on "Climb Mode", the normal one on
// "Solitaire". A history that gives no record is left out.
std::vector<kreScoreRecord> TabRecords(const kreStatistics &statistics, kreHighScores::Tab tab,
                                       const kreOnlineGame &game);
// Whether the history of the tab has games.
bool TabHasGames(const kreStatistics &statistics, kreHighScores::Tab tab);

// Command 40073: the listing page, with the web pages' query part. Without a service a message
// box over parent says so.
void OpenListing(QWidget *parent, const kreSettings &settings);
// Command 40074: the running game's page ("_kre", in climb mode "_climb"), with the web pages'
// query part; the key is the game's name reduced to lower-case letters and digits.
void OpenGamePage(QWidget *parent, const kreSettings &settings, const std::string &gameName, bool climb);

} // namespace kreOnlineScores

// The online controls of a dialog: edit boxes 1002 (name), 1007 (city, state and country) and
// 1008 (e-mail), "View High Scores" (1009), "Submit" (1010) and the notice line (1004). The
// dialog lays them out and forwards its commands; what a submission sends, how the answer is
// shown and what "View" opens are the dialog's (Hooks).
class kreOnlineArea {
public:
    static constexpr int kName = 1002;
    static constexpr int kLocation = 1007;
    static constexpr int kEmail = 1008;
    static constexpr int kView = 1009;
    static constexpr int kSubmit = 1010;
    static constexpr int kNotice = 1004;

    struct Hooks {
        // What "Submit" sends; empty: nothing is sent and nothing shown.
        std::function<std::vector<kreScoreRecord>()> records;
        // Part of the rule of "Submit": whether there is anything to send.
        std::function<bool()> hasGames;
        // A submission's records with the ranks of the answer.
        std::function<void(const std::vector<kreScoreRecord> &)> answered;
        // "View High Scores".
        std::function<void()> view;
    };

    kreOnlineArea() = default;
    ~kreOnlineArea();
    kreOnlineArea(const kreOnlineArea &) = delete;
    kreOnlineArea &operator=(const kreOnlineArea &) = delete;

    // Fills the boxes from the settings and enables the controls when a service is set. The
    // settings must outlive the dialog.
    void Attach(QWidget *dialog, kreSettings &settings, kreSoundSink *sounds, Hooks hooks);
    // The dialog's commands for the area's controls; true when handled.
    bool Command(int notification, int id);
    // Enables "Submit" by its rule again (after a tab change or a cleared history).
    void UpdateSubmit();
    // Starts a submission as "Submit" does; false when the rule does not allow one now.
    bool Submit();
    bool IsSubmitting() const { return m_submitting; }
    // The notice line's text.
    std::string Notice() const;

private:
    void SetNotice(const std::string &text);
    void Finished(const kreHighScores::Result &result);
    void EndWait();
    std::string Text(int id) const;

    QPointer<QWidget> m_dialog;
    kreSettings *m_settings = nullptr;
    kreSoundSink *m_sounds = nullptr;
    Hooks m_hooks;
    bool m_service = false;
    bool m_submitting = false;
    bool m_waitCursor = false;
};
