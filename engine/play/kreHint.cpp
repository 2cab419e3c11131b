// Hints and click-to-move. A hint is the first legal move of a fixed search: a pair in the
// pairing games, else a card move, sources and destinations taken kind by kind in a fixed order
// (cards from the reserves and the tableau first, to the foundations first). Within a kind the
// search begins at the pile where the last hint of that kind was found, so pressing Hint again
// moves on through the table.
//
// Click-to-move sends the run under the pointer to the first pile that takes it; the game's
// FIND rule decides which piles are tried before the standard order.

#include "play/kreAutoPlay.h"
#include "game/kreSolitaireGame.h"

#include "kreCodes.h"
#include "game/kreSessionHost.h"
#include "game/kreSoundSink.h"
#include "game/kreTableView.h"

namespace {

using namespace krePileKind;

constexpr int kHintSources[] = {kReserve, kTableau, kStock, kWaste, kFoundation};
constexpr int kHintTargets[] = {kFoundation, kWaste, kTableau, kReserve, kStock};
constexpr int kPairSources[] = {kReserve, kTableau, kWaste, kStock, kFoundation};
constexpr int kPairPartners[] = {kFoundation, kWaste, kTableau, kReserve, kStock};

// The status parts before the counts: the game number and the score.
constexpr int kFirstCountPart = 2;

bool IsPairAction(int action)
{
    switch (action) {
    case kreAction::kMatchRank:
    case kreAction::kMatch13:
    case kreAction::kMatch14:
    case kreAction::kMatch15:
    case kreAction::kMatchNear:
    case kreAction::kMatchSuitOrRank:
    case kreAction::kMatch15Aces:
    case kreAction::kMatchAdjacent:
    case kreAction::kMatchExit:
    case kreAction::kMatch10Pairs:
    case kreAction::kMatch13Pairs:
    case kreAction::kMatchBlockTen:
    case kreAction::kMatchMarriage:
    case kreAction::kMatchRankAndColor:
    case kreAction::kMatchConsecutive:
        return true;
    default:
        return false;
    }
}

bool IsPairKind(const kreGameSettings &settings, int kind)
{
    const kreActionBinding *binding = settings.ActionsOf(kind);
    return binding != nullptr && IsPairAction(binding->quick);
}

// Brings a remembered start back into the kind's piles.
int &StartWithin(int &start, int count)
{
    if (start < 0 || start >= count)
        start = 0;
    return start;
}

// Walks the piles of a kind once round from start, leaving start on the pile where found
// answers true; false (start back where it was) when no pile does.
template <typename Found>
bool SearchRound(const kreTable &table, int kind, int &start, Found &&found)
{
    const int count = table.Count(kind);
    StartWithin(start, count);
    for (int tried = 0; tried < count; ++tried) {
        if (found(*table.Pile(kind, start)))
            return true;
        start = (start + 1) % count;
    }
    return false;
}

kreLocation LandingOn(const krePile &pile)
{
    return kreLocation{pile.Kind(), pile.index, pile.Count()};
}

// A partner for the top card of pile among the top cards of the pairing kinds.
bool FindPartner(const kreSolitaireGame &game, const krePile &pile, kreMove &move)
{
    const kreTable &table = game.Table();
    for (int kind : kPairPartners) {
        if (!IsPairKind(game.Settings(), kind))
            continue;
        const int count = table.Count(kind);
        const int start = StartWithin(kreSearchStarts::Program().pairHint[kind], count);
        for (int i = 0; i < count; ++i) {
            const krePile &partner = *table.Pile(kind, (start + i) % count);
            if (&partner == &pile || partner.IsEmpty())
                continue;
            const kreMove candidate = kreMove::Pair(pile.TopId(), partner.TopId());
            if (game.IsMoveLegal(candidate)) {
                move = candidate;
                return true;
            }
        }
    }
    return false;
}

bool FindPairHint(const kreSolitaireGame &game, kreMove &move)
{
    for (int kind : kPairSources) {
        if (!IsPairKind(game.Settings(), kind))
            continue;
        if (SearchRound(game.Table(), kind, kreSearchStarts::Program().pairHint[kind], [&](const krePile &pile) {
                return !pile.IsEmpty() && FindPartner(game, pile, move);
            }))
            return true;
    }
    return false;
}

// A whole pile moved onto an empty pile of its own kind only changes places: as a hint it
// helps nobody, and the next hint would move it back (a card going from free cell to free cell
// for ever).
bool OnlyChangesPlaces(const krePile &pile, int index, const krePile &target)
{
    return index == 0 && target.IsEmpty() && target.Kind() == pile.Kind();
}

// The first pile, in the destination order, that legally takes the run from index up.
bool FindTarget(const kreSolitaireGame &game, const krePile &pile, int index, kreMove &move)
{
    const kreTable &table = game.Table();
    const kreLocation from{pile.Kind(), pile.index, index};
    const int cardId = pile.At(index)->id;
    for (int kind : kHintTargets) {
        for (int i = 0; i < table.Count(kind); ++i) {
            const krePile &target = *table.Pile(kind, i);
            if (target.IsFull() || &target == &pile || OnlyChangesPlaces(pile, index, target))
                continue;
            const kreMove candidate = kreMove::CardMove(cardId, from, LandingOn(target));
            if (game.IsMoveLegal(candidate)) {
                move = candidate;
                return true;
            }
        }
    }
    return false;
}

// The largest run first: positions from the bottom of the pile up.
bool FindMoveFrom(const kreSolitaireGame &game, const krePile &pile, kreMove &move)
{
    for (int index = 0; index < pile.Count(); ++index) {
        if (game.CanStartDrag(pile, index) && FindTarget(game, pile, index, move))
            return true;
    }
    return false;
}

bool FindCardMoveHint(const kreSolitaireGame &game, kreMove &move)
{
    for (int kind : kHintSources) {
        if (SearchRound(game.Table(), kind, kreSearchStarts::Program().hint[kind],
                        [&](const krePile &pile) { return FindMoveFrom(game, pile, move); }))
            return true;
    }
    return false;
}

// The piles the FIND rules try before the standard order; the tableau rounds share the
// remembered tableau start with the standard search.
bool FindPreferredTarget(const kreSolitaireGame &game, int find, int &tableauStart, kreMove &candidate)
{
    const kreTable &table = game.Table();
    auto takes = [&](const krePile &pile) {
        candidate.to = LandingOn(pile);
        return !pile.IsFull() && game.IsMoveLegal(candidate);
    };
    auto anyOf = [&](int kind) {
        for (int i = 0; i < table.Count(kind); ++i) {
            if (takes(*table.Pile(kind, i)))
                return true;
        }
        return false;
    };
    auto tableauRound = [&](auto &&accepts) {
        return SearchRound(table, kTableau, tableauStart,
                           [&](const krePile &pile) { return accepts(pile) && takes(pile); });
    };
    auto nonEmpty = [](const krePile &pile) { return !pile.IsEmpty(); };
    if (anyOf(kFoundation))
        return true;
    if (find == kreFind::kInSuit) {
        const kreCard *moved = game.Deck().CardById(candidate.card);
        const int suit = moved != nullptr ? moved->Suit() : kreSuit::kNone;
        if (tableauRound([&](const krePile &pile) { return !pile.IsEmpty() && pile.Top()->Suit() == suit; }))
            return true;
    }
    if (tableauRound(nonEmpty))
        return true;
    // A whole tableau pile sent off in a stepping game tries the reserves before any space.
    return find == kreFind::kStepping && candidate.from.kind == kTableau && candidate.from.card == 0 &&
           anyOf(kReserve);
}

} // namespace

bool kreSolitaireGame::FindSuggestedMove(kreMove &move)
{
    return FindPairHint(*this, move) || FindCardMoveHint(*this, move);
}

void kreSolitaireGame::Hint()
{
    if (IsPaused()) {
        Sound().Play(kreSound::Warning);
        return;
    }
    kreMove move;
    if (!FindSuggestedMove(move)) {
        Host().SetStatusText(MessagePart(), kNoHintText);
        Sound().Play(kreSound::Error);
        return;
    }
    PlayHint(move);
}

void kreSolitaireGame::PlayHint(const kreMove &move)
{
    if (!IsGameOver())
        History().Append(move);
    PerformMove(move);
    View().Repaint();
    Sound().Play(kreSound::Card);
    ShowScore();
    ApplyForcedMoves();
    if (HasAutoPlay() && IsAutoPlayOn()) {
        while (AutoPlayStep(false)) {
        }
    }
    UpdateMenus();
    CheckVictory();
}

bool kreSolitaireGame::FindDestination(kreMove &move)
{
    const int find = m_settings.find;
    if (find == kreFind::kLeftmost)
        m_tableauSearchStart = 0;
    if (find == kreFind::kNonSpace || find == kreFind::kInSuit || find == kreFind::kStepping) {
        kreMove candidate = kreMove::CardMove(move.card, move.from, kreLocation());
        if (FindPreferredTarget(*this, find, m_tableauSearchStart, candidate)) {
            move = candidate;
            return true;
        }
    }
    return kreSolitaireRules::FindDestination(move);
}

int kreSolitaireGame::MessagePart() const
{
    // The counts parts are there when the game has a stock or a waste, and when the definition
    // limits the redeals of its stock or symbol piles.
    const bool counts = m_table.Count(kStock) > 0 || m_table.Count(kWaste) > 0;
    const bool redeals = (m_table.Count(kStock) > 0 && m_settings.stockLimit != 0) ||
                         (m_table.Count(kSymbol) > 0 && m_settings.symbolLimit != 0);
    return kFirstCountPart + (counts ? 1 : 0) + (redeals ? 1 : 0);
}
