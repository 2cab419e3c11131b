#include "kreSolverSearch.h"

#include "kreCodes.h"
#include "game/kreSolitaireGame.h"
#include "play/kreGestures.h"
#include "table/krePile.h"
#include "table/kreTable.h"

#include <algorithm>

namespace {

kreCommand PileCommand(int kind, const krePile &pile, int card)
{
    kreCommand command;
    command.kind = kind;
    command.from = kreLocation{pile.Kind(), pile.index, card};
    return command;
}

// A card sent to one empty cell or foundation is the same position as sent to another.
bool IsInterchangeable(int kind)
{
    return kind == krePileKind::kFoundation || kind == krePileKind::kReserve;
}

// The time is read only now and then: it costs more than a step.
constexpr long kClockEvery = 64;

// A short play is worth a little: without it the search drifts through equal positions.
constexpr long kDepthCost = 1;

} // namespace

kreSolverSearch::kreSolverSearch(kreSolitaireGame &game) : m_game(game)
{
    m_position.Reset(game.Table());
}

void kreSolverSearch::Steps(std::vector<Step> &steps) const
{
    steps.clear();
    const kreTable &table = m_game.Table();
    for (int p = 0; p < table.Count(); ++p)
        AddMoves(*table.At(p), steps);
    for (int p = 0; p < table.Count(); ++p) {
        const krePile &pile = *table.At(p);
        if (pile.Kind() == krePileKind::kStock || pile.quickAction != 0) {
            Step step;
            step.command = PileCommand(kreCommandKind::kClick, pile, kreCommand::kTopCard);
            steps.push_back(std::move(step));
        }
    }
}

// Every run a press can pick up, onto every pile the game's rules let it go. A pile with an
// action of its own is pressed through the gestures, since the press may start the action.
void kreSolverSearch::AddMoves(const krePile &pile, std::vector<Step> &steps) const
{
    const kreTable &table = m_game.Table();
    for (int i = 0; i < pile.Count(); ++i) {
        if (!m_game.CanStartDrag(pile, i))
            continue;
        int emptyKindTried = 0;
        for (int t = 0; t < table.Count(); ++t) {
            const krePile &target = *table.At(t);
            if (&target == &pile)
                continue;
            const bool emptyTwin = target.IsEmpty() && IsInterchangeable(target.Kind());
            if (emptyTwin && (emptyKindTried & 1 << target.Kind()) != 0)
                continue;
            kreMove move = kreMove::CardMove(pile.At(i)->id, kreLocation{pile.Kind(), pile.index, i},
                                             kreLocation{target.Kind(), target.index, target.Count()});
            if (!m_game.IsMoveLegal(move))
                continue;
            if (emptyTwin)
                emptyKindTried |= 1 << target.Kind();
            Step step;
            step.command = PileCommand(kreCommandKind::kMove, pile, i == pile.TopIndex() ? kreCommand::kTopCard : i);
            step.command.to = kreLocation{target.Kind(), target.index, kreCommand::kTopCard};
            if (pile.quickAction == 0)
                step.move = std::move(move);
            steps.push_back(std::move(step));
        }
    }
}

bool kreSolverSearch::Click(const kreCommand &command)
{
    const krePile *pile = m_game.FindPile(command.from);
    kreGestures &gestures = m_game.Gestures();
    kreTablePoint point;
    if (pile == nullptr || !gestures.FindPoint(*pile, pile->IsEmpty() ? 0 : pile->TopIndex(), point))
        return false;
    gestures.ButtonDown(point, kreKeys::kNone);
    gestures.ButtonUp(point, kreKeys::kNone);
    return true;
}

bool kreSolverSearch::Do(const Step &step)
{
    const Done done{m_game.History().Position(), m_position.Hash()};
    bool made = false;
    if (step.move.type == kreMoveType::kCardMove)
        made = m_game.RecordDroppedMove(step.move, false, true);
    else if (step.command.kind == kreCommandKind::kClick)
        made = Click(step.command);
    else
        made = kreLegalCommands::Execute(m_game, step.command).legal;
    // A step that left no history entry (a selection) cannot be undone or replayed.
    if (!made || m_game.History().Position() <= done.historyPosition) {
        ReturnTo(done);
        return false;
    }
    m_done.push_back(done);
    m_path.push_back(step.command);
    m_position.Sync(m_game.Table());
    if (m_game.IsLost()) {
        Undo();
        return false;
    }
    return true;
}

void kreSolverSearch::Undo()
{
    if (m_done.empty())
        return;
    const Done done = m_done.back();
    m_done.pop_back();
    m_path.pop_back();
    ReturnTo(done);
}

// Undoes back to the position; where undoing does not give the same table back, the table is
// rebuilt from the deal, and where even that fails the search cannot go on.
bool kreSolverSearch::ReturnTo(const Done &done)
{
    m_game.Gestures().Cancel();
    while (m_game.History().Position() > done.historyPosition)
        m_game.Undo();
    m_game.SetGameOver(false);
    m_position.Sync(m_game.Table());
    if (m_position.Hash() == done.hash)
        return true;
    m_game.RebuildToPosition();
    m_game.SetGameOver(false);
    m_position.Sync(m_game.Table());
    m_broken = m_broken || m_position.Hash() != done.hash;
    return !m_broken;
}

// The step a node was reached by, made anew on the table of its parent: a card move names the
// card and the target's count as they are now.
bool kreSolverSearch::StepOf(const Node &node, Step &step) const
{
    step.command = node.command;
    step.move = kreMove();
    if (!node.direct)
        return true;
    const krePile *source = m_game.FindPile(node.command.from);
    const krePile *target = m_game.FindPile(node.command.to);
    if (source == nullptr || target == nullptr || source->IsEmpty())
        return false;
    const int index = node.command.from.card == kreCommand::kTopCard ? source->TopIndex() : node.command.from.card;
    if (index < 0 || index >= source->Count())
        return false;
    step.move = kreMove::CardMove(source->At(index)->id, kreLocation{source->Kind(), source->index, index},
                                  kreLocation{target->Kind(), target->index, target->Count()});
    return true;
}

// Brings the game to the node's position: back to the deepest node its path shares with the
// position the game is at, then forward along the node's path.
bool kreSolverSearch::JumpTo(int node)
{
    m_chain.clear();
    for (int n = node; n > 0; n = m_nodes[n].parent)
        m_chain.push_back(n);
    std::reverse(m_chain.begin(), m_chain.end());
    std::size_t shared = 0;
    while (shared < m_chain.size() && shared < m_pathNodes.size() && m_chain[shared] == m_pathNodes[shared])
        ++shared;
    while (m_pathNodes.size() > shared) {
        Undo();
        m_pathNodes.pop_back();
    }
    Step step;
    for (std::size_t i = shared; i < m_chain.size(); ++i) {
        const Node &next = m_nodes[m_chain[i]];
        if (!StepOf(next, step) || !Do(step))
            return false;
        m_pathNodes.push_back(m_chain[i]);
        if (m_position.Hash() != next.hash)
            return false;
    }
    return !m_broken;
}

// Tries every step of the node's position; each new position becomes a node in the open list.
// True when one of them wins: the game is left there.
bool kreSolverSearch::Expand(int node, const kreSolverScore::Weights &weights)
{
    Steps(m_steps);
    const int deckCount = m_game.Deck().Count();
    const int depth = m_nodes[node].depth + 1;
    for (const Step &step : m_steps) {
        if (!Do(step))
            continue;
        if (m_seen.insert(m_position.Hash()).second) {
            Node child;
            child.parent = node;
            child.depth = depth;
            child.command = step.command;
            child.direct = step.move.type == kreMoveType::kCardMove;
            child.hash = m_position.Hash();
            m_nodes.push_back(child);
            const int index = static_cast<int>(m_nodes.size()) - 1;
            if (m_game.IsWon()) {
                m_wonNode = index;
                return true;
            }
            const long priority = kreSolverScore::Score(m_game.Table(), deckCount, weights) - kDepthCost * depth;
            m_open.push(Waiting{priority, m_order++, index});
        }
        Undo();
        if (m_broken)
            return false;
    }
    return false;
}

bool kreSolverSearch::IsOverLimit(const Limits &limits, long expanded, Outcome &outcome) const
{
    if (limits.cancel != nullptr && limits.cancel->load(std::memory_order_relaxed)) {
        outcome = Outcome::kCancelled;
        return true;
    }
    if (expanded >= limits.positions) {
        outcome = Outcome::kLimit;
        return true;
    }
    if (expanded % kClockEvery == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count() >= limits.seconds) {
        outcome = Outcome::kLimit;
        return true;
    }
    return false;
}

kreSolverSearch::Result kreSolverSearch::Solve(const Limits &limits, const kreSolverScore::Weights &weights)
{
    m_start = std::chrono::steady_clock::now();
    m_seen.clear();
    m_done.clear();
    m_path.clear();
    m_pathNodes.clear();
    m_nodes.assign(1, Node());
    m_open = {};
    m_order = 0;
    m_wonNode = -1;
    m_broken = false;
    m_game.Gestures().Cancel();
    m_position.Reset(m_game.Table());
    m_nodes[0].hash = m_position.Hash();
    m_seen.insert(m_position.Hash());
    Result result;
    result.outcome = Outcome::kExhausted;
    bool won = m_game.IsWon();
    if (!won)
        m_open.push(Waiting{0, m_order++, 0});
    while (!won && !m_open.empty()) {
        if (IsOverLimit(limits, result.expanded, result.outcome))
            break;
        const int node = m_open.top().node;
        m_open.pop();
        if (!JumpTo(node)) {
            m_broken = true;
            break;
        }
        won = Expand(node, weights);
        ++result.expanded;
    }
    if (m_broken)
        result.outcome = Outcome::kFailed;
    if (won) {
        result.outcome = Outcome::kWon;
        result.commands = m_path;
    }
    result.seen = static_cast<long>(m_seen.size());
    return result;
}
