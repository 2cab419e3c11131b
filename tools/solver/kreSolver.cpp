#include "kreSolver.h"

#include "kreCodes.h"
#include "play/kreGestures.h"
#include "table/kreMove.h"
#include "history/kreMoveBytes.h"
#include "history/kreMoveList.h"
#include "game/kreSolitaireGame.h"
#include "kreSolverScore.h"
#include "table/kreTable.h"

#include <algorithm>
#include <queue>
#include <unordered_set>

namespace {

kreCommand Command(int kind, const krePile &pile, int card = kreCommand::kTopCard)
{
    kreCommand command;
    command.kind = kind;
    command.from = kreLocation{pile.Kind(), pile.index, card};
    return command;
}

// The cards on the foundations and those gone from the table.
int CardsHome(const kreTable &table, int deckCount)
{
    int home = deckCount;
    for (int p = 0; p < table.Count(); ++p) {
        const krePile &pile = *table.At(p);
        if (pile.Kind() != krePileKind::kFoundation)
            home -= pile.Count();
    }
    return home;
}

// A short play is worth a little: without it the search drifts through equal positions.
constexpr long kDepthCost = 1;

} // namespace

kreSolver::Result kreSolver::Solve(long expandLimit, const kreSolverScore::Weights &weights)
{
    m_weights = &weights;
    m_nodes.assign(1, Node());
    m_open = {};
    m_seen.clear();
    m_levelSeen.clear();
    m_order = 0;
    m_wonNode = -1;
    m_mostHome = 0;
    m_current = -1;
    Result result;
    Restore(0);
    m_nodes[0].key = kreSolverScore::PositionKey(m_game.Table());
    m_seen.insert(m_nodes[0].key);
    m_open.push(Waiting{0, m_order++, 0});
    if (weights.beam > 0)
        SearchBeam(expandLimit, weights.beam, result);
    while (weights.beam == 0 && !m_open.empty() && m_wonNode < 0 && result.expanded < expandLimit) {
        const int node = m_open.top().node;
        m_open.pop();
        Expand(node);
        ++result.expanded;
    }
    result.seen = static_cast<long>(m_seen.size() + m_levelSeen.size());
    result.mostHome = m_mostHome;
    if (m_wonNode >= 0) {
        result.won = true;
        result.commands = PlayTo(m_wonNode);
    }
    return result;
}

// The beam form of the search: every position of one depth is expanded, and only the best
// width of their new positions go on to the next depth. It cannot settle in one corner of a long
// game the way the best-first search can.
void kreSolver::SearchBeam(long expandLimit, int width, Result &result)
{
    std::vector<int> level;
    while (!m_open.empty() && m_wonNode < 0 && result.expanded < expandLimit) {
        level.clear();
        while (!m_open.empty() && static_cast<int>(level.size()) < width) {
            level.push_back(m_open.top().node);
            m_seen.insert(m_nodes[level.back()].key);
            m_open.pop();
        }
        m_open = {};
        m_levelSeen.clear();
        for (int node : level) {
            if (m_wonNode >= 0 || result.expanded >= expandLimit)
                break;
            Expand(node);
            ++result.expanded;
        }
    }
}

// Brings the game to the node's position: its history is read back from the byte form of the
// entries along the path and replayed on a fresh deal.
void kreSolver::Restore(int node)
{
    if (node > 0 && m_nodes[node].parent == m_current && StepTo(node))
        return;
    std::vector<int> path;
    for (int n = node; n > 0; n = m_nodes[n].parent)
        path.push_back(n);
    std::vector<std::uint8_t> bytes;
    int count = 0;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        bytes.insert(bytes.end(), m_nodes[*it].entries.begin(), m_nodes[*it].entries.end());
        count += m_nodes[*it].entryCount;
    }
    kreByteReader reader(bytes.data(), bytes.size());
    m_game.Gestures().Cancel();
    kreMoveBytes::ReadMoves(reader, count, m_game.History());
    m_game.SetGameOver(false);
    m_game.RebuildToPosition();
    m_current = node;
}

// The game stands at the node's parent: the node's command carried out again leads to it, at
// the cost of one command rather than a replay of the whole play.
bool kreSolver::StepTo(int node)
{
    if (!kreLegalCommands::Execute(m_game, m_nodes[node].command).legal ||
        kreSolverScore::PositionKey(m_game.Table()) != m_nodes[node].key)
        return false;
    m_current = node;
    return true;
}

void kreSolver::Expand(int node)
{
    Restore(node);
    const int position = m_game.History().Position();
    const std::uint64_t key = m_nodes[node].key;
    for (const kreCommand &command : Candidates(position, key)) {
        if (TryCommand(node, command, position, key))
            return;
    }
    m_current = node;
}

// The commands worth trying in the position: every run a press can hold, with every pile a
// release would put it on (the test a release makes), then a click on every pile that does
// something of its own when clicked (a stock, a pile with a quick action); a click on any other
// card only sends it where a move can. These are the trials of kreLegalCommands::List made on
// the game itself: undoing a trial costs far less than the rebuild of a twin that List needs to
// leave its game untouched.
std::vector<kreCommand> kreSolver::Candidates(int position, std::uint64_t key)
{
    std::vector<kreCommand> commands;
    const kreTable &table = m_game.Table();
    for (int p = 0; p < table.Count(); ++p)
        AddMoves(*table.At(p), commands);
    ReturnTo(position, key);
    for (int p = 0; p < table.Count(); ++p) {
        const krePile &pile = *table.At(p);
        if (pile.Kind() == krePileKind::kStock || pile.quickAction != 0)
            commands.push_back(Command(kreCommandKind::kClick, pile));
    }
    return commands;
}

void kreSolver::AddMoves(const krePile &pile, std::vector<kreCommand> &commands)
{
    kreGestures &gestures = m_game.Gestures();
    const kreTable &table = m_game.Table();
    for (int i = 0; i < pile.Count(); ++i) {
        kreTablePoint point;
        if (!m_game.CanStartDrag(pile, i) || !gestures.FindPoint(pile, i, point))
            continue;
        gestures.ButtonDown(point, kreKeys::kNone);
        const kreLocation pressed{pile.Kind(), pile.index, i};
        if (gestures.IsHolding() && gestures.PressLocation() == pressed && gestures.PressedPile() == &pile) {
            for (int t = 0; t < table.Count(); ++t) {
                const krePile &target = *table.At(t);
                kreTablePoint drop;
                kreMove move;
                if (&target == &pile || !gestures.FindPoint(target, target.TopIndex(), drop) ||
                    !gestures.FindDrop(drop, move))
                    continue;
                const int card = i == pile.TopIndex() ? kreCommand::kTopCard : i;
                kreCommand command = Command(kreCommandKind::kMove, pile, card);
                command.to = kreLocation{target.Kind(), target.index, kreCommand::kTopCard};
                commands.push_back(command);
            }
        }
        gestures.Cancel();
    }
}

// Carries the command out; a new position becomes a node in the open list. True when it won.
bool kreSolver::TryCommand(int parent, const kreCommand &command, int parentPosition, std::uint64_t parentKey)
{
    if (!kreLegalCommands::Execute(m_game, command).legal) {
        ReturnTo(parentPosition, parentKey);
        return false;
    }
    const kreMoveList &history = m_game.History();
    const std::uint64_t key = kreSolverScore::PositionKey(m_game.Table());
    // A command that left no history entry (a selection) cannot be replayed from the history.
    if (history.Position() <= parentPosition || m_game.IsLost() || !IsNew(key)) {
        ReturnTo(parentPosition, parentKey);
        return false;
    }
    Node child;
    child.parent = parent;
    child.depth = m_nodes[parent].depth + 1;
    child.command = command;
    child.key = key;
    for (int i = parentPosition; i < history.Position(); ++i)
        kreMoveBytes::Write(*history.At(i), child.entries);
    child.entryCount = history.Position() - parentPosition;
    const bool won = m_game.IsWon();
    const int deckCount = m_game.Deck().Count();
    m_mostHome = std::max(m_mostHome, CardsHome(m_game.Table(), deckCount));
    const long priority = kreSolverScore::Score(m_game.Table(), deckCount, *m_weights) - kDepthCost * child.depth;
    m_nodes.push_back(std::move(child));
    const int index = static_cast<int>(m_nodes.size()) - 1;
    if (won) {
        m_wonNode = index;
        return true;
    }
    m_open.push(Waiting{priority, m_order++, index});
    ReturnTo(parentPosition, parentKey);
    return false;
}

// A position not met before. A beam search counts only the positions it kept (and those of the
// depth it is at): one it dropped may be worth keeping when it comes again by another way.
bool kreSolver::IsNew(std::uint64_t key)
{
    if (m_weights->beam == 0)
        return m_seen.insert(key).second;
    return m_seen.count(key) == 0 && m_levelSeen.insert(key).second;
}

// Undoes back to the parent's position; where undoing does not give the same table back, the
// table is rebuilt from the deal.
void kreSolver::ReturnTo(int position, std::uint64_t key)
{
    m_game.Gestures().Cancel();
    while (m_game.History().Position() > position)
        m_game.Undo();
    m_game.SetGameOver(false);
    if (kreSolverScore::PositionKey(m_game.Table()) != key)
        m_game.RebuildToPosition();
}

std::vector<kreCommand> kreSolver::PlayTo(int node) const
{
    std::vector<kreCommand> commands;
    for (int n = node; n > 0; n = m_nodes[n].parent)
        commands.push_back(m_nodes[n].command);
    std::reverse(commands.begin(), commands.end());
    return commands;
}
