// Feeds arbitrary text to the definition reader the way a definition file reaches it: parsed as
// XML, the first GAME (or, without a BRINDLE root, the first element) read into a game. A
// refused definition is fine; a crash, an overflow, a leak or a pile holding more cards than
// its capacity is a finding. An accepted game is then dealt every card of its deck, round the
// piles in layout order, and laid out, so the fans, locks and faces it asked for all run.

#include "clXMLDocument.h"
#include "kreDefinitionFile.h"
#include "game/kreSolitaireGame.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool SelectFirstGame(clXMLDocument &document, const char *text, std::size_t size)
{
    if (kreDefinitionFile::OpenText(document, text, size) && kreDefinitionFile::SelectGame(document, 0))
        return true;
    if (!document.LoadText(text, size))
        return false;
    const clXMLNode *root = document.GetDocumentNode();
    for (int i = 0; i < root->ChildCount(); ++i) {
        if (root->Child(i)->Type() == clXMLNodeType::Element) {
            document.SetCursor(root->Child(i));
            return true;
        }
    }
    return false;
}

void DealEverything(kreSolitaireGame &game)
{
    kreTable &table = game.Table();
    kreDeck &deck = game.Deck();
    if (table.Count() == 0 || !deck.Create(game.Settings().decks, 0))
        return;
    kreGroup moving(1);
    int pileIndex = 0;
    for (int i = 0; i < deck.Count(); ++i) {
        krePile &pile = *table.At(pileIndex++ % table.Count());
        moving.Push(deck.CardAt(i));
        if (!pile.AddCards(moving))
            moving.Clear();
        if (pile.Count() > pile.Capacity())
            std::abort();
    }
    for (int i = 0; i < table.Count(); ++i) {
        krePile &pile = *table.At(i);
        pile.Layout();
        pile.MatchesShortcut('A', '1');
        kreLocation location;
        int topId = 0;
        pile.Locate(location, topId);
        if (table.Find(location) != nullptr && table.Find(location) != &pile)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    clXMLDocument document;
    if (!SelectFirstGame(document, reinterpret_cast<const char *>(data), size))
        return 0;
    kreSolitaireGame game;
    if (game.LoadDefinition(document))
        DealEverything(game);
    return 0;
}
