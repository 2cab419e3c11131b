// The card moves a game allows beyond its piles' settings: the moves its FORCE rule makes
// itself (filling a space from the stock, shifting the tableau) must pass the legality test
// when they are replayed, and the KLUDGE exceptions (a foundation swap, a tableau discard, runs
// of equal rank).

#include "game/kreSolitaireGame.h"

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

// The face-up cards at the top of a pile from index, with none face up below them: what closing
// up the tableau moves.
bool IsFaceUpPart(const krePile &pile, int index)
{
    if (pile.At(index) == nullptr || (index > 0 && !pile.At(index - 1)->faceDown))
        return false;
    for (int i = index; i < pile.Count(); ++i) {
        if (pile.At(i)->faceDown)
            return false;
    }
    return true;
}

// Every tableau pile strictly between the two positions is empty: closing up may carry a pile
// across them.
bool AreTableauPilesEmptyBetween(const kreTable &table, int first, int second)
{
    const int low = first < second ? first : second;
    const int high = first < second ? second : first;
    for (int i = low + 1; i < high; ++i) {
        const krePile *pile = table.Pile(krePileKind::kTableau, i);
        if (pile == nullptr || !pile->IsEmpty())
            return false;
    }
    return true;
}

// Runs of equal rank count as runs on a pile for as long as it lives: the pile's move and build
// sequences become "same" without a terminus, and go back at the end. A pile that takes or
// gives no runs at all stays so.
class EqualRanksAsRuns {
public:
    explicit EqualRanksAsRuns(krePile &pile)
        : m_pile(pile), m_move(pile.moveSequence), m_build(pile.buildSequence), m_terminus(pile.terminus)
    {
        if (pile.moveSequence != kreSequence::kNone)
            pile.moveSequence = kreSequence::kSame;
        if (pile.buildSequence != kreSequence::kNone)
            pile.buildSequence = kreSequence::kSame;
        pile.terminus = 0;
    }
    ~EqualRanksAsRuns()
    {
        m_pile.moveSequence = m_move;
        m_pile.buildSequence = m_build;
        m_pile.terminus = m_terminus;
    }
    EqualRanksAsRuns(const EqualRanksAsRuns &) = delete;
    EqualRanksAsRuns &operator=(const EqualRanksAsRuns &) = delete;

private:
    krePile &m_pile;
    const std::int32_t m_move;
    const std::int32_t m_build;
    const std::int32_t m_terminus;
};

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
    if (kreSolitaireTemplate::CanMoveCards(from, to))
        return true;
    return m_settings.kludge == kreKludge::kOrSameRank && CanMoveEqualRanks(from, to);
}

// Each side on its own may take runs of equal rank: the run may leave its pile as a run of its
// own order or of one rank, and land on the target by its build order or on a card of its rank.
bool kreSolitaireGame::CanMoveEqualRanks(const kreLocation &from, const kreLocation &to) const
{
    if (!IsOn(from, krePileKind::kTableau) || !IsOn(to, krePileKind::kTableau))
        return false;
    krePile &source = *FindPile(from);
    krePile &target = *FindPile(to);
    bool taken = CanPickUp(source, from.card, to);
    if (!taken) {
        const EqualRanksAsRuns sameRank(source);
        taken = CanPickUp(source, from.card, to);
    }
    if (!taken)
        return false;
    const kreRun run = kreRun::From(source, from.card);
    if (CanDrop(target, to.card, run, from))
        return true;
    const EqualRanksAsRuns sameRank(target);
    return CanDrop(target, to.card, run, from);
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
    case kreForce::kIndianPatience:
        return fromStock && IsOn(to, krePileKind::kTableau);
    // These fill a space with several cards from the waste first: the second card on lands on
    // the first whatever the pile's build rule, from the waste as from the stock.
    case kreForce::kFillSpaceFromWasteStock4:
    case kreForce::kFillSpaceFromWasteStock6:
        return IsStockOrWaste(from) && topCard && IsOn(to, krePileKind::kTableau);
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
        // The rule sends a reserve up whole, from its bottom card.
        return IsOn(from, krePileKind::kReserve) && from.card == 0 && IsOn(to, krePileKind::kFoundation) &&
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
    // Closing up moves the face-up part of a pile one place along or, where the game's own
    // rules leave two spaces at once, two places; and always across spaces alone, as many as a
    // removal left (a pair taken from the middle of a row leaves two).
    const bool shifted = tableau && IsFaceUpPart(*FindPile(from), from.card);
    const bool acrossSpaces = shifted && AreTableauPilesEmptyBetween(m_table, from.pile, to.pile);
    switch (m_settings.force) {
    case kreForce::kFillSpaceFromStock:
    case kreForce::kFillSpaceFromStock2:
    case kreForce::kFillSpaceFromStock3:
    case kreForce::kFillSpaceFromStock4:
    case kreForce::kFillSpaceFromStockAndReveal:
    case kreForce::kIndianPatience:
    case kreForce::kTerrace:
    // These two fill spaces from the stock too, and replay their fills like the others.
    case kreForce::kInterment:
    case kreForce::kMonaco:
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
        return shifted && (from.pile == to.pile + 1 || (shiftsTwo && from.pile == to.pile + 2) ||
                           (from.pile > to.pile && acrossSpaces));
    case kreForce::kMoveTableauRight:
        return shifted && (from.pile == to.pile - 1 || (shiftsTwo && from.pile == to.pile - 2) ||
                           (from.pile < to.pile && acrossSpaces));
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
    if (!SwapsFoundations() || !AreTwoFoundations(from, to))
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
    krePile *same = FindPile(pile.Location());
    if (m_settings.kludge != kreKludge::kOrSameRank || same != &pile)
        return false;
    const EqualRanksAsRuns sameRank(*same);
    return CanTakeRun(*same, index);
}
