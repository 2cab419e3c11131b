// Deals arbitrary GAME elements. A refused definition is fine; a deal that does not end (a
// time-out), a card lost or held twice, or a pile holding more than its capacity is a finding.
// Each game is dealt by the game itself and once more by a dealer whose rules let every top
// card go to every foundation, the most moves the playing methods can ever be offered.

#include "clXMLDocument.h"
#include "deal/kreDealer.h"
#include "kreDefinitionFile.h"
#include "game/kreHeadless.h"
#include "deal/kreShuffle.h"
#include "game/kreSolitaireGame.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void CheckCards(const kreSolitaireGame &game, const krePile &hidden)
{
    std::vector<int> seen(game.Deck().Count(), 0);
    auto count = [&](const krePile &pile) {
        if (pile.Count() > pile.Capacity())
            std::abort();
        for (int i = 0; i < pile.Count(); ++i)
            ++seen.at(pile.At(i)->id);
    };
    for (int i = 0; i < game.Table().Count(); ++i)
        count(*game.Table().At(i));
    count(hidden);
    for (int i = 0; i < game.Deck().Count(); ++i) {
        // A card is on the table at most once; a card of a rank the deck leaves out never.
        const kreCard &card = *game.Deck().CardAt(i);
        const int most = kreShuffle::IsRemovedRank(game.Settings().deckVariant, card.Rank()) ? 0 : 1;
        if (seen[card.id] > most)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    // The game number from the first four bytes, gathered unsigned so that no step overflows,
    // then folded into 1..2147483647.
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits = bits << 8 | data[i];
    std::int32_t number = static_cast<std::int32_t>(bits);
    number = number == 0 || number == INT32_MIN ? 1 : (number < 0 ? -number : number);
    clXMLDocument document;
    const char *text = reinterpret_cast<const char *>(data + 4);
    if (!kreDefinitionFile::OpenText(document, text, size - 4) || !kreDefinitionFile::SelectGame(document, 0))
        return 0;
    kreSolitaireGame game;
    if (!game.LoadDefinition(document) || !game.CreateDeck())
        return 0;
    game.DealGame(number);
    CheckCards(game, game.Dealer().HiddenPile());

    kreDealer dealer(game.Table(), game.Deck(), game.Settings());
    dealer.Initialize();
    kreHeadlessTableView view;
    game.ShuffleDeck();
    dealer.Deal(view, [](const kreLocation &, const kreLocation &to) { return to.kind == 2; });
    CheckCards(game, dealer.HiddenPile());
    return 0;
}
