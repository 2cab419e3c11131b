// Carrying the player's commands out through the game's gestures and session commands, and
// finding the legal ones by trying each on a twin of the game.

#include "play/kreLegalCommands.h"

#include "kreCodes.h"
#include "play/kreGestures.h"
#include "table/kreMove.h"
#include "history/kreMoveList.h"
#include "table/krePile.h"
#include "game/kreSolitaireGame.h"
#include "game/kreSoundSink.h"
#include "table/kreTableText.h"

#include <array>

namespace {

// The card a move or click names: its index, or -1 for the empty place of an empty pile.
bool NamedCard(const krePile &pile, const kreLocation &location, bool allowEmpty, int &index)
{
    if (location.card == kreCommand::kTopCard) {
        index = pile.TopIndex();
        return index >= 0 || allowEmpty;
    }
    index = location.card;
    return index >= 0 && index <= pile.TopIndex();
}

// Where the player points to drop on or click at a pile: its top card, or its empty place.
bool PointAtTop(const kreGestures &gestures, const krePile &pile, kreTablePoint &point)
{
    return gestures.FindPoint(pile, pile.TopIndex(), point);
}

// A release point over target that the held run would be accepted at.
bool FindDropPoint(const kreSolitaireGame &game, const kreLocation &target, kreTablePoint &point)
{
    const kreGestures &gestures = game.Gestures();
    kreMove move;
    if (target.pile != kreCommand::kAnyPile) {
        const krePile *pile = game.FindPile(target);
        return pile != nullptr && PointAtTop(gestures, *pile, point) && gestures.FindDrop(point, move);
    }
    const kreTable &table = game.Table();
    for (int i = 0; i < table.Count(target.kind); ++i) {
        if (PointAtTop(gestures, *table.Pile(target.kind, i), point) && gestures.FindDrop(point, move))
            return true;
    }
    return false;
}

// A press on the named card that holds the run from it.
bool PressToHold(kreSolitaireGame &game, const krePile &pile, int index)
{
    kreGestures &gestures = game.Gestures();
    kreTablePoint point;
    if (!gestures.FindPoint(pile, index, point))
        return false;
    gestures.ButtonDown(point, kreKeys::kNone);
    const kreLocation expected{pile.Kind(), pile.index, index};
    if (gestures.IsHolding() && gestures.PressLocation() == expected && gestures.PressedPile() == &pile)
        return true;
    gestures.Cancel();
    return false;
}

bool MoveCards(kreSolitaireGame &game, const kreCommand &command)
{
    const krePile *source = game.FindPile(command.from);
    int index = 0;
    if (source == nullptr || !NamedCard(*source, command.from, false, index) || !PressToHold(game, *source, index))
        return false;
    kreGestures &gestures = game.Gestures();
    kreTablePoint drop;
    if (!FindDropPoint(game, command.to, drop)) {
        gestures.Cancel();
        return false;
    }
    gestures.DragMove(drop, kreKeys::kNone);
    gestures.ButtonUp(drop, kreKeys::kNone);
    return true;
}

// Passes every sound on and notes whether the game refused something: a pairing click that
// breaks its rule clears the selection, a change, and still is no legal click.
class RefusalListener : public kreSoundSink {
public:
    explicit RefusalListener(kreSolitaireGame &game) : m_game(game), m_next(game.Sound()) { m_game.SetSoundSink(this); }
    ~RefusalListener() override { m_game.SetSoundSink(&m_next); }
    RefusalListener(const RefusalListener &) = delete;
    RefusalListener &operator=(const RefusalListener &) = delete;

    void Play(kreSound sound) override
    {
        m_refused = m_refused || sound == kreSound::Warning || sound == kreSound::Error;
        m_next.Play(sound);
    }
    bool Refused() const { return m_refused; }

private:
    kreSolitaireGame &m_game;
    kreSoundSink &m_next;
    bool m_refused = false;
};

// A click or double-click is accepted when it changed the game (the selection of a pairing
// game included, which the table text marks), unless all it changed was the selection and the
// game answered with a sound of refusal: a pairing click that broke its rule.
bool Click(kreSolitaireGame &game, const kreCommand &command)
{
    const krePile *pile = game.FindPile(command.from);
    int index = 0;
    kreTablePoint point;
    kreGestures &gestures = game.Gestures();
    if (pile == nullptr || !NamedCard(*pile, command.from, true, index) || !gestures.FindPoint(*pile, index, point))
        return false;
    const std::string before = kreLegalCommands::StateOf(game);
    const int entries = game.History().Count();
    const int position = game.History().Position();
    const RefusalListener listener(game);
    if (command.kind == kreCommandKind::kDoubleClick) {
        gestures.DoubleClick(point, kreKeys::kNone);
    } else {
        gestures.ButtonDown(point, kreKeys::kNone);
        gestures.ButtonUp(point, kreKeys::kNone);
    }
    const bool recorded = game.History().Count() != entries || game.History().Position() != position;
    return kreLegalCommands::StateOf(game) != before && (recorded || !listener.Refused());
}

std::string Hint(kreSolitaireGame &game)
{
    const int before = game.History().Position();
    game.Hint();
    const kreMoveList &history = game.History();
    if (history.Position() != before + 1)
        return "none";
    return kreLegalCommands::FormatMove(game, *history.At(history.Position() - 1));
}

kreCommand Command(int kind, const kreLocation &from = kreLocation(), const kreLocation &to = kreLocation())
{
    kreCommand command;
    command.kind = kind;
    command.from = from;
    command.to = to;
    return command;
}

kreLocation PileOf(const krePile &pile, int card = kreCommand::kTopCard)
{
    return kreLocation{pile.Kind(), pile.index, card};
}

// Tries candidates on the twin and puts it back after each one that changed it.
class Trials {
public:
    Trials(const kreSolitaireGame &game, kreSolitaireGame &twin)
        : m_game(game), m_twin(twin)
    {
        kreLegalCommands::Synchronize(m_game, m_twin);
        m_state = kreLegalCommands::StateOf(m_twin);
    }

    bool Try(const kreCommand &command)
    {
        const bool legal = kreLegalCommands::Execute(m_twin, command).legal;
        Restore();
        return legal;
    }

    void Restore()
    {
        m_twin.Gestures().Cancel();
        if (kreLegalCommands::StateOf(m_twin) != m_state)
            kreLegalCommands::Synchronize(m_game, m_twin);
    }

    // The moves of the runs from pile: each card the player can press and hold, dropped on
    // each pile that accepts it.
    void ListMoves(const krePile &pile, std::vector<kreCommand> &out)
    {
        const kreTable &table = m_twin.Table();
        std::array<kreTablePoint, kreTable::kMaxPiles> targets;
        std::array<bool, kreTable::kMaxPiles> reachable{};
        for (int t = 0; t < table.Count(); ++t)
            reachable[t] = PointAtTop(m_twin.Gestures(), *table.At(t), targets[t]);
        for (int i = 0; i < pile.Count(); ++i) {
            // No press holds a run that may not be picked up; asking first spares the search
            // for a point on every covered card.
            if (!m_twin.CanStartDrag(pile, i))
                continue;
            if (!PressToHold(m_twin, pile, i)) {
                Restore();
                continue;
            }
            kreMove move;
            for (int t = 0; t < table.Count(); ++t) {
                if (reachable[t] && m_twin.Gestures().FindDrop(targets[t], move)) {
                    const int card = i == pile.TopIndex() ? kreCommand::kTopCard : i;
                    out.push_back(Command(kreCommandKind::kMove, PileOf(pile, card), PileOf(*table.At(t))));
                }
            }
            Restore();
        }
    }

private:
    const kreSolitaireGame &m_game;
    kreSolitaireGame &m_twin;
    std::string m_state;
};

} // namespace

namespace kreLegalCommands {

Outcome Execute(kreSolitaireGame &game, const kreCommand &command)
{
    Outcome outcome;
    const kreMoveList &history = game.History();
    switch (command.kind) {
    case kreCommandKind::kMove:
        outcome.legal = MoveCards(game, command);
        break;
    case kreCommandKind::kClick:
    case kreCommandKind::kDoubleClick:
        outcome.legal = Click(game, command);
        break;
    case kreCommandKind::kUndo:
        outcome.legal = history.CanStepBack();
        if (outcome.legal)
            game.Undo();
        break;
    case kreCommandKind::kRedo:
        outcome.legal = history.CanStepForward();
        if (outcome.legal)
            game.Redo();
        break;
    case kreCommandKind::kSnapshot:
        outcome.legal = true;
        game.TakeSnapshot();
        break;
    case kreCommandKind::kBack:
        outcome.legal = game.Snapshot() != nullptr;
        if (outcome.legal)
            game.BackToSnapshot();
        break;
    case kreCommandKind::kAutoMove:
        outcome.legal = game.CanAutoMove();
        if (outcome.legal)
            game.AutoMove();
        break;
    case kreCommandKind::kHint:
        outcome.legal = true;
        outcome.hint = Hint(game);
        break;
    case kreCommandKind::kShow:
        outcome.legal = true;
        break;
    default:
        break;
    }
    return outcome;
}

std::vector<kreCommand> List(const kreSolitaireGame &game, kreSolitaireGame &twin)
{
    std::vector<kreCommand> commands;
    Trials trials(game, twin);
    const kreTable &table = twin.Table();
    for (int i = 0; i < table.Count(); ++i) {
        const krePile &pile = *table.At(i);
        for (int kind : {kreCommandKind::kClick, kreCommandKind::kDoubleClick}) {
            const kreCommand click = Command(kind, PileOf(pile));
            if (trials.Try(click))
                commands.push_back(click);
        }
        trials.ListMoves(pile, commands);
    }
    const kreMoveList &history = game.History();
    if (history.CanStepBack())
        commands.push_back(Command(kreCommandKind::kUndo));
    if (history.CanStepForward())
        commands.push_back(Command(kreCommandKind::kRedo));
    commands.push_back(Command(kreCommandKind::kSnapshot));
    if (game.Snapshot() != nullptr)
        commands.push_back(Command(kreCommandKind::kBack));
    if (game.CanAutoMove())
        commands.push_back(Command(kreCommandKind::kAutoMove));
    commands.push_back(Command(kreCommandKind::kHint));
    return commands;
}

void Synchronize(const kreSolitaireGame &game, kreSolitaireGame &twin)
{
    twin.Gestures().Cancel();
    twin.Gestures().SetGeometry(game.Gestures().Geometry());
    twin.SetGameNumber(game.GameNumber());
    twin.SetPaused(game.IsPaused());
    twin.SetAutoPlayOn(game.IsAutoPlayOn());
    twin.SetGameOver(false);
    twin.History().CopyFrom(game.History());
    if (game.Snapshot() == nullptr) {
        twin.DeleteSnapshot();
    } else {
        twin.TakeSnapshot();
        twin.Snapshot()->CopyFrom(*game.Snapshot());
    }
    twin.ClearSelection();
    twin.RebuildToPosition();
    twin.RestoreSelection(game.Selection());
    twin.SetGameOver(game.IsGameOver());
}

std::string StateOf(const kreSolitaireGame &game)
{
    const kreMoveList &history = game.History();
    return kreTableText::TableText(game.Table()) + "history " + std::to_string(history.Count()) + ' ' +
           std::to_string(history.Position()) + (game.IsGameOver() ? " over" : "");
}

} // namespace kreLegalCommands
