/*
 * Implements a pile's behaviour on top of its card list: reporting its location, taking cards in,
 * keeping lock and face flags, placing cards on the table, and tracking redeals, shortcuts and
 * hints. Adding cards runs a fixed sequence: move the cards, recompute locks, apply the face mode,
 * then lay out. The face mode can override the top card's lock, and the squeezed layout depends on
 * which cards are face down. The redeal functions keep the pile's symbol and shortcut persistence
 * in step with the redeals left.
 */
#include "table/krePile.h"

#include "kreCodes.h"

#include "clError.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// The narrowest step a squeezed fan gives a card, in card units.
constexpr double kMinimumStep = 0.025;
// Ranges and steps below this count as none.
constexpr double kNegligible = 0.01;

// Pixel offsets are summed in 64 bits and clamped to the 32-bit range, so a large index times a
// large step pins at the limit instead of wrapping.
std::int32_t Saturate(std::int64_t value)
{
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

void CopyHint(char (&target)[krePile::kHintSize], const char *text)
{
    // A null text leaves the existing hint unchanged. Longer texts are cut to kHintSize - 1
    // characters, and the result is always terminated.
    if (text == nullptr)
        return;
    const std::size_t length = strnlen(text, krePile::kHintSize - 1);
    std::memcpy(target, text, length);
    target[length] = '\0';
}

} // namespace

krePile::krePile(int capacity)
{
    if (!Initialize(capacity))
        throw clError("krePile::Initialize");
}

krePile::krePile(int kind, int capacity) : m_kind(kind)
{
    if (!Initialize(capacity))
        throw clError("krePile::Initialize");
    // Only piles built through a kind take part in moves. A plain pile keeps the inert default.
    inert = false;
}

bool krePile::Locate(kreLocation &location, int &topId) const
{
    location = kreLocation();
    topId = TopId();
    // The plain dealing pile, and any kind outside kStock..kLast, leave the no-location. topId is
    // still filled in.
    if (m_kind < krePileKind::kStock || m_kind > krePileKind::kLast)
        return false;
    location.kind = m_kind;
    location.pile = index;
    location.card = IsEmpty() ? 0 : TopIndex();
    return !IsEmpty();
}

kreLocation krePile::Location() const
{
    kreLocation location;
    int topId = 0;
    Locate(location, topId);
    return location;
}

bool krePile::AddCards(kreGroup &group)
{
    const int wanted = group.Count();
    // MoveTo leaves behind the cards that do not fit. For example, a pile of capacity 10 holding 8
    // takes 2 of a 3-card group, answers false, and 1 card stays in group.
    const int moved = group.MoveTo(*this, 0);
    UpdateLocks();
    // Faces come after locks because the kTop and kTopDown modes overwrite the top card's lock.
    ApplyFaceMode(faceMode);
    // Last, as a squeezed fan spaces face-down cards closer than face-up ones.
    Layout();
    return moved == wanted;
}

kreCard *krePile::PopTop()
{
    // On an empty pile TopIndex is -1, so RemoveAt finds nothing and no card is unlocked.
    kreCard *card = RemoveAt(TopIndex());
    if (kreCard *top = Top())
        top->locked = 0;
    return card;
}

void krePile::SetPosition(double x, double y, int xoff, int yoff)
{
    base.x = x;
    base.y = y;
    base.xoff = xoff;
    base.yoff = yoff;
    placed = true;
}

void krePile::SetRotation(bool flag)
{
    rotated = flag;
    base.rotated = flag ? 1 : 0;
    // Cards already in the pile are turned too. Layout sets the same flag again on every card it
    // places.
    for (int i = 0; i < Count(); ++i)
        At(i)->rotated = flag ? 1 : 0;
}

void krePile::UpdateLocks()
{
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        // A run taken from card i holds count - i cards: too many for the move max, or too few
        // for the move min.
        const int run = count - i;
        // Example: with moveMax 3 and 5 cards, runs are 5, 4, 3, 2 and 1, so cards 0 and 1 are
        // locked. With moveMin 2, the top card (a run of 1) is locked.
        const bool tooMany = moveMax > 0 && run > moveMax;
        const bool tooFew = moveMin > 0 && run < moveMin;
        At(i)->locked = tooMany || tooFew ? 1 : 0;
    }
}

bool krePile::IsFaceUpAt(int mode, int position, int count)
{
    switch (mode) {
    case kreFaceMode::kDown:
        return false;
    case kreFaceMode::kTop:
        return position == count - 1;
    case kreFaceMode::kEven:
        return position % 2 == 0;
    case kreFaceMode::kOdd:
        return position % 2 == 1;
    case kreFaceMode::kTopDown:
        return position != count - 1;
    default:
        // Remaining modes turn up every card from position LeadingDown(mode) upward; the cards
        // below it stay down.
        return position >= kreFaceMode::LeadingDown(mode);
    }
}

void krePile::ApplyFaceMode(int mode)
{
    // Codes outside kUp..kTopDown, including 0, leave every card as it is.
    if (mode < kreFaceMode::kUp || mode > kreFaceMode::kTopDown)
        return;
    const int count = Count();
    for (int i = 0; i < count; ++i)
        At(i)->faceDown = IsFaceUpAt(mode, i, count) ? 0 : 1;
    if (kreCard *top = Top()) {
        if (mode == kreFaceMode::kTop) {
            top->faceDown = 0;
            top->locked = 0;
        } else if (mode == kreFaceMode::kTopDown) {
            top->faceDown = 1;
            top->locked = 1;
        }
    }
}

void krePile::Layout()
{
    // An unplaced pile has no base position, so its cards keep their coordinates.
    if (!placed)
        return;
    // A pile that was squeezed is flagged for repainting even when it now fits, so it is redrawn
    // spread out again.
    if (squeezed)
        relayout = true;
    squeezed = false;
    const int count = Count();
    // Squeezing starts when either step exceeds the range's share per card. Example: range 3, 10
    // cards, dy 0.5 gives 0.5 > 0.3, so the fan is squeezed.
    if (count >= 2 && range > kNegligible && (dx > range / count || dy > range / count)) {
        squeezed = true;
        relayout = true;
        LayoutSqueezed();
    } else {
        LayoutSpread();
    }
}

void krePile::LayoutSpread()
{
    for (int i = 0; i < Count(); ++i) {
        kreCard &card = *At(i);
        card.x = base.x + i * dx;
        card.y = base.y + i * dy;
        card.xoff = Saturate(base.xoff + static_cast<std::int64_t>(i) * dxo);
        card.yoff = Saturate(base.yoff + static_cast<std::int64_t>(i) * dyo);
        card.rotated = rotated ? 1 : 0;
    }
}

void krePile::LayoutSqueezed()
{
    const int count = Count();
    int faceDownCount = 0;
    for (int i = 0; i < count; ++i)
        faceDownCount += At(i)->faceDown ? 1 : 0;
    const int faceUpCount = count - faceDownCount;
    // The shielded cards are the first face-up cards met from the bottom. They keep the full step,
    // so their count cannot exceed the face-up count.
    const int shielded = std::max(0, std::min(faceUpCount, static_cast<int>(shield)));
    const double step = std::max(dx, dy);
    const double available = range - shielded * step;
    const int unshielded = count - shielded;
    // Even the shielded cards alone overrun the range: the rest then stack without a gap
    // rather than fan backwards.
    const double even = unshielded > 0 ? std::max(0.0, available / unshielded) : step;

    double upStep = 0.0;
    double downStep = 0.0;
    // At this point there is too little room even for the minimum step, so every unshielded card
    // shares the space evenly.
    if (even < kMinimumStep) {
        upStep = even;
        downStep = even;
    } else {
        const double downSpace = kMinimumStep * faceDownCount;
        const double upSpace = (faceUpCount - shielded) * step;
        // Face-up cards keep the full step when there is room, and face-down cards share what is
        // left. Otherwise face-down cards get the minimum step and the unshielded face-up cards
        // share the rest. Example: range 3, step 0.5, 4 down, 6 up, shield 2. available is 2 and
        // downSpace is 0.1. upSpace is 2 > 1.9, so upStep = 1.9 / 4 = 0.475 and downStep is 0.025.
        if (available >= downSpace + upSpace) {
            upStep = step;
            downStep = faceDownCount > 0 ? (available - upSpace) / faceDownCount : step;
        } else if (faceUpCount == shielded) {
            upStep = step;
            downStep = kMinimumStep;
        } else {
            upStep = (available - downSpace) / (faceUpCount - shielded);
            downStep = kMinimumStep;
        }
    }

    double x = base.x;
    double y = base.y;
    std::int64_t xoff = base.xoff;
    std::int64_t yoff = base.yoff;
    int faceUpSeen = 0;
    for (int i = 0; i < count; ++i) {
        kreCard &card = *At(i);
        card.x = x;
        card.y = y;
        card.xoff = Saturate(xoff);
        card.yoff = Saturate(yoff);
        card.rotated = rotated ? 1 : 0;
        if (card.faceDown) {
            // Each direction takes the smaller of its own spread and the squeezed step, so a
            // direction with spread 0 stays 0 and no step grows past the pile's spread.
            x += std::min(dx, downStep);
            y += std::min(dy, downStep);
        } else if (faceUpSeen++ < shielded) {
            x += dx;
            y += dy;
        } else {
            x += std::min(dx, upStep);
            y += std::min(dy, upStep);
        }
        xoff += dxo;
        yoff += dyo;
    }
}

void krePile::ApplyRedealSymbol()
{
    // A pile without a symbol keeps none. Any nonzero limit, including -1 for unlimited, shows the
    // redeal symbol and keeps the shortcut visible while empty.
    if (symbol == krePileSymbol::kNone)
        return;
    symbol = redealLimit != 0 ? krePileSymbol::kRedeal : krePileSymbol::kNoDeal;
    persistent = redealLimit != 0;
}

void krePile::SetRedealLimit(int limit)
{
    redealLimit = limit;
    redealsUsed = 0;
    ApplyRedealSymbol();
}

void krePile::ResetRedeals()
{
    redealsUsed = 0;
    ApplyRedealSymbol();
}

void krePile::CountRedeal()
{
    // Unlimited piles keep no count; a spent pile stays spent (counting on would make the
    // redeals left negative, which reads as unlimited).
    if (redealLimit < 0 || redealsUsed >= redealLimit)
        return;
    ++redealsUsed;
    // Example: with limit 2, the second count switches the symbol to no-deal and drops the
    // shortcut's persistence.
    if (redealsUsed >= redealLimit && symbol != krePileSymbol::kNone) {
        symbol = krePileSymbol::kNoDeal;
        persistent = false;
    }
}

void krePile::SetShortcut(int newKey, bool isPersistent)
{
    key = newKey;
    // Clearing the row digit stops a previous grid shortcut from demanding two keys.
    secondKey = 0;
    persistent = isPersistent;
}

void krePile::SetGridShortcut(int column, int row, bool isPersistent)
{
    key = column;
    secondKey = row;
    persistent = isPersistent;
}

bool krePile::MatchesShortcut(int typedKey, int previousKey) const
{
    const kreCard *top = Top();
    if (top != nullptr && top->locked)
        return false;
    // A grid pile answers to two keystrokes, its column letter then its row digit. A plain key of
    // 0 matches nothing.
    if (secondKey != 0)
        return typedKey == secondKey && previousKey == key;
    return key != 0 && typedKey == key;
}

void krePile::SetHints(const char *card, const char *space)
{
    CopyHint(cardHint, card);
    CopyHint(spaceHint, space);
}
