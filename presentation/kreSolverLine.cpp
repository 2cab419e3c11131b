#include "kreSolverLine.h"

#include "clXMLDocument.h"
#include "game/kreSolitaireGame.h"
#include "kreCodes.h"
#include "table/krePile.h"
#include "table/kreTableText.h"

#include <algorithm>

namespace {

const char *KindName(int kind)
{
    switch (kind) {
    case krePileKind::kStock: return "stock";
    case krePileKind::kFoundation: return "foundation";
    case krePileKind::kTableau: return "tableau";
    case krePileKind::kReserve: return "reserve";
    case krePileKind::kWaste: return "waste";
    default: return "pile";
    }
}

// "the stock" for the only pile of its kind, else "tableau 4" (counted from 1).
std::string PileName(const kreSolitaireGame &game, const kreLocation &where)
{
    if (where.pile == kreCommand::kAnyPile)
        return std::string("a ") + KindName(where.kind);
    if (game.Table().Count(where.kind) == 1)
        return std::string("the ") + KindName(where.kind);
    return std::string(KindName(where.kind)) + ' ' + std::to_string(where.pile + 1);
}

std::string CardName(const kreCard &card)
{
    static const char *const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char *const kSuits[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
    if (card.faceDown != 0)
        return "a face-down card";
    if (card.Rank() < 1 || card.Suit() < 1)
        return "the joker";
    return std::string(kRanks[card.Rank() - 1]) + kSuits[card.Suit() - 1];
}

} // namespace

bool kreSolverTwin::Read(clXMLDocument &definition)
{
    auto game = std::make_unique<kreSolitaireGame>();
    if (!game->LoadDefinition(definition) || !game->CreateDeck())
        return false;
    game->SetTableView(&m_view);
    game->SetSoundSink(&m_sound);
    game->SetSessionHost(&m_host);
    m_game = std::move(game);
    return true;
}

std::string kreSolverLine::Describe(const kreSolitaireGame &game, const kreCommand &command)
{
    const krePile *pile = game.FindPile(command.from);
    switch (command.kind) {
    case kreCommandKind::kMove: {
        if (pile == nullptr || pile->IsEmpty())
            return kreLegalCommands::Format(command);
        const int index = command.from.card == kreCommand::kTopCard ? pile->TopIndex() : command.from.card;
        if (index < 0 || index >= pile->Count())
            return kreLegalCommands::Format(command);
        std::string text = CardName(*pile->At(index));
        const int above = pile->Count() - 1 - index;
        if (above == 1)
            text += " and the card on it";
        else if (above > 1)
            text += " and the " + std::to_string(above) + " cards on it";
        return text + " from " + PileName(game, command.from) + " to " + PileName(game, command.to);
    }
    case kreCommandKind::kClick: return "Click " + PileName(game, command.from);
    case kreCommandKind::kDoubleClick: return "Double-click " + PileName(game, command.from);
    default: return kreLegalCommands::Format(command);
    }
}

bool kreSolverLine::Replay(kreSolitaireGame &twin, const std::vector<kreCommand> &play)
{
    Clear();
    for (const kreCommand &command : play) {
        m_tables.push_back(kreTableText::TableText(twin.Table()));
        m_texts.push_back(Describe(twin, command));
        if (!kreLegalCommands::Execute(twin, command).legal) {
            Clear();
            return false;
        }
    }
    if (!twin.IsWon()) {
        Clear();
        return false;
    }
    m_play = play;
    return true;
}

void kreSolverLine::Clear()
{
    m_play.clear();
    m_texts.clear();
    m_tables.clear();
}

int kreSolverLine::StepAt(const kreTable &table) const
{
    const std::string text = kreTableText::TableText(table);
    const auto found = std::find(m_tables.begin(), m_tables.end(), text);
    return found == m_tables.end() ? -1 : static_cast<int>(found - m_tables.begin());
}
