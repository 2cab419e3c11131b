// Legality questions per second: every card move of a dealt FreeCell table asked in turn (the
// work of a hint, and the inner loop of a solver), the click-to-move search, and the UPDATE rule
// that runs after every move.

#include "kreDefinitionFile.h"
#include "game/kreSolitaireGame.h"

#include "clXMLDocument.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const char *const kFreeCell =
    "<CARDS shuffle=\"freecell\"/><LAYOUT><RESERVE count=\"4\"><PILE size=\"1\"/></RESERVE>"
    "<FOUNDATION count=\"4\"/><TABLEAU count=\"8\"><BUILD type=\"downalternating\"/>"
    "<MOVE type=\"downalternating\"/></TABLEAU></LAYOUT><RULES><UPDATE type=\"freecell\"/></RULES>";

std::unique_ptr<kreSolitaireGame> DealFreeCell()
{
    const std::string text = std::string("<BRINDLE><GAME name=\"bench\">") + kFreeCell + "</GAME></BRINDLE>";
    clXMLDocument document;
    auto game = std::make_unique<kreSolitaireGame>();
    if (!kreDefinitionFile::OpenText(document, text.data(), text.size()) ||
        !kreDefinitionFile::SelectGame(document, 0) || !game->LoadDefinition(document) || !game->CreateDeck() ||
        !game->DealGame(1))
        return nullptr;
    return game;
}

// Every card of every pile to the top of every pile: 52 x 16 questions on a fresh deal.
void BM_AllCardMoves(benchmark::State &state)
{
    auto game = DealFreeCell();
    if (game == nullptr) {
        state.SkipWithError("the game definition was refused");
        return;
    }
    const kreTable &table = game->Table();
    std::int64_t questions = 0;
    for (auto _ : state) {
        int legal = 0;
        for (int i = 0; i < table.Count(); ++i) {
            const krePile &source = *table.At(i);
            for (int card = 0; card < source.Count(); ++card) {
                kreLocation from = source.Location();
                from.card = card;
                for (int j = 0; j < table.Count(); ++j) {
                    kreLocation to = table.At(j)->Location();
                    to.card = table.At(j)->Count();
                    legal += game->CanMoveCards(from, to) ? 1 : 0;
                    ++questions;
                }
            }
        }
        benchmark::DoNotOptimize(legal);
    }
    state.SetItemsProcessed(questions);
}
BENCHMARK(BM_AllCardMoves);

// The click-to-move search for each of the eight top cards.
void BM_FindDestination(benchmark::State &state)
{
    auto game = DealFreeCell();
    if (game == nullptr) {
        state.SkipWithError("the game definition was refused");
        return;
    }
    const kreTable &table = game->Table();
    std::int64_t searches = 0;
    for (auto _ : state) {
        for (int i = 0; i < table.Count(krePileKind::kTableau); ++i) {
            const krePile &pile = *table.Pile(krePileKind::kTableau, i);
            kreMove move = kreMove::CardMove(pile.TopId(), pile.Location(), kreLocation());
            benchmark::DoNotOptimize(game->FindDestination(move));
            ++searches;
        }
    }
    state.SetItemsProcessed(searches);
}
BENCHMARK(BM_FindDestination);

void BM_UpdatePiles(benchmark::State &state)
{
    auto game = DealFreeCell();
    if (game == nullptr) {
        state.SkipWithError("the game definition was refused");
        return;
    }
    for (auto _ : state)
        game->UpdatePiles();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UpdatePiles);

} // namespace
