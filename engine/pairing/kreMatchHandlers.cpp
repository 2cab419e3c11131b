// The matching actions that collect their own sets: number cards that pair to a sum beside sets
// of Tens and face cards, sums of up to four cards, and the pairs turned up one card at a time.
// Each gets the pressed pile's top card, already known to be eligible (revealmatchrank, which
// turns cards up, excepted).

#include "pairing/kreMatching.h"

#include "table/kreCard.h"
#include "pairing/kreMatchRules.h"
#include "table/kreMove.h"
#include "table/krePile.h"
#include "game/kreSolitaireGame.h"
#include "game/kreSoundSink.h"

namespace {

bool HasRank(const kreMatchSelection &selection, int rank)
{
    for (int i = 0; i < selection.Count(); ++i) {
        if (selection.At(i)->Rank() == rank)
            return true;
    }
    return false;
}

// Whether every selected card passes test.
template <typename Test>
bool All(const kreMatchSelection &selection, Test &&test)
{
    for (int i = 0; i < selection.Count(); ++i) {
        if (!test(*selection.At(i)))
            return false;
    }
    return true;
}

int SumOfRanks(const kreMatchSelection &selection)
{
    int sum = 0;
    for (int i = 0; i < selection.Count(); ++i)
        sum += selection.At(i)->Rank();
    return sum;
}

int SumOfNumberCards(const kreMatchSelection &selection)
{
    int sum = 0;
    for (int i = 0; i < selection.Count(); ++i)
        sum += kreMatchRules::IsFaceCard(*selection.At(i)) ? 0 : selection.At(i)->Rank();
    return sum;
}

int CountFaceCards(const kreMatchSelection &selection)
{
    int faces = 0;
    for (int i = 0; i < selection.Count(); ++i)
        faces += kreMatchRules::IsFaceCard(*selection.At(i)) ? 1 : 0;
    return faces;
}

bool IsBelowTen(const kreCard &card)
{
    return card.Rank() >= 1 && card.Rank() <= 9;
}

bool IsTenOrFace(const kreCard &card)
{
    return card.Rank() >= 10;
}

} // namespace

// Number cards pair to 10 and a Ten goes alone; face cards take no part.
void kreMatching::Match10(const kreCard &card)
{
    if (kreMatchRules::IsFaceCard(card))
        return;
    if (m_selection.IsEmpty()) {
        if (card.IsTen())
            RecordRemoval(kreMove::Pair(card.id, card.id));
        else
            Select(card, true);
    } else if (m_selection.First() == &card) {
        Deselect(card);
    } else if (m_selection.Count() == 1 && m_selection.First()->Rank() + card.Rank() == 10) {
        CompletePair(card);
    } else {
        Reject();
    }
}

// Number cards pair to 11 as in match10; a Jack, a Queen and a King go together.
void kreMatching::MatchElevens(const kreCard &card)
{
    if (kreMatchRules::IsNumberCard(card)) {
        if (m_selection.IsEmpty())
            Select(card, true);
        else if (m_selection.First() == &card)
            Deselect(card);
        else if (m_selection.Count() == 1 && kreMatchRules::IsNumberCard(*m_selection.First()) &&
                 m_selection.First()->Rank() + card.Rank() == 11)
            CompletePair(card);
        else
            Reject();
        return;
    }
    if (!All(m_selection, kreMatchRules::IsFaceCard) || HasRank(m_selection, card.Rank())) {
        Reject();
        return;
    }
    Select(card, true);
    if (m_selection.Count() == 3)
        RemoveAsGroup();
}

// Number cards below Ten pair to 9 and a Nine goes alone; a Ten, a Jack, a Queen and a King go
// together.
void kreMatching::MatchNines(const kreCard &card)
{
    if (IsBelowTen(card)) {
        if (m_selection.IsEmpty() && card.Rank() == 9)
            RecordRemoval(kreMove::Pair(card.id, card.id));
        else if (m_selection.IsEmpty())
            Select(card, true);
        else if (m_selection.Count() == 1 && IsBelowTen(*m_selection.First()) && m_selection.First() != &card &&
                 m_selection.First()->Rank() + card.Rank() == 9)
            CompletePair(card);
        else
            Reject();
        return;
    }
    if (!All(m_selection, IsTenOrFace) || HasRank(m_selection, card.Rank())) {
        Reject();
        return;
    }
    Select(card, true);
    if (m_selection.Count() == 4)
        RemoveAsGroup();
}

// Cards below Ten pair to 10; four Tens, or four face cards of one rank, go together.
void kreMatching::MatchTens(const kreCard &card)
{
    if (IsBelowTen(card)) {
        if (m_selection.IsEmpty())
            Select(card, true);
        else if (m_selection.Count() == 1 && IsBelowTen(*m_selection.First()) && m_selection.First() != &card &&
                 m_selection.First()->Rank() + card.Rank() == 10)
            CompletePair(card);
        else
            Reject();
        return;
    }
    const kreCard *first = m_selection.First();
    if (!All(m_selection, IsTenOrFace) || (first != nullptr && first->Rank() != card.Rank()) ||
        m_selection.Contains(card)) {
        Reject();
        return;
    }
    Select(card, true);
    if (m_selection.Count() == 4)
        RemoveAsGroup();
}

// Cards from 4 up pair to 17; an Ace, a 2 and a 3 go together.
void kreMatching::MatchSeventeens(const kreCard &card)
{
    const auto isLow = [](const kreCard &c) { return c.Rank() >= 1 && c.Rank() <= 3; };
    if (!isLow(card)) {
        if (m_selection.IsEmpty())
            Select(card, true);
        else if (m_selection.Count() == 1 && !isLow(*m_selection.First()) && m_selection.First() != &card &&
                 m_selection.First()->Rank() + card.Rank() == 17)
            CompletePair(card);
        else
            Reject();
        return;
    }
    if (!All(m_selection, isLow) || HasRank(m_selection, card.Rank())) {
        Reject();
        return;
    }
    Select(card, true);
    if (m_selection.Count() == 3)
        RemoveAsGroup();
}

// Cards Ace to Nine adding to 15, or a Ten, a Jack, a Queen and a King.
void kreMatching::GroupFifteens(const kreCard &card)
{
    if (m_selection.Contains(card)) {
        Deselect(card);
        return;
    }
    const bool fits = IsTenOrFace(card) ? All(m_selection, IsTenOrFace) && !HasRank(m_selection, card.Rank())
                                        : All(m_selection, IsBelowTen) && SumOfRanks(m_selection) + card.Rank() <= 15;
    if (!fits) {
        Reject();
        return;
    }
    Select(card, true);
    if (kreMatchRules::IsFifteensSet(m_selection.Cards(), m_selection.Count()))
        RemoveAsGroup();
}

// An Ace goes alone; otherwise one face card and three number cards of different ranks adding
// to 18 go together.
void kreMatching::GroupEighteens(const kreCard &card)
{
    if (card.IsAce()) {
        if (m_selection.IsEmpty())
            RecordRemoval(kreMove::Pair(card.id, card.id));
        else
            Reject();
        return;
    }
    if (m_selection.Contains(card)) {
        Deselect(card);
        return;
    }
    const bool face = kreMatchRules::IsFaceCard(card);
    const int count = m_selection.Count() + 1;
    const int faces = CountFaceCards(m_selection) + (face ? 1 : 0);
    const int numberSum = SumOfNumberCards(m_selection) + (face ? 0 : card.Rank());
    // The fourth card must be the face card when the first three are number cards.
    const bool fits = count <= 4 && faces <= 1 && !HasRank(m_selection, card.Rank()) && numberSum <= 18 &&
                      (count < 4 || faces == 1);
    if (!fits) {
        Reject();
        return;
    }
    Select(card, true);
    if (m_selection.Count() == 4)
        RemoveAsGroup();
}

// The whole table lies face down. Two cards turned up either leave as a pair of one rank or
// are turned down again at the next click, which then turns up the card it pressed. The last
// pair on the table leaves with the click that turns it up: no card is left to click after it,
// and the deal is won at once.
void kreMatching::RevealMatchRank(const kreLocation &pressed)
{
    const kreTable &table = m_game.Table();
    const kreCard *shown[2] = {};
    int found = 0;
    for (int i = 0; i < table.Count() && found < 2; ++i) {
        const kreCard *top = table.At(i)->Top();
        if (top != nullptr && top->faceDown == 0)
            shown[found++] = top;
    }
    const krePile *pile = m_game.FindPile(pressed);
    if (found == 2) {
        const bool pressedShown = pile->Top() == shown[0] || pile->Top() == shown[1];
        if (shown[0]->Rank() == shown[1]->Rank()) {
            RecordRemoval(kreMove::Pair(shown[0]->id, shown[1]->id));
            if (pressedShown)
                return;
        } else {
            // One entry for both: a merge does not fold into a card operation, a compound does
            // hold both, and one Undo turns both up again.
            kreMove turnDown = kreMove::CardOp(shown[0]->id, kreCardOp::kTurnDown);
            if (turnDown.AddPart(kreMove::CardOp(shown[1]->id, kreCardOp::kTurnDown)))
                m_game.RecordUserMove(turnDown, false);
        }
    }
    const kreCard *top = pile->Top();
    if (top == nullptr || top->faceDown == 0)
        return;
    m_game.RecordUserMove(kreMove::CardOp(top->id, kreCardOp::kTurnUp), false);
    if (found != 1)
        return;
    int cards = 0;
    for (int i = 0; i < table.Count(); ++i)
        cards += table.At(i)->Count();
    if (cards == 2 && shown[0]->Rank() == top->Rank())
        RecordRemoval(kreMove::Pair(shown[0]->id, top->id));
}
