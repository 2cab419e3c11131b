// Named DEAL methods that deal in a pattern of their own or reorder the dealing pile or the
// piles before or after the usual round-robin.

#include "deal/kreDealer.h"

#include "kreCodes.h"
#include "table/kreDeck.h"
#include "game/kreTableView.h"

#include <algorithm>

void kreDealer::DealYukon()
{
    // A first pass gives every pile its face-down cards and the first face-up one; the second
    // pass brings the withheld cards face up. The tableau sizes the game family uses each hold
    // back their own number of cards.
    const Indices tableau = IndicesOf(krePileKind::kTableau);
    const int n = static_cast<int>(tableau.size());
    const PileCounts full = m_quota;
    Indices first;
    for (int k = 0; k < n; ++k) {
        int lower = 4;
        if (n == 10)
            lower = k == 0 ? 4 : 5;
        else if (n == 13)
            lower = 5;
        else if (n == 16)
            lower = k < 13 ? 5 : 4;
        if (k == 0 && n != 10 && n != 13)
            continue;
        m_quota[tableau[k]] = std::max(0, full[tableau[k]] - lower);
        first.push_back(tableau[k]);
    }
    std::vector<std::int32_t> faces;
    for (int i : tableau) {
        faces.push_back(PileAt(i).startFace);
        PileAt(i).startFace = kreFaceMode::kTop;
    }
    RoundRobinOver(first, Face::kByRule);
    for (int k = 0; k < n; ++k)
        PileAt(tableau[k]).startFace = faces[k];
    m_quota = full;
    RoundRobinOver(tableau, Face::kUp);
    // The cards nobody asked for go round the tableau from the second pile.
    for (int k = 1, idle = 0; n > 0 && !m_dealing->IsEmpty() && idle < n; ++k) {
        idle = DealFaced(tableau[k % n], Face::kUp) ? 0 : idle + 1;
    }
}

void kreDealer::DealNestor()
{
    // A pile never gets a second card of a rank it holds while the dealing pile has another
    // card to offer; once every card has been tried in a row the card is dealt anyway.
    auto holdsRank = [](const krePile &pile, int rank) {
        for (int i = 0; i < pile.Count(); ++i) {
            if (pile.At(i)->Rank() == rank)
                return true;
        }
        return false;
    };
    auto deal = [&](int i) {
        if (!Owes(i) || !CanReceive(i))
            return false;
        for (int tries = 0; tries < m_dealing->Count() && holdsRank(PileAt(i), m_dealing->Top()->Rank()); ++tries)
            PutUnderDealingPile(m_dealing->PopTop());
        return DealOne(i);
    };
    ForEachRun([&](const Run &run) {
        for (bool first = true;; first = false) {
            int dealt = 0;
            ForEachIndex(run, false, [&](int i) {
                if (!(first && m_hasBase[i]) && deal(i))
                    ++dealt;
            });
            if (dealt == 0 && !first)
                break;
        }
    });
}

void kreDealer::DealAlliance()
{
    SplitByDeck();
    bool firstTableau = true;
    ForEachRun([&](const Run &run) {
        if (!firstTableau || !IsKind(run.first, krePileKind::kTableau)) {
            RoundRobin(run, false);
            return;
        }
        firstTableau = false;
        const PileCounts full = m_quota;
        const Indices piles = RunIndices(run);
        for (int i : piles)
            m_quota[i] = std::max(0, full[i] - 5);
        RoundRobinOver(piles, Face::kDown);
        m_quota = full;
        RoundRobinOver(piles, Face::kUp);
    });
}

void kreDealer::DealBrisbane()
{
    ForEachRun([this](const Run &run) {
        if (!IsKind(run.first, krePileKind::kTableau)) {
            RoundRobin(run, false);
            return;
        }
        const PileCounts full = m_quota;
        const Indices piles = RunIndices(run);
        for (std::size_t k = 0; k < piles.size(); ++k)
            m_quota[piles[k]] = std::min(full[piles[k]], static_cast<int>(k) + 1);
        RoundRobinOver(piles, Face::kByRule);
        m_quota = full;
        RoundRobinOver(piles, Face::kByRule);
    });
}

bool kreDealer::DealDoubleFives()
{
    // The first deck stays in the stock; the others are dealt from the first reserve.
    krePile *reserve = m_table.Pile(krePileKind::kReserve, 0);
    if (m_dealing == &m_hidden || reserve == nullptr)
        return false;
    krePile &stock = *m_dealing;
    std::vector<kreCard *> first;
    std::vector<kreCard *> others;
    for (kreCard *card : CardsOf(stock))
        (card->deck == 0 ? first : others).push_back(card);
    stock.Clear();
    for (kreCard *card : first)
        stock.Push(card);
    for (kreCard *card : others)
        reserve->Push(card);
    stock.Layout();
    m_view->ShowPile(stock);
    m_quota[m_table.LayoutIndex(&stock)] = stock.Count();
    m_dealing = reserve;
    DealByRuns();
    reserve->Layout();
    m_view->ShowPile(*reserve);
    return true;
}

void kreDealer::DealDoubleOrQuits()
{
    // Kings are not dealt to the foundations and the tableau: each king about to be dealt
    // there goes face down to the stock instead.
    krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    DealFromHiddenPile(false);
    for (int i = 0; i < m_table.Count(); ++i) {
        if (stock != nullptr && (IsKind(i, krePileKind::kFoundation) || IsKind(i, krePileKind::kTableau))) {
            while (!m_dealing->IsEmpty() && m_dealing->Top()->IsKing() && !stock->IsFull())
                Put(m_dealing->PopTop(), *stock, false);
        }
        while (Owes(i) && DealOne(i)) {
        }
    }
}

void kreDealer::DealRightAndLeft()
{
    for (int i = 0; i < m_table.Count(); ++i) {
        const kreCard *top = m_dealing->Top();
        if (IsKind(i, krePileKind::kTableau) && top != nullptr && top->Rank() <= kreRank::kSeven) {
            // The pile's share is turned round before it is dealt.
            const int share = std::min(m_dealing->Count(), std::max(0, m_quota[i] - PileAt(i).Count()));
            std::vector<kreCard *> cards = CardsOf(*m_dealing);
            std::reverse(cards.end() - share, cards.end());
            m_dealing->Clear();
            for (kreCard *card : cards)
                m_dealing->Push(card);
        }
        while (Owes(i) && DealOne(i)) {
        }
    }
}

void kreDealer::DealNeedle()
{
    // A tableau run followed by a run of another kind is dealt in two halves that grow
    // together to a depth of two, then four, before each half is completed.
    ForEachRun([this](const Run &run) {
        const bool followed = run.last + 1 < m_table.Count();
        if (!IsKind(run.first, krePileKind::kTableau) || !followed) {
            RoundRobin(run, false);
            return;
        }
        const Indices piles = RunIndices(run);
        const auto middle = piles.begin() + static_cast<std::ptrdiff_t>(piles.size() / 2);
        const Indices firstHalf(piles.begin(), middle);
        const Indices secondHalf(middle, piles.end());
        for (int depth : {2, 4}) {
            RoundRobinCapped(firstHalf, depth);
            RoundRobinCapped(secondHalf, depth);
        }
        RoundRobinOver(firstHalf, Face::kByRule);
        RoundRobinOver(secondHalf, Face::kByRule);
    });
}

// ---- Reordering the dealing pile and the piles -------------------------------------------

void kreDealer::PutMarriageOnTop()
{
    kreCard *queen = m_dealing->FindRemove(kreRank::kQueen, kreSuitFilter::kHearts, false);
    kreCard *king = m_dealing->FindRemove(kreRank::kKing, kreSuitFilter::kHearts, false);
    if (king != nullptr)
        PutUnderDealingPile(king);
    if (queen != nullptr)
        m_dealing->Push(queen);
    m_dealing->Layout();
}

void kreDealer::SplitMicrobe()
{
    SplitByDeck();
    std::vector<kreCard *> cards = CardsOf(*m_dealing);
    const auto firstDeck = std::find_if(cards.begin(), cards.end(), [](const kreCard *c) { return c->deck == 0; });
    std::reverse(firstDeck, cards.end());
    m_dealing->Clear();
    for (kreCard *card : cards)
        m_dealing->Push(card);
    m_dealing->Layout();
}

void kreDealer::PutThatcherCardsOnTop()
{
    // The low cards the reserve is to hold are taken from the top down and put back on top in
    // the same order, so they are the first cards dealt.
    const krePile *reserve = m_table.Pile(krePileKind::kReserve, 0);
    const int wanted = reserve != nullptr ? m_quota[m_table.LayoutIndex(reserve)] : 0;
    std::vector<kreCard *> cards = CardsOf(*m_dealing);
    std::vector<kreCard *> low;
    for (int i = static_cast<int>(cards.size()) - 1; i >= 0 && static_cast<int>(low.size()) < wanted; --i) {
        if (cards[i]->Rank() >= kreRank::kAce && cards[i]->Rank() <= kreRank::kSix) {
            low.push_back(cards[i]);
            cards.erase(cards.begin() + i);
        }
    }
    cards.insert(cards.end(), low.rbegin(), low.rend());
    m_dealing->Clear();
    for (kreCard *card : cards)
        m_dealing->Push(card);
    m_dealing->Layout();
}

void kreDealer::MoveKingsToBottom()
{
    for (int i : IndicesOf(krePileKind::kTableau)) {
        std::vector<kreCard *> cards = CardsOf(PileAt(i));
        std::stable_partition(cards.begin(), cards.end(), [](const kreCard *c) { return c->IsKing(); });
        SetPileCards(PileAt(i), cards);
    }
}

void kreDealer::ExchangeMiddleJacks()
{
    krePile *reserve = m_table.Pile(krePileKind::kReserve, 0);
    if (reserve == nullptr || m_table.Count(krePileKind::kWaste) == 0)
        return;
    for (int i : IndicesOf(krePileKind::kTableau)) {
        krePile &pile = PileAt(i);
        std::vector<kreCard *> cards = CardsOf(pile);
        std::vector<std::size_t> jacks;
        for (std::size_t k = 0; k < cards.size(); ++k) {
            if (cards[k]->IsJack())
                jacks.push_back(k);
        }
        if (jacks.size() != 3 || reserve->IsEmpty())
            continue;
        std::vector<kreCard *> reserveCards = CardsOf(*reserve);
        std::swap(cards[jacks[1]], reserveCards.back());
        SetPileCards(pile, cards);
        SetPileCards(*reserve, reserveCards);
    }
}

void kreDealer::DealSeniorWrangler()
{
    // Reserve i starts with a card of rank i + 1 from whichever deck has one.
    for (int k = 0; k < m_table.Count(krePileKind::kReserve) && k < kreCard::kRanks; ++k) {
        krePile &reserve = *m_table.Pile(krePileKind::kReserve, k);
        kreCard *card = reserve.IsFull() ? nullptr : m_dealing->FindRemove(k + 1, kreSuitFilter::kAny, true);
        if (card != nullptr)
            Put(card, reserve, true);
    }
}

void kreDealer::DealCloverLeaf()
{
    if (m_table.Count(krePileKind::kFoundation) >= 4) {
        // The last ace or king of the deck decides which foundations build up from the aces
        // and which down from the kings; its own colour goes to the first two.
        const kreCard *decider = nullptr;
        for (int i = m_deck.Count() - 1; i >= 0 && decider == nullptr; --i) {
            const kreCard *card = m_deck.CardAt(i);
            if (card->IsAce() || card->IsKing())
                decider = card;
        }
        if (decider != nullptr) {
            const int other = decider->Colour() == kreColour::kRed ? kreSuit::kClubs : kreSuit::kDiamonds;
            const int partner = decider->Suit() == kreSuit::kClubs      ? kreSuit::kSpades
                                : decider->Suit() == kreSuit::kSpades   ? kreSuit::kClubs
                                : decider->Suit() == kreSuit::kDiamonds ? kreSuit::kHearts
                                                                        : kreSuit::kDiamonds;
            const int otherPartner = other == kreSuit::kClubs ? kreSuit::kSpades : kreSuit::kHearts;
            const int suits[4] = {decider->Suit(), partner, other, otherPartner};
            const bool aceFirst = decider->IsAce();
            for (int k = 0; k < 4; ++k) {
                krePile &foundation = *Foundation(k);
                const bool up = (k < 2) == aceFirst;
                const int rank = up ? kreRank::kAce : kreRank::kKing;
                SetBase(foundation, rank);
                foundation.buildSequence = up ? kreSequence::kUp : kreSequence::kDown;
                foundation.terminus = up ? kreRank::kKing : kreRank::kAce;
                foundation.emptySuit = SuitFilterOf(suits[k]);
                kreCard *card =
                    foundation.IsFull() ? nullptr : m_dealing->FindRemove(rank, foundation.emptySuit, false);
                if (card != nullptr) {
                    Put(card, foundation, true);
                    m_hasBase[m_table.LayoutIndex(&foundation)] = true;
                }
            }
        }
    }
    DealByRuns();
}

void kreDealer::DealArchway()
{
    DealByRuns();
    // Cards the reserves are built from go straight to them; afterwards an emptied reserve
    // stays empty.
    for (bool moved = true; moved && !m_dealing->IsEmpty();) {
        moved = false;
        for (int k = 0; k < m_table.Count(krePileKind::kReserve); ++k) {
            krePile &reserve = *m_table.Pile(krePileKind::kReserve, k);
            if (reserve.baseRank == m_dealing->Top()->Rank() && !reserve.IsFull()) {
                Put(m_dealing->PopTop(), reserve, true);
                moved = true;
                break;
            }
        }
    }
    for (int k = 0; k < m_table.Count(krePileKind::kReserve); ++k)
        m_table.Pile(krePileKind::kReserve, k)->emptySuit = kreSuitFilter::kNothing;
}
