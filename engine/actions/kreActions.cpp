// The numbered actions of a game: which ones a saved history may hold, and carrying one out on
// the table. Clicks choose and record them (kreActionsClick.cpp); the card movements they are
// made of are kreActionDeals.

#include "game/kreSolitaireGame.h"

#include "kreCodes.h"
#include "game/kreSessionHost.h"
#include "game/kreSoundSink.h"
#include "game/kreTableView.h"

namespace {

// The actions a type-6 record may hold. The others are recorded in other forms (a stock
// refresh, card moves, card operations, removals) or are no actions at all.
bool IsRecordedAsAction(int action)
{
    using namespace kreAction;
    switch (action) {
    case kRedealTableau: case kRedealFans: case kRedealCruel: case kRedealPerseverance:
    case kRedealGaps: case kRedealMontana: case kRedealStHelena:
    case kRefreshStockFromReserveWaste: case kRefreshStockFromTableau: case kRefreshStockFromTableauPiles:
    case kDealStockToWasteRush: case kDealStockToReserveToWaste: case kDealStockToTableau:
    case kDealStockToReserve: case kDealSpider: case kDealFivePiles: case kDealVirginiaReel:
    case kMoveCardToTop:
    case kRedealIntelligence: case kRedealCrescent: case kRedealSevenBySeven: case kFillMonteCarlo:
    case kOpenPack: case kRefreshStockTournament: case kDealStockToTableau2: case kDealStockToTableau3:
    case kDealStockToTableau4: case kDealStockToSpace: case kDealStockToNonSpace: case kDealAlgerian:
    case kDealStockToReserveRepeat: case kRedealRainbow: case kRedealSeniorWrangler:
    case kDealDoubleFives: case kFillFourteens:
    case kMoveCardToBottom:
    case kDealCone: case kRefreshStockFromTableauReverse: case kDealAmazons: case kReveal:
    case kDealKingsWay:
    case kRefreshStockFromReserves:
    case kDealStockToSameWaste: case kDealMatrimony: case kDealSalicLaw: case kRevealLastChance:
    case kRefreshStockFromWastes:
    case kRedealRipple:
    case kDealStockToTableauReserve: case kRefreshStockFromReserveTableau: case kRedealDemonFan:
    case kDealStockToNonBase:
        return true;
    default:
        return false;
    }
}

// The redeals after which the table is shuffled anew: the player hears it.
bool IsShufflingRedeal(int action)
{
    using namespace kreAction;
    switch (action) {
    case kRedealTableau: case kRedealFans: case kRedealGaps: case kRedealMontana:
    case kRedealIntelligence: case kRedealSevenBySeven: case kRedealDemonFan:
        return true;
    default:
        return false;
    }
}

// The actions that take cards from the stock; a pairing selection does not survive them.
bool DealsFromStock(int action)
{
    using namespace kreAction;
    switch (action) {
    case kDealStockToReserveToWaste: case kDealStockToTableau: case kDealStockToReserve: case kDealSpider:
    case kDealFivePiles: case kDealVirginiaReel: case kRedealIntelligence: case kFillMonteCarlo:
    case kOpenPack: case kRefreshStockTournament: case kDealStockToTableau2: case kDealStockToTableau3:
    case kDealStockToTableau4: case kDealStockToSpace: case kDealStockToNonSpace: case kDealAlgerian:
    case kDealStockToReserveRepeat: case kDealDoubleFives: case kDealCone: case kDealAmazons:
    case kDealMatrimony: case kDealSalicLaw: case kDealStockToTableauReserve: case kDealStockToNonBase:
        return true;
    default:
        return false;
    }
}

} // namespace

bool kreSolitaireGame::IsActionLegal(int action) const
{
    return IsRecordedAsAction(action);
}

void kreSolitaireGame::DoAction(int action, bool animate)
{
    m_actionDeals.Begin(View(), Sound(), animate);
    // The game clock stands still while the cards are dealt.
    const bool clockRan = Host().IsClockRunning();
    if (clockRan)
        Host().StopClock();
    if (DealsFromStock(action))
        ClearSelection();
    CarryOutAction(action, animate);
    if (animate && IsShufflingRedeal(action)) {
        Sound().Play(kreSound::Shuffle);
        View().Repaint();
    }
    if (clockRan)
        Host().StartClock();
}

void kreSolitaireGame::CarryOutAction(int action, bool animate)
{
    using namespace kreAction;
    kreActionDeals &deals = m_actionDeals;
    krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    krePile *button = m_table.Pile(krePileKind::kSymbol, 0);
    krePile *redeal = RedealPile(action);
    switch (action) {
    case kRedealTableau:
    case kRedealDemonFan:
        if (redeal != nullptr)
            deals.RedealTableau(*redeal);
        break;
    case kRedealPerseverance:
        if (stock != nullptr && deals.RedealTableau(*stock))
            deals.PutKingsAtBottom();
        break;
    case kRedealFans:
        if (redeal != nullptr)
            deals.RedealFans(*redeal);
        break;
    case kRedealCruel:
        deals.RedealCruel();
        break;
    case kRedealGaps:
    case kRedealMontana:
        if (redeal != nullptr)
            deals.RedealGaps(*redeal, action == kRedealGaps, action == kRedealMontana);
        break;
    case kRedealStHelena:
        if (redeal != nullptr)
            deals.RedealStHelena(*redeal);
        break;
    case kRedealSevenBySeven:
        if (redeal != nullptr)
            deals.RedealSevenBySeven(*redeal);
        break;
    case kRedealIntelligence:
        deals.RedealIntelligence();
        break;
    case kRedealCrescent:
        if (button != nullptr)
            deals.RedealCrescent(*button);
        break;
    case kRedealSeniorWrangler:
        if (button != nullptr)
            deals.RedealSeniorWrangler(*button);
        break;
    case kRedealRainbow:
        deals.RedealRainbow();
        break;
    case kRedealRipple:
        deals.RedealRipple();
        break;
    case kRefreshStockFromReserveWaste:
        deals.RefreshFromReserveWaste();
        break;
    case kRefreshStockFromTableau:
    case kRefreshStockFromTableauReverse:
    case kRefreshStockFromReserves:
    case kRefreshStockFromWastes:
    case kRefreshStockFromReserveTableau:
    case kRefreshStockTournament:
        RefreshStockFromPiles(action);
        break;
    case kRefreshStockFromTableauPiles:
        deals.RefreshFromTableauPiles();
        break;
    case kDealKingsWay:
        deals.DealKingsWay();
        break;
    case kDealStockToReserveToWaste:
        deals.DealStockToReserveToWaste();
        break;
    case kDealStockToTableau:
    case kDealSpider:
        deals.Pass(krePileKind::kTableau);
        break;
    case kDealStockToReserve:
    case kDealVirginiaReel:
        deals.Pass(krePileKind::kReserve);
        break;
    case kDealStockToTableau2:
    case kDealStockToTableau3:
    case kDealStockToTableau4:
        deals.Passes(krePileKind::kTableau, action - kDealStockToTableau2 + 2);
        break;
    case kDealStockToTableauReserve:
        deals.Pass(krePileKind::kTableau);
        deals.Pass(krePileKind::kReserve);
        break;
    case kDealStockToReserveRepeat:
        deals.Passes(krePileKind::kReserve, m_settings.stockCards > 0 ? m_settings.stockCards : 1);
        break;
    case kDealFivePiles:
        deals.DealFivePiles();
        break;
    case kFillMonteCarlo:
        deals.FillMonteCarlo();
        break;
    case kOpenPack:
        deals.OpenPack();
        break;
    case kDealStockToSpace:
        if (!deals.DealStockToSpace() && animate)
            Sound().Play(kreSound::Warning);
        break;
    case kDealStockToNonSpace:
        deals.DealStockToNonSpace();
        break;
    case kDealAlgerian:
        deals.DealAlgerian();
        break;
    case kDealDoubleFives:
        if (!deals.DealDoubleFives() && animate)
            Sound().Play(kreSound::Error);
        break;
    case kFillFourteens:
        deals.FillFourteens();
        break;
    case kDealCone:
        deals.DealCone();
        break;
    case kDealAmazons:
        deals.DealAmazons();
        break;
    case kDealMatrimony:
        if (!deals.DealMatrimony() && animate)
            Sound().Play(kreSound::Error);
        break;
    case kDealSalicLaw:
        deals.DealSalicLaw();
        break;
    case kDealStockToNonBase:
        deals.DealStockToNonBase();
        break;
    case kMoveCardToTop:
    case kMoveCardToBottom:
    case kReveal:
    case kRevealLastChance:
        ApplyToPressedCard(action);
        break;
    default:
        // The stock refresh, the deals to the wastes and the removals are recorded as moves of
        // their own; nothing else has an action behind it.
        break;
    }
}

void kreSolitaireGame::RefreshStockFromPiles(int action)
{
    using namespace kreAction;
    krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    if (stock == nullptr)
        return;
    kreActionDeals &deals = m_actionDeals;
    switch (action) {
    case kRefreshStockFromReserveTableau:
        deals.GatherOntoStock(krePileKind::kReserve, true);
        [[fallthrough]];
    case kRefreshStockFromTableau:
        deals.CountRedeal(*stock);
        deals.GatherOntoStock(krePileKind::kTableau, true);
        break;
    case kRefreshStockFromTableauReverse:
        deals.CountRedeal(*stock);
        deals.GatherOntoStock(krePileKind::kTableau, false);
        break;
    case kRefreshStockTournament:
        deals.CountRedeal(*stock);
        deals.GatherOntoStock(krePileKind::kTableau, false);
        deals.Passes(krePileKind::kTableau, 4);
        break;
    case kRefreshStockFromReserves:
        deals.CountRedeal(*stock);
        deals.GatherOntoStock(krePileKind::kReserve, false);
        break;
    case kRefreshStockFromWastes:
        deals.CountRedeal(*stock);
        deals.GatherOntoStock(krePileKind::kWaste, true);
        break;
    default:
        break;
    }
}

krePile *kreSolitaireGame::RedealPile(int action) const
{
    if (m_clickedPile != nullptr)
        return m_clickedPile;
    // Without a click (redo, rebuild, a loaded game) it is the pile a click would have used:
    // the stock when it, and not the redeal button, names the action, so that a replay counts
    // the redeal where the player's click counted it.
    krePile *button = m_table.Pile(krePileKind::kSymbol, 0);
    krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    const kreActionBinding &stockBinding = m_settings.actions[krePileKind::kStock];
    const bool buttonNames = button != nullptr && m_settings.actions[krePileKind::kSymbol].quick == action;
    const bool stockNames = stock != nullptr && (stockBinding.quick == action || stockBinding.empty == action ||
                                                 stock->quickAction == action);
    return stockNames && !buttonNames ? stock : button;
}

void kreSolitaireGame::ApplyToPressedCard(int action)
{
    const krePile *pile = m_clickedCard.IsNone() ? nullptr : FindPile(m_clickedCard);
    const kreCard *card = pile != nullptr ? pile->At(m_clickedCard.card) : nullptr;
    if (card == nullptr)
        return;
    int operation = kreCardOp::kTurnUp;
    if (action == kreAction::kMoveCardToTop)
        operation = kreCardOp::kToTop;
    else if (action == kreAction::kMoveCardToBottom)
        operation = kreCardOp::kToBottom;
    ReplayMove(kreMove::CardOp(card->id, operation));
}
