#pragma once
// The small Klondike-like game that the history and records benchmarks play: read from its
// definition text and dealt with one fixed number, and the legal card moves and stock refresh
// of a position, for random play.

#include "kreDefinitionFile.h"
#include "game/kreSolitaireGame.h"

#include "clXMLDocument.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace benchgame {

constexpr std::int32_t kGameNumber = 24680;

inline const char *const kGame =
    "<CARDS decks=\"1\"/><GOAL object=\"foundations\"/><LAYOUT>"
    "<STOCK><PILE face=\"down\"/><POSITION x=\"0.5\" y=\"0.1\"/></STOCK>"
    "<WASTE><PILE face=\"up\"/><POSITION x=\"1.5\" y=\"0.1\"/></WASTE>"
    "<FOUNDATION count=\"4\"><POSITION type=\"left\" x=\"3.5\" y=\"0.1\"/></FOUNDATION>"
    "<TABLEAU count=\"7\"><PILE base=\"king\"/><START type=\"increasing\" face=\"top\"/>"
    "<BUILD type=\"downalternating\"/><MOVE type=\"downalternating\"/>"
    "<POSITION type=\"left\" x=\"0.5\" y=\"1.3\"/><SPREAD type=\"tableau\"/></TABLEAU></LAYOUT>"
    "<RULES><ACTION><STOCK quick=\"dealstocktowaste\" empty=\"refreshstock\"/></ACTION></RULES>";

inline std::unique_ptr<kreSolitaireGame> LoadGame()
{
    const std::string text = std::string("<BRINDLE><GAME name=\"bench\">") + kGame + "</GAME></BRINDLE>";
    clXMLDocument document;
    auto game = std::make_unique<kreSolitaireGame>();
    if (!kreDefinitionFile::OpenText(document, text.data(), text.size()) ||
        !kreDefinitionFile::SelectGame(document, 0) || !game->LoadDefinition(document) || !game->CreateDeck() ||
        !game->DealGame(kGameNumber))
        return nullptr;
    return game;
}

inline kreLocation LocationOf(const krePile &pile, int card)
{
    return kreLocation{pile.Kind(), pile.index, card};
}

inline std::vector<kreMove> LegalMoves(const kreSolitaireGame &game)
{
    std::vector<kreMove> moves;
    const kreTable &table = game.Table();
    for (int s = 0; s < table.Count(); ++s) {
        const krePile &source = *table.At(s);
        for (int i = 0; i < source.Count(); ++i) {
            for (int t = 0; t < table.Count(); ++t) {
                const krePile &target = *table.At(t);
                const kreMove move =
                    kreMove::CardMove(source.At(i)->id, LocationOf(source, i), LocationOf(target, target.Count()));
                if (t != s && game.IsMoveLegal(move))
                    moves.push_back(move);
            }
        }
    }
    const krePile &stock = *table.Pile(krePileKind::kStock, 0);
    const krePile &waste = *table.Pile(krePileKind::kWaste, 0);
    const kreMove refresh = kreMove::Refresh(waste.Location(), stock.Location());
    if (stock.IsEmpty() && !waste.IsEmpty() && game.IsMoveLegal(refresh))
        moves.push_back(refresh);
    return moves;
}

} // namespace benchgame
