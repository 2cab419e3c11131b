#include "game/kreGameChecker.h"

#include "kreCodes.h"
#include "deal/kreShuffle.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"

#include "clXMLDocument.h"

#include <vector>

namespace {

bool TakesPart(const kreSolitaireGame &game, const kreCard &card)
{
    return !kreShuffle::IsRemovedRank(game.Settings().deckVariant, card.Rank());
}

} // namespace

kreGameReport kreGameChecker::Check(clXMLDocument &document) const
{
    kreGameReport report;
    const char *name = document.GetAttribute("name");
    report.name = name != nullptr ? name : "";
    kreSolitaireGame game;
    if (!game.LoadDefinition(document)) {
        report.findings.push_back(std::string("does not read: ") + game.LoadError());
        return report;
    }
    report.reads = true;
    CountPiles(game, report);
    if (!game.CreateDeck()) {
        report.findings.push_back("the deck cannot be made");
        return report;
    }
    CheckCapacity(game, report);
    CheckDeals(game, report);
    return report;
}

void kreGameChecker::CountPiles(const kreSolitaireGame &game, kreGameReport &report)
{
    for (int kind = krePileKind::kFirst; kind <= krePileKind::kLast; ++kind)
        report.pilesOfKind[kind] = game.Table().Count(kind);
}

void kreGameChecker::CheckCapacity(const kreSolitaireGame &game, kreGameReport &report)
{
    const kreDeck &deck = game.Deck();
    for (int i = 0; i < deck.Count(); ++i)
        report.cards += TakesPart(game, *deck.CardAt(i)) ? 1 : 0;
    for (int i = 0; i < game.Table().Count(); ++i) {
        const krePile &pile = *game.Table().At(i);
        report.startTotal += pile.startCount;
        if (pile.Kind() != krePileKind::kSymbol)
            report.capacityTotal += pile.Capacity();
    }
    if (report.capacityTotal < report.cards)
        report.findings.push_back("the piles hold " + std::to_string(report.capacityTotal) + " cards, the deck has " +
                                  std::to_string(report.cards));
    if (report.startTotal > report.cards)
        report.findings.push_back("the start counts ask for " + std::to_string(report.startTotal) +
                                  " cards, the deck has " + std::to_string(report.cards));
}

void kreGameChecker::CheckDeals(kreSolitaireGame &game, kreGameReport &report) const
{
    int failed = 0;
    std::string first;
    for (int number = 1; number <= m_dealCount; ++number) {
        DealOnly(game, number);
        const std::string problem = CheckDealtCards(game);
        ++report.dealsChecked;
        if (problem.empty())
            continue;
        if (failed++ == 0)
            first = "deal " + std::to_string(number) + ": " + problem;
    }
    if (failed > 0)
        report.findings.push_back(first + " (" + std::to_string(failed) + " of " + std::to_string(m_dealCount) +
                                  " deals fail)");
}

// DealGame without the UPDATE rule that follows it: the deal must place every card, but a
// game's rules may take cards out of play at once (the aces of Gaps leave the grid).
void kreGameChecker::DealOnly(kreSolitaireGame &game, int number)
{
    game.SetGameNumber(number);
    game.Random().Seed(number);
    game.ShuffleDeck();
    game.DealCards();
}

std::string kreGameChecker::CheckDealtCards(const kreSolitaireGame &game)
{
    const kreDeck &deck = game.Deck();
    std::vector<int> seen(static_cast<std::size_t>(deck.Count()), 0);
    const kreTable &table = game.Table();
    for (int i = 0; i < table.Count(); ++i) {
        const krePile &pile = *table.At(i);
        for (int c = 0; c < pile.Count(); ++c) {
            const kreCard *card = pile.At(c);
            if (card == nullptr || deck.CardById(card->id) != card)
                return "pile " + std::to_string(i + 1) + " holds a card that is not in the deck";
            if (++seen[static_cast<std::size_t>(card->id)] > 1)
                return kreTableText::CardText(*card) + " lies on two piles";
        }
    }
    int missing = 0;
    const kreCard *firstMissing = nullptr;
    for (int id = 0; id < deck.Count(); ++id) {
        const kreCard &card = *deck.CardById(id);
        if (seen[static_cast<std::size_t>(id)] == 0 && TakesPart(game, card)) {
            if (missing++ == 0)
                firstMissing = &card;
        }
    }
    if (missing > 0)
        return std::to_string(missing) + " card" + (missing == 1 ? " is" : "s are") + " on no pile (" +
               kreTableText::CardText(*firstMissing) + " first)";
    return std::string();
}
