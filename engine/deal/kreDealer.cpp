#include "deal/kreDealer.h"

#include "kreCodes.h"
#include "table/kreDeck.h"
#include "game/kreGameSettings.h"
#include "deal/kreShuffle.h"
#include "game/kreTableView.h"

#include "clError.h"

#include <algorithm>

namespace {

// Where the hidden dealing pile lies: centred just below the table, so that cards dealt from
// it fly in from the bottom edge.
constexpr double kHiddenPileDrop = 0.1;

bool BuildsUp(int sequence)
{
    return sequence == kreSequence::kUp || sequence == kreSequence::kUpOrSame;
}

bool BuildsDown(int sequence)
{
    return sequence == kreSequence::kDown || sequence == kreSequence::kDownOrSame;
}

bool IsRank(int rank)
{
    return rank >= kreRank::kAce && rank <= kreRank::kKing;
}

// Ranks go round the corner: below the ace comes the king, above the king the ace.
int WrapRank(int rank)
{
    if (rank < kreRank::kAce)
        return rank + kreCard::kRanks;
    if (rank > kreRank::kKing)
        return rank - kreCard::kRanks;
    return rank;
}

void SetDealtBase(krePile &pile, int rank)
{
    pile.baseRank = rank;
    pile.symbol = rank + krePileSymbol::kRankOffset;
}

} // namespace

kreDealer::kreDealer(kreTable &table, const kreDeck &deck, const kreGameSettings &settings)
    : m_table(table), m_deck(deck), m_settings(settings)
{
}

void kreDealer::Initialize()
{
    if (!m_hidden.Initialize(kHiddenCapacity) || !m_moving.Initialize(kHiddenCapacity))
        throw clError("krePile::Initialize");
}

void kreDealer::Clear()
{
    m_hidden.Clear();
    m_moving.Clear();
}

void kreDealer::Deal(kreTableView &view, const MoveTest &canMove)
{
    m_view = &view;
    m_canMove = &canMove;
    const int method = m_settings.dealMethod;
    Prepare(method);
    if (Distribute(method))
        Finish();
    // Cards taken off a pile while dealing (an ace sent up, a card moved on) leave the others
    // where the fuller pile had them; laid out again, the dealt table is the one every later
    // layout of the same cards gives, so an undo puts cards back exactly where they were.
    for (int i = 0; i < m_table.Count(); ++i)
        PileAt(i).Layout();
    m_view = nullptr;
    m_canMove = nullptr;
}

int kreDealer::StartCount(int layoutIndex) const
{
    return layoutIndex >= 0 && layoutIndex < m_table.Count() ? m_quota[layoutIndex] : 0;
}

// ---- Preparing ----------------------------------------------------------------------------

void kreDealer::Prepare(int method)
{
    m_quota.fill(0);
    m_hasBase.fill(false);
    ChooseDealingPile(method);
    ResetPiles();
    ComputeStartCounts();
    if (HasFoundationStartCount())
        UndoDealtBases(false);
    else if (method == kreDealMethod::kBase)
        // The base method sets the foundation bases only while none has one; the bases it gave
        // in the previous deal would otherwise stay and make this deal depend on that one.
        UndoDealtBases(true);
    Gather();
    PlaceBaseCards(method == kreDealMethod::kMatchAll);
    FindRuns();
}

void kreDealer::ChooseDealingPile(int method)
{
    krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    m_dealing = stock != nullptr && method != kreDealMethod::kDummy ? stock : &m_hidden;
}

void kreDealer::ResetPiles()
{
    m_hidden.Clear();
    m_moving.Clear();
    for (int i = 0; i < m_table.Count(); ++i) {
        krePile &pile = PileAt(i);
        pile.Clear();
        if (pile.Kind() == krePileKind::kStock || pile.Kind() == krePileKind::kSymbol)
            pile.ResetRedeals();
    }
    m_hidden.SetPosition((m_settings.layoutWidth - 1) * 0.5, m_settings.layoutHeight + kHiddenPileDrop, 0, 0);
    m_view->ShowKeyLabels(false);
    for (int i = 0; i < m_table.Count(); ++i)
        m_view->ShowPile(PileAt(i));
}

void kreDealer::ComputeStartCounts()
{
    std::array<int, krePileKind::kLast + 1> totals = {};
    for (int i = 0; i < m_table.Count(); ++i) {
        const krePile &pile = PileAt(i);
        m_quota[i] = pile.startCount;
        totals[pile.Kind()] += pile.startCount;
    }
    const int cards = m_deck.Count();
    const int claimed = totals[krePileKind::kStock] + totals[krePileKind::kFoundation] + totals[krePileKind::kReserve] +
                        totals[krePileKind::kWaste];
    const int tableaus = m_table.Count(krePileKind::kTableau);
    if (tableaus > 0 && totals[krePileKind::kTableau] == 0) {
        // The cards nobody else claims are spread evenly, the first piles taking the odd ones.
        const int rest = std::max(0, cards - claimed);
        int k = 0;
        for (int i = 0; i < m_table.Count(); ++i) {
            if (IsKind(i, krePileKind::kTableau)) {
                m_quota[i] = rest / tableaus + (k < rest % tableaus ? 1 : 0);
                ++k;
            }
        }
        return;
    }
    const krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    if (stock != nullptr && stock->startCount == 0) {
        const int others = claimed - totals[krePileKind::kStock] + totals[krePileKind::kTableau];
        m_quota[m_table.LayoutIndex(stock)] = std::max(0, cards - others);
    }
}

void kreDealer::UndoDealtBases(bool foundationsOnly)
{
    for (int i = 0; i < m_table.Count(); ++i) {
        krePile &pile = PileAt(i);
        if (pile.Kind() == krePileKind::kFoundation) {
            if (pile.baseDynamic) {
                pile.baseRank = kreRank::kNone;
                pile.symbol = krePileSymbol::kUnset;
            } else if (pile.baseFromFoundation) {
                pile.baseRank = kreRank::kFoundation;
                pile.symbol = krePileSymbol::kBlank;
            }
            pile.baseDynamic = false;
            pile.baseFromFoundation = false;
        } else if (pile.Kind() == krePileKind::kTableau && !foundationsOnly && pile.baseDynamic) {
            pile.baseRank = kreRank::kDynamic;
            pile.symbol = krePileSymbol::kUnset;
            pile.baseDynamic = false;
        }
    }
}

void kreDealer::Gather()
{
    // Position 0 ends on top, so it is dealt first. The ranks a short deck leaves out are never
    // gathered at all: they take no part in the deal. A stock sized smaller than the deck
    // leaves out the last positions in the same way, rather than the first ones it would be
    // given on top.
    auto isUsed = [this](const kreCard &card) {
        return !kreShuffle::IsRemovedRank(m_settings.deckVariant, card.Rank());
    };
    int used = 0;
    for (int i = 0; i < m_deck.Count(); ++i)
        used += isUsed(*m_deck.CardAt(i)) ? 1 : 0;
    int surplus = std::max(0, used - (m_dealing->Capacity() - m_dealing->Count()));
    const bool faceUp = m_dealing->startFace == kreFaceMode::kUp;
    for (int i = m_deck.Count() - 1; i >= 0; --i) {
        kreCard *card = m_deck.CardAt(i);
        if (!isUsed(*card))
            continue;
        if (surplus > 0) {
            --surplus;
            continue;
        }
        card->faceDown = faceUp ? 0 : 1;
        card->locked = 0;
        m_dealing->Push(card);
    }
    m_dealing->Layout();
    if (m_dealing != &m_hidden)
        m_view->ShowPile(*m_dealing);
}

void kreDealer::PlaceBaseCards(bool matchAll)
{
    int lastRank = kreRank::kNone;
    for (int i = 0; i < m_table.Count(); ++i) {
        krePile &pile = PileAt(i);
        if (IsDealingPile(i) || (pile.startRank == kreRank::kNone && pile.startSuit == kreSuitFilter::kAny))
            continue;
        const int wanted = matchAll ? m_quota[i] : 1;
        for (int n = 0; n < wanted && !pile.IsFull(); ++n) {
            int rank = pile.startRank;
            if (rank == kreRank::kSame)
                rank = lastRank != kreRank::kNone ? lastRank : kreRank::kAny;
            // A start suit without a start rank, and the codes that name no rank to look for,
            // take a card of any rank.
            if (rank < kreRank::kAce || rank > kreRank::kAny)
                rank = kreRank::kAny;
            kreCard *card = m_dealing->FindRemove(rank, pile.startSuit, false);
            if (card == nullptr)
                break;
            lastRank = card->Rank();
            Put(card, pile, true);
            m_hasBase[i] = true;
        }
    }
}

void kreDealer::FindRuns()
{
    m_runCount = 0;
    for (int i = 0; i < m_table.Count(); ++i) {
        if (m_runCount > 0 && PileAt(i).Kind() == PileAt(i - 1).Kind()) {
            m_runs[m_runCount - 1].last = i;
        } else {
            m_runs[m_runCount++] = Run{i, i};
        }
    }
}

// ---- Dealing cards ------------------------------------------------------------------------

void kreDealer::Put(kreCard *card, krePile &pile, bool faceUp)
{
    card->faceDown = faceUp ? 0 : 1;
    card->locked = faceUp ? 0 : 1;
    m_moving.Push(card);
    const int first = pile.Count();
    pile.AddCards(m_moving);
    m_view->MoveCards(pile, first, true);
}

bool kreDealer::CanReceive(int layoutIndex) const
{
    return !IsDealingPile(layoutIndex) && !PileAt(layoutIndex).IsFull() && !m_dealing->IsEmpty();
}

bool kreDealer::Owes(int layoutIndex) const
{
    return PileAt(layoutIndex).Count() < m_quota[layoutIndex];
}

bool kreDealer::DealOne(int layoutIndex, bool faceUp)
{
    if (!CanReceive(layoutIndex))
        return false;
    krePile &pile = PileAt(layoutIndex);
    const bool up = faceUp || krePile::IsFaceUpAt(pile.startFace, pile.Count(), m_quota[layoutIndex]);
    Put(m_dealing->PopTop(), pile, up);
    return true;
}

int kreDealer::DealRound(const Run &run, bool backwards, bool skipBasePiles)
{
    int dealt = 0;
    ForEachIndex(run, backwards, [&](int i) {
        if (skipBasePiles && m_hasBase[i])
            return;
        if (Owes(i) && DealOne(i))
            ++dealt;
    });
    return dealt;
}

void kreDealer::RoundRobin(const Run &run, bool backwards)
{
    // The first round skips the piles that already hold base cards, so it may deal nothing
    // although those piles still owe cards; the loop ends only after an empty round that
    // skipped nobody.
    for (bool first = true;; first = false) {
        if (DealRound(run, backwards, first) == 0 && !first)
            break;
    }
}

void kreDealer::DealByRuns()
{
    ForEachRun([this](const Run &run) { RoundRobin(run, false); });
}

void kreDealer::MoveTopCard(krePile &from, krePile &to)
{
    kreCard *card = from.PopTop();
    Put(card, to, card->faceDown == 0);
    from.Layout();
    m_view->ShowPile(from);
}

bool kreDealer::TryMoveTop(int fromIndex, krePile &to)
{
    krePile &from = PileAt(fromIndex);
    if (&from == &to || from.IsEmpty() || to.IsFull() || m_canMove == nullptr || !*m_canMove)
        return false;
    const kreLocation target{to.Kind(), to.index, to.Count()};
    if (!(*m_canMove)(from.Location(), target))
        return false;
    MoveTopCard(from, to);
    return true;
}

bool kreDealer::PlayToFoundation(int layoutIndex, bool emptyOnly)
{
    for (int k = 0; k < m_table.Count(krePileKind::kFoundation); ++k) {
        krePile &foundation = *m_table.Pile(krePileKind::kFoundation, k);
        if (emptyOnly && !foundation.IsEmpty())
            continue;
        if (TryMoveTop(layoutIndex, foundation))
            return true;
    }
    return false;
}

void kreDealer::FillEmptyTableau()
{
    for (int i = 0; i < m_table.Count(); ++i) {
        if (IsKind(i, krePileKind::kTableau) && PileAt(i).IsEmpty())
            DealOne(i, true);
    }
}

// ---- Finishing ----------------------------------------------------------------------------

void kreDealer::Finish()
{
    if (HasFoundationStartCount())
        DecideBases();
    for (int k = 0; k < m_table.Count(krePileKind::kStock); ++k)
        m_table.Pile(krePileKind::kStock, k)->UpdateLocks();
    m_view->ShowKeyLabels(true);
}

void kreDealer::DecideBases()
{
    DecideFoundationBases();
    DecideTableauBases();
    DecideBasesFromFoundation();
}

void kreDealer::DecideFoundationBases()
{
    for (int k = 0; k < m_table.Count(krePileKind::kFoundation); ++k) {
        krePile &pile = *m_table.Pile(krePileKind::kFoundation, k);
        if (pile.baseRank != kreRank::kNone)
            continue;
        const int base = pile.IsEmpty() || !IsRank(pile.Bottom()->Rank()) ? kreRank::kAce : pile.Bottom()->Rank();
        // The foundation builds round the corner back to the card before its base; with a
        // step of two or more no rank ends it.
        if (pile.buildSequence != kreSequence::kAny) {
            if (pile.buildStep >= 2)
                pile.terminus = kreRank::kNone;
            else
                pile.terminus = BuildsDown(pile.buildSequence) ? WrapRank(base + 1) : WrapRank(base - 1);
        }
        SetDealtBase(pile, base);
        pile.baseDynamic = true;
    }
}

void kreDealer::DecideTableauBases()
{
    const krePile *first = m_table.Pile(krePileKind::kFoundation, 0);
    // Only a first foundation with a real rank gives the tableau a base to follow; otherwise
    // the dynamic base stays unassigned.
    if (first == nullptr || !IsRank(first->baseRank))
        return;
    const int b = first->baseRank;
    for (int k = 0; k < m_table.Count(krePileKind::kTableau); ++k) {
        krePile &pile = *m_table.Pile(krePileKind::kTableau, k);
        if (pile.baseRank != kreRank::kDynamic)
            continue;
        int rank = b - 1;
        if (BuildsUp(pile.buildSequence))
            rank = b + 1;
        else if (!BuildsDown(pile.buildSequence) && BuildsDown(first->buildSequence))
            rank = b + 1;
        SetDealtBase(pile, WrapRank(rank));
        pile.baseDynamic = true;
    }
}

void kreDealer::DecideBasesFromFoundation()
{
    const int foundations = m_table.Count(krePileKind::kFoundation);
    int k = 0;
    while (k < foundations && m_table.Pile(krePileKind::kFoundation, k)->IsEmpty())
        ++k;
    if (k >= foundations)
        return;
    const krePile &leader = *m_table.Pile(krePileKind::kFoundation, k);
    const int c = leader.Bottom()->Rank();
    if (!IsRank(c))
        return;
    for (int j = k + 1; j < foundations; ++j) {
        krePile &pile = *m_table.Pile(krePileKind::kFoundation, j);
        if (!pile.IsEmpty() || pile.baseRank != kreRank::kFoundation)
            continue;
        int rank = c;
        if (pile.buildSequence != leader.buildSequence) {
            if (BuildsUp(pile.buildSequence))
                rank = WrapRank(c + 1);
            else if (BuildsDown(pile.buildSequence))
                rank = WrapRank(c - 1);
        }
        SetDealtBase(pile, rank);
        pile.baseFromFoundation = true;
    }
}

// ---- Small helpers ------------------------------------------------------------------------

bool kreDealer::HasFoundationStartCount() const
{
    for (int k = 0; k < m_table.Count(krePileKind::kFoundation); ++k) {
        if (m_table.Pile(krePileKind::kFoundation, k)->startCount > 0)
            return true;
    }
    return false;
}

bool kreDealer::IsDealingPile(int layoutIndex) const
{
    return m_table.At(layoutIndex) == m_dealing;
}

bool kreDealer::IsKind(int layoutIndex, int kind) const
{
    return PileAt(layoutIndex).Kind() == kind;
}

krePile &kreDealer::PileAt(int layoutIndex) const
{
    return *m_table.At(layoutIndex);
}
