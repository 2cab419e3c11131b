// The commands on the history of a running game: Undo, Redo, the snapshot, and the rebuild that
// deals the game number again and replays the history. A rebuild is the undo of everything the
// game cannot reverse directly (actions, refreshes, removals), so it must stay cheap: one deal
// and one instant replay per entry, with nothing drawn until the end.

#include "game/kreSolitaireType.h"

#include "game/kreSessionHost.h"
#include "game/kreSoundSink.h"
#include "game/kreTableView.h"

#include "clError.h"

#include <new>

void kreSolitaireType::Undo()
{
    const kreMove *entry = m_history.StepBack();
    if (entry == nullptr)
        return;
    ClearSelection();
    ReverseMove(*entry);
    Sound().Play(kreSound::Undo);
    UpdateMenus();
    CheckVictory();
    View().Repaint();
}

void kreSolitaireType::Redo()
{
    const kreMove *entry = m_history.StepForward();
    if (entry == nullptr)
        return;
    // The forced moves and automatic plays that followed the move are entries of the history
    // themselves, so Redo carries out this entry alone.
    Sound().Play(kreSound::Card);
    PerformMove(*entry);
    UpdateMenus();
    CheckVictory();
    View().Repaint();
}

void kreSolitaireType::TakeSnapshot()
{
    if (!m_snapshot) {
        try {
            m_snapshot = std::make_unique<kreMoveList>();
        } catch (const clError &) {
            return;
        } catch (const std::bad_alloc &) {
            return;
        }
    }
    if (!m_snapshot->CopyFrom(m_history))
        m_snapshot.reset();
    UpdateMenus();
}

void kreSolitaireType::BackToSnapshot()
{
    if (!m_snapshot)
        return;
    const bool paused = m_paused;
    m_history.CopyFrom(*m_snapshot);
    RebuildToPosition();
    m_paused = paused;
    if (paused)
        HideCards();
    UpdateMenus();
    CheckVictory();
}

void kreSolitaireType::RebuildToPosition()
{
    View().SuspendDrawing(true);
    m_paused = false;
    // Without a deal (no game number yet, no deck) there is no table to replay onto.
    if (!DealGame(GameNumber())) {
        View().SuspendDrawing(false);
        return;
    }
    const int position = m_history.Position();
    m_history.SetPosition(0);
    // A move the rules now refuse is skipped: the rest of the history still replays as far as
    // it can, which is the best table the player can get back.
    while (m_history.Position() < position) {
        if (const kreMove *entry = m_history.StepForward())
            ReplayMove(*entry);
    }
    CheckVictory();
    ShowScore();
    View().SuspendDrawing(false);
    UpdatePiles();
}

bool kreSolitaireType::VerifyMoves()
{
    View().SuspendDrawing(true);
    bool verified = DealGame(GameNumber());
    const int position = m_history.Position();
    m_history.SetPosition(0);
    while (verified && m_history.Position() < position) {
        const kreMove *entry = m_history.StepForward();
        verified = entry != nullptr && ReplayMove(*entry);
    }
    View().SuspendDrawing(false);
    if (!verified)
        SetLoadError(kVerifyMovesError);
    return verified;
}

void kreSolitaireType::UpdateMenus()
{
    kreSessionHost &host = Host();
    if (!host.ShowsCommandStates())
        return;
    host.EnableCommand(kUndoCommand, !m_paused && m_history.CanStepBack());
    host.EnableCommand(kRedoCommand, !m_paused && m_history.CanStepForward());
    host.EnableCommand(kBackToSnapshotCommand, m_snapshot != nullptr);
    host.EnableCommand(kHintCommand, !m_paused);
    host.EnableCommand(kAutoMoveCommand, !m_paused && CanAutoMove());
}

void kreSolitaireType::CheckVictory()
{
    // A deal already won or resigned is not won a second time.
    if (!m_gameOver && IsWon())
        RecordVictory();
}

void kreSolitaireType::RecordVictory() { Host().GameWon(); }
