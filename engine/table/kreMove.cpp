/*
 * Builds move records through the static factories, copies them deeply, and manages the sub-move
 * array of a compound. A copy allocates its own parts array and copies only the parts in use.
 * Assignment copies first and moves after. AddPart is the one path that turns an ordinary record
 * into a compound: the old record becomes the compound's first part. Equality compares only the
 * fields each move type uses, recursing into sub-moves for compounds.
 */
#include "table/kreMove.h"

#include <algorithm>
#include <new>
#include <utility>

kreMove::kreMove(const kreMove &other)
    : type(other.type), card(other.card), value(other.value), from(other.from), to(other.to), n(other.n)
{
    std::copy(std::begin(other.cards), std::end(other.cards), std::begin(cards));
    // Records without parts leave parts null and room 0. For a compound the copy gets the same
    // room, capped at kMaxParts, so a full-size compound stays able to take parts without
    // allocating.
    if (other.parts && other.room > 0) {
        room = std::min(static_cast<int>(other.room), kMaxParts);
        parts.reset(new kreMove[room]);
        // Only the parts in use are copied, and never past the room. For example, room 64 with n 5
        // allocates 64 slots and copies 5.
        const int used = std::clamp(static_cast<int>(other.n), 0, static_cast<int>(room));
        std::copy(other.parts.get(), other.parts.get() + used, parts.get());
    }
}

kreMove &kreMove::operator=(const kreMove &other)
{
    if (this != &other) {
        // Copying into a temporary first means a failed allocation throws before *this is touched.
        // The move assignment that follows cannot fail.
        kreMove copy(other);
        *this = std::move(copy);
    }
    return *this;
}

kreMove kreMove::CardMove(int cardId, const kreLocation &source, const kreLocation &target)
{
    kreMove move;
    move.type = kreMoveType::kCardMove;
    move.card = cardId;
    move.from = source;
    move.to = target;
    return move;
}

kreMove kreMove::Refresh(const kreLocation &waste, const kreLocation &stock)
{
    kreMove move;
    move.type = kreMoveType::kRefresh;
    move.from = waste;
    move.to = stock;
    return move;
}

kreMove kreMove::Pair(int firstId, int secondId)
{
    kreMove move;
    move.type = kreMoveType::kPair;
    move.card = firstId;
    move.value = secondId;
    return move;
}

kreMove kreMove::Group(const int *ids, int count)
{
    kreMove move;
    move.type = kreMoveType::kGroup;
    // Ids beyond kMaxCards are dropped, and a null array gives an empty group. With n at 0, the
    // copy below reads nothing.
    move.n = ids != nullptr ? std::clamp(count, 0, kMaxCards) : 0;
    std::copy(ids, ids + move.n, move.cards);
    return move;
}

kreMove kreMove::CardOp(int cardId, int operation)
{
    kreMove move;
    move.type = kreMoveType::kCardOp;
    move.card = cardId;
    move.value = operation;
    return move;
}

kreMove kreMove::Action(int action)
{
    kreMove move;
    move.type = kreMoveType::kAction;
    move.value = action;
    return move;
}

bool kreMove::ReserveParts(int count)
{
    count = std::clamp(count, 0, kMaxParts);
    // Room that is already large enough is kept as it is, so a full-size compound never
    // reallocates here.
    if (parts && room >= count)
        return true;
    std::unique_ptr<kreMove[]> larger(new (std::nothrow) kreMove[count]);
    if (!larger)
        return false;
    if (parts) {
        const int used = std::clamp(static_cast<int>(n), 0, static_cast<int>(room));
        // Only the parts in use are moved across. The old array is freed when parts is replaced
        // below.
        std::move(parts.get(), parts.get() + used, larger.get());
    }
    parts = std::move(larger);
    room = count;
    return true;
}

bool kreMove::AddPart(const kreMove &part)
{
    if (type != kreMoveType::kCompound || !parts) {
        std::unique_ptr<kreMove[]> slots(new (std::nothrow) kreMove[kMaxParts]);
        if (!slots)
            return false;
        // A fresh record (kNone) becomes an empty compound. A concrete move is moved into slot 0
        // before *this is reset, so it survives as the first part.
        const bool keepSelf = type != kreMoveType::kNone && type != kreMoveType::kCompound;
        if (keepSelf)
            slots[0] = std::move(*this);
        *this = kreMove();
        type = kreMoveType::kCompound;
        n = keepSelf ? 1 : 0;
        parts = std::move(slots);
        room = kMaxParts;
    }
    // A compound read from a file may have room equal to n. It grows to kMaxParts here. For
    // example, room 2 and n 2 grows to 64, and the part lands at index 2. At kMaxParts parts the
    // call fails and nothing changes.
    if (!parts || n < 0 || n >= kMaxParts || (n >= room && !ReserveParts(kMaxParts)))
        return false;
    parts[n++] = part;
    return true;
}

const kreMove *kreMove::Part(int i) const
{
    return parts && i >= 0 && i < n && i < room ? &parts[i] : nullptr;
}

bool kreMove::operator==(const kreMove &other) const
{
    if (type != other.type)
        return false;
    // None and refresh records compare on their type alone. Compounds compare part by part in
    // order through this same operator.
    switch (type) {
    case kreMoveType::kNone:
    case kreMoveType::kRefresh:
        return true;
    case kreMoveType::kCardMove:
        return card == other.card && from == other.from && to == other.to;
    case kreMoveType::kPair:
    case kreMoveType::kCardOp:
        return card == other.card && value == other.value;
    case kreMoveType::kAction:
        return value == other.value;
    case kreMoveType::kGroup:
        if (n != other.n || n < 0 || n > kMaxCards)
            return false;
        return std::equal(cards, cards + n, other.cards);
    case kreMoveType::kCompound:
        if (n != other.n || !parts || !other.parts || n < 0 || n > room || n > other.room)
            return false;
        return std::equal(parts.get(), parts.get() + n, other.parts.get());
    default:
        return false;
    }
}
