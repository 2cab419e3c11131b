// The named DEAL methods that play cards to the foundations or turn them while dealing, and those
// that deal the whole dealing pile in turn regardless of start counts. A move to a foundation is
// asked of the game's rules, as a player's move would be.
//
// Every loop here ends: each step either takes a card off the dealing pile, moves a card to a
// foundation where it stays, or moves each card at most once.

#include "kreDealer.h"

#include "kreCodes.h"
#include "kreTableView.h"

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

void kreDealer::DealNumeration()
{
    // The first half of the foundations is started from the bottom of the dealing pile, one
    // suit each; the foundation opposite in the second half follows that suit.
    const int half = m_table.Count(krePileKind::kFoundation) / 2;
    auto suitHeld = [&](int suit) {
        for (int k = 0; k < half; ++k) {
            if (!Foundation(k)->IsEmpty() && Foundation(k)->Bottom()->Suit() == suit)
                return true;
        }
        return false;
    };
    for (int i = 0; i < m_dealing->Count();) {
        const kreCard *card = m_dealing->At(i);
        int target = -1;
        for (int k = 0; k < half && target < 0 && !suitHeld(card->Suit()); ++k) {
            if (Foundation(k)->IsEmpty() && Foundation(k)->baseRank == card->Rank())
                target = k;
        }
        if (target < 0) {
            ++i;
            continue;
        }
        const int suit = card->Suit();
        Put(m_dealing->RemoveAt(i), *Foundation(target), true);
        Foundation(target + half)->emptySuit = suit == kreSuit::kClubs      ? kreSuitFilter::kClubs
                                               : suit == kreSuit::kDiamonds ? kreSuitFilter::kDiamonds
                                               : suit == kreSuit::kHearts   ? kreSuitFilter::kHearts
                                                                            : kreSuitFilter::kSpades;
    }
    m_dealing->Layout();
    ForEachRun([this](const Run &run) { RoundRobin(run, true); });
}

void kreDealer::RaiseOpenPeekCards()
{
    // A card of the first foundation's rank lying under a card of its own suit comes to the
    // top of its pile. Each card moves at most once, so two equal cards of two decks in one
    // pile cannot keep changing places.
    const krePile *first = Foundation(0);
    if (first == nullptr || first->IsEmpty())
        return;
    const int rank = first->Bottom()->Rank();
    for (int p = 0; p < m_table.Count(); ++p) {
        krePile &pile = PileAt(p);
        if (IsDealingPile(p) || &pile == first)
            continue;
        std::vector<kreCard *> cards = CardsOf(pile);
        std::vector<const kreCard *> moved;
        for (bool again = true; again;) {
            again = false;
            for (std::size_t k = 0; k + 1 < cards.size(); ++k) {
                kreCard *card = cards[k];
                if (card->Rank() != rank || cards[k + 1]->Suit() != card->Suit() ||
                    std::find(moved.begin(), moved.end(), card) != moved.end())
                    continue;
                cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(k));
                cards.push_back(card);
                moved.push_back(card);
                again = true;
                break;
            }
        }
        if (!moved.empty())
            SetPileCards(pile, cards);
    }
}

void kreDealer::DealRittenhouse()
{
    // Each tableau pile but the middle one feeds its own foundation only.
    const Indices tableau = IndicesOf(krePileKind::kTableau);
    const int n = static_cast<int>(tableau.size());
    const int foundations = m_table.Count(krePileKind::kFoundation);
    for (int k = 0, f = 0; k < n && f < foundations; ++k) {
        if (k == n / 2)
            continue;
        *PileAt(tableau[k]).sourceFilter.RuleOf(krePileKind::kFoundation) = krePileFilter::Rule{true, krePileFilter::kSingle, f};
        ++f;
    }
    if (tableau.empty()) {
        DealByRuns();
        return;
    }
    auto playCard = [&](int i) {
        for (int k = foundations - 1; k >= 0; --k) {
            krePile &foundation = *Foundation(k);
            if (foundation.IsEmpty() && foundation.baseRank == PileAt(i).Top()->Rank()) {
                MoveTopCard(PileAt(i), foundation);
                return;
            }
        }
        PlayToFoundation(i, false);
    };
    for (int k = 0, idle = 0; !m_dealing->IsEmpty() && idle < n; ++k) {
        const int i = tableau[k % n];
        if (!DealFaced(i, Face::kUp)) {
            ++idle;
            continue;
        }
        idle = 0;
        playCard(i);
    }
}

void kreDealer::DealSpeculation(const Run &run)
{
    if (!IsKind(run.first, krePileKind::kTableau)) {
        RoundRobin(run, false);
        return;
    }
    auto canGoUp = [this](int i) {
        const krePile &pile = PileAt(i);
        for (int k = 0; k < m_table.Count(krePileKind::kFoundation) && !pile.IsEmpty(); ++k) {
            const krePile &to = *Foundation(k);
            if (!to.IsFull() && m_canMove != nullptr && *m_canMove &&
                (*m_canMove)(pile.Location(), kreLocation{to.Kind(), to.index, to.Count()}))
                return true;
        }
        return false;
    };
    // The piles that give cards stay owing them, so the next rounds refill them.
    for (bool first = true;; first = false) {
        const int dealt = DealRound(run, false, first);
        int moved = 0;
        if (canGoUp(run.last)) {
            for (bool again = true; again;) {
                again = false;
                ForEachIndex(run, false, [&](int i) {
                    if (PlayToFoundation(i, false)) {
                        again = true;
                        ++moved;
                    }
                });
            }
        }
        if (dealt == 0 && moved == 0 && !first)
            break;
    }
}

void kreDealer::SuitYourself()
{
    krePile *waste = m_table.Pile(krePileKind::kWaste, 0);
    const kreCard *card = waste != nullptr ? waste->Top() : nullptr;
    if (card == nullptr)
        return;
    const int suit = card->Suit();
    const int filter = suit == kreSuit::kClubs      ? kreSuitFilter::kClubs
                       : suit == kreSuit::kDiamonds ? kreSuitFilter::kDiamonds
                       : suit == kreSuit::kHearts   ? kreSuitFilter::kHearts
                                                    : kreSuitFilter::kSpades;
    krePile *taker = nullptr;
    for (int k = 0; k < m_table.Count(krePileKind::kFoundation); ++k) {
        Foundation(k)->emptySuit = filter;
        if (taker == nullptr && Foundation(k)->baseRank == card->Rank() && !Foundation(k)->IsFull())
            taker = Foundation(k);
    }
    if (taker == nullptr)
        return;
    MoveTopCard(*waste, *taker);
    krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    if (stock != nullptr && !stock->IsEmpty() && !waste->IsFull())
        MoveTopCard(*stock, *waste);
    if (kreCard *top = waste->Top()) {
        top->faceDown = 0;
        m_view->RefreshCard(*top);
    }
}

bool kreDealer::DealSuspenseful()
{
    const Indices tableau = IndicesOf(krePileKind::kTableau);
    if (tableau.size() < 4 || m_table.Count(krePileKind::kFoundation) < 4)
        return false;
    // The dealing pile is turned over: its bottom card comes first, face up.
    std::vector<kreCard *> cards = CardsOf(*m_dealing);
    std::reverse(cards.begin(), cards.end());
    m_dealing->Clear();
    for (kreCard *card : cards) {
        card->faceDown = 0;
        m_dealing->Push(card);
    }
    // The first four tableau piles each get one card face down, of four different suits as
    // far as their order allows; the cards that do not fit are set aside.
    std::vector<kreCard *> aside;
    auto firstEmpty = [&]() {
        for (int k = 0; k < 4; ++k) {
            if (PileAt(tableau[k]).IsEmpty())
                return k;
        }
        return -1;
    };
    for (int target = firstEmpty(); target >= 0 && !m_dealing->IsEmpty(); target = firstEmpty()) {
        kreCard *card = m_dealing->PopTop();
        bool clash = false;
        for (int k = 0; k < target; ++k)
            clash = clash || PileAt(tableau[k]).Bottom()->Suit() == card->Suit();
        if (clash)
            aside.push_back(card);
        else
            Put(card, PileAt(tableau[target]), false);
    }
    int more = std::min(m_dealing->Count(), 20);
    for (std::size_t k = 4; k < tableau.size() && more > 0; ++k) {
        if (DealOne(tableau[k]))
            --more;
    }
    std::vector<kreCard *> rest = CardsOf(*m_dealing);
    m_dealing->Clear();
    for (auto *group : {&aside, &rest}) {
        for (kreCard *card : *group) {
            card->faceDown = 1;
            m_dealing->Push(card);
        }
    }
    m_dealing->Layout();
    for (int k = 0; k < 4; ++k) {
        const kreCard *bottom = PileAt(tableau[k]).Bottom();
        if (bottom == nullptr)
            continue;
        krePile &foundation = *Foundation(k);
        foundation.baseRank = bottom->Rank();
        foundation.symbol = bottom->Rank() + krePileSymbol::kRankOffset;
        foundation.emptySuit = bottom->Suit() == kreSuit::kClubs      ? kreSuitFilter::kClubs
                               : bottom->Suit() == kreSuit::kDiamonds ? kreSuitFilter::kDiamonds
                               : bottom->Suit() == kreSuit::kHearts   ? kreSuitFilter::kHearts
                                                                      : kreSuitFilter::kSpades;
    }
    DealByRuns();
    return true;
}

void kreDealer::DealThirteenPacks()
{
    krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    const Indices tableau = IndicesOf(krePileKind::kTableau);
    if (stock == nullptr || tableau.empty()) {
        DealByRuns();
        return;
    }
    // The waste's rank picture names the tableau pile of that rank.
    krePile *waste = m_table.Pile(krePileKind::kWaste, 0);
    if (waste != nullptr && waste->symbol >= krePileSymbol::kAce && waste->symbol <= krePileSymbol::kKing) {
        const int rank = waste->symbol - krePileSymbol::kRankOffset;
        if (rank <= static_cast<int>(tableau.size())) {
            PileAt(tableau[rank - 1]).baseRank = rank;
            waste->symbol = krePileSymbol::kBlank;
            m_view->ShowPile(*waste);
        }
    }
    DealFromHiddenPile(true);
    auto toStock = [&]() {
        if (!m_dealing->IsEmpty() && !stock->IsFull())
            Put(m_dealing->PopTop(), *stock, false);
    };
    while (!m_dealing->IsEmpty()) {
        int dealt = 0;
        for (int i : tableau) {
            if (m_dealing->IsEmpty() || PileAt(i).IsFull())
                continue;
            const int rank = m_dealing->Top()->Rank();
            Put(m_dealing->PopTop(), PileAt(i), true);
            ++dealt;
            if (rank == kreRank::kAce || rank == kreRank::kKing)
                toStock();
            if (rank == PileAt(i).baseRank)
                toStock();
        }
        const int before = stock->Count();
        toStock();
        if (dealt == 0 && stock->Count() == before)
            break;
    }
}
