// The DEAL methods: how the gathered deck is distributed once the base cards lie. Each method
// is built from rounds over runs of piles (kreDealer.cpp); a method that moves cards to the
// foundations while dealing asks the game's rules which moves are legal.

#include "deal/kreDealer.h"

#include "kreCodes.h"
#include "game/kreTableView.h"

#include <algorithm>
#include <vector>

bool kreDealer::Distribute(int method)
{
    switch (method) {
    case kreDealMethod::kBroad:
        RoundRobin(Run{0, m_table.Count() - 1}, false);
        break;
    case kreDealMethod::kDeep:
        DealDeep();
        break;
    case kreDealMethod::kReverse:
        DealReverse();
        break;
    case kreDealMethod::kGrow:
        ForEachRun([this](const Run &run) { DealGrow(run); });
        break;
    case kreDealMethod::kBase:
        DealBase();
        break;
    case kreDealMethod::kDownFirst:
        ForEachRun([this](const Run &run) { DealDownFirst(run); });
        DealByRuns();
        break;
    case kreDealMethod::kAutoBase:
        ForEachRun([this](const Run &run) { DealAutoBase(run); });
        break;
    case kreDealMethod::kAutoFill:
        ForEachRun([this](const Run &run) { DealAutoFill(run); });
        break;
    case kreDealMethod::kAutoRow:
        ForEachRun([this](const Run &run) { DealAutoRow(run, false); });
        break;
    case kreDealMethod::kAutoRowFill:
        ForEachRun([this](const Run &run) { DealAutoRow(run, true); });
        break;
    case kreDealMethod::kRevealTop:
        DealByRuns();
        RevealTableauTops();
        break;
    case kreDealMethod::kSplitDeck:
        SplitByDeck();
        DealByRuns();
        break;
    default:
        // The methods named after their games have a switch of their own.
        if (IsNamedMethod(method))
            return DistributeNamed(method);
        // The default, matchall and dummy differ only in how the deal was prepared; every
        // unknown code deals as the default.
        DealByRuns();
        break;
    }
    return true;
}

void kreDealer::DealDeep()
{
    for (int i = 0; i < m_table.Count(); ++i) {
        while (Owes(i) && DealOne(i)) {
        }
    }
}

void kreDealer::DealReverse()
{
    for (int r = m_runCount - 1; r >= 0; --r)
        RoundRobin(m_runs[r], true);
}

void kreDealer::DealGrow(const Run &run)
{
    // Round k gives a card to every pile that still owes more than k, so that every pile gets
    // its last card in the last round (a pile with base cards owes that many fewer).
    int most = 0;
    ForEachIndex(run, false, [&](int i) {
        if (!IsDealingPile(i))
            most = std::max(most, m_quota[i]);
    });
    for (int k = most - 1; k >= 0; --k) {
        ForEachIndex(run, false, [&](int i) {
            if (m_quota[i] - PileAt(i).Count() > k)
                DealOne(i);
        });
    }
}

void kreDealer::DealBase()
{
    SetBasesFromDealingPile();
    ForEachRun([this](const Run &run) {
        for (bool first = true;; first = false) {
            const int dealt = DealRound(run, false, first);
            FillEmptyFoundations();
            if (dealt == 0 && !first)
                break;
        }
    });
    for (int i = 0; i < m_table.Count(); ++i) {
        if (IsKind(i, krePileKind::kFoundation) && PileAt(i).IsEmpty())
            DealOne(i, true);
    }
}

void kreDealer::SetBasesFromDealingPile()
{
    const int foundations = m_table.Count(krePileKind::kFoundation);
    for (int k = 0; k < foundations; ++k) {
        if (m_table.Pile(krePileKind::kFoundation, k)->baseRank != kreRank::kNone)
            return;
    }
    const kreCard *top = m_dealing->Top();
    if (top == nullptr || top->Rank() == kreRank::kNone)
        return;
    for (int k = 0; k < foundations; ++k) {
        krePile &pile = *m_table.Pile(krePileKind::kFoundation, k);
        pile.baseRank = top->Rank();
        pile.symbol = top->Rank() + krePileSymbol::kRankOffset;
        pile.baseDynamic = true;
    }
}

void kreDealer::FillEmptyFoundations()
{
    // Each empty foundation takes the first tableau top card the rules let it have; that
    // tableau pile is at once given the next card, face up.
    for (int k = 0; k < m_table.Count(krePileKind::kFoundation); ++k) {
        krePile &foundation = *m_table.Pile(krePileKind::kFoundation, k);
        if (!foundation.IsEmpty())
            continue;
        for (int i = 0; i < m_table.Count(); ++i) {
            if (IsKind(i, krePileKind::kTableau) && TryMoveTop(i, foundation)) {
                DealOne(i, true);
                break;
            }
        }
    }
}

void kreDealer::DealDownFirst(const Run &run)
{
    // First the face-down cards every pile starts with, then the piles are brought level with
    // the deepest of them; the caller completes the piles afterwards.
    auto nextIsDown = [this](int i) {
        const krePile &pile = PileAt(i);
        return !krePile::IsFaceUpAt(pile.startFace, pile.Count(), m_quota[i]);
    };
    for (;;) {
        int dealt = 0;
        ForEachIndex(run, false, [&](int i) {
            if (Owes(i) && nextIsDown(i) && DealOne(i))
                ++dealt;
        });
        if (dealt == 0)
            break;
    }
    int depth = 0;
    ForEachIndex(run, false, [&](int i) {
        if (!IsDealingPile(i))
            depth = std::max(depth, PileAt(i).Count());
    });
    for (;;) {
        int dealt = 0;
        ForEachIndex(run, false, [&](int i) {
            if (PileAt(i).Count() < std::min(depth, m_quota[i]) && DealOne(i))
                ++dealt;
        });
        if (dealt == 0)
            break;
    }
}

void kreDealer::DealAutoBase(const Run &run)
{
    // A tableau card that may start an empty foundation goes there as soon as it is dealt;
    // the pile then owes one card fewer, unless that emptied it. Emptied piles are refilled
    // face up after the round. Every round either deals or moves a card for good, so the
    // loop ends.
    for (bool first = true;; first = false) {
        int dealt = 0;
        int moved = 0;
        bool emptied = false;
        ForEachIndex(run, false, [&](int i) {
            if (IsDealingPile(i) || (first && m_hasBase[i]))
                return;
            if (Owes(i) && DealOne(i))
                ++dealt;
            if (!IsKind(i, krePileKind::kTableau) || !PlayToFoundation(i, true))
                return;
            ++moved;
            if (PileAt(i).IsEmpty())
                emptied = true;
            else
                --m_quota[i];
        });
        if (emptied)
            FillEmptyTableau();
        if (dealt == 0 && moved == 0 && !first)
            break;
    }
}

void kreDealer::DealAutoFill(const Run &run)
{
    // As DealAutoBase, onto any foundation that takes the card, but a pile's last card is not
    // tried in the visit that deals it, and every round that played a card refills the empty
    // tableau piles.
    for (bool first = true;; first = false) {
        int dealt = 0;
        int moved = 0;
        ForEachIndex(run, false, [&](int i) {
            if (IsDealingPile(i) || (first && m_hasBase[i]))
                return;
            bool gotLastCard = false;
            if (Owes(i) && DealOne(i)) {
                ++dealt;
                gotLastCard = !Owes(i);
            }
            if (gotLastCard || !IsKind(i, krePileKind::kTableau) || !PlayToFoundation(i, false))
                return;
            ++moved;
            if (!PileAt(i).IsEmpty())
                --m_quota[i];
        });
        if (moved > 0)
            FillEmptyTableau();
        if (dealt == 0 && moved == 0 && !first)
            break;
    }
}

void kreDealer::DealAutoRow(const Run &run, bool fill)
{
    // After each round the run's top cards go to the foundations as long as any will. Without
    // fill every card played leaves its pile owing one fewer; with fill the moves follow only
    // a round that dealt, and each pile that gave a card is given one face up instead.
    const bool foundationRun = IsKind(run.first, krePileKind::kFoundation);
    for (bool first = true;; first = false) {
        const int dealt = DealRound(run, false, first);
        PileCounts gave = {};
        if (!foundationRun && (dealt > 0 || !fill))
            PlayRunToFoundations(run, !fill, gave);
        if (fill) {
            ForEachIndex(run, false, [&](int i) {
                if (gave[i] > 0)
                    DealOne(i, true);
            });
        }
        if (dealt == 0 && !first)
            break;
    }
}

void kreDealer::PlayRunToFoundations(const Run &run, bool lowerQuota, PileCounts &gave)
{
    // Cards that reach a foundation stay there, so the passes end.
    for (;;) {
        int moved = 0;
        ForEachIndex(run, false, [&](int i) {
            if (IsDealingPile(i))
                return;
            for (int k = 0; k < m_table.Count(krePileKind::kFoundation); ++k) {
                if (!TryMoveTop(i, *m_table.Pile(krePileKind::kFoundation, k)))
                    continue;
                ++moved;
                ++gave[i];
                if (lowerQuota)
                    --m_quota[i];
            }
        });
        if (moved == 0)
            break;
    }
}

void kreDealer::RevealTableauTops()
{
    for (int k = 0; k < m_table.Count(krePileKind::kTableau); ++k) {
        kreCard *top = m_table.Pile(krePileKind::kTableau, k)->Top();
        if (top != nullptr && top->faceDown) {
            top->faceDown = 0;
            m_view->RefreshCard(*top);
        }
    }
}

void kreDealer::SplitByDeck()
{
    // Re-stacks the dealing pile so that the cards of deck 0 are dealt first, then deck 1 and
    // so on, each deck keeping its order.
    std::vector<kreCard *> cards;
    cards.reserve(m_dealing->Count());
    int lastDeck = 0;
    for (int i = 0; i < m_dealing->Count(); ++i) {
        cards.push_back(m_dealing->At(i));
        lastDeck = std::max(lastDeck, static_cast<int>(m_dealing->At(i)->deck));
    }
    m_dealing->Clear();
    for (int deck = lastDeck; deck >= 0; --deck) {
        for (kreCard *card : cards) {
            if (card->deck == deck)
                m_dealing->Push(card);
        }
    }
    m_dealing->Layout();
}
