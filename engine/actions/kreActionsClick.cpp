// What a click on a pile does. The definition's ACTION section names one action per pile kind;
// a click checks that action's precondition and records it as the move that carries it out: a
// numbered action, a stock refresh, card moves or a card operation. The player's watched moves
// and every later replay then go through the same record.
//
// A deal from the stock to the wastes is recorded as the card moves it makes, so that one Undo
// takes it back directly. A compound holds at most kreMove::kMaxParts moves; a click that deals
// more cards than that records them as several entries, each a whole part of the deal.

#include "game/kreSolitaireGame.h"

#include "kreCodes.h"
#include "game/kreSessionHost.h"
#include "game/kreSoundSink.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char *kFillTitle = "Fill 'em up!";
constexpr const char *kFillTableauText = "All tableau piles must be filled prior to a deal.";
constexpr const char *kFillFoundationsText = "All foundation rows must be filled prior to a deal.";

bool HasCards(const krePile *pile)
{
    return pile != nullptr && !pile->IsEmpty();
}

bool CanRedeal(const krePile *pile)
{
    return pile != nullptr && pile->CanRedeal();
}

bool AnyHasCards(const kreTable &table, int kind)
{
    for (int i = 0; i < table.Count(kind); ++i) {
        if (HasCards(table.Pile(kind, i)))
            return true;
    }
    return false;
}

// Whether one of the first count piles of kind is empty.
bool AnyEmpty(const kreTable &table, int kind, int count)
{
    for (int i = 0; i < count && i < table.Count(kind); ++i) {
        if (table.Pile(kind, i)->IsEmpty())
            return true;
    }
    return false;
}

} // namespace

// ---- The clicks -----------------------------------------------------------------------------

bool kreSolitaireGame::ClickEmptyPile(const kreLocation &pressed)
{
    const krePile *pile = FindPile(pressed);
    if (pile == nullptr)
        return false;
    const kreActionBinding &binding = m_settings.actions[pile->Kind()];
    const int action = pile->Kind() == krePileKind::kSymbol ? binding.quick : binding.empty;
    return DispatchAction(action, pressed, false);
}

bool kreSolitaireGame::ClickQuickPile(const kreLocation &pressed, bool alternate)
{
    const krePile *pile = FindPile(pressed);
    if (pile == nullptr || (m_settings.kludge == kreKludge::kRightQuick && !alternate))
        return false;
    // The pile's own quick action: the UPDATE rules of some games change it between moves.
    const int action =
        pile->Kind() == krePileKind::kSymbol ? m_settings.actions[krePileKind::kSymbol].quick : pile->quickAction;
    return DispatchAction(action, pressed, alternate);
}

bool kreSolitaireGame::BeforeClick(const kreLocation &pressed)
{
    const int kludge = m_settings.kludge;
    if ((kludge != kreKludge::kMerci && kludge != kreKludge::kDraw) || HasUsedFreeMove())
        return false;
    const krePile *pile = FindPile(pressed);
    if (pile == nullptr || pile->IsEmpty() || pressed.card < 0 || pressed.card >= pile->TopIndex())
        return false;
    if (kludge == kreKludge::kDraw && CanRedeal(m_table.Pile(krePileKind::kSymbol, 0)))
        return false;
    ++m_freeMovesUsed;
    RecordUserMove(kreMove::CardOp(pile->At(pressed.card)->id, kreCardOp::kToTop), false);
    return true;
}

// Once per deal; the count of the deal is kept, and since a rebuild deals again without
// replaying the click, the history in effect is asked as well.
bool kreSolitaireGame::HasUsedFreeMove() const
{
    if (m_freeMovesUsed > 0)
        return true;
    const kreMoveList &history = History();
    for (int i = 0; i < history.Position(); ++i) {
        const kreMove *entry = history.At(i);
        const int parts = entry != nullptr && entry->type == kreMoveType::kCompound ? entry->n : 1;
        for (int p = 0; entry != nullptr && p < parts; ++p) {
            const kreMove *move = entry->type == kreMoveType::kCompound ? entry->Part(p) : entry;
            if (move != nullptr && move->type == kreMoveType::kCardOp && move->value == kreCardOp::kToTop)
                return true;
        }
    }
    return false;
}

// ---- Dispatch -------------------------------------------------------------------------------

bool kreSolitaireGame::DispatchAction(int action, const kreLocation &pressed, bool alternate)
{
    using namespace kreAction;
    const krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    const krePile *waste = m_table.Pile(krePileKind::kWaste, 0);
    const krePile *reserve = m_table.Pile(krePileKind::kReserve, 0);
    switch (action) {
    case kNone:
    case kForceMove:
        return true;
    case kRedealFans: case kRedealGaps: case kRedealMontana: case kRedealStHelena: case kRedealCrescent:
    case kRedealSevenBySeven: case kRedealSeniorWrangler: case kRedealDemonFan:
        return RecordActionIf(CanRedeal(m_table.Pile(krePileKind::kSymbol, 0)), action, pressed, true);
    case kRedealPerseverance: case kRedealIntelligence: case kRedealRainbow: case kDealKingsWay:
        return RecordActionIf(CanRedeal(stock), action, pressed, true);
    case kRefreshStock:
        if (HasCards(waste) && CanRedeal(stock))
            RecordUserMove(kreMove::Refresh(waste->Location(), stock->Location()), false);
        return true;
    case kRefreshStockFromReserveWaste:
        if (CanRedeal(stock) && HasCards(reserve))
            RecordAction(action, pressed);
        else if (CanRedeal(stock) && HasCards(waste))
            RecordUserMove(kreMove::Refresh(waste->Location(), stock->Location()), false);
        return true;
    case kRefreshStockFromTableau: case kRefreshStockFromTableauPiles: case kRefreshStockTournament:
    case kRefreshStockFromTableauReverse:
        return RecordActionIf(CanRedeal(stock), action, pressed, false);
    case kRefreshStockFromReserves:
        return RecordActionIf(CanRedeal(stock) && AnyHasCards(m_table, krePileKind::kReserve), action, pressed, false);
    case kRefreshStockFromWastes:
        return RecordActionIf(CanRedeal(stock) && AnyHasCards(m_table, krePileKind::kWaste), action, pressed, false);
    case kRefreshStockFromReserveTableau:
        return RecordActionIf(CanRedeal(stock) && (AnyHasCards(m_table, krePileKind::kTableau) ||
                                                   AnyHasCards(m_table, krePileKind::kReserve)),
                              action, pressed, false);
    case kDealStockToWaste:
        DealToWastes(std::max(1, static_cast<int>(m_settings.stockCards)));
        return true;
    case kDealStockToWasteRush:
        DealToWastesRush();
        return true;
    case kDealStockToReserveToWaste:
        return RecordActionIf(HasCards(stock), action, pressed, false);
    case kDealSpider:
    case kDealCone:
        return RecordUnlessUnfilled(AnyEmpty(m_table, krePileKind::kTableau, m_table.Count(krePileKind::kTableau)),
                                    kFillTableauText, action, pressed);
    case kDealVirginiaReel:
        return RecordUnlessUnfilled(
            AnyEmpty(m_table, krePileKind::kFoundation, m_table.Count(krePileKind::kFoundation) - 1),
            kFillFoundationsText, action, pressed);
    case kMoveCardToTop: case kMoveCardToBottom: case kReveal: case kRevealLastChance:
        return DispatchCardOp(action, pressed);
    case kCompareSuit:
        return DispatchCompareSuit(pressed);
    case kDealStockToSameWaste:
        DealToSameWaste(pressed);
        return true;
    case kMatchRankOrDealTableau:
        if (!Selection().IsEmpty())
            return DispatchMatch(action, pressed);
        return DealToTableauByRules();
    case kMatch13OrDealStock:
        if (!Selection().IsEmpty() || IsKingOnTop(pressed))
            return DispatchMatch(action, pressed);
        DealToWastes(1);
        return true;
    case kMatch14OrFillSpace:
        if (alternate && FillSpaceFrom(pressed))
            return true;
        return DispatchMatch(action, pressed);
    case kMatchBackwards:
        return DispatchMatchBackwards(pressed);
    default:
        break;
    }
    if (kreMatching::IsMatchingAction(action))
        return DispatchMatch(action, pressed);
    // Every other action with a number of its own is recorded as it is; anything else (the
    // unassigned numbers and those above the last action) does nothing.
    if (IsActionLegal(action))
        RecordAction(action, pressed);
    return true;
}

void kreSolitaireGame::RecordAction(int action, const kreLocation &pressed)
{
    // The clicked stock or symbol pile is the one the action counts its redeal on; the pressed
    // card is the one a card action works on. Both hold only while the action is carried out.
    const krePile *pile = FindPile(pressed);
    const bool redeals = pile != nullptr && (pile->Kind() == krePileKind::kStock || pile->Kind() == krePileKind::kSymbol);
    m_clickedPile = redeals ? FindPile(pressed) : nullptr;
    m_clickedCard = pressed;
    RecordUserMove(kreMove::Action(action), false);
    m_clickedPile = nullptr;
    m_clickedCard = kreLocation();
}

bool kreSolitaireGame::RecordActionIf(bool allowed, int action, const kreLocation &pressed, bool errorSound)
{
    if (allowed)
        RecordAction(action, pressed);
    else if (errorSound)
        Sound().Play(kreSound::Error);
    return true;
}

bool kreSolitaireGame::RecordUnlessUnfilled(bool unfilled, const char *text, int action, const kreLocation &pressed)
{
    if (unfilled)
        Host().ShowMessage(kFillTitle, text);
    else
        RecordAction(action, pressed);
    return true;
}

bool kreSolitaireGame::DispatchCardOp(int action, const kreLocation &pressed)
{
    using namespace kreAction;
    const krePile *pile = FindPile(pressed);
    const kreCard *card = pile != nullptr ? pile->At(pressed.card) : nullptr;
    if (card == nullptr)
        return false;
    const bool isTop = pressed.card == pile->TopIndex();
    int operation = kreCardOp::kTurnUp;
    bool allowed = false;
    switch (action) {
    case kMoveCardToTop:
        operation = kreCardOp::kToTop;
        allowed = !card->faceDown && !isTop;
        break;
    case kMoveCardToBottom:
        operation = kreCardOp::kToBottom;
        allowed = pressed.card > 0;
        break;
    case kRevealLastChance:
        allowed = isTop && card->faceDown && m_table.Pile(krePileKind::kReserve, 0) != nullptr &&
                  m_table.Pile(krePileKind::kReserve, 0)->IsEmpty();
        break;
    default:
        allowed = isTop && card->faceDown;
        break;
    }
    if (allowed)
        RecordUserMove(kreMove::CardOp(card->id, operation), false);
    return allowed;
}

bool kreSolitaireGame::DispatchCompareSuit(const kreLocation &pressed)
{
    const krePile *pile = FindPile(pressed);
    const kreCard *card = pile != nullptr ? pile->Top() : nullptr;
    // A face-up card counts as shown: the table shows what the records say.
    if (card == nullptr || card->faceDown || card->locked || card->IsAce())
        return false;
    for (int i = 0; i < m_table.Count(krePileKind::kTableau); ++i) {
        const kreCard *top = m_table.Pile(krePileKind::kTableau, i)->Top();
        if (top != nullptr && top->Suit() == card->Suit() && (top->IsAce() || top->Rank() > card->Rank())) {
            RecordUserMove(kreMove::Pair(card->id, card->id), false);
            return true;
        }
    }
    return false;
}

// ---- Deals by card moves --------------------------------------------------------------------

void kreSolitaireGame::DealToWastesRush()
{
    const krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    if (!HasCards(stock))
        return;
    int passes = std::min(stock->Count(), std::max(1, static_cast<int>(m_settings.stockCards)));
    // With unlimited redeals the rush is no shorter than the ordinary deal.
    if (stock->RedealsLeft() >= 0)
        passes = std::min(passes, stock->RedealsLeft() + 1);
    if (passes > 0)
        DealToWastes(passes);
}

void kreSolitaireGame::DealToWastes(int requested)
{
    const krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    if (!HasCards(stock) || m_table.Count(krePileKind::kWaste) == 0)
        return;
    ClearSelection();
    WasteDeal deal;
    deal.passes = std::min(requested, stock->Count());
    kreMove record;
    while (PlanWasteDeal(deal, record))
        RecordUserMove(record, false);
}

bool kreSolitaireGame::PlanWasteDeal(WasteDeal &deal, kreMove &record) const
{
    record = kreMove();
    const krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    const int wastes = m_table.Count(krePileKind::kWaste);
    std::array<int, kreTable::kMaxPiles> received = {};
    int parts = 0;
    while (!deal.done && parts < kreMove::kMaxParts && stock != nullptr) {
        if (deal.waste >= wastes) {
            deal.waste = 0;
            deal.done = ++deal.pass >= deal.passes;
            continue;
        }
        if (parts >= stock->Count()) {
            deal.done = true;
            break;
        }
        const krePile &waste = *m_table.Pile(krePileKind::kWaste, deal.waste);
        const int landing = waste.Count() + received[deal.waste];
        if (landing >= waste.Capacity()) {
            // One pass stops at the first full waste; several passes go round it.
            deal.done = deal.passes == 1;
            ++deal.waste;
            continue;
        }
        const int index = stock->Count() - 1 - parts;
        const kreMove move = kreMove::CardMove(stock->At(index)->id, {krePileKind::kStock, 0, index},
                                               {krePileKind::kWaste, deal.waste, landing});
        // One pass that deals one card is a lone card move; everything else is a compound.
        if (parts == 0 && deal.passes == 1)
            record = move;
        else if (!record.AddPart(move))
            break;
        ++received[deal.waste];
        ++deal.waste;
        ++parts;
    }
    return parts > 0;
}

void kreSolitaireGame::DealToSameWaste(const kreLocation &pressed)
{
    const krePile *stock = FindPile(pressed);
    if (stock == nullptr || stock->Kind() != krePileKind::kStock || stock->IsEmpty())
        return;
    const krePile *waste = m_table.Pile(krePileKind::kWaste, stock->index);
    if (waste == nullptr)
        return;
    ClearSelection();
    const int cards = std::max(1, static_cast<int>(m_settings.stockCards));
    if (std::min(stock->Count(), cards) != 1 || waste->IsFull())
        return;
    RecordUserMove(kreMove::CardMove(stock->TopId(), stock->Location(),
                                     {krePileKind::kWaste, waste->index, waste->Count()}),
                   false);
}

bool kreSolitaireGame::DealToTableauByRules()
{
    const krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    if (stock == nullptr || m_table.Count(krePileKind::kTableau) == 0)
        return true;
    for (int i = 0; i < m_table.Count(krePileKind::kTableau) && !stock->IsEmpty(); ++i) {
        const krePile &pile = *m_table.Pile(krePileKind::kTableau, i);
        const kreMove move =
            kreMove::CardMove(stock->TopId(), stock->Location(), {krePileKind::kTableau, i, pile.Count()});
        if (IsMoveLegal(move))
            RecordUserMove(move, false);
    }
    return true;
}

bool kreSolitaireGame::FillSpaceFrom(const kreLocation &pressed)
{
    const krePile *source = FindPile(pressed);
    const int count = m_table.Count(krePileKind::kTableau);
    if (!HasCards(source) || count == 0)
        return false;
    for (int tried = 0; tried < count; ++tried) {
        const int index = (m_fillSpaceStart % count + count) % count;
        const krePile &pile = *m_table.Pile(krePileKind::kTableau, index);
        const kreMove move = kreMove::CardMove(source->TopId(), source->Location(), {krePileKind::kTableau, index, 0});
        if (pile.IsEmpty() && IsMoveLegal(move)) {
            ClearSelection();
            RecordUserMove(move, false);
            return true;
        }
        m_fillSpaceStart = (index + 1) % count;
    }
    return false;
}

bool kreSolitaireGame::DispatchMatchBackwards(const kreLocation &pressed)
{
    // The action belongs to the backward half of the game: while the stock lasts the press
    // is an ordinary one, picking the card up to be laid forwards.
    const krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    if (stock == nullptr || !stock->IsEmpty())
        return false;
    // With nothing selected, the pressed card is first set aside on the empty reserve; the
    // pairing goes on from there.
    kreLocation place = pressed;
    bool moved = false;
    const krePile *source = FindPile(pressed);
    const krePile *reserve = m_table.Pile(krePileKind::kReserve, 0);
    if (HasCards(source) && reserve != nullptr && reserve->IsEmpty() && Selection().IsEmpty()) {
        const kreMove move = kreMove::CardMove(source->TopId(), source->Location(), {krePileKind::kReserve, 0, 0});
        if (IsMoveLegal(move)) {
            RecordUserMove(move, false);
            place = reserve->Location();
            moved = true;
        }
    }
    return DispatchMatch(kreAction::kMatchBackwards, place) || moved;
}

bool kreSolitaireGame::IsKingOnTop(const kreLocation &pressed) const
{
    const krePile *pile = FindPile(pressed);
    return pile != nullptr && pile->Top() != nullptr && pile->Top()->IsKing();
}
