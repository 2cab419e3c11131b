// The DEAL methods named after the games that use them. Each serves one game or one family: it
// reorders the dealing pile, deals in a pattern of its own or sets the bases and suits the game's
// play depends on. Every step is part of the deal a game number gives, so the order of the steps
// must not change. This file dispatches the methods and holds their building blocks; the methods
// themselves are in kreNamedDealsOrder.cpp (dealing patterns and reordering), kreNamedDealsBases.cpp,
// kreNamedDealsPlay.cpp (playing to the foundations while dealing) and kreNamedDealsSuits.cpp.

#include "deal/kreDealer.h"

#include "kreCodes.h"
#include "game/kreTableView.h"

#include <algorithm>

int kreDealer::SuitFilterOf(int suit)
{
    switch (suit) {
    case kreSuit::kClubs:
        return kreSuitFilter::kClubs;
    case kreSuit::kDiamonds:
        return kreSuitFilter::kDiamonds;
    case kreSuit::kHearts:
        return kreSuitFilter::kHearts;
    case kreSuit::kSpades:
        return kreSuitFilter::kSpades;
    default:
        return kreSuitFilter::kAny;
    }
}

void kreDealer::SetBase(krePile &pile, int rank)
{
    pile.baseRank = rank;
    pile.symbol = rank + krePileSymbol::kRankOffset;
}

bool kreDealer::IsNamedMethod(int method)
{
    return method >= kreDealMethod::kYukon && method <= kreDealMethod::kThirteenPacks;
}

bool kreDealer::DistributeNamed(int method)
{
    switch (method) {
    case kreDealMethod::kYukon:
        DealYukon();
        FinishLocksOnly();
        return false;
    case kreDealMethod::kNestor:
        DealNestor();
        return true;
    case kreDealMethod::kAlliance:
        DealAlliance();
        return true;
    case kreDealMethod::kAnnoDomini:
        DealByRuns();
        DecideBasesNow();
        SetAnnoDominiBases();
        return true;
    case kreDealMethod::kArchway:
        DealArchway();
        return true;
    case kreDealMethod::kBakersDozen:
        DealByRuns();
        MoveKingsToBottom();
        return true;
    case kreDealMethod::kBrisbane:
        DealBrisbane();
        return true;
    case kreDealMethod::kCloverLeaf:
        DealCloverLeaf();
        return true;
    case kreDealMethod::kDoubleFives:
        if (!DealDoubleFives())
            DealByRuns();
        return true;
    case kreDealMethod::kDoubleOrQuits:
        DealDoubleOrQuits();
        return true;
    case kreDealMethod::kExit:
        DealByRuns();
        ExchangeMiddleJacks();
        return true;
    case kreDealMethod::kFiveAndDiamond:
        DealByRuns();
        DecideBasesNow();
        SetFiveAndDiamondBases();
        return true;
    case kreDealMethod::kMarriage:
        PutMarriageOnTop();
        DealByRuns();
        return true;
    case kreDealMethod::kMicrobe:
        SplitMicrobe();
        DealByRuns();
        return true;
    case kreDealMethod::kInterregnum:
        DealByRuns();
        DecideBasesNow();
        SetInterregnumBases();
        return true;
    case kreDealMethod::kNeedle:
        DealNeedle();
        return true;
    case kreDealMethod::kPrimeMinister:
    case kreDealMethod::kThatcher:
        if (method == kreDealMethod::kThatcher)
            PutThatcherCardsOnTop();
        ForEachRun([this](const Run &run) {
            if (IsKind(run.first, krePileKind::kTableau))
                DealFaceDownRounds(run);
            RoundRobin(run, false);
        });
        return true;
    case kreDealMethod::kPrinceSerg:
        DealFromHiddenPile(true);
        SplitByDeck();
        DealByRuns();
        return true;
    case kreDealMethod::kRightAndLeft:
        DealRightAndLeft();
        return true;
    case kreDealMethod::kSamara:
        ForEachRun([this](const Run &run) { DealFaceDownRounds(run); });
        DealByRuns();
        return true;
    case kreDealMethod::kSeniorWrangler:
        DealSeniorWrangler();
        DealByRuns();
        return true;
    default:
        return DistributeNamedPlaying(method);
    }
}

// ---- Building blocks ----------------------------------------------------------------------

kreDealer::Indices kreDealer::IndicesOf(int kind) const
{
    Indices indices;
    for (int i = 0; i < m_table.Count(); ++i) {
        if (IsKind(i, kind) && !IsDealingPile(i))
            indices.push_back(i);
    }
    return indices;
}

kreDealer::Indices kreDealer::RunIndices(const Run &run)
{
    Indices indices;
    for (int i = run.first; i <= run.last; ++i)
        indices.push_back(i);
    return indices;
}

krePile *kreDealer::Foundation(int k) const
{
    return m_table.Pile(krePileKind::kFoundation, k);
}

bool kreDealer::DealFaced(int layoutIndex, Face face)
{
    if (face == Face::kByRule)
        return DealOne(layoutIndex);
    if (!CanReceive(layoutIndex))
        return false;
    Put(m_dealing->PopTop(), PileAt(layoutIndex), face == Face::kUp);
    return true;
}

int kreDealer::DealRoundOver(const Indices &piles, Face face, bool skipBasePiles)
{
    int dealt = 0;
    for (int i : piles) {
        if (skipBasePiles && m_hasBase[i])
            continue;
        if (Owes(i) && DealFaced(i, face))
            ++dealt;
    }
    return dealt;
}

void kreDealer::RoundRobinOver(const Indices &piles, Face face)
{
    for (bool first = true;; first = false) {
        if (DealRoundOver(piles, face, first) == 0 && !first)
            break;
    }
}

void kreDealer::RoundRobinCapped(const Indices &piles, int depth)
{
    for (;;) {
        int dealt = 0;
        for (int i : piles) {
            if (PileAt(i).Count() < std::min(depth, m_quota[i]) && DealOne(i))
                ++dealt;
        }
        if (dealt == 0)
            break;
    }
}

void kreDealer::DealFaceDownRounds(const Run &run)
{
    // Rounds give every pile of the run the face-down cards it starts with; a pile whose next
    // card is to lie face up waits for the round-robin that follows.
    for (;;) {
        int dealt = 0;
        ForEachIndex(run, false, [&](int i) {
            const krePile &pile = PileAt(i);
            if (Owes(i) && !krePile::IsFaceUpAt(pile.startFace, pile.Count(), m_quota[i]) && DealOne(i))
                ++dealt;
        });
        if (dealt == 0)
            break;
    }
}

std::vector<kreCard *> kreDealer::CardsOf(const krePile &pile)
{
    std::vector<kreCard *> cards;
    cards.reserve(pile.Count());
    for (int i = 0; i < pile.Count(); ++i)
        cards.push_back(pile.At(i));
    return cards;
}

void kreDealer::SetPileCards(krePile &pile, const std::vector<kreCard *> &cards)
{
    // The faces stay where they were: a reordered pile shows its backs and faces at the same
    // places as before, so a card moved to the top of a pile is seen.
    std::vector<std::pair<std::uint8_t, std::uint8_t>> faces;
    for (int i = 0; i < pile.Count(); ++i)
        faces.emplace_back(pile.At(i)->faceDown, pile.At(i)->locked);
    pile.Clear();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i < faces.size()) {
            cards[i]->faceDown = faces[i].first;
            cards[i]->locked = faces[i].second;
        }
        pile.Push(cards[i]);
    }
    pile.Layout();
    if (&pile != &m_hidden)
        m_view->ShowPile(pile);
}

void kreDealer::PutUnderDealingPile(kreCard *card)
{
    std::vector<kreCard *> cards = CardsOf(*m_dealing);
    cards.insert(cards.begin(), card);
    m_dealing->Clear();
    for (kreCard *c : cards)
        m_dealing->Push(c);
    m_dealing->Layout();
}

void kreDealer::DealFromHiddenPile(bool keepStockCount)
{
    // The stock becomes a pile like the others: its cards move, in order, to the hidden pile,
    // which deals them. keepStockCount gives the stock only the count the definition names.
    if (m_dealing == &m_hidden)
        return;
    krePile &stock = *m_dealing;
    const int stockIndex = m_table.LayoutIndex(&stock);
    for (kreCard *card : CardsOf(stock))
        m_hidden.Push(card);
    stock.Clear();
    m_view->ShowPile(stock);
    m_dealing = &m_hidden;
    if (keepStockCount)
        m_quota[stockIndex] = stock.startCount;
}

void kreDealer::DecideBasesNow()
{
    if (HasFoundationStartCount())
        DecideBases();
}

void kreDealer::FinishLocksOnly()
{
    for (int k = 0; k < m_table.Count(krePileKind::kStock); ++k)
        m_table.Pile(krePileKind::kStock, k)->UpdateLocks();
    m_view->ShowKeyLabels(true);
}
