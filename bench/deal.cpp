// Deals per second: shuffle and distribution of a one-, two- and four-deck game, and a
// numbered FreeCell deal. Every undo that rebuilds the table deals again, so this is on the
// undo path.

#include "kreDefinitionFile.h"
#include "game/kreSolitaireGame.h"

#include "clXMLDocument.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// A stock, foundations for every suit of every deck and a tableau, as the common games have.
const char *const kGames[] = {
    // One deck: seven piles of one to seven cards, only the top card up.
    "<CARDS decks=\"1\"/><LAYOUT><STOCK/><WASTE/><FOUNDATION count=\"4\"/>"
    "<TABLEAU count=\"7\"><START type=\"increasing\" face=\"top\"/></TABLEAU></LAYOUT>",
    // Two decks: ten piles of five or six cards.
    "<CARDS decks=\"2\"/><LAYOUT><STOCK/><FOUNDATION count=\"8\"/>"
    "<TABLEAU count=\"4\"><START count=\"6\" face=\"top\"/></TABLEAU>"
    "<TABLEAU count=\"6\"><START count=\"5\" face=\"top\"/></TABLEAU></LAYOUT>",
    // Four decks: twelve piles of eight cards, the rest in the stock.
    "<CARDS decks=\"4\"/><LAYOUT><STOCK/><WASTE/><FOUNDATION count=\"16\"/>"
    "<TABLEAU count=\"12\"><START count=\"8\" face=\"top\"/></TABLEAU></LAYOUT>",
    // The numbered FreeCell deal over eight piles.
    "<CARDS shuffle=\"freecell\"/><LAYOUT><RESERVE count=\"4\"/><FOUNDATION count=\"4\"/><TABLEAU count=\"8\"/></LAYOUT>",
};

std::unique_ptr<kreSolitaireGame> LoadGame(const char *body)
{
    const std::string text = std::string("<BRINDLE><GAME name=\"bench\">") + body + "</GAME></BRINDLE>";
    clXMLDocument document;
    auto game = std::make_unique<kreSolitaireGame>();
    if (!kreDefinitionFile::OpenText(document, text.data(), text.size()) ||
        !kreDefinitionFile::SelectGame(document, 0) || !game->LoadDefinition(document) || !game->CreateDeck())
        return nullptr;
    return game;
}

void BM_Deal(benchmark::State &state)
{
    auto game = LoadGame(kGames[state.range(0)]);
    if (game == nullptr) {
        state.SkipWithError("the game definition was refused");
        return;
    }
    std::int32_t number = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game->DealGame(number));
        number = number % 1000000 + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(game->Deck().Count()) + " cards");
}
BENCHMARK(BM_Deal)->ArgName("game")->DenseRange(0, 3);

} // namespace
