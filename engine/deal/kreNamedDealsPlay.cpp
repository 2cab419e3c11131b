// The named DEAL methods that play cards to the foundations or turn them while dealing, and those
// that deal the whole dealing pile in turn regardless of start counts. A move to a foundation is
// asked of the game's rules, as a player's move would be.
//
// Every loop here ends: each step either takes a card off the dealing pile, moves a card to a
// foundation where it stays, or moves each card at most once.

#include "deal/kreDealer.h"

#include "kreCodes.h"
#include "game/kreTableView.h"

#include <algorithm>

bool kreDealer::DistributeNamedPlaying(int method)
{
    switch (method) {
    case kreDealMethod::kCitadel:
        DealCitadel();
        return true;
    case kreDealMethod::kFloradora:
        ForEachRun([this](const Run &run) { DealFloradora(run); });
        return true;
    case kreDealMethod::kFrog:
        DealByRuns();
        FreeFrogAces();
        return true;
    case kreDealMethod::kHypotenuse:
        DealByRuns();
        DealHypotenuse();
        return true;
    case kreDealMethod::kIntelligence:
        DealIntelligence();
        return true;
    case kreDealMethod::kKings:
        DealKings();
        FinishLocksOnly();
        return false;
    case kreDealMethod::kNationale:
        ForEachRun([this](const Run &run) { DealNationale(run); });
        return true;
    case kreDealMethod::kNumeration:
        DealNumeration();
        return true;
    case kreDealMethod::kOpenPeek:
        DealByRuns();
        RaiseOpenPeekCards();
        return true;
    case kreDealMethod::kRittenhouse:
        DealRittenhouse();
        return true;
    case kreDealMethod::kSpeculation:
        ForEachRun([this](const Run &run) { DealSpeculation(run); });
        return true;
    case kreDealMethod::kSuitYourself:
        DealByRuns();
        SuitYourself();
        return true;
    case kreDealMethod::kSuspenseful:
        if (!DealSuspenseful())
            DealByRuns();
        return true;
    case kreDealMethod::kThirteenPacks:
        DealThirteenPacks();
        FinishLocksOnly();
        return false;
    default:
        DealByRuns();
        return true;
    }
}

void kreDealer::DealCitadel()
{
    const Indices tableau = IndicesOf(krePileKind::kTableau);
    if (tableau.empty()) {
        DealByRuns();
        return;
    }
    // Every card dealt may let each tableau pile, in order, send its top card to a foundation.
    const int n = static_cast<int>(tableau.size());
    for (int k = 0, idle = 0; !m_dealing->IsEmpty() && idle < n; ++k) {
        if (!DealFaced(tableau[k % n], Face::kUp)) {
            ++idle;
            continue;
        }
        idle = 0;
        for (int i : tableau)
            PlayToFoundation(i, false);
    }
}

void kreDealer::DealFloradora(const Run &run)
{
    if (!IsKind(run.first, krePileKind::kTableau)) {
        RoundRobin(run, false);
        return;
    }
    auto kingFoundation = [this]() -> krePile * {
        for (int k = 0; k < m_table.Count(krePileKind::kFoundation); ++k) {
            if (Foundation(k)->baseRank == kreRank::kKing && !Foundation(k)->IsFull())
                return Foundation(k);
        }
        return nullptr;
    };
    for (bool first = true;; first = false) {
        const int dealt = DealRound(run, false, first);
        // A king on top goes to the king foundation and the pile is given another card, which
        // may be a king in its turn.
        ForEachIndex(run, false, [&](int i) {
            krePile *target = nullptr;
            while (PileAt(i).Top() != nullptr && PileAt(i).Top()->IsKing() && (target = kingFoundation()) != nullptr) {
                MoveTopCard(PileAt(i), *target);
                if (!DealOne(i))
                    break;
            }
        });
        if (dealt == 0 && !first)
            break;
    }
}

void kreDealer::FreeFrogAces()
{
    // The aces in the reserves go to the empty foundations, each replaced by a stock card on
    // top; an ace for which no foundation is empty stays where it is.
    krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    auto emptyFoundation = [this]() -> krePile * {
        for (int k = 0; k < m_table.Count(krePileKind::kFoundation); ++k) {
            if (Foundation(k)->IsEmpty())
                return Foundation(k);
        }
        return nullptr;
    };
    for (int r = 0; r < m_table.Count(krePileKind::kReserve); ++r) {
        krePile &reserve = *m_table.Pile(krePileKind::kReserve, r);
        for (int i = 0; i < reserve.Count();) {
            krePile *foundation = emptyFoundation();
            if (!reserve.At(i)->IsAce() || foundation == nullptr) {
                ++i;
                continue;
            }
            Put(reserve.RemoveAt(i), *foundation, true);
            if (stock != nullptr && !stock->IsEmpty() && !reserve.IsFull())
                Put(stock->PopTop(), reserve, true);
            reserve.Layout();
            m_view->ShowPile(reserve);
        }
    }
    if (stock == nullptr)
        return;
    // The stock is gone through from the top; its first ace starts an empty first foundation
    // and the other cards go back in reversed order.
    krePile *first = Foundation(0);
    std::vector<kreCard *> cards = CardsOf(*stock);
    kreCard *ace = nullptr;
    if (first != nullptr && first->IsEmpty()) {
        const auto found = std::find_if(cards.rbegin(), cards.rend(), [](const kreCard *c) { return c->IsAce(); });
        if (found != cards.rend()) {
            ace = *found;
            cards.erase(std::next(found).base());
        }
    }
    std::reverse(cards.begin(), cards.end());
    stock->Clear();
    for (kreCard *card : cards)
        stock->Push(card);
    stock->Layout();
    m_view->ShowPile(*stock);
    if (ace != nullptr)
        Put(ace, *first, true);
}

void kreDealer::DealHypotenuse()
{
    if (m_table.Pile(krePileKind::kStock, 0) != m_dealing)
        return;
    for (int i : IndicesOf(krePileKind::kTableau))
        DealFaced(i, Face::kUp);
}

void kreDealer::DealIntelligence()
{
    const Indices tableau = IndicesOf(krePileKind::kTableau);
    krePile *first = Foundation(0);
    if (tableau.empty() || first == nullptr) {
        DealByRuns();
        return;
    }
    // A card of the foundations' base rank starts a foundation instead of going to the tableau
    // pile, which then gets nothing in that round.
    auto target = [this, first]() {
        for (int k = 0; k < m_table.Count(krePileKind::kFoundation); ++k) {
            if (Foundation(k)->IsEmpty())
                return Foundation(k);
        }
        return first;
    };
    const int rounds = m_quota[tableau.front()];
    for (int round = 0; round < rounds && !m_dealing->IsEmpty(); ++round) {
        for (int i : tableau) {
            if (m_dealing->IsEmpty())
                break;
            krePile *foundation = target();
            if (m_dealing->Top()->Rank() == first->baseRank && !foundation->IsFull())
                Put(m_dealing->PopTop(), *foundation, true);
            else
                DealFaced(i, Face::kUp);
        }
    }
    ForEachRun([this](const Run &run) {
        if (!IsKind(run.first, krePileKind::kTableau) && !IsKind(run.first, krePileKind::kFoundation))
            RoundRobin(run, false);
    });
}

void kreDealer::DealKings()
{
    const Indices tableau = IndicesOf(krePileKind::kTableau);
    if (tableau.empty()) {
        DealByRuns();
        return;
    }
    // A card that continues the foundation beside its tableau pile goes there instead.
    const int n = static_cast<int>(tableau.size());
    for (int k = 0, idle = 0; !m_dealing->IsEmpty() && idle < n; ++k) {
        krePile &pile = PileAt(tableau[k % n]);
        krePile *foundation = Foundation(k % n);
        const int rank = m_dealing->Top()->Rank();
        if (foundation != nullptr && !foundation->IsFull() && rank == foundation->Count() + 1) {
            Put(m_dealing->PopTop(), *foundation, true);
            idle = 0;
        } else if (!pile.IsFull()) {
            Put(m_dealing->PopTop(), pile, true);
            idle = 0;
        } else {
            ++idle;
        }
    }
}

void kreDealer::DealNationale(const Run &run)
{
    // As autobase, but onto any foundation that takes the card, and without refilling.
    for (bool first = true;; first = false) {
        int dealt = 0;
        int moved = 0;
        ForEachIndex(run, false, [&](int i) {
            if (IsDealingPile(i) || (first && m_hasBase[i]))
                return;
            if (Owes(i) && DealOne(i))
                ++dealt;
            if (IsKind(i, krePileKind::kTableau) && PlayToFoundation(i, false)) {
                ++moved;
                --m_quota[i];
            }
        });
        if (dealt == 0 && moved == 0 && !first)
            break;
    }
}
