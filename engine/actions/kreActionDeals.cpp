#include "actions/kreActionDeals.h"

#include "kreCodes.h"
#include "deal/kreDealer.h"
#include "game/kreHeadless.h"
#include "game/kreSoundSink.h"
#include "table/kreTable.h"
#include "game/kreTableView.h"

#include <algorithm>

kreActionDeals::kreActionDeals(kreTable &table, const kreDeck &deck, const kreDealer &dealer, kreRandom &random)
    : m_table(table), m_deck(deck), m_dealer(dealer), m_random(random), m_packet(kreDealer::kHiddenCapacity),
      m_moving(kreDealer::kHiddenCapacity), m_view(&kreNullTableView()), m_sound(&kreNullSound())
{
}

void kreActionDeals::Begin(kreTableView &view, kreSoundSink &sound, bool animate)
{
    m_view = &view;
    m_sound = &sound;
    m_animate = animate;
    m_packet.Clear();
    m_moving.Clear();
}

// ---- Single movements -----------------------------------------------------------------------

bool kreActionDeals::Put(kreCard *card, krePile &to, Face face)
{
    if (card == nullptr || to.IsFull())
        return false;
    if (face != Face::Keep)
        card->faceDown = face == Face::Down ? 1 : 0;
    m_moving.Clear();
    m_moving.Push(card);
    const int first = to.Count();
    to.AddCards(m_moving);
    ShowLanding(to, first, 1);
    return true;
}

bool kreActionDeals::MoveTop(krePile &from, krePile &to, Face face)
{
    if (from.IsEmpty() || to.IsFull() || &from == &to)
        return false;
    Put(from.PopTop(), to, face);
    ShowLeft(from);
    return true;
}

void kreActionDeals::MoveRun(krePile &from, int start, krePile &to, Face face)
{
    if (&from == &to || start < 0 || start >= from.Count())
        return;
    m_moving.Clear();
    from.MoveTo(m_moving, start);
    for (int i = 0; face != Face::Keep && i < m_moving.Count(); ++i)
        m_moving.At(i)->faceDown = face == Face::Down ? 1 : 0;
    const int first = to.Count();
    const int wanted = m_moving.Count();
    to.AddCards(m_moving);
    // Whatever did not fit goes back where it came from, which had room for it a moment ago.
    m_moving.MoveTo(from, 0);
    ShowLanding(to, first, wanted - m_moving.Count());
    ShowLeft(from);
}

void kreActionDeals::ShowLanding(krePile &to, int first, int count)
{
    if (count <= 0)
        return;
    m_view->MoveCards(to, first, m_animate);
    for (int i = 0; m_animate && i < count; ++i)
        m_sound->Play(kreSound::Card);
}

void kreActionDeals::ShowLeft(krePile &from)
{
    from.Layout();
    m_view->ShowPile(from);
}

void kreActionDeals::CountRedeal(krePile &pile)
{
    // Counting past the limit would turn the counter into an unlimited one.
    if (pile.CanRedeal())
        pile.CountRedeal();
    m_view->ShowPile(pile);
}

krePile *kreActionDeals::Stock() const
{
    return m_table.Pile(krePileKind::kStock, 0);
}

krePile *kreActionDeals::Pile(int kind, int index) const
{
    return m_table.Pile(kind, index);
}

int kreActionDeals::Count(int kind) const
{
    return m_table.Count(kind);
}

int kreActionDeals::StartCount(const krePile &pile) const
{
    return m_dealer.StartCount(m_table.LayoutIndex(&pile));
}

// ---- Passes and gathering -------------------------------------------------------------------

int kreActionDeals::Pass(int kind)
{
    krePile *stock = Stock();
    int dealt = 0;
    for (int i = 0; stock != nullptr && !stock->IsEmpty() && i < Count(kind); ++i)
        dealt += MoveTop(*stock, *Pile(kind, i), Face::Up) ? 1 : 0;
    return dealt;
}

void kreActionDeals::Passes(int kind, int count)
{
    for (int pass = 0; pass < count; ++pass) {
        if (Pass(kind) == 0)
            return;
    }
}

void kreActionDeals::GatherOntoStock(int kind, bool lastFirst)
{
    krePile *stock = Stock();
    const int count = Count(kind);
    for (int n = 0; stock != nullptr && n < count; ++n) {
        krePile &pile = *Pile(kind, lastFirst ? count - 1 - n : n);
        while (MoveTop(pile, *stock, Face::Down)) {
        }
    }
}

// ---- Refreshes ------------------------------------------------------------------------------

void kreActionDeals::RefreshFromReserveWaste()
{
    krePile *stock = Stock();
    if (stock == nullptr)
        return;
    CountRedeal(*stock);
    if (krePile *reserve = Pile(krePileKind::kReserve, 0))
        MoveTop(*reserve, *stock, Face::Down);
    if (krePile *waste = Pile(krePileKind::kWaste, 0)) {
        while (MoveTop(*waste, *stock, Face::Down)) {
        }
    }
}

void kreActionDeals::RefreshFromTableauPiles()
{
    krePile *stock = Stock();
    if (stock == nullptr)
        return;
    CountRedeal(*stock);
    for (int i = 0; i < Count(krePileKind::kTableau); ++i)
        MoveRun(*Pile(krePileKind::kTableau, i), 0, *stock, Face::Down);
}

void kreActionDeals::DealKingsWay()
{
    krePile *stock = Stock();
    krePile *waste = Pile(krePileKind::kWaste, 0);
    if (stock == nullptr)
        return;
    CountRedeal(*stock);
    const krePile *reserve = Pile(krePileKind::kReserve, 0);
    const int kept = reserve != nullptr ? reserve->Count() : 0;
    if (waste == nullptr || kept <= 0)
        return;
    // The cards above the lowest ones wait in the packet while those go to the stock.
    const int aside = std::min(kept, waste->Count());
    waste->MoveTo(m_packet, aside);
    while (MoveTop(*waste, *stock, Face::Down)) {
    }
    MoveRun(m_packet, 0, *waste, Face::Keep);
    ReturnPacket();
}

// ---- Deals from the stock -------------------------------------------------------------------

void kreActionDeals::DealStockToReserveToWaste()
{
    krePile *stock = Stock();
    krePile *reserve = Pile(krePileKind::kReserve, 0);
    krePile *waste = Pile(krePileKind::kWaste, 0);
    if (stock == nullptr || reserve == nullptr)
        return;
    if (waste != nullptr && !reserve->IsEmpty())
        MoveRun(*reserve, 0, *waste, Face::Keep);
    MoveTop(*stock, *reserve, Face::Up);
}

void kreActionDeals::DealFivePiles()
{
    krePile *stock = Stock();
    if (stock == nullptr)
        return;
    constexpr int kPiles = 5;
    constexpr int kPlenty = 9;
    const int piles = stock->Count() > kPlenty ? kPiles : stock->Count();
    for (int i = 0; i < piles && i < Count(krePileKind::kTableau); ++i)
        MoveTop(*stock, *Pile(krePileKind::kTableau, i), Face::Up);
}

void kreActionDeals::FillMonteCarlo()
{
    const int count = Count(krePileKind::kTableau);
    int free = 0;
    for (int i = 0; i < count; ++i) {
        krePile &pile = *Pile(krePileKind::kTableau, i);
        if (pile.IsEmpty())
            continue;
        if (i != free)
            MoveRun(pile, 0, *Pile(krePileKind::kTableau, free), Face::Keep);
        if (pile.IsEmpty())
            ++free;
        else
            free = i + 1; // a pile too big for the gap stays where it is
    }
    krePile *stock = Stock();
    for (int i = 0; stock != nullptr && !stock->IsEmpty() && i < count; ++i) {
        krePile &pile = *Pile(krePileKind::kTableau, i);
        if (pile.IsEmpty())
            MoveTop(*stock, pile, Face::Up);
    }
}

void kreActionDeals::OpenPack()
{
    krePile *waste = Pile(krePileKind::kWaste, 0);
    if (waste == nullptr)
        return;
    const int rank = waste->symbol - krePileSymbol::kRankOffset;
    krePile *opened = rank >= kreRank::kAce && rank <= kreRank::kKing ? Pile(krePileKind::kTableau, rank - 1) : nullptr;
    if (opened != nullptr) {
        MoveTop(*waste, *opened, Face::Up);
        for (int i = 0; i < Count(krePileKind::kReserve); ++i)
            MoveTop(*Pile(krePileKind::kReserve, i), *opened, Face::Up);
        opened->baseRank = rank;
        waste->symbol = krePileSymbol::kBlank;
    }
    krePile *stock = Stock();
    if (stock != nullptr && MoveTop(*stock, *waste, Face::Up)) {
        const int next = waste->Bottom()->Rank();
        waste->symbol = next + krePileSymbol::kRankOffset;
        if (krePile *packet = next >= kreRank::kAce ? Pile(krePileKind::kTableau, next - 1) : nullptr) {
            // The pack's cards go out from its top, the first to the reserve of the pack's size.
            for (int r = packet->Count() - 1; r >= 0; --r) {
                krePile *reserve = Pile(krePileKind::kReserve, r);
                if (reserve == nullptr || !MoveTop(*packet, *reserve, Face::Up))
                    break;
            }
            packet->baseRank = kreRank::kNone;
        }
    }
    m_view->ShowPile(*waste);
    m_view->Repaint();
}

bool kreActionDeals::DealStockToSpace()
{
    krePile *stock = Stock();
    for (int i = 0; i < Count(krePileKind::kTableau); ++i) {
        krePile &pile = *Pile(krePileKind::kTableau, i);
        if (pile.IsEmpty()) {
            if (stock != nullptr)
                MoveTop(*stock, pile, Face::Up);
            return true;
        }
    }
    return false;
}

void kreActionDeals::DealStockToNonSpace()
{
    krePile *stock = Stock();
    for (int i = 0; stock != nullptr && !stock->IsEmpty() && i < Count(krePileKind::kTableau); ++i) {
        krePile &pile = *Pile(krePileKind::kTableau, i);
        if (!pile.IsEmpty())
            MoveTop(*stock, pile, Face::Up);
    }
}

void kreActionDeals::DealAlgerian()
{
    const krePile *stock = Stock();
    if (stock != nullptr && stock->Count() > Count(krePileKind::kTableau))
        Passes(krePileKind::kReserve, 2);
    else
        Pass(krePileKind::kTableau);
}

bool kreActionDeals::DealDoubleFives()
{
    krePile *stock = Stock();
    if (stock == nullptr)
        return true;
    krePile *reserve = Pile(krePileKind::kReserve, 0);
    const int wastes = Count(krePileKind::kWaste);
    if (stock->IsEmpty()) {
        if (!stock->CanRedeal())
            return false;
        CountRedeal(*stock);
        GatherOntoStock(krePileKind::kWaste, true);
        // The reserve's cards join the stock at once, unseen.
        const bool animate = m_animate;
        m_animate = false;
        if (reserve != nullptr) {
            while (MoveTop(*reserve, *stock, Face::Down)) {
            }
        }
        m_animate = animate;
        return true;
    }
    if (stock->CanRedeal() && reserve != nullptr) {
        for (int w = 0; w < wastes; ++w) {
            while (MoveTop(*Pile(krePileKind::kWaste, w), *reserve, Face::Down)) {
            }
        }
    }
    if (stock->CanRedeal())
        Pass(krePileKind::kWaste);
    else if (krePile *waste = Pile(krePileKind::kWaste, 0))
        MoveTop(*stock, *waste, Face::Up);
    return true;
}

void kreActionDeals::FillFourteens()
{
    constexpr int kReach = 5;
    const int count = Count(krePileKind::kTableau);
    for (int i = 0; i < kReach && i < count; ++i) {
        krePile &space = *Pile(krePileKind::kTableau, i);
        if (!space.IsEmpty())
            continue;
        int last = count - 1;
        while (last >= 0 && Pile(krePileKind::kTableau, last)->IsEmpty())
            --last;
        if (last <= i || last < count - kReach)
            return;
        MoveRun(*Pile(krePileKind::kTableau, last), 0, space, Face::Keep);
    }
}

void kreActionDeals::DealCone()
{
    Pass(krePileKind::kTableau);
    const krePile *stock = Stock();
    if (stock != nullptr && Count(krePileKind::kReserve) >= stock->Count())
        Pass(krePileKind::kReserve);
}

void kreActionDeals::DealAmazons()
{
    krePile *stock = Stock();
    for (int i = 0; stock != nullptr && !stock->IsEmpty() && i < Count(krePileKind::kTableau); ++i) {
        const krePile *foundation = Pile(krePileKind::kFoundation, i);
        if (foundation == nullptr || !foundation->IsFull())
            MoveTop(*stock, *Pile(krePileKind::kTableau, i), Face::Up);
    }
}

bool kreActionDeals::DealMatrimony()
{
    krePile *stock = Stock();
    if (stock == nullptr)
        return true;
    if (!stock->IsEmpty()) {
        Pass(krePileKind::kTableau);
        return true;
    }
    if (!stock->CanRedeal())
        return false;
    CountRedeal(*stock);
    krePile *pile = Pile(krePileKind::kTableau, stock->RedealsLeft());
    if (pile == nullptr || pile->IsEmpty())
        return true;
    while (pile->Count() > 1 && MoveTop(*pile, *stock, Face::Down)) {
    }
    DealAround(0);
    return true;
}

void kreActionDeals::DealSalicLaw()
{
    krePile *stock = Stock();
    const int count = Count(krePileKind::kTableau);
    if (stock == nullptr || stock->IsEmpty() || count == 0)
        return;
    int firstEmpty = -1;
    for (int i = 0; i < count && firstEmpty < 0; ++i)
        firstEmpty = Pile(krePileKind::kTableau, i)->IsEmpty() ? i : -1;
    int target = 0;
    if (stock->Top()->IsKing())
        target = std::max(firstEmpty, 0);
    else if (firstEmpty < 0)
        target = count - 1;
    else
        target = std::max(firstEmpty - 1, 0);
    MoveTop(*stock, *Pile(krePileKind::kTableau, target), Face::Up);
}

void kreActionDeals::DealStockToNonBase()
{
    krePile *stock = Stock();
    for (int i = 0; stock != nullptr && !stock->IsEmpty() && i < Count(krePileKind::kTableau); ++i) {
        krePile &pile = *Pile(krePileKind::kTableau, i);
        const kreCard *bottom = pile.Bottom();
        if (bottom == nullptr || bottom->faceDown || bottom->Rank() != pile.baseRank)
            MoveTop(*stock, pile, Face::Up);
    }
}

int kreActionDeals::DealAround(int first)
{
    krePile *stock = Stock();
    const int count = Count(krePileKind::kTableau);
    int next = first;
    int dealt = 0;
    while (stock != nullptr && !stock->IsEmpty() && count > 0) {
        // The next pile with room; when every pile is full the rest stays on the stock.
        int tried = 0;
        while (tried < count && Pile(krePileKind::kTableau, (next + tried) % count)->IsFull())
            ++tried;
        if (tried == count)
            break;
        next = (next + tried) % count;
        MoveTop(*stock, *Pile(krePileKind::kTableau, next), Face::Up);
        next = (next + 1) % count;
        ++dealt;
    }
    return dealt;
}

void kreActionDeals::ReturnPacket()
{
    for (int i = 0; !m_packet.IsEmpty() && i < Count(krePileKind::kTableau); ++i) {
        krePile &pile = *Pile(krePileKind::kTableau, i);
        while (MoveTop(m_packet, pile, Face::Keep)) {
        }
    }
}
