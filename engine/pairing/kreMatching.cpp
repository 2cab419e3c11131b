// Pairing and grouping clicks: the selection and the removals made from it. The handlers of
// the actions that collect their own sets are in kreMatchHandlers.cpp.

#include "pairing/kreMatching.h"

#include "kreCodes.h"
#include "pairing/kreMatchRules.h"
#include "table/kreMove.h"
#include "table/krePile.h"
#include "game/kreSolitaireGame.h"
#include "game/kreSoundSink.h"
#include "game/kreTableView.h"

bool kreSolitaireGame::DispatchMatch(int action, const kreLocation &pressed)
{
    return m_matching.Click(action, pressed);
}

void kreSolitaireGame::ClearSelection()
{
    m_matching.Clear();
}

void kreSolitaireGame::RestoreSelection(const kreMatchSelection &selection)
{
    m_matching.Restore(selection);
}

void kreSolitaireGame::PerformMove(const kreMove &move)
{
    if (move.type == kreMoveType::kPair || move.type == kreMoveType::kGroup)
        ClearSelection();
    kreSolitaireTemplate::PerformMove(move);
}

bool kreMatching::IsMatchingAction(int action)
{
    using namespace kreAction;
    switch (action) {
    case kMatchRank: case kMatch13: case kMatch14: case kMatch15: case kMatchNear:
    case kMatchSuitOrRank: case kMatch10: case kMatchElevens: case kRevealMatchRank: case kMatch15Aces:
    case kMatchAdjacent: case kMatchExit: case kMatch10Pairs: case kGroupFifteens: case kMatch13Pairs:
    case kMatchBlockTen: case kMatchMarriage: case kGroupEighteens: case kMatchDozen: case kMatchNines:
    case kMatchTens: case kMatchSeventeens: case kMatchSixteens: case kMatchRankAndColor:
    case kMatchConsecutive:
    case kMatchRankOrDealTableau: case kMatch13OrDealStock: case kMatch14OrFillSpace: case kMatchBackwards:
        return true;
    default:
        return false;
    }
}

bool kreMatching::Click(int action, const kreLocation &pressed)
{
    using namespace kreAction;
    const krePile *pile = m_game.FindPile(pressed);
    const kreCard *top = pile != nullptr ? pile->Top() : nullptr;
    if (top == nullptr || !IsMatchingAction(action))
        return false;
    DropIfStale();
    if (action == kRevealMatchRank) {
        RevealMatchRank(pressed);
        return true;
    }
    // A joker has no rank to match.
    if (!kreMatchRules::IsEligible(*top) || top->Rank() == 0) {
        // A face card is no part of match10 at all: the click does nothing.
        if (!(action == kMatch10 && kreMatchRules::IsFaceCard(*top)))
            m_game.Sound().Play(kreSound::Warning);
        return true;
    }
    switch (action) {
    case kMatch10: Match10(*top); return true;
    case kMatchElevens: MatchElevens(*top); return true;
    case kMatchNines: MatchNines(*top); return true;
    case kMatchTens: MatchTens(*top); return true;
    case kMatchSeventeens: MatchSeventeens(*top); return true;
    case kGroupFifteens: GroupFifteens(*top); return true;
    case kGroupEighteens: GroupEighteens(*top); return true;
    default: return SelectForMatch(action, *top);
    }
}

bool kreMatching::SelectForMatch(int action, const kreCard &card)
{
    if (m_selection.IsEmpty()) {
        Select(card, true);
    } else if (m_selection.First() == &card) {
        Deselect(card);
        return true;
    } else if (!m_selection.Contains(card)) {
        Select(card, false);
    }
    const kreCard &first = *m_selection.First();
    const bool same = &first == &card;
    if (kreMatchRules::IsPair(action, first, card, same, m_game.Table())) {
        RecordRemoval(kreMove::Pair(first.id, card.id));
        return true;
    }
    // A lone card waits for its partner.
    if (!same)
        Reject();
    return true;
}

void kreMatching::Clear()
{
    while (!m_selection.IsEmpty())
        Deselect(*m_selection.At(m_selection.Count() - 1));
}

void kreMatching::Restore(const kreMatchSelection &other)
{
    Clear();
    for (int i = 0; i < other.Count(); ++i) {
        const kreCard *card = m_game.Deck().CardById(other.At(i)->id);
        if (card != nullptr && IsTopCard(*card) && kreMatchRules::IsEligible(*card))
            Select(*card, false);
    }
}

void kreMatching::Select(const kreCard &card, bool sound)
{
    if (!m_selection.Add(card))
        return;
    if (sound)
        m_game.Sound().Play(kreSound::Select);
    m_game.View().RefreshCard(card);
}

void kreMatching::Deselect(const kreCard &card)
{
    if (m_selection.Remove(card))
        m_game.View().RefreshCard(card);
}

void kreMatching::Reject()
{
    m_game.Sound().Play(kreSound::Warning);
    Clear();
}

void kreMatching::RecordRemoval(const kreMove &move)
{
    Clear();
    if (m_game.IsMoveLegal(move))
        m_game.RecordUserMove(move, false);
    else
        m_game.Sound().Play(kreSound::Error);
}

void kreMatching::CompletePair(const kreCard &card)
{
    Select(card, true);
    RecordRemoval(kreMove::Pair(m_selection.First()->id, card.id));
}

void kreMatching::RemoveAsGroup()
{
    int ids[kreMatchSelection::kCapacity];
    m_selection.CopyIds(ids);
    RecordRemoval(kreMove::Group(ids, m_selection.Count()));
}

void kreMatching::DropIfStale()
{
    for (int i = 0; i < m_selection.Count(); ++i) {
        const kreCard &card = *m_selection.At(i);
        if (!IsTopCard(card) || !kreMatchRules::IsEligible(card)) {
            Clear();
            return;
        }
    }
}

bool kreMatching::IsTopCard(const kreCard &card) const
{
    const kreTable &table = m_game.Table();
    for (int i = 0; i < table.Count(); ++i) {
        if (table.At(i)->Top() == &card)
            return true;
    }
    return false;
}
