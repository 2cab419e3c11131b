// The card moves a game allows beyond its piles' settings: the moves its FORCE rule makes
// itself (filling a space from the stock, shifting the tableau) must pass the legality test
// when they are replayed, and the KLUDGE exceptions (a foundation swap, a tableau discard, runs
// of equal rank).

#include "kreSolitaireGame.h"

#include "kreCodes.h"

namespace {

bool IsOn(const kreLocation &location, int kind)
{
    return location.kind == kind;
}

bool IsStockOrWaste(const kreLocation &location)
{
    return IsOn(location, krePileKind::kStock) || IsOn(location, krePileKind::kWaste);
}

// The only card of a foundation is the base rank of the other.
bool HoldsOneCardOfRank(const krePile *pile, int rank)
{
    return pile != nullptr && pile->Count() == 1 && pile->Top()->Rank() == rank;
}

bool AreTwoFoundations(const kreLocation &from, const kreLocation &to)
{
    return IsOn(from, krePileKind::kFoundation) && IsOn(to, krePileKind::kFoundation) && from.pile != to.pile;
}

} // namespace

bool kreSolitaireGame::CanMoveCards(const kreLocation &from, const kreLocation &to) const
{
    const krePile *source = FindPile(from);
    const krePile *target = FindPile(to);
    if (source == nullptr || target == nullptr || from.IsSamePile(to) || source->At(from.card) == nullptr)
        return false;
    if (to.card == target->Count()) {
        if (m_settings.kludge == kreKludge::kFoundationSwap && IsFoundationSwap(from, to))
            return true;
        if (IsForcedFill(from, to))
            return true;
    }
    return kreSolitaireTemplate::CanMoveCards(from, to);
}

// The moves the game's own steps make: the stock deals to a waste in every game, and the FORCE
// rules fill spaces and shift piles from where they say.
bool kreSolitaireGame::IsForcedFill(const kreLocation &from, const kreLocation &to) const
{
    const krePile *source = FindPile(from);
    const bool topCard = from.card == source->TopIndex();
    if (IsOn(from, krePileKind::kStock) && IsOn(to, krePileKind::kWaste))
        return topCard;
    if (IsOn(to, krePileKind::kTableau) && FindPile(to)->IsEmpty() && IsForcedFillOfSpace(from, to))
        return true;
    const bool fromStock = IsOn(from, krePileKind::kStock) && topCard;
    switch (m_settings.force) {
    case kreForce::kFillSpaceFromStock2:
    case kreForce::kFillSpaceFromStock3:
    case kreForce::kFillSpaceFromStock4:
    case kreForce::kFillSpaceFromWasteStock4:
    case kreForce::kFillSpaceFromWasteStock6:
    case kreForce::kIndianPatience:
        return fromStock && IsOn(to, krePileKind::kTableau);
    case kreForce::kFillReserveFromWasteStock:
    case kreForce::kFillReserveFromStockWaste:
    case kreForce::kFillReserveFromStock:
    case kreForce::kHiddenTreasures:
        return IsOn(to, krePileKind::kReserve) && IsStockOrWaste(from) && topCard;
    case kreForce::kOctave:
        return IsOn(to, krePileKind::kReserve) && fromStock;
    case kreForce::kInterment:
        return IsOn(from, krePileKind::kReserve) && from.pile == 0 && topCard && IsOn(to, krePileKind::kReserve);
    case kreForce::kSeniorWrangler:
        return IsOn(from, krePileKind::kReserve) && topCard && IsOn(to, krePileKind::kFoundation) &&
               to.pile == from.pile;
    case kreForce::kSimplex:
        return IsOn(from, krePileKind::kTableau) && from.card == 0 && source->Count() == 4 &&
               IsOn(to, krePileKind::kFoundation);
    default:
        return false;
    }
}

// Where a FORCE rule fills an empty tableau pile from.
bool kreSolitaireGame::IsForcedFillOfSpace(const kreLocation &from, const kreLocation &to) const
{
    const bool topCard = from.card == FindPile(from)->TopIndex();
    const bool stock = IsOn(from, krePileKind::kStock) && topCard;
    const bool waste = IsOn(from, krePileKind::kWaste) && topCard;
    const bool reserve = IsOn(from, krePileKind::kReserve) && topCard;
    const bool tableau = IsOn(from, krePileKind::kTableau);
    const bool shiftsTwo =
        m_settings.legality == kreLegality::kAccordion || m_settings.legality == kreLegality::kMarriage;
    const bool wholePile = tableau && from.card == 0;
    switch (m_settings.force) {
    case kreForce::kFillSpaceFromStock:
    case kreForce::kFillSpaceFromStock2:
    case kreForce::kFillSpaceFromStock3:
    case kreForce::kFillSpaceFromStock4:
    case kreForce::kFillSpaceFromStockAndReveal:
    case kreForce::kIndianPatience:
    case kreForce::kTerrace:
        return stock;
    case kreForce::kFillSpaceFromStockWaste:
    case kreForce::kFillSpaceFromWasteStock:
    case kreForce::kFillSpaceFromWasteStock4:
    case kreForce::kFillSpaceFromWasteStock6:
    case kreForce::kFillSpaceFromStockWasteAndReveal:
    case kreForce::kSimplex:
        return stock || waste;
    case kreForce::kFillSpaceFromWaste:
    case kreForce::kQC:
        return waste;
    case kreForce::kMoveTableauLeft:
        return wholePile && (from.pile == to.pile + 1 || (shiftsTwo && from.pile == to.pile + 2));
    case kreForce::kMoveTableauRight:
        return wholePile && (from.pile == to.pile - 1 || (shiftsTwo && from.pile == to.pile + 2));
    case kreForce::kFort:
        return stock || waste || reserve;
    case kreForce::kBritishConstitution:
        return waste || tableau;
    case kreForce::kPigtail:
        return stock || reserve;
    case kreForce::kFillSpaceFromReserve:
    case kreForce::kFillSpaceFromReserveReveal:
    case kreForce::kHeadsAndTails:
    case kreForce::kSeniorWrangler:
        return reserve;
    case kreForce::kTetsol:
        return stock || tableau;
    default:
        return false;
    }
}

bool kreSolitaireGame::IsFoundationSwap(const kreLocation &from, const kreLocation &to) const
{
    if (!AreTwoFoundations(from, to))
        return false;
    const krePile *source = FindPile(from);
    const krePile *target = FindPile(to);
    return source != nullptr && target != nullptr && HoldsOneCardOfRank(source, target->baseRank) &&
           HoldsOneCardOfRank(target, source->baseRank);
}

// Swapping two foundations back onto their own base ranks cannot be told from a plain move
// afterwards, so such a move is undone by rebuilding the table.
bool kreSolitaireGame::SwapNeedsReplay(const kreLocation &from, const kreLocation &to) const
{
    if (m_settings.kludge != kreKludge::kFoundationSwap || !AreTwoFoundations(from, to))
        return false;
    const krePile *source = FindPile(from);
    const krePile *target = FindPile(to);
    return source != nullptr && target != nullptr && HoldsOneCardOfRank(source, source->baseRank) &&
           HoldsOneCardOfRank(target, target->baseRank);
}

bool kreSolitaireGame::IsTableauDiscard(const kreLocation &from, const kreLocation &to) const
{
    if (m_table.Count(krePileKind::kWaste) == 0 || !IsOn(from, krePileKind::kTableau) || !IsOn(to, krePileKind::kTableau))
        return false;
    const krePile *target = FindPile(to);
    return target != nullptr && !target->IsEmpty() && !from.IsSamePile(to);
}

bool kreSolitaireGame::CanStartDrag(const krePile &pile, int index) const
{
    if (CanTakeRun(pile, index))
        return true;
    if (m_settings.kludge != kreKludge::kOrSameRank || pile.inert || !pile.takeAllowed)
        return false;
    const kreCard *bottom = pile.At(index);
    if (bottom == nullptr || bottom->faceDown || bottom->locked)
        return false;
    const kreRun run = kreRun::From(pile, index);
    for (int i = 0; i < run.count; ++i) {
        if (run.At(i)->faceDown)
            return false;
    }
    kreRunRule sameRank = kreRunRule::Move(pile);
    sameRank.sequence = kreSequence::kSame;
    sameRank.terminus = 0;
    return sameRank.IsRun(run);
}
