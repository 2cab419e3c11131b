// The redeals: the actions that take the tableau (and sometimes the reserves) up and lay it out
// again, shuffled or in a fixed order, through the packet at the redeal button's place.

#include "actions/kreActionDeals.h"

#include "kreCodes.h"
#include "deal/kreDealer.h"
#include "table/kreDeck.h"
#include "deal/kreRandom.h"
#include "table/kreTable.h"
#include "game/kreTableView.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace {

constexpr int kTableau = krePileKind::kTableau;

} // namespace

// ---- The packet -----------------------------------------------------------------------------

void kreActionDeals::PlacePacket()
{
    m_packet.Clear();
    const krePile *button = Pile(krePileKind::kSymbol, 0);
    if (button != nullptr && button->placed)
        m_packet.SetPosition(button->base.x, button->base.y, button->base.xoff, button->base.yoff);
}

kreCard *kreActionDeals::TakePacketCard(bool fromTop)
{
    return fromTop ? m_packet.PopTop() : m_packet.RemoveAt(0);
}

int kreActionDeals::NextWithRoom(int next) const
{
    const int count = Count(kTableau);
    for (int tried = 0; tried < count; ++tried) {
        const int index = (next + tried) % count;
        if (!Pile(kTableau, index)->IsFull())
            return index;
    }
    return -1;
}

void kreActionDeals::DealPacketAround(int first, bool fromTop, bool byStartFace)
{
    const int count = Count(kTableau);
    const int total = m_packet.Count();
    int next = count > 0 ? first % count : 0;
    while (count > 0 && !m_packet.IsEmpty()) {
        const int target = NextWithRoom(next);
        if (target < 0)
            break;
        krePile &pile = *Pile(kTableau, target);
        Face face = Face::Keep;
        if (byStartFace) {
            // A start face such as "top" needs the number of cards the pile ends with.
            const int turn = (target - first % count + count) % count;
            const int ends = total / count + (turn < total % count ? 1 : 0);
            face = krePile::IsFaceUpAt(pile.startFace, pile.Count(), ends) ? Face::Up : Face::Down;
        }
        Put(TakePacketCard(fromTop), pile, face);
        next = (target + 1) % count;
    }
    ReturnPacket();
}

void kreActionDeals::GatherWhole(int kind)
{
    for (int i = 0; i < Count(kind); ++i) {
        krePile &pile = *Pile(kind, i);
        pile.MoveTo(m_packet, 0);
        ShowLeft(pile);
    }
}

void kreActionDeals::GatherTopFirst(int index)
{
    krePile *pile = Pile(kTableau, index);
    while (pile != nullptr && MoveTop(*pile, m_packet, Face::Keep)) {
    }
}

void kreActionDeals::TurnTopsByStartFace()
{
    for (int i = 0; i < Count(kTableau); ++i) {
        krePile &pile = *Pile(kTableau, i);
        kreCard *top = pile.Top();
        if (top == nullptr)
            continue;
        if (pile.startFace == kreFaceMode::kTop) {
            top->faceDown = 0;
            top->locked = 0;
        } else if (pile.startFace == kreFaceMode::kTopDown) {
            top->faceDown = 1;
            top->locked = 1;
        }
        m_view->RefreshCard(*top);
    }
}

void kreActionDeals::Rotate(krePile &pile, bool topToBottom)
{
    if (pile.Count() < 2)
        return;
    m_moving.Clear();
    if (topToBottom) {
        m_moving.Push(pile.PopTop());
        pile.MoveTo(m_moving, 0);
    } else {
        pile.MoveTo(m_moving, 1);
        m_moving.Push(pile.RemoveAt(0));
        m_moving.Top()->faceDown = 0;
    }
    pile.AddCards(m_moving);
    m_view->ShowPile(pile);
}

// ---- Redeals --------------------------------------------------------------------------------

bool kreActionDeals::RedealTableau(krePile &redeal)
{
    if (!redeal.CanRedeal())
        return false;
    PlacePacket();
    GatherWhole(kTableau);
    CountRedeal(redeal);
    m_packet.Shuffle(m_random);
    DealPacketAround(0, false, true);
    TurnTopsByStartFace();
    return true;
}

void kreActionDeals::PutKingsAtBottom()
{
    for (int i = 0; i < Count(kTableau); ++i) {
        krePile &pile = *Pile(kTableau, i);
        bool kingAbove = false;
        for (int c = 1; c < pile.Count(); ++c)
            kingAbove = kingAbove || pile.At(c)->IsKing();
        if (!kingAbove)
            continue;
        m_moving.Clear();
        pile.MoveTo(m_moving, 0);
        for (int c = m_moving.TopIndex(); c >= 0; --c) {
            if (m_moving.At(c)->IsKing())
                pile.Push(m_moving.At(c));
        }
        for (int c = 0; c < m_moving.Count(); ++c) {
            if (!m_moving.At(c)->IsKing())
                pile.Push(m_moving.At(c));
        }
        m_moving.Clear();
        pile.Layout();
        pile.UpdateLocks();
        m_view->ShowPile(pile);
    }
}

void kreActionDeals::RedealFans(krePile &redeal)
{
    if (!redeal.CanRedeal())
        return;
    PlacePacket();
    GatherWhole(kTableau);
    CountRedeal(redeal);
    m_packet.Shuffle(m_random);
    for (int i = 0; i < Count(kTableau) && !m_packet.IsEmpty(); ++i) {
        krePile &pile = *Pile(kTableau, i);
        const int wanted = StartCount(pile);
        while (pile.Count() < wanted && !m_packet.IsEmpty() && !pile.IsFull()) {
            const bool up = krePile::IsFaceUpAt(pile.startFace, pile.Count(), wanted);
            Put(TakePacketCard(false), pile, up ? Face::Up : Face::Down);
        }
    }
    DealPacketAround(0, false, false);
}

void kreActionDeals::RedealCruel()
{
    constexpr int kPacketSize = 4;
    PlacePacket();
    for (int i = Count(kTableau) - 1; i >= 0; --i) {
        krePile &pile = *Pile(kTableau, i);
        pile.MoveTo(m_packet, 0);
        ShowLeft(pile);
    }
    for (int i = 0; i < Count(kTableau) && !m_packet.IsEmpty(); ++i)
        MoveRun(m_packet, std::max(0, m_packet.Count() - kPacketSize), *Pile(kTableau, i), Face::Keep);
    ReturnPacket();
}

void kreActionDeals::RedealGaps(krePile &redeal, bool addAces, bool leaveGap)
{
    constexpr int kRanks = 13;
    const int rows = m_deck.Count() / kRanks;
    const int length = rows > 0 ? Count(kTableau) / rows : 0;
    if (!redeal.CanRedeal() || length == 0)
        return;
    PlacePacket();
    // Per row, the length of the run from the two in the suit of the row's first card.
    std::array<int, kreTable::kMaxPiles> kept = {};
    for (int r = 0; r < rows; ++r) {
        const kreCard *first = Pile(kTableau, r * length)->Bottom();
        int run = 0;
        while (run < length && first != nullptr) {
            const kreCard *card = Pile(kTableau, r * length + run)->Bottom();
            if (card == nullptr || card->Rank() != run + 2 || card->Suit() != first->Suit())
                break;
            ++run;
        }
        kept[r] = run;
        for (int j = run; j < length; ++j) {
            krePile &pile = *Pile(kTableau, r * length + j);
            pile.MoveTo(m_packet, 0);
            ShowLeft(pile);
        }
    }
    CountRedeal(redeal);
    if (addAces) {
        // The aces fill what the cards taken up leave over (in a full grid, the gaps the aces
        // left), so that every card taken up finds a place again.
        int spaces = 0;
        for (int i = 0; i < Count(kTableau); ++i)
            spaces += Pile(kTableau, i)->IsEmpty() ? 1 : 0;
        AddLooseAces(spaces - m_packet.Count());
    }
    m_packet.Shuffle(m_random);
    for (int r = 0; r < rows; ++r) {
        for (int j = kept[r] + (leaveGap ? 1 : 0); j < length && !m_packet.IsEmpty(); ++j) {
            krePile &pile = *Pile(kTableau, r * length + j);
            if (pile.IsEmpty())
                Put(TakePacketCard(true), pile, Face::Up);
        }
    }
    // Positions outside the rows, then (only for a table that is not a full grid) the gaps.
    for (int i = rows * length; i < Count(kTableau) && !m_packet.IsEmpty(); ++i) {
        krePile &pile = *Pile(kTableau, i);
        if (pile.IsEmpty())
            Put(TakePacketCard(true), pile, Face::Up);
    }
    ReturnPacket();
}

// Up to count aces of the deck that lie on no pile (a gap game takes them off the table) join
// the packet.
void kreActionDeals::AddLooseAces(int count)
{
    std::bitset<kreDeck::kMaxDecks * 52 + kreDeck::kMaxJokers> placed;
    auto mark = [&placed](const kreGroup &group) {
        for (int i = 0; i < group.Count(); ++i) {
            const int id = group.At(i)->id;
            if (id >= 0 && id < static_cast<int>(placed.size()))
                placed.set(id);
        }
    };
    for (int i = 0; i < m_table.Count(); ++i)
        mark(*m_table.At(i));
    mark(m_dealer.HiddenPile());
    mark(m_packet);
    for (int i = 0, added = 0; i < m_deck.Count() && added < count && !m_packet.IsFull(); ++i) {
        kreCard *card = m_deck.CardAt(i);
        if (card->IsAce() && card->id >= 0 && card->id < static_cast<int>(placed.size()) && !placed.test(card->id)) {
            m_packet.Push(card);
            ++added;
        }
    }
}

void kreActionDeals::RedealStHelena(krePile &redeal)
{
    if (!redeal.CanRedeal())
        return;
    PlacePacket();
    for (int i = 0; i < Count(kTableau); ++i)
        GatherTopFirst(i);
    CountRedeal(redeal);
    DealPacketAround(0, true, false);
}

void kreActionDeals::RedealIntelligence()
{
    krePile *stock = Stock();
    krePile *foundation = Pile(krePileKind::kFoundation, 0);
    const int count = Count(kTableau);
    if (stock == nullptr || foundation == nullptr || count == 0 || !stock->CanRedeal())
        return;
    for (int i = 0; i < count; ++i)
        MoveRun(*Pile(kTableau, i), 0, *stock, Face::Down);
    CountRedeal(*stock);
    stock->Shuffle(m_random);
    const int passes = StartCount(*Pile(kTableau, 0));
    for (int pass = 0; pass < passes && !stock->IsEmpty(); ++pass) {
        for (int p = 0; p < count && !stock->IsEmpty(); ++p) {
            krePile *target = Pile(kTableau, p);
            if (stock->Top()->Rank() == foundation->baseRank)
                target = FirstEmptyFoundation();
            MoveTop(*stock, *target, Face::Up);
        }
    }
}

krePile *kreActionDeals::FirstEmptyFoundation() const
{
    for (int i = 0; i < Count(krePileKind::kFoundation); ++i) {
        if (Pile(krePileKind::kFoundation, i)->IsEmpty())
            return Pile(krePileKind::kFoundation, i);
    }
    return Pile(krePileKind::kFoundation, 0);
}

void kreActionDeals::RedealCrescent(krePile &redeal)
{
    if (!redeal.CanRedeal())
        return;
    for (int i = 0; i < Count(kTableau); ++i)
        Rotate(*Pile(kTableau, i), false);
    CountRedeal(redeal);
}

void kreActionDeals::RedealSevenBySeven(krePile &redeal)
{
    if (!redeal.CanRedeal())
        return;
    PlacePacket();
    GatherWhole(krePileKind::kReserve);
    GatherWhole(kTableau);
    CountRedeal(redeal);
    const int reserves = Count(krePileKind::kReserve);
    // The last cards of the packet, one per reserve, wait at its top while the rest is dealt.
    const int toTableau = std::max(0, m_packet.Count() - reserves);
    const int count = Count(kTableau);
    for (int k = 0, next = 0; k < toTableau && count > 0; ++k) {
        const int target = NextWithRoom(next);
        if (target < 0)
            break;
        Put(TakePacketCard(false), *Pile(kTableau, target), Face::Keep);
        next = (target + 1) % count;
    }
    for (int r = 0; r < reserves && !m_packet.IsEmpty(); ++r)
        Put(TakePacketCard(false), *Pile(krePileKind::kReserve, r), Face::Keep);
    ReturnPacket();
}

void kreActionDeals::RedealRainbow()
{
    krePile *stock = Stock();
    if (stock == nullptr || !stock->CanRedeal())
        return;
    for (int i = 0; i < Count(kTableau); ++i)
        Rotate(*Pile(kTableau, i), true);
    CountRedeal(*stock);
}

void kreActionDeals::RedealSeniorWrangler(krePile &redeal)
{
    if (!redeal.CanRedeal())
        return;
    const int index = redeal.redealsUsed;
    if (index < Count(kTableau)) {
        PlacePacket();
        GatherTopFirst(index);
        DealPacketAround(index, true, false);
    }
    CountRedeal(redeal);
}

void kreActionDeals::RedealRipple()
{
    PlacePacket();
    for (int i = Count(kTableau) - 1; i >= 0; --i)
        GatherTopFirst(i);
    for (int i = 0; i < Count(kTableau) && !m_packet.IsEmpty(); ++i) {
        krePile &pile = *Pile(kTableau, i);
        const int wanted = StartCount(pile);
        while (pile.Count() < wanted && MoveTop(m_packet, pile, Face::Keep)) {
        }
    }
    DealPacketAround(0, true, false);
}
