// Named DEAL methods that give suits and filters to the foundations and the piles feeding them,
// turn the dealing pile, or raise cards within their piles. Like every deal they end: each step
// takes a card off the dealing pile, moves one to a foundation for good, or moves a card at most
// once.

#include "deal/kreDealer.h"

#include "kreCodes.h"
#include "game/kreTableView.h"

#include <algorithm>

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
        Foundation(target + half)->emptySuit = SuitFilterOf(suit);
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
        krePileFilter::Rule &rule = *PileAt(tableau[k]).sourceFilter.RuleOf(krePileKind::kFoundation);
        rule = krePileFilter::Rule{true, krePileFilter::kSingle, f};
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
    const int filter = SuitFilterOf(suit);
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
        SetBase(foundation, bottom->Rank());
        foundation.emptySuit = SuitFilterOf(bottom->Suit());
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
