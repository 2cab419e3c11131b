// The FORCE rules named after the one game (or family) that needs them.

#include "play/kreForcedMoves.h"

#include "kreCodes.h"
#include "game/kreSessionHost.h"
#include "game/kreSolitaireGame.h"
#include "game/kreSoundSink.h"

#include <algorithm>

namespace {

using krePileKind::kFoundation;
using krePileKind::kReserve;
using krePileKind::kStock;
using krePileKind::kTableau;
using krePileKind::kWaste;

// British Constitution: the tableau piles from this index on are the ones the waste fills.
constexpr int kBritishConstitutionFirstSpace = 24;
// Suspenseful: the piles whose clearing shows the cards of the first four.
constexpr int kSuspensefulPiles = 20;
constexpr int kSuspensefulFirstPair = 12;
constexpr int kSuspensefulTurns = 4;
// Tetsol lays its tableau out in rows of three positions.
constexpr int kTetsolRow = 3;
// Simplex sends a tableau pile up when it holds a set of four.
constexpr int kSimplexSet = 4;
// Indian Patience deals up to three stock cards into each space.
constexpr int kIndianPatienceDeal = 3;

} // namespace

// All tableau top cards of one rank: each of them goes to the waste.
void kreForcedMoves::RemoveRankSet()
{
    const int count = m_table.Count(kTableau);
    krePile *waste = Pile(kWaste, 0);
    if (count == 0 || waste == nullptr)
        return;
    int ids[kreTable::kMaxPiles];
    for (int i = 0; i < count; ++i) {
        const kreCard *top = Pile(kTableau, i)->Top();
        if (top == nullptr || top->Rank() != Pile(kTableau, 0)->Top()->Rank())
            return;
        ids[i] = top->id;
    }
    // Automatic play between the moves may take a card away; only the cards of the set move.
    for (int i = 0; i < count; ++i) {
        krePile *pile = Pile(kTableau, i);
        if (pile->TopId() == ids[i])
            MoveTop(pile, waste);
    }
}

void kreForcedMoves::BritishConstitution()
{
    krePile *waste = Pile(kWaste, 0);
    if (waste == nullptr || waste->IsEmpty())
        return;
    for (int i = kBritishConstitutionFirstSpace; i < m_table.Count(kTableau); ++i) {
        if (Pile(kTableau, i)->IsEmpty()) {
            if (MoveTop(waste, Pile(kTableau, i)) && waste->IsEmpty())
                MoveTop(Pile(kStock, 0), waste);
            return;
        }
    }
}

// Cards of a pile's own rank go under it and show the card below; once the kings are out
// before the rest is sorted, the deal is lost.
void kreForcedMoves::Clock()
{
    kreMove toBottom;
    kreMove turnUp;
    // Every turn shows a face-down card, so there are never more turns than cards.
    for (int turns = 0; turns < m_game.Deck().Count() && m_game.FindClockTurn(toBottom, turnUp); ++turns) {
        Record(toBottom);
        Record(turnUp);
    }
    if (m_game.IsLost())
        m_game.Host().ShowMessage("Quillon", "This game is lost!");
}

void kreForcedMoves::Fort()
{
    for (int i = 0; i < m_table.Count(kTableau); ++i) {
        krePile *space = Pile(kTableau, i);
        if (!space->IsEmpty())
            continue;
        krePile *source = space->Capacity() == 1 ? Pile(kReserve, 0) : FirstHolding(Pile(kWaste, 0), Pile(kStock, 0));
        MoveTop(source, space);
    }
}

// Four reserves showing one rank: the cards leave the table together.
void kreForcedMoves::Foursome()
{
    const int count = m_table.Count(kReserve);
    if (count == 0 || count > kreMove::kMaxCards)
        return;
    int ids[kreMove::kMaxCards];
    for (int i = 0; i < count; ++i) {
        const kreCard *top = Pile(kReserve, i)->Top();
        if (top == nullptr || top->faceDown || top->Rank() != Pile(kReserve, 0)->Top()->Rank())
            return;
        ids[i] = top->id;
    }
    m_game.Sound().Play(kreSound::Move);
    Record(kreMove::Group(ids, count));
}

// A space takes the top card of the reserve of its index (counted round the reserves), or of
// the one before it, or of the last reserve that still has cards.
void kreForcedMoves::HeadsAndTails()
{
    krePile *space = FirstEmpty(kTableau);
    const int reserves = m_table.Count(kReserve);
    if (space == nullptr || reserves == 0)
        return;
    const int home = space->index % reserves;
    krePile *source = FirstHolding(Pile(kReserve, home), home > 0 ? Pile(kReserve, home - 1) : nullptr);
    for (int i = reserves - 1; source == nullptr && i >= 0; --i)
        source = FirstHolding(Pile(kReserve, i), nullptr);
    MoveTop(source, space);
}

// A card played to a foundation from beside the first covered pile (or onto an empty
// foundation) uncovers that pile.
void kreForcedMoves::HiddenTreasures()
{
    int covered = 0;
    while (covered < m_table.Count(kTableau) &&
           (Pile(kTableau, covered)->IsEmpty() || !Pile(kTableau, covered)->Top()->faceDown))
        ++covered;
    const kreMoveList &history = m_game.History();
    const kreMove *last = history.At(history.Position() - 1);
    if (covered < m_table.Count(kTableau) && last != nullptr && last->type == kreMoveType::kCardMove &&
        last->from.kind != kFoundation && last->to.kind == kFoundation &&
        (last->to.card == 0 || (last->from.kind == kTableau && last->from.pile == covered - 1))) {
        TurnUp(Pile(kTableau, covered)->Top());
        if (covered == 0 && Pile(kTableau, 1) != nullptr)
            TurnUp(Pile(kTableau, 1)->Top());
    }
    FillReserve(true);
}

void kreForcedMoves::IndianPatience()
{
    while (krePile *space = FirstEmpty(kTableau)) {
        krePile *stock = Pile(kStock, 0);
        if (stock == nullptr || stock->IsEmpty())
            break;
        const int before = stock->Count();
        DealIndianPatienceSpace(*space);
        if (stock->Count() == before)
            break;
    }
    // A pile left with a face-down top card (a space the stock could give only one card) shows
    // it and sends it only to the foundations.
    for (int i = 0; i < m_table.Count(kTableau); ++i) {
        krePile &pile = *Pile(kTableau, i);
        if (pile.IsEmpty() || !pile.Top()->faceDown)
            continue;
        pile.buildSequence = kreSequence::kNone;
        pile.sourceFilter = krePileFilter::All(false);
        pile.sourceFilter.RuleOf(kFoundation)->allowed = true;
        TurnUp(pile.Top());
    }
}

// Up to three stock cards into one space, the second and third shown; no automatic play while
// the space is dealt, so the cards stay together.
void kreForcedMoves::DealIndianPatienceSpace(krePile &space)
{
    const int autoPlay = m_settings.autoPlay;
    m_settings.autoPlay = kreAutoPlay::kNone;
    krePile *stock = Pile(kStock, 0);
    for (int dealt = 0; dealt < kIndianPatienceDeal && !stock->IsEmpty(); ++dealt) {
        space.buildSequence = kreSequence::kDown;
        space.sourceFilter = krePileFilter::All(true);
        const kreCard *card = stock->Top();
        if (!MoveTop(stock, &space))
            break;
        if (dealt > 0)
            TurnUp(card);
    }
    m_settings.autoPlay = autoPlay;
}

void kreForcedMoves::Interment()
{
    FillSpaces(1, kStock, krePileKind::kNone);
    krePile *first = Pile(kReserve, 0);
    for (int i = 1; i < m_table.Count(kReserve) && first != nullptr && !first->IsEmpty(); ++i) {
        if (!Pile(kReserve, i)->IsFull())
            MoveTop(first, Pile(kReserve, i));
    }
}

void kreForcedMoves::Monaco()
{
    if (FirstEmpty(kTableau) == nullptr)
        return;
    Record(kreMove::Action(kreAction::kFillMonteCarlo));
    krePile *space = FirstEmpty(kTableau);
    if (m_table.Count(kStock) == 0 || space == nullptr)
        return;
    const int autoPlay = m_settings.autoPlay;
    m_settings.autoPlay = kreAutoPlay::kNone;
    MoveTop(Fullest(kStock), space);
    m_settings.autoPlay = autoPlay;
    FillSpaces(1, kStock, krePileKind::kNone);
}

void kreForcedMoves::Pigtail()
{
    for (int i = 0; i < m_table.Count(kTableau); ++i) {
        krePile *space = Pile(kTableau, i);
        if (space->IsEmpty())
            MoveTop(space->Capacity() == 1 ? Pile(kReserve, 0) : Pile(kStock, 0), space);
    }
}

void kreForcedMoves::QC()
{
    krePile *waste = Pile(kWaste, 0);
    if (waste != nullptr && !waste->IsEmpty()) {
        const kreLocation from{kWaste, 0, waste->TopIndex()};
        for (int i = 0; i < m_table.Count(kFoundation); ++i) {
            const krePile &foundation = *Pile(kFoundation, i);
            const kreMove move =
                kreMove::CardMove(waste->TopId(), from, kreLocation{kFoundation, i, foundation.Count()});
            if (!foundation.IsFull() && m_game.IsMoveLegal(move)) {
                Record(move);
                break;
            }
        }
    }
    FillSpaces(1, kWaste, krePileKind::kNone);
}

// A reserve whose bottom card its foundation takes goes up whole.
void kreForcedMoves::SeniorWrangler()
{
    const int count = std::min(m_table.Count(kReserve), m_table.Count(kFoundation));
    for (int i = 0; i < count; ++i) {
        krePile &reserve = *Pile(kReserve, i);
        krePile &foundation = *Pile(kFoundation, i);
        if (!reserve.IsEmpty() && !foundation.IsFull() && kreSolitaireGame::CanPlace(foundation, *reserve.Bottom()))
            MoveRun(reserve, 0, foundation);
    }
}

void kreForcedMoves::Simplex()
{
    krePile *foundation = Pile(kFoundation, 0);
    for (int i = 0; foundation != nullptr && i < m_table.Count(kTableau); ++i) {
        krePile &pile = *Pile(kTableau, i);
        const kreLocation from{kTableau, i, 0};
        if (pile.Count() == kSimplexSet &&
            kreSolitaireGame::CanDrop(*foundation, foundation->Count(), kreRun::Whole(pile), from))
            MoveRun(pile, 0, *foundation);
    }
    FillSpaces(1, kWaste, kStock);
}

void kreForcedMoves::Suspenseful()
{
    if (m_table.Count(kTableau) < kSuspensefulPiles)
        return;
    for (int k = 0; k < kSuspensefulTurns; ++k) {
        if (Pile(kTableau, kSuspensefulFirstPair + 2 * k)->IsEmpty() &&
            Pile(kTableau, kSuspensefulFirstPair + 2 * k + 1)->IsEmpty())
            TurnUp(Pile(kTableau, k)->Top());
    }
}

// The tableau is a grid three positions wide. A space is filled from above: the column drops
// one row and the stock refills the column's top; the same space is looked at again until
// nothing more moves.
void kreForcedMoves::Tetsol()
{
    int position = m_table.Count(kTableau) - 1;
    // Each pass moves a card down or takes one from the stock, so the cards bound the passes.
    int passes = 0;
    const int maxPasses = (m_game.Deck().Count() + 1) * (m_table.Count(kTableau) + 1);
    while (position >= 0 && passes++ < maxPasses) {
        if (!Pile(kTableau, position)->IsEmpty() || !ShiftTetsolColumn(position))
            --position;
    }
}

bool kreForcedMoves::ShiftTetsolColumn(int empty)
{
    bool moved = false;
    for (int above = empty - kTetsolRow; above >= 0; above -= kTetsolRow) {
        krePile &pile = *Pile(kTableau, above);
        krePile &below = *Pile(kTableau, above + kTetsolRow);
        if (!pile.IsEmpty() && below.IsEmpty())
            moved = MoveRun(pile, 0, below) || moved;
    }
    krePile *top = Pile(kTableau, empty % kTetsolRow);
    if (top->IsEmpty())
        moved = MoveTop(Pile(kStock, 0), top) || moved;
    return moved;
}

// A foundation that has been started shows the reserve card of its index; the easy form shows
// them all once at most one of those foundations is still empty.
void kreForcedMoves::UnderCover(bool easy)
{
    const int count = std::min(m_table.Count(kFoundation), m_table.Count(kReserve));
    for (int i = 0; i < count; ++i) {
        if (!Pile(kFoundation, i)->IsEmpty())
            TurnUp(Pile(kReserve, i)->Top());
    }
    if (easy) {
        int empty = 0;
        for (int i = 0; i < count; ++i)
            empty += Pile(kFoundation, i)->IsEmpty() ? 1 : 0;
        if (empty <= 1)
            RevealTops(kReserve);
    }
    RevealTops(kTableau);
}
