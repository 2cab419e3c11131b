#include "kreSolverCommands.h"

#include "kreGameInfo.h"
#include "kreGameSession.h"
#include "kreGraphics.h"
#include "kreSettings.h"
#include "kreSolverHint.h"
#include "kreSolverLine.h"
#include "kreWinnableDialog.h"

#include "game/kreSolitaireGame.h"
#include "play/kreLegalCommands.h"

#include <QMessageBox>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kPollMilliseconds = 30;

// Plays one step of a winning play on the running game: a card move as the game's own Hint
// plays its move, a click on the stock or on a pile with an action as the player makes it.
bool PlayStep(kreSolitaireGame &game, const kreCommand &command)
{
    const kreSolverSearch::Step step = kreSolverHint::StepOn(game, command);
    if (step.move.type == kreMoveType::kCardMove) {
        if (!game.IsMoveLegal(step.move))
            return false;
        game.PlayHint(step.move);
        return true;
    }
    return kreLegalCommands::Execute(game, command).legal;
}

kreSolverCommands::Verdict VerdictOf(kreSolverSearch::Outcome outcome)
{
    switch (outcome) {
    case kreSolverSearch::Outcome::kWon: return kreSolverCommands::Verdict::kWinnable;
    case kreSolverSearch::Outcome::kExhausted: return kreSolverCommands::Verdict::kNotWinnable;
    case kreSolverSearch::Outcome::kCancelled: return kreSolverCommands::Verdict::kCancelled;
    case kreSolverSearch::Outcome::kLimit:
    case kreSolverSearch::Outcome::kFailed: break;
    }
    return kreSolverCommands::Verdict::kUndecided;
}

} // namespace

struct kreSolverCommands::State {
    Limits limits;
    std::function<std::int32_t()> numbers = &kreGameSession::RandomNumber;
    std::function<void(const std::string &)> message;
    kreSolverLine line;
    Verdict lastCheck = Verdict::kNone;
    DealSummary lastDeal;
    std::string noLineAt; // the position where the last hint search found no win
    QTimer hintTimer;
    bool hintSearching = false;
    kreSolverTwin twin;
    kreSolverHint hint; // last: its search is stopped before the rest goes

    kreWinnableDialog::Limits DialogLimits() const
    {
        kreWinnableDialog::Limits dialog;
        dialog.check.positions = limits.checkPositions;
        dialog.check.seconds = limits.checkSeconds;
        dialog.eachDeal.positions = limits.dealPositions;
        dialog.eachDeal.seconds = limits.dealSecondsEach;
        dialog.dealSeconds = limits.dealSeconds;
        return dialog;
    }
};

kreSolverCommands::kreSolverCommands(QWidget *window, kreSettings &settings, const kreGameInfo &entry,
                                     kreSolitaireGame &game, kreGraphics &graphics, std::function<void()> after)
    : m_window(window), m_settings(settings), m_entry(entry), m_game(game), m_graphics(graphics),
      m_after(std::move(after)), m_state(std::make_unique<State>())
{
    m_state->hintTimer.setInterval(kPollMilliseconds);
    m_state->hintTimer.callOnTimeout([this] { PollHint(); });
}

kreSolverCommands::~kreSolverCommands() { Stop(); }

void kreSolverCommands::SetLimits(const Limits &limits) { m_state->limits = limits; }
void kreSolverCommands::SetNumberSource(std::function<std::int32_t()> source) { m_state->numbers = std::move(source); }
void kreSolverCommands::SetMessageHandler(std::function<void(const std::string &)> handler)
{
    m_state->message = std::move(handler);
}
bool kreSolverCommands::IsHintSearching() const { return m_state->hintSearching; }
const kreSolverLine &kreSolverCommands::Line() const { return m_state->line; }
kreSolverCommands::Verdict kreSolverCommands::LastCheck() const { return m_state->lastCheck; }
kreSolverCommands::DealSummary kreSolverCommands::LastDeal() const { return m_state->lastDeal; }

void kreSolverCommands::Stop()
{
    State &state = *m_state;
    state.hintTimer.stop();
    if (state.hintSearching) {
        state.hint.Cancel();
        state.hint.Wait();
        state.hintSearching = false;
        m_game.Host().SetStatusText(m_game.MessagePart(), "");
    }
}

void kreSolverCommands::SyncGeometry()
{
    // A step that clicks a pile is found and made at the point where the pile is drawn.
    m_game.Gestures().SetGeometry(m_graphics.Geometry());
}

void kreSolverCommands::ShowMessage(const std::string &text)
{
    if (m_state->message) {
        m_state->message(text);
        return;
    }
    QMessageBox::information(m_window, QString::fromLatin1(kGaveUpTitle), QString::fromStdString(text));
}

void kreSolverCommands::CheckDeal()
{
    Stop();
    SyncGeometry();
    kreWinnableDialog::Check check = kreWinnableDialog::RunCheck(m_window, m_entry, m_game, m_state->DialogLimits());
    m_state->lastCheck = VerdictOf(check.outcome);
    if (!check.line.IsEmpty())
        m_state->line = std::move(check.line);
}

std::string kreSolverCommands::GaveUpText(double seconds, std::int32_t number)
{
    return "No deal could be proven winnable within " + std::to_string(std::lround(seconds)) + " seconds. Game #" +
           std::to_string(number) + " is dealt instead; it may or may not be winnable.";
}

std::int32_t kreSolverCommands::NewDealNumber()
{
    if (!m_settings.Player().winnable)
        return 0;
    Stop();
    SyncGeometry();
    kreWinnableDialog::Deal deal =
        kreWinnableDialog::RunDeal(m_window, m_entry, m_game, m_state->DialogLimits(), m_state->numbers);
    m_state->lastDeal = DealSummary{deal.number, deal.proven, deal.cancelled, deal.tried};
    if (deal.proven)
        m_state->line = std::move(deal.line);
    else if (!deal.cancelled && deal.number >= 1)
        ShowMessage(GaveUpText(m_state->limits.dealSeconds, deal.number));
    return deal.number;
}

void kreSolverCommands::Hint()
{
    State &state = *m_state;
    if (state.hintSearching)
        return; // the answer is on its way
    if (m_game.IsPaused() || m_game.IsGameOver()) {
        m_game.Hint();
        return;
    }
    SyncGeometry();
    const int step = state.line.StepAt(m_game.Table());
    if (step >= 0 && PlayStep(m_game, state.line.Command(step))) {
        m_after();
        return;
    }
    bool searching = kreLegalCommands::StateOf(m_game) != state.noLineAt;
    if (searching && !state.hint.IsPrepared()) {
        std::string error;
        clXMLDocument *definition = m_entry.SelectDefinition();
        searching = definition != nullptr && state.hint.Prepare(*definition, error);
    }
    kreSolverSearch::Limits limits;
    limits.positions = state.limits.hintPositions;
    limits.seconds = state.limits.hintSeconds;
    if (searching && state.hint.Start(m_game, limits)) {
        state.hintSearching = true;
        m_game.Host().SetStatusText(m_game.MessagePart(), kLookingAhead);
        state.hintTimer.start();
        return;
    }
    m_game.Hint();
    m_after();
}

void kreSolverCommands::PollHint()
{
    State &state = *m_state;
    if (!state.hintSearching || !state.hint.IsFinished())
        return;
    state.hintTimer.stop();
    state.hintSearching = false;
    const kreSolverHint::Answer answer = state.hint.Wait();
    m_game.Host().SetStatusText(m_game.MessagePart(), "");
    // The player moved on while the search ran: its answer is for another position.
    if (!state.hint.IsFor(m_game))
        return;
    if (answer.outcome == kreSolverSearch::Outcome::kWon && answer.hasStep) {
        if (!state.twin.IsRead()) {
            if (clXMLDocument *definition = m_entry.SelectDefinition())
                state.twin.Read(*definition);
        }
        if (state.twin.IsRead()) {
            kreLegalCommands::Synchronize(m_game, state.twin.Game());
            state.line.Replay(state.twin.Game(), answer.play);
        }
        SyncGeometry();
        if (PlayStep(m_game, answer.play.front())) {
            m_after();
            return;
        }
    } else {
        state.noLineAt = kreLegalCommands::StateOf(m_game);
    }
    m_game.Hint();
    m_after();
}
