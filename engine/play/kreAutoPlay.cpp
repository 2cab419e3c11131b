// Automatic play to the foundations: after every move by the game's AUTOPLAY rule, and on the
// AutoMove command by the standard rule. A step plays at most one card, and every card goes up
// as a history entry of its own, so each can be undone alone.
//
// A foundation never offers its cards: with two foundations that both take an ace, an ace lying
// alone on one would otherwise travel back and forth between them for ever.

#include "play/kreAutoPlay.h"
#include "game/kreSolitaireGame.h"

#include "kreCodes.h"

#include <algorithm>

namespace {

using krePileKind::kFoundation;
using krePileKind::kReserve;
using krePileKind::kTableau;

// The cards of a full suit or sequence that the whole-run rules send up together.
constexpr int kRunLength = 13;

// A pile's top card, offered to the foundations.
bool OfferTop(kreSolitaireGame &game, const krePile &pile)
{
    kreLocation location;
    int topId = kreCard::kNoCard;
    return pile.Kind() != kFoundation && pile.Locate(location, topId) && game.PlayToFoundation(topId, location);
}

// The standard rule: the pile that gave the last card is asked first, then every pile in
// layout order; a pile that gives a card is asked first next time.
bool PlayStandard(kreSolitaireGame &game)
{
    const kreTable &table = game.Table();
    int &start = kreSearchStarts::Program().autoPlay;
    if (start < 0 || start >= table.Count())
        start = 0;
    if (table.Count() == 0)
        return false;
    if (OfferTop(game, *table.At(start)))
        return true;
    for (int i = 0; i < table.Count(); ++i) {
        if (OfferTop(game, *table.At(i))) {
            kreSearchStarts::Program().autoPlay = i;
            return true;
        }
    }
    return false;
}

// Ranks counted from the foundations' base: with base rank b (symbol b + 2), ranks below b
// come after the king.
int AdjustedRank(int rank, int emptySymbol)
{
    return rank < emptySymbol - 2 ? rank + kreCard::kRanks : rank;
}

// The balanced rule: no card goes up more than two ranks ahead of the lowest foundation, so the
// cards of the other colour that might still want to be built on it stay down.
bool PlayBalanced(kreSolitaireGame &game)
{
    const kreTable &table = game.Table();
    const krePile *first = table.Pile(kFoundation, 0);
    if (first == nullptr)
        return false;
    const int emptySymbol = first->symbol;
    int lowest = emptySymbol + 10;
    for (int i = 0; i < table.Count(kFoundation); ++i) {
        const krePile &foundation = *table.Pile(kFoundation, i);
        const int rank = foundation.IsEmpty() ? emptySymbol - 3 : AdjustedRank(foundation.Top()->Rank(), emptySymbol);
        lowest = std::min(lowest, rank);
    }
    for (int i = 0; i < table.Count(); ++i) {
        const krePile &pile = *table.At(i);
        const kreCard *top = pile.Top();
        if (top != nullptr && AdjustedRank(top->Rank(), emptySymbol) <= lowest + 2 && OfferTop(game, pile))
            return true;
    }
    return false;
}

bool IsOneSuit(const krePile &pile, int first)
{
    const int suit = pile.At(first)->Suit();
    for (int i = first + 1; i < pile.Count(); ++i) {
        if (pile.At(i)->Suit() != suit)
            return false;
    }
    return true;
}

// The whole-run rules: a tableau pile whose top thirteen cards can be taken sends them up
// together (for wholesuit only when they are all of one suit).
bool PlayWholeRun(kreSolitaireGame &game, bool oneSuit)
{
    const kreTable &table = game.Table();
    for (int i = 0; i < table.Count(kTableau); ++i) {
        const krePile &pile = *table.Pile(kTableau, i);
        const int first = pile.Count() - kRunLength;
        if (first < 0)
            continue;
        const kreCard &card = *pile.At(first);
        if (card.faceDown || card.locked || (oneSuit && !IsOneSuit(pile, first)))
            continue;
        if (game.PlayToFoundation(card.id, kreLocation{kTableau, i, first}))
            return true;
    }
    return false;
}

bool PlayFromReserves(kreSolitaireGame &game)
{
    const kreTable &table = game.Table();
    for (int i = 0; i < table.Count(kReserve); ++i) {
        if (OfferTop(game, *table.Pile(kReserve, i)))
            return true;
    }
    return false;
}

} // namespace

// One set of starts per thread: a search on a thread of its own (the solver's) plays with
// automatic play too, and must neither race with the player's game nor move its starts.
kreSearchStarts &kreSearchStarts::Program()
{
    static thread_local kreSearchStarts starts;
    return starts;
}

// A move made with Ctrl held is recorded without automatic play (the record steps' allowAutoplay).
bool kreSolitaireGame::HasAutoPlay() const
{
    return m_settings.autoPlay != kreAutoPlay::kNone;
}

bool kreSolitaireGame::AutoPlayStep(bool anyRule)
{
    if (anyRule)
        return PlayStandard(*this);
    switch (m_settings.autoPlay) {
    case kreAutoPlay::kStandard:
        return PlayStandard(*this);
    case kreAutoPlay::kBalanced:
        return PlayBalanced(*this);
    case kreAutoPlay::kWholeSuit:
        return PlayWholeRun(*this, true);
    case kreAutoPlay::kWholeSequence:
        return PlayWholeRun(*this, false);
    case kreAutoPlay::kReserves:
        return PlayFromReserves(*this);
    default:
        return false;
    }
}

bool kreSolitaireGame::PlayToFoundation(int cardId, const kreLocation &from)
{
    if (from.kind == kFoundation)
        return false;
    for (int i = 0; i < m_table.Count(kFoundation); ++i) {
        const krePile &foundation = *m_table.Pile(kFoundation, i);
        if (foundation.IsFull())
            continue;
        const kreMove move = kreMove::CardMove(cardId, from, kreLocation{kFoundation, i, foundation.Count()});
        if (IsMoveLegal(move)) {
            RecordAutoplayMove(move);
            return true;
        }
    }
    return false;
}

bool kreSolitaireGame::CanAutoMove() const
{
    if (m_settings.autoPlay == kreAutoPlay::kNone)
        return false;
    for (int i = 0; i < m_table.Count(); ++i) {
        const krePile &pile = *m_table.At(i);
        kreLocation from;
        int topId = kreCard::kNoCard;
        if (pile.Kind() == kFoundation || !pile.Locate(from, topId))
            continue;
        for (int f = 0; f < m_table.Count(kFoundation); ++f) {
            const krePile &foundation = *m_table.Pile(kFoundation, f);
            if (!foundation.IsFull() &&
                IsMoveLegal(kreMove::CardMove(topId, from, kreLocation{kFoundation, f, foundation.Count()})))
                return true;
        }
    }
    return false;
}

void kreSolitaireGame::AutoMove()
{
    // The command is disabled for a game without automatic play; a key press that still
    // reaches it changes nothing.
    if (IsPaused() || m_settings.autoPlay == kreAutoPlay::kNone)
        return;
    while (AutoPlayStep(true)) {
    }
    UpdateMenus();
    CheckVictory();
}
