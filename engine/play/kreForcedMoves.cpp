// The FORCE step: the dispatch, the building blocks and the rules shared by many games (turning
// up, filling spaces and reserves, closing up the tableau). The rules named after one game are
// in kreForcedMovesNamed.cpp.

#include "play/kreForcedMoves.h"

#include "kreCodes.h"
#include "game/kreSolitaireGame.h"

namespace {

using krePileKind::kFoundation;
using krePileKind::kReserve;
using krePileKind::kStock;
using krePileKind::kTableau;
using krePileKind::kWaste;

// The lowest card of the face-up run at the top of a pile; the count when the top card is face
// down.
int LowestFaceUp(const krePile &pile)
{
    // Starts past the top and steps down while the card below is face up. Example: five cards with
    // the lowest three face down give 3; an all face-up pile gives 0, and an empty pile gives 0,
    // which equals its count.
    int index = pile.Count();
    while (index > 0 && !pile.At(index - 1)->faceDown)
        --index;
    return index;
}

} // namespace

void kreSolitaireGame::ApplyForcedMoves()
{
    // A fresh helper is built for each call, bound by reference to this game's table and settings,
    // so it always reads the current table.
    if (m_settings.force != kreForce::kNone)
        kreForcedMoves(*this).Apply(m_settings.force);
}

kreForcedMoves::kreForcedMoves(kreSolitaireGame &game)
    : m_game(game), m_table(game.m_table), m_settings(game.m_settings)
{
}

void kreForcedMoves::Apply(int action)
{
    switch (action) {
    case kreForce::kRevealTopCard:
        return RevealTops(kTableau);
    case kreForce::kRevealTopReserve:
        return RevealTops(kReserve);
    case kreForce::kRevealTableauRow:
        return RevealTableauRow();
    case kreForce::kFillSpaceFromReserve:
        return FillSpaceFromReserve();
    case kreForce::kFillSpaceFromReserveReveal:
        // Each call fills at most the first space from the fullest reserve, so calling twice fills
        // up to two spaces before the tops are turned up.
        FillSpaceFromReserve();
        FillSpaceFromReserve();
        return RevealTops(kTableau);
    case kreForce::kFillSpaceFromStock:
    case kreForce::kFillSpaceFromStock2:
    case kreForce::kFillSpaceFromStock3:
    case kreForce::kFillSpaceFromStock4:
        // The offset from kFillSpaceFromStock plus one is the number of cards each space takes;
        // the base code gives one card per space.
        return FillSpaces(action - kreForce::kFillSpaceFromStock + 1, kStock, krePileKind::kNone);
    case kreForce::kFillSpaceFromStockWaste:
        return FillSpaces(1, kStock, kWaste);
    case kreForce::kFillSpaceFromWaste:
        return FillSpaces(1, kWaste, krePileKind::kNone);
    case kreForce::kFillSpaceFromWasteStock:
        return FillSpaces(1, kWaste, kStock);
    case kreForce::kFillSpaceFromWasteStock4:
        return FillSpacesFromWasteOrStock(4);
    case kreForce::kFillSpaceFromWasteStock6:
        return FillSpacesFromWasteOrStock(6);
    case kreForce::kFillSpaceFromStockAndReveal:
        FillSpaces(1, kStock, krePileKind::kNone);
        return RevealTops(kTableau);
    case kreForce::kFillSpaceFromStockWasteAndReveal:
        FillSpaces(1, kStock, kWaste);
        return RevealTops(kTableau);
    case kreForce::kFillReserveFromWasteStock:
        return FillReserve(true);
    case kreForce::kFillReserveFromStockWaste:
        return FillReserve(false);
    case kreForce::kFillReserveFromStock:
        return FillReservesFromStock();
    case kreForce::kMoveTableauLeft:
        return CloseTableau(true);
    case kreForce::kMoveTableauRight:
        return CloseTableau(false);
    case kreForce::kRemoveRankSet:
        return RemoveRankSet();
    case kreForce::kBritishConstitution:
        return BritishConstitution();
    case kreForce::kClock:
        return Clock();
    case kreForce::kFort:
        return Fort();
    case kreForce::kFoursome:
        return Foursome();
    case kreForce::kHeadsAndTails:
        return HeadsAndTails();
    case kreForce::kHiddenTreasures:
        return HiddenTreasures();
    case kreForce::kIndianPatience:
        return IndianPatience();
    case kreForce::kInterment:
        return Interment();
    case kreForce::kMonaco:
        return Monaco();
    case kreForce::kOctave: {
        const krePile *stock = Pile(kStock, 0);
        // Octave fills its reserves from the stock only once the stock can no longer be redealt.
        if (stock != nullptr && !stock->CanRedeal())
            FillReservesFromStock();
        return;
    }
    case kreForce::kPigtail:
        return Pigtail();
    case kreForce::kQC:
        return QC();
    case kreForce::kSeniorWrangler:
        return SeniorWrangler();
    case kreForce::kSimplex:
        return Simplex();
    case kreForce::kSuspenseful:
        return Suspenseful();
    case kreForce::kTerrace:
        // Only the first move of a deal fills the spaces; later ones are the player's to fill.
        if (m_game.History().Position() == 1)
            FillSpaces(1, kStock, krePileKind::kNone);
        return;
    case kreForce::kTetsol:
        return Tetsol();
    case kreForce::kUnderCover:
        return UnderCover(false);
    case kreForce::kUnderCoverEasy:
        return UnderCover(true);
    default:
        return;
    }
}

krePile *kreForcedMoves::Pile(int kind, int index) const
{
    return m_table.Pile(kind, index);
}

// Index order, so the leftmost space wins; nullptr when no pile of the kind is empty or the kind
// has no piles.
krePile *kreForcedMoves::FirstEmpty(int kind) const
{
    for (int i = 0; i < m_table.Count(kind); ++i) {
        if (m_table.Pile(kind, i)->IsEmpty())
            return m_table.Pile(kind, i);
    }
    return nullptr;
}

krePile *kreForcedMoves::Fullest(int kind) const
{
    krePile *fullest = nullptr;
    for (int i = 0; i < m_table.Count(kind); ++i) {
        krePile *pile = m_table.Pile(kind, i);
        if (!pile->IsEmpty() && (fullest == nullptr || pile->Count() > fullest->Count()))
            fullest = pile;
    }
    return fullest;
}

krePile *kreForcedMoves::FirstHolding(krePile *first, krePile *second)
{
    if (first != nullptr && !first->IsEmpty())
        return first;
    return second != nullptr && !second->IsEmpty() ? second : nullptr;
}

void kreForcedMoves::Record(const kreMove &move)
{
    m_game.RecordAutomaticMove(move, true);
}

bool kreForcedMoves::MoveTop(krePile *source, krePile *target)
{
    // Passing TopIndex makes a one-card run; a null or empty source or a null target returns false
    // and records nothing.
    return source != nullptr && !source->IsEmpty() && target != nullptr && MoveRun(*source, source->TopIndex(), *target);
}

bool kreForcedMoves::MoveRun(krePile &source, int first, krePile &target)
{
    const int cards = source.Count() - first;
    // Refuses a pile onto itself, an empty run and a run larger than the target's free room.
    // Example: a target of capacity 13 holding 12 cards takes a run of 1 but not of 2.
    if (&source == &target || first < 0 || cards <= 0 || cards > target.Capacity() - target.Count())
        return false;
    const kreLocation from{source.Kind(), source.index, first};
    const kreLocation to{target.Kind(), target.index, target.Count()};
    // The move names only the run's first card and the target's next free slot.
    Record(kreMove::CardMove(source.At(first)->id, from, to));
    return true;
}

void kreForcedMoves::TurnUp(const kreCard *card)
{
    // Face-up cards are left alone, and a null top from an empty pile is ignored, so RevealTops
    // can pass any pile's Top.
    if (card != nullptr && card->faceDown)
        Record(kreMove::CardOp(card->id, kreCardOp::kTurnUp));
}

void kreForcedMoves::RevealTops(int kind)
{
    for (int i = 0; i < m_table.Count(kind); ++i)
        TurnUp(Pile(kind, i)->Top());
}

void kreForcedMoves::RevealTableauRow()
{
    const int count = m_table.Count(kTableau);
    // The row is turned up only when every tableau top is face down; an empty pile or one face-up
    // top ends the rule without turning anything.
    for (int i = 0; i < count; ++i) {
        const kreCard *top = Pile(kTableau, i)->Top();
        if (top == nullptr || !top->faceDown)
            return;
    }
    RevealTops(kTableau);
}

void kreForcedMoves::FillSpaceFromReserve()
{
    // When either the reserves are all empty or the tableau has no space, MoveTop gets a null and
    // nothing happens.
    MoveTop(Fullest(kReserve), FirstEmpty(kTableau));
}

void kreForcedMoves::FillSpaces(int cards, int firstKind, int secondKind)
{
    // The first space is looked up again each pass, because a filled space is no longer empty and
    // the next one becomes first.
    while (krePile *space = FirstEmpty(kTableau)) {
        int given = 0;
        // Sources are chosen again for every card, and the second kind is used only once every
        // pile of the first kind is empty. Example: cards 2 with stock piles of 5 and 3 cards take
        // both cards from the pile of 5.
        while (given < cards && MoveTop(FirstHolding(Fullest(firstKind), Fullest(secondKind)), space))
            ++given;
        // A space that got no card means the sources are exhausted or the space takes nothing;
        // without this return the loop would find the same space for ever.
        if (given == 0)
            return;
    }
}

void kreForcedMoves::FillSpacesFromWasteOrStock(int cards)
{
    while (krePile *space = FirstEmpty(kTableau)) {
        int given = 0;
        // Only the first waste and the first stock are asked, the waste first while it holds
        // cards.
        while (given < cards && MoveTop(FirstHolding(Pile(kWaste, 0), Pile(kStock, 0)), space))
            ++given;
        if (given == 0)
            return;
    }
}

void kreForcedMoves::FillReserve(bool wasteFirst)
{
    krePile *waste = Pile(kWaste, 0);
    krePile *stock = Pile(kStock, 0);
    // One card into the first empty reserve only, from whichever of the two piles holds cards, in
    // the order wasteFirst picks.
    MoveTop(wasteFirst ? FirstHolding(waste, stock) : FirstHolding(stock, waste), FirstEmpty(kReserve));
}

void kreForcedMoves::FillReservesFromStock()
{
    // Reserves are filled in index order until the stock runs out, after which MoveTop simply
    // fails.
    for (int i = 0; i < m_table.Count(kReserve); ++i) {
        if (Pile(kReserve, i)->IsEmpty())
            MoveTop(Pile(kStock, 0), Pile(kReserve, i));
    }
}

// Closing up: from the first space on, each later pile's face-up cards move into the next free
// position; a pile that keeps face-down cards behind stays where it is and ends the closing.
void kreForcedMoves::CloseTableau(bool toLeft)
{
    const int count = m_table.Count(kTableau);
    // Maps a position to a pile index, mirrored for closing to the right. Example: with 8 piles
    // and toLeft false, position 0 is pile 7.
    auto at = [&](int position) { return Pile(kTableau, toLeft ? position : count - 1 - position); };
    int free = 0;
    // With no space, free reaches count, the loop below never runs, and only the tops are turned
    // up.
    while (free < count && !at(free)->IsEmpty())
        ++free;
    for (int next = free + 1; next < count; ++next) {
        krePile &pile = *at(next);
        if (pile.IsEmpty())
            continue;
        const int first = LowestFaceUp(pile);
        // Stops at a pile whose cards are all face down, at a free position that is no longer
        // empty, or when the move is refused.
        if (first == pile.Count() || !at(free)->IsEmpty() || !MoveRun(pile, first, *at(free)))
            break;
        if (!pile.IsEmpty())
            break;
        // The pile at next has just been emptied, so free stops at the first empty position no
        // later than next. Example: piles A, space, B, C close left as free 1, B moves, free 2, C
        // moves.
        while (free < next && !at(free)->IsEmpty())
            ++free;
    }
    // Piles that lost cards may show face-down tops; every tableau top is turned up afterwards.
    RevealTops(kTableau);
}
