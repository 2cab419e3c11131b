// Recording the moves of a running game. Every move the table sees goes through one of these
// steps, which carry it out, play its sound and write it into the history: a player's move gets
// an entry of its own and then the forced moves and automatic plays that follow it, a forced
// move is merged into the entry of the move that caused it, and an automatic play to the
// foundations is an entry of its own. Once the deal is over, moves still happen but nothing is
// written.

#include "game/kreSolitaireType.h"

#include "game/kreSessionHost.h"
#include "game/kreSoundSink.h"
#include "game/kreTableView.h"

#include <cstdio>

namespace {

constexpr int kScorePart = 1;

} // namespace

void kreSolitaireType::ShowScore()
{
    char text[32];
    std::snprintf(text, sizeof text, " score: %d", GetScore());
    Host().SetStatusText(kScorePart, text);
    ShowPileCounts();
}

void kreSolitaireType::RecordUserMove(const kreMove &move, bool shuffleSound, bool allowAutoplay)
{
    // Cards put back where they lay change nothing: no entry for Undo to step through, and no
    // forced moves after it.
    if (move.type == kreMoveType::kCardMove && move.from.IsSamePile(move.to))
        return;
    PerformMove(move);
    Sound().Play(shuffleSound ? kreSound::Shuffle : kreSound::Card);
    FinishMove(move, allowAutoplay);
}

bool kreSolitaireType::RecordDroppedMove(const kreMove &move, bool shuffleSound, bool allowAutoplay)
{
    Sound().Play(shuffleSound ? kreSound::Shuffle : kreSound::Card);
    // A history entry for a move that did not happen would break every later undo and replay.
    if (!ReplayMove(move))
        return false;
    FinishMove(move, allowAutoplay);
    return true;
}

void kreSolitaireType::RecordAutomaticMove(const kreMove &move, bool allowAutoplay)
{
    PerformMove(move);
    Sound().Play(kreSound::Card);
    if (m_gameOver)
        return;
    ShowScore();
    m_history.AppendMerged(move);
    if (allowAutoplay)
        RunAutoPlay();
    UpdateMenus();
}

void kreSolitaireType::RecordAutoplayMove(const kreMove &move)
{
    Sound().Play(kreSound::Move);
    PerformMove(move);
    View().Repaint();
    ShowScore();
    if (!m_gameOver)
        m_history.Append(move);
    ApplyForcedMoves();
}

void kreSolitaireType::FinishMove(const kreMove &move, bool allowAutoplay)
{
    if (m_gameOver)
        return;
    ShowScore();
    m_history.Append(move);
    // Held for the whole sequence, so that the forced moves do not start it either.
    m_autoPlayHeld = !allowAutoplay;
    ApplyForcedMoves();
    RunAutoPlay();
    m_autoPlayHeld = false;
    UpdateMenus();
    CheckVictory();
}

void kreSolitaireType::RunAutoPlay()
{
    if (m_autoPlayHeld || !HasAutoPlay() || !m_autoPlayOn)
        return;
    while (AutoPlayStep(false)) {
    }
}
