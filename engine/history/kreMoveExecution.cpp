// Carrying moves out on the table: animated (PerformMove, for moves the player watches happen),
// instantly after the rules' test (ReplayMove, for dropped cards, rebuilds and saved games) and
// in reverse (ReverseMove, for Undo).
//
// Only plain card moves and turning a card over are reversed directly. Everything else, and any
// compound holding something else, is undone by dealing the game number again and replaying the
// history (kreSolitaireType::RebuildToPosition): a foundation swap or a tableau discard cannot be
// reversed from the record alone, nor can a move that gave the stock its redeals back, an action
// may have shuffled, and a removal does not say where the cards were.
//
// Cards always travel through the moving group, which is sized when the game is made, so nothing
// here allocates. A card is never lost on the way: what a full pile does not take goes back.

#include "game/kreSolitaireRules.h"

#include "kreCodes.h"
#include "game/kreSoundSink.h"
#include "game/kreTableView.h"

void kreSolitaireRules::PerformMove(const kreMove &move)
{
    if (move.type != kreMoveType::kCompound) {
        CarryOut(move, AnimatesMoves(), true);
        return;
    }
    for (int i = 0; i < move.n; ++i) {
        const kreMove *part = move.Part(i);
        if (part == nullptr)
            return;
        if (i > 0) {
            Sound().Play(kreSound::Card);
            View().Repaint();
            ShowScore();
        }
        PerformMove(*part);
    }
}

bool kreSolitaireRules::ReplayMove(const kreMove &move)
{
    if (move.type != kreMoveType::kCompound) {
        if (!IsMoveLegal(move))
            return false;
        CarryOut(move, false, false);
        return true;
    }
    // Each part is tested on the table its predecessors left; a refused part stops the replay
    // with the earlier parts carried out.
    if (move.n < 1 || move.Part(0) == nullptr)
        return false;
    for (int i = 0; i < move.n; ++i) {
        const kreMove *part = move.Part(i);
        if (part == nullptr || !ReplayMove(*part))
            return false;
    }
    return true;
}

void kreSolitaireRules::CarryOut(const kreMove &move, bool animateCards, bool animateActions)
{
    switch (move.type) {
    case kreMoveType::kCardMove:
        if (!CarryOutCardMove(move, animateCards))
            return;
        break;
    case kreMoveType::kRefresh:
        RefreshStockFromWaste(animateActions);
        break;
    case kreMoveType::kPair:
        RemoveTopCard(move.card);
        if (move.value != move.card)
            RemoveTopCard(move.value);
        break;
    case kreMoveType::kGroup:
        for (int i = 0; i < move.n && i < kreMove::kMaxCards; ++i)
            RemoveTopCard(move.cards[i]);
        break;
    case kreMoveType::kCardOp:
        ApplyCardOp(move.card, move.value);
        break;
    case kreMoveType::kAction:
        DoAction(move.value, animateActions);
        break;
    default:
        return;
    }
    UpdatePiles();
}

bool kreSolitaireRules::CarryOutCardMove(const kreMove &move, bool animate)
{
    // The two exceptions change the table in their own way and leave the piles' settings as
    // they are.
    if (SwapsFoundations() && IsFoundationSwap(move.from, move.to)) {
        SwapFoundationTops(move.from, move.to, animate);
        return false;
    }
    if (m_settings.kludge == kreKludge::kTableauDiscard && IsTableauDiscard(move.from, move.to)) {
        DiscardTableau(move.from, move.to, animate);
        return false;
    }
    krePile *source = FindPile(move.from);
    krePile *target = FindPile(move.to);
    if (source != nullptr && target != nullptr && source != target)
        TransferRun(*source, move.from.card, *target, animate);
    AfterCardMove(move);
    return true;
}

void kreSolitaireRules::TransferRun(krePile &source, int first, krePile &target, bool animate)
{
    m_moving.Clear();
    if (source.MoveTo(m_moving, first) == 0)
        return;
    // The run limits of what stays behind count from its new top.
    source.UpdateLocks();
    source.Layout();
    View().ShowPile(source);
    const int landing = target.Count();
    target.AddCards(m_moving);
    if (!m_moving.IsEmpty()) {
        m_moving.MoveTo(source, 0);
        source.Layout();
    }
    View().MoveCards(target, landing, animate);
}

void kreSolitaireRules::PutOn(kreCard *card, krePile &pile, bool animate)
{
    if (card == nullptr)
        return;
    m_moving.Clear();
    m_moving.Push(card);
    const int landing = pile.Count();
    pile.AddCards(m_moving);
    View().MoveCards(pile, landing, animate);
}

void kreSolitaireRules::SwapFoundationTops(const kreLocation &from, const kreLocation &to, bool animate)
{
    krePile *source = FindPile(from);
    krePile *target = FindPile(to);
    if (source == nullptr || target == nullptr || source == target || source->IsEmpty() || target->IsEmpty())
        return;
    kreCard *lifted = source->PopTop();
    PutOn(target->PopTop(), *source, animate);
    PutOn(lifted, *target, animate);
    View().ShowPile(*source);
}

void kreSolitaireRules::DiscardTableau(const kreLocation &from, const kreLocation &to, bool animate)
{
    krePile *source = FindPile(from);
    krePile *target = FindPile(to);
    krePile *waste = m_table.Pile(krePileKind::kWaste, 0);
    if (source == nullptr || target == nullptr || waste == nullptr || source == target)
        return;
    TransferRun(*target, 0, *waste, animate);
    // The second pile of the row may not stay alone after the first: with the third empty,
    // it follows the discarded cards.
    const krePile *third = m_table.Pile(krePileKind::kTableau, 2);
    const bool toWaste = from.pile == 1 && third != nullptr && third->IsEmpty();
    TransferRun(*source, 0, toWaste ? *waste : *target, animate);
}

void kreSolitaireRules::RemoveTopCard(int id)
{
    for (int i = 0; i < m_table.Count(); ++i) {
        krePile &pile = *m_table.At(i);
        const kreCard *top = pile.Top();
        if (top != nullptr && top->id == id) {
            pile.PopTop();
            pile.Layout();
            View().ShowPile(pile);
            return;
        }
    }
}

krePile *kreSolitaireRules::FindCard(const kreCard &card, int &index) const
{
    for (int i = 0; i < m_table.Count(); ++i) {
        krePile &pile = *m_table.At(i);
        for (int j = 0; j < pile.Count(); ++j) {
            if (pile.At(j) == &card) {
                index = j;
                return &pile;
            }
        }
    }
    index = -1;
    return nullptr;
}

void kreSolitaireRules::ApplyCardOp(int id, int operation)
{
    kreCard *card = m_deck.CardById(id);
    if (card == nullptr)
        return;
    int index = -1;
    krePile *pile = FindCard(*card, index);
    switch (operation) {
    case kreCardOp::kTurnUp:
    case kreCardOp::kTurnDown:
        card->faceDown = operation == kreCardOp::kTurnDown ? 1 : 0;
        View().RefreshCard(*card);
        break;
    case kreCardOp::kToTop:
        if (pile == nullptr || index >= pile->TopIndex())
            return;
        pile->RemoveAt(index);
        pile->Push(card);
        break;
    case kreCardOp::kToBottom:
        if (pile == nullptr || index <= 0)
            return;
        m_moving.Clear();
        pile->MoveTo(m_moving, 0);
        m_moving.RemoveAt(index);
        pile->Push(card);
        m_moving.MoveTo(*pile, 0);
        break;
    default:
        return;
    }
    if (pile == nullptr)
        return;
    // A squeezed fan spaces face-down cards closer, so turning a card can move the others.
    pile->UpdateLocks();
    pile->Layout();
    View().ShowPile(*pile);
}

void kreSolitaireRules::AfterCardMove(const kreMove &move)
{
    if (!ResetsRedeals(move))
        return;
    krePile &stock = *m_table.Pile(krePileKind::kStock, 0);
    stock.ResetRedeals();
    View().ShowPile(stock);
}

void kreSolitaireRules::RefreshStockFromWaste(bool animate)
{
    krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    krePile *waste = m_table.Pile(krePileKind::kWaste, 0);
    if (stock == nullptr || waste == nullptr)
        return;
    stock->CountRedeal();
    View().ShowPile(*stock);
    // Card by card, so the waste's top card ends at the bottom of the stock.
    while (!waste->IsEmpty() && !stock->IsFull()) {
        PutOn(waste->PopTop(), *stock, animate);
        if (animate)
            Sound().Play(kreSound::Card);
    }
    waste->Layout();
    View().ShowPile(*waste);
}

void kreSolitaireRules::ReverseMove(const kreMove &move)
{
    switch (move.type) {
    case kreMoveType::kCompound:
        if (IsReversible(move))
            ReverseParts(move);
        else
            RebuildToPosition();
        break;
    case kreMoveType::kCardMove:
        if (IsReversible(move)) {
            krePile *target = FindPile(move.to);
            krePile *source = FindPile(move.from);
            if (source != nullptr && target != nullptr && source != target)
                TransferRun(*target, move.to.card, *source, AnimatesUndo());
        } else {
            RebuildToPosition();
        }
        break;
    case kreMoveType::kCardOp:
        if (move.value == kreCardOp::kTurnUp)
            ApplyCardOp(move.card, kreCardOp::kTurnDown);
        else if (move.value == kreCardOp::kTurnDown)
            ApplyCardOp(move.card, kreCardOp::kTurnUp);
        else
            RebuildToPosition();
        break;
    default:
        RebuildToPosition();
        break;
    }
    UpdatePiles();
    ShowScore();
}

void kreSolitaireRules::ReverseParts(const kreMove &move)
{
    for (int i = move.n - 1; i >= 0; --i) {
        if (i < move.n - 1 && AnimatesUndo()) {
            Sound().Play(kreSound::Card);
            View().Repaint();
            ShowScore();
        }
        ReverseMove(*move.Part(i));
    }
}

bool kreSolitaireRules::IsReversible(const kreMove &move) const
{
    switch (move.type) {
    case kreMoveType::kCardMove:
        return !IsUndoneByRebuild(move);
    case kreMoveType::kCardOp:
        return move.value == kreCardOp::kTurnUp || move.value == kreCardOp::kTurnDown;
    case kreMoveType::kCompound:
        if (move.n < 1 || move.n > kreMove::kMaxParts || move.Part(0) == nullptr)
            return false;
        for (int i = 0; i < move.n; ++i) {
            const kreMove &part = *move.Part(i);
            // A compound within a compound is rebuilt, like every type but these two.
            if (part.type != kreMoveType::kCardMove && part.type != kreMoveType::kCardOp)
                return false;
            if (!IsReversible(part))
                return false;
        }
        return true;
    default:
        return false;
    }
}

bool kreSolitaireRules::IsUndoneByRebuild(const kreMove &move) const
{
    if (SwapNeedsReplay(move.from, move.to))
        return true;
    // After the move the table no longer shows whether it was a swap or a discard (the piles
    // have changed), so every move that could have been one is rebuilt: the target's card
    // count before the move, kept in the record, tells a discard onto a filled pile.
    const bool foundations = move.from.kind == krePileKind::kFoundation && move.to.kind == krePileKind::kFoundation;
    if (SwapsFoundations() && foundations)
        return true;
    if (ResetsRedeals(move))
        return true;
    const bool tableau = move.from.kind == krePileKind::kTableau && move.to.kind == krePileKind::kTableau;
    return m_settings.kludge == kreKludge::kTableauDiscard && tableau && move.to.card > 0;
}

// Under the amazons rule a card played up from the tableau gives the stock all its redeals back.
// The record does not say how many had been used, so such a move is undone by a rebuild.
bool kreSolitaireRules::ResetsRedeals(const kreMove &move) const
{
    return m_settings.kludge == kreKludge::kAmazons && move.from.kind == krePileKind::kTableau &&
           move.to.kind == krePileKind::kFoundation && m_table.Pile(krePileKind::kStock, 0) != nullptr;
}

// The foundation swap is a KLUDGE of its own, and part of the virginiareel rule, which declares
// the swap legal: either way the two cards change places rather than one landing on the other.
bool kreSolitaireRules::SwapsFoundations() const
{
    return m_settings.kludge == kreKludge::kFoundationSwap || m_settings.legality == kreLegality::kVirginiaReel;
}
