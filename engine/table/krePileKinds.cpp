/*
 * Builds each pile kind by giving a base krePile its kind code and storage capacity, then
 * overwriting only the defaults that kind needs: flags, symbol, keyboard key and the move and
 * build rules. kreCreatePile turns a kind code into a new pile of the matching class.
 */
#include "table/krePileKinds.h"

#include "kreCodes.h"

namespace {

// The keyboard key that selects the stock and the symbol piles (the tab character).
constexpr int kTabKey = 9;
constexpr int kWasteKey = 'W';

// Sets the three move fields together, in the order sequence, pattern, max, so no constructor can
// set one without the others.
void SetMove(krePile &pile, int sequence, int pattern, int max)
{
    pile.moveSequence = sequence;
    pile.movePattern = pattern;
    pile.moveMax = max;
}

// The same for the build fields: how cards put on the pile must follow each other.
void SetBuild(krePile &pile, int sequence, int pattern, int max)
{
    pile.buildSequence = sequence;
    pile.buildPattern = pattern;
    pile.buildMax = max;
}

} // namespace

kreStock::kreStock() : krePile(krePileKind::kStock, kDefaultCapacity)
{
    takeAllowed = true;
    symbol = krePileSymbol::kNoDeal;
    key = kTabKey;
}

// Capacity kCapacity (13) is one suit from base rank ace to terminus king; moves take one card of
// any sequence, builds add one card up in suit.
kreFoundation::kreFoundation() : krePile(krePileKind::kFoundation, kCapacity)
{
    takeAllowed = true;
    dropAllowed = true;
    baseRank = kreRank::kAce;
    terminus = kreRank::kKing;
    symbol = krePileSymbol::kAce;
    SetMove(*this, kreSequence::kAny, krePattern::kAny, 1);
    SetBuild(*this, kreSequence::kUp, krePattern::kInSuit, 1);
}

// The tableau kind: any base rank, moving and building down in suit, with max 0 for both.
kreStore::kreStore() : krePile(krePileKind::kTableau, kDefaultCapacity)
{
    takeAllowed = true;
    dropAllowed = true;
    baseRank = kreRank::kAny;
    terminus = kreRank::kAce;
    symbol = krePileSymbol::kBlank;
    SetMove(*this, kreSequence::kDown, krePattern::kInSuit, 0);
    SetBuild(*this, kreSequence::kDown, krePattern::kInSuit, 0);
}

kreReserve::kreReserve() : krePile(krePileKind::kReserve, kDefaultCapacity)
{
    takeAllowed = true;
    dropAllowed = true;
    baseRank = kreRank::kAny;
    symbol = krePileSymbol::kBlank;
    SetMove(*this, kreSequence::kAny, krePattern::kAny, 0);
    SetBuild(*this, kreSequence::kAny, krePattern::kAny, 0);
}

// No build rule or base rank is set here, so the waste keeps the base pile's defaults for them.
kreWaste::kreWaste() : krePile(krePileKind::kWaste, kDefaultCapacity)
{
    takeAllowed = true;
    dropAllowed = true;
    symbol = krePileSymbol::kBlank;
    key = kWasteKey;
    SetMove(*this, kreSequence::kAny, krePattern::kAny, 1);
}

// Capacity 1, the same tab key as the stock, and a quick action that redeals the tableau.
kreSymbol::kreSymbol() : krePile(krePileKind::kSymbol, 1)
{
    symbol = krePileSymbol::kRedeal;
    quickAction = kreAction::kRedealTableau;
    key = kTabKey;
    persistent = true;
}

// Takes location and topId from the base pile, then sets the card to 0 and returns false whatever
// the base found, so a hit on a symbol never names a card.
bool kreSymbol::Locate(kreLocation &location, int &topId) const
{
    krePile::Locate(location, topId);
    location.card = 0;
    return false;
}

// A code outside the six kinds gives nullptr; a constructor that throws propagates out of
// make_unique.
std::unique_ptr<krePile> kreCreatePile(int kind)
{
    switch (kind) {
    case krePileKind::kStock:
        return std::make_unique<kreStock>();
    case krePileKind::kFoundation:
        return std::make_unique<kreFoundation>();
    case krePileKind::kTableau:
        return std::make_unique<kreStore>();
    case krePileKind::kReserve:
        return std::make_unique<kreReserve>();
    case krePileKind::kWaste:
        return std::make_unique<kreWaste>();
    case krePileKind::kSymbol:
        return std::make_unique<kreSymbol>();
    default:
        return nullptr;
    }
}
