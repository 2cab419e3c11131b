// Whether a recorded pair or group removal may be carried out: the test a replayed or saved
// removal passes before it changes the table, and the one a click's removal passes before it
// is recorded. The rules of the actions are kreMatchRules.

#include "game/kreSolitaireRules.h"

#include "kreCodes.h"
#include "pairing/kreMatchRules.h"

namespace {

// The pile that has card on top; nullptr when none has.
const krePile *PileWithTop(const kreTable &table, const kreCard &card)
{
    for (int i = 0; i < table.Count(); ++i) {
        if (table.At(i)->Top() == &card)
            return table.At(i);
    }
    return nullptr;
}

bool AreAllEligible(const kreCard *const *cards, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!kreMatchRules::IsEligible(*cards[i]))
            return false;
    }
    return true;
}

} // namespace

bool kreSolitaireRules::IsPairLegal(int first, int second) const
{
    const kreCard *a = m_deck.CardById(first);
    const kreCard *b = m_deck.CardById(second);
    if (a == nullptr || b == nullptr)
        return false;
    const krePile *pileA = PileWithTop(m_table, *a);
    const krePile *pileB = PileWithTop(m_table, *b);
    if (pileA == nullptr || pileB == nullptr)
        return false;
    const int action = pileA->quickAction;
    const int other = pileB->quickAction;
    if (action == kreAction::kNone || other == kreAction::kNone ||
        kreMatchRules::Family(action) != kreMatchRules::Family(other))
        return false;
    return kreMatchRules::IsEligible(*a) && kreMatchRules::IsEligible(*b) &&
           kreMatchRules::IsPair(action, *a, *b, a == b, m_table);
}

// Every card must be the top card of a pile, each a different one: the removal takes the cards
// off the tops, and a record naming a covered card, or one card twice, could not be carried
// out as it reads.
bool kreSolitaireRules::IsGroupLegal(int count, const std::int32_t *cards) const
{
    if (cards == nullptr || count < 1 || count > kreMove::kMaxCards)
        return false;
    const kreCard *group[kreMove::kMaxCards] = {};
    int action = kreAction::kNone;
    for (int i = 0; i < count; ++i) {
        group[i] = m_deck.CardById(cards[i]);
        if (group[i] == nullptr)
            return false;
        for (int j = 0; j < i; ++j) {
            if (group[j] == group[i])
                return false;
        }
        const krePile *pile = PileWithTop(m_table, *group[i]);
        if (pile == nullptr || (i > 0 && pile->quickAction != action))
            return false;
        action = pile->quickAction;
    }
    switch (action) {
    case kreAction::kGroupFifteens:
        return AreAllEligible(group, count) && kreMatchRules::IsFifteensSet(group, count);
    case kreAction::kGroupEighteens:
        return AreAllEligible(group, count) && kreMatchRules::IsEighteensSet(group, count);
    default:
        return true;
    }
}
