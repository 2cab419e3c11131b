// Whether a recorded pair or group removal may be carried out: the test a replayed or saved
// removal passes before it changes the table.

#include "kreSolitaireRules.h"

bool kreSolitaireRules::IsPairLegal(int first, int second) const
{
    return m_deck.CardById(first) != nullptr && m_deck.CardById(second) != nullptr;
}

bool kreSolitaireRules::IsGroupLegal(int count, const std::int32_t *cards) const
{
    if (cards == nullptr || count < 1 || count > kreMove::kMaxCards)
        return false;
    for (int i = 0; i < count; ++i) {
        if (m_deck.CardById(cards[i]) == nullptr)
            return false;
    }
    return true;
}
