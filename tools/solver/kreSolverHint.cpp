#include "kreSolverHint.h"

#include "game/kreSolitaireGame.h"
#include "play/kreLegalCommands.h"
#include "table/krePile.h"

#include "clXMLDocument.h"

namespace {

// The first command of the play as the step it is on the table the play starts from: a card
// move names the card and the target's landing place, as the game's Hint does.
kreSolverSearch::Step FirstStep(const kreSolitaireGame &game, const kreCommand &command)
{
    kreSolverSearch::Step step;
    step.command = command;
    if (command.kind != kreCommandKind::kMove)
        return step;
    const krePile *source = game.FindPile(command.from);
    const krePile *target = game.FindPile(command.to);
    if (source == nullptr || target == nullptr || source->IsEmpty() || source->quickAction != 0)
        return step;
    const int index = command.from.card == kreCommand::kTopCard ? source->TopIndex() : command.from.card;
    if (index < 0 || index >= source->Count())
        return step;
    step.move = kreMove::CardMove(source->At(index)->id, kreLocation{source->Kind(), source->index, index},
                                  kreLocation{target->Kind(), target->index, target->Count()});
    return step;
}

} // namespace

kreSolverHint::~kreSolverHint()
{
    m_worker.Cancel();
    m_worker.Wait();
}

bool kreSolverHint::Prepare(clXMLDocument &definition, std::string &error)
{
    m_worker.Cancel();
    m_worker.Wait();
    m_started = false;
    m_twin.reset();
    auto twin = std::make_unique<kreSolitaireGame>();
    if (!twin->LoadDefinition(definition)) {
        error = std::string("the game cannot be read (") + twin->LoadError() + ")";
        return false;
    }
    if (!twin->CreateDeck()) {
        error = "the game has no deck it can make";
        return false;
    }
    twin->SetTableView(&m_view);
    twin->SetSoundSink(&m_sound);
    twin->SetSessionHost(&m_host);
    m_twin = std::move(twin);
    return true;
}

bool kreSolverHint::Start(const kreSolitaireGame &game, const kreSolverSearch::Limits &limits)
{
    m_worker.Cancel();
    m_worker.Wait();
    m_started = false;
    if (m_twin == nullptr)
        return false;
    kreLegalCommands::Synchronize(game, *m_twin);
    m_state = kreLegalCommands::StateOf(game);
    m_started = true;
    m_worker.Start(*m_twin, limits);
    return true;
}

kreSolverHint::Answer kreSolverHint::Wait()
{
    Answer answer;
    if (!m_started)
        return answer;
    const kreSolverSearch::Result result = m_worker.Wait();
    answer.outcome = result.outcome;
    answer.expanded = result.expanded;
    answer.play = result.commands;
    // The twin is back at the position searched from: the step is read off its table.
    if (result.outcome == kreSolverSearch::Outcome::kWon && !result.commands.empty()) {
        answer.hasStep = true;
        answer.step = FirstStep(*m_twin, result.commands.front());
    }
    return answer;
}

kreSolverSearch::Step kreSolverHint::StepOn(const kreSolitaireGame &game, const kreCommand &command)
{
    return FirstStep(game, command);
}

bool kreSolverHint::IsFor(const kreSolitaireGame &game) const
{
    return m_started && kreLegalCommands::StateOf(game) == m_state;
}
