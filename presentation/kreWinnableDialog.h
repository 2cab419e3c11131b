#pragma once
// The solver's dialog (180): a search on a thread of its own while the window stays
// responsive, with the state of the search (1241), a bar for the time it may still take (1242)
// and Cancel, which stops the search at once. Two searches use it:
//
//   Check  the running game from where the player is. The answer is that it can be won (the
//          steps of a winning play are listed on request: "Show Moves" 1243 fills list 1244),
//          that it cannot (only when every position the steps reach was searched), or that
//          the limit came first.
//   Deal   numbers drawn one after another, each dealt on a game of the dialog's own and
//          searched, until one is proven winnable or the time is up; the dialog then closes
//          by itself.
//
// Nothing the search does reaches the running game: the game is read when a search starts, on
// the window's thread, and a twin is searched.

#include "clDialog.h"
#include "kreSolverHint.h"
#include "kreSolverLine.h"
#include "table/kreTableGeometry.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>

class kreGameInfo;
class kreSolitaireGame;

class kreWinnableDialog : public clDialog {
public:
    // kreResource::kWinnableDialog; the window's numbers are not included here, since one of
    // their names is the solver's command type.
    static constexpr int kResource = 180;
    static constexpr int kText = 1241, kProgress = 1242, kShowMoves = 1243, kMoves = 1244;
    static constexpr const char *kCheckTitle = "Is this deal winnable?";
    static constexpr const char *kDealTitle = "New Game";
    static constexpr const char *kSearching = "Searching for a winning line...";

    struct Check {
        kreSolverSearch::Outcome outcome = kreSolverSearch::Outcome::kFailed;
        kreSolverLine line; // the winning play, replayed (empty unless won)
    };
    struct Deal {
        std::int32_t number = 0; // the number proven winnable, else the last one tried (0: none)
        bool proven = false;
        bool cancelled = false;
        int tried = 0;
        kreSolverLine line; // the winning play of the number proven winnable
    };
    using NumberSource = std::function<std::int32_t()>;
    // How long the searches may take: a check, and the deal search's whole time and each
    // number's share.
    struct Limits {
        kreSolverSearch::Limits check{1000000, 30.0, nullptr};
        kreSolverSearch::Limits eachDeal{200000, 2.0, nullptr};
        double dealSeconds = 10.0;
    };

    static void RegisterTemplate();
    // Checks game's position; the outcome is kCancelled when the player cancelled.
    static Check RunCheck(QWidget *owner, const kreGameInfo &entry, const kreSolitaireGame &game, const Limits &limits);
    // Searches the numbers next gives for a winnable deal of game (played with its automatic
    // play and table geometry).
    static Deal RunDeal(QWidget *owner, const kreGameInfo &entry, const kreSolitaireGame &game, const Limits &limits,
                        const NumberSource &next);

    // The answer's text for a check.
    static std::string AnswerText(kreSolverSearch::Outcome outcome, bool fromDeal, int steps, double seconds);

    void Initialize(QWidget *dialog) override;
    bool Command(QWidget *dialog, int notification, int id, QWidget *control) override;
    bool Cancel(QWidget *dialog) override;

private:
    enum class Mode { kCheck, kDeal };
    kreWinnableDialog(Mode mode, const kreGameInfo &entry, const Limits &limits);

    bool Prepare(const kreSolitaireGame &game);
    bool StartCheck(const kreSolitaireGame &game);
    bool StartNextDeal();
    void Tick();
    void Finish(const kreSolverHint::Answer &answer);
    void ShowMoves();
    void SetText(const std::string &text);

    Mode m_mode;
    const kreGameInfo &m_entry;
    Limits m_limits;
    NumberSource m_next;
    kreSolverHint m_hint;
    kreSolverTwin m_twin; // check: the position searched from; deal: the number dealt
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_searching = false;
    bool m_fromDeal = false;
    bool m_autoPlay = false;
    kreTableGeometry m_geometry;
    Check m_check;
    Deal m_deal;
};
