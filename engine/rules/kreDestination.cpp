// Where a run sent off by a click or a key goes: the first pile that legally takes it, in a
// fixed order. The tableau is searched round from where the last search left off, so that
// repeated clicks on a card that fits several tableau piles try them in turn.

#include "game/kreSolitaireRules.h"

#include "kreCodes.h"

namespace {

// The place a run would land on a pile: on top of its cards.
kreLocation LandingOn(const krePile &pile)
{
    return kreLocation{pile.Kind(), pile.index, pile.Count()};
}

} // namespace

bool kreSolitaireRules::FindDestination(kreMove &move)
{
    kreMove candidate = kreMove::CardMove(move.card, move.from, kreLocation());
    auto takes = [&](const krePile &pile) {
        candidate.to = LandingOn(pile);
        return IsMoveLegal(candidate);
    };
    auto firstOfKind = [&](int kind) {
        for (int i = 0; i < m_table.Count(kind); ++i) {
            if (takes(*m_table.Pile(kind, i)))
                return true;
        }
        return false;
    };
    auto tableauRound = [&] {
        const int count = m_table.Count(krePileKind::kTableau);
        if (m_tableauSearchStart < 0 || m_tableauSearchStart >= count)
            m_tableauSearchStart = 0;
        for (int tried = 0; tried < count; ++tried) {
            if (takes(*m_table.Pile(krePileKind::kTableau, m_tableauSearchStart)))
                return true;
            m_tableauSearchStart = (m_tableauSearchStart + 1) % count;
        }
        return false;
    };
    if (firstOfKind(krePileKind::kFoundation) || tableauRound() || firstOfKind(krePileKind::kReserve) ||
        firstOfKind(krePileKind::kWaste)) {
        move = candidate;
        return true;
    }
    return false;
}
