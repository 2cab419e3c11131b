#pragma once
// Puts a shuffled deck on the table: everything between the deck order and the cards lying on
// the piles. A deal gathers the deck on the dealing pile (the first stock, or a hidden pile
// below the table), leaves out the ranks of a short deck, places the base cards, distributes the
// rest by the game's DEAL method and finally decides the bases that depend on the cards dealt.
//
// Every distribution is made of rounds over runs of piles, and every round either gives a card
// or moves one to a foundation, where it stays; a round that does neither ends the loop. So a
// deal always ends, whatever the start counts ask for. When the counts ask for more cards than
// the dealing pile holds, the piles later in the dealing order stay short (a round-robin leaves
// them at most one card behind the others); when they ask for more than a pile can hold, that
// pile stops at its capacity and the rest stay on the dealing pile.
//
// The dealer keeps the start counts of the deal in its own table (the piles' own settings are
// never rewritten), so a game number deals the same whatever was dealt before it.

#include "table/kreGroup.h"
#include "table/kreLocation.h"
#include "table/krePile.h"
#include "table/kreTable.h"

#include <array>
#include <functional>
#include <vector>

class kreDeck;
class kreTableView;
struct kreGameSettings;

class kreDealer {
public:
    // Whether the game's rules let the top card at from go to the empty end of to.
    using MoveTest = std::function<bool(const kreLocation &from, const kreLocation &to)>;

    // Capacity of the hidden dealing pile: four decks and room to spare.
    static constexpr int kHiddenCapacity = 216;

    kreDealer(kreTable &table, const kreDeck &deck, const kreGameSettings &settings);
    kreDealer(const kreDealer &) = delete;
    kreDealer &operator=(const kreDealer &) = delete;

    // Sizes the hidden dealing pile and the group a dealt card travels in; throws clError
    // "krePile::Initialize" when the storage cannot be had.
    void Initialize();
    // Empties the hidden pile; the table's piles are emptied by the game.
    void Clear();

    // Deals the deck (shuffled, every pile empty) by the game's DEAL method. canMove answers the
    // moves to foundations that some methods make while dealing.
    void Deal(kreTableView &view, const MoveTest &canMove);

    // The pile the last deal dealt from; the hidden pile before the first deal.
    const krePile &DealingPile() const { return *m_dealing; }
    const krePile &HiddenPile() const { return m_hidden; }
    // The number of cards a pile (by layout index) was to receive in the last deal.
    int StartCount(int layoutIndex) const;

private:
    using PileCounts = std::array<int, kreTable::kMaxPiles>;

    // A run of neighbouring piles of one kind, as layout indices first..last.
    struct Run {
        int first = 0;
        int last = -1;
    };

    // Preparing (kreDealer.cpp).
    void Prepare(int method);
    void ChooseDealingPile(int method);
    void ResetPiles();
    void ComputeStartCounts();
    void UndoDealtBases(bool foundationsOnly);
    void Gather();
    void PlaceBaseCards(bool matchAll);
    void FindRuns();

    // Dealing single cards and rounds (kreDealer.cpp).
    bool DealOne(int layoutIndex, bool faceUp = false);
    bool Owes(int layoutIndex) const;
    bool CanReceive(int layoutIndex) const;
    // One round over a run: a card to each pile that still owes one, base-card piles skipped
    // when asked. Answers how many cards were dealt.
    int DealRound(const Run &run, bool backwards, bool skipBasePiles);
    void RoundRobin(const Run &run, bool backwards);
    void DealByRuns();
    // Moves the top card of a pile to the first foundation (only empty ones when asked) that
    // the rules let take it; answers whether a card moved.
    bool PlayToFoundation(int layoutIndex, bool emptyOnly);
    void MoveTopCard(krePile &from, krePile &to);
    // Puts one card on a pile through the moving group, face up or down, and shows it arrive.
    void Put(kreCard *card, krePile &pile, bool faceUp);
    // One card face up to every empty tableau pile of the game.
    void FillEmptyTableau();

    // Finishing (kreDealer.cpp).
    void Finish();
    void DecideBases();
    void DecideFoundationBases();
    void DecideTableauBases();
    void DecideBasesFromFoundation();

    // The distributions (kreDealMethods.cpp). Distribute answers whether the method ends with
    // the common finish.
    bool Distribute(int method);
    void DealDeep();
    void DealReverse();
    void DealGrow(const Run &run);
    void DealBase();
    void SetBasesFromDealingPile();
    void FillEmptyFoundations();
    void DealDownFirst(const Run &run);
    void DealAutoBase(const Run &run);
    void DealAutoFill(const Run &run);
    void DealAutoRow(const Run &run, bool fill);
    // Passes moving top cards of the run to the foundations until one moves nothing; answers
    // how many moved from each pile into gave.
    void PlayRunToFoundations(const Run &run, bool lowerQuota, PileCounts &gave);
    bool TryMoveTop(int fromIndex, krePile &to);
    void RevealTableauTops();
    void SplitByDeck();

    // The methods named after the games that use them (kreNamedDeals*.cpp). DistributeNamed
    // answers, as Distribute does, whether the method ends with the common finish.
    using Indices = std::vector<int>;
    // How a card is turned as it is dealt: by the pile's start face, or up or down regardless.
    enum class Face { kByRule, kUp, kDown };
    static bool IsNamedMethod(int method);
    // The suit filter that lets only cards of a suit (kreSuit) through.
    static int SuitFilterOf(int suit);
    // A base rank set by the deal, with the rank's picture on the empty pile.
    static void SetBase(krePile &pile, int rank);
    bool DistributeNamed(int method);
    bool DistributeNamedBases(int method);
    bool DistributeNamedPlaying(int method);

    // Building blocks of the named methods (kreNamedDeals.cpp).
    Indices IndicesOf(int kind) const;
    static Indices RunIndices(const Run &run);
    bool DealFaced(int layoutIndex, Face face);
    int DealRoundOver(const Indices &piles, Face face, bool skipBasePiles);
    void RoundRobinOver(const Indices &piles, Face face);
    void RoundRobinCapped(const Indices &piles, int depth);
    void DealFaceDownRounds(const Run &run);
    static std::vector<kreCard *> CardsOf(const krePile &pile);
    void SetPileCards(krePile &pile, const std::vector<kreCard *> &cards);
    void PutUnderDealingPile(kreCard *card);
    void DealFromHiddenPile(bool keepStockCount);
    void DecideBasesNow();
    void FinishLocksOnly();
    krePile *Foundation(int k) const;

    // The named methods that deal in patterns, reorder cards or set bases
    // (kreNamedDealsOrder.cpp, kreNamedDealsBases.cpp).
    void DealYukon();
    void DealNestor();
    void DealAlliance();
    void SetAnnoDominiBases();
    void DealArchway();
    void MoveKingsToBottom();
    void DealBrisbane();
    void DealCloverLeaf();
    bool DealDoubleFives();
    void DealDoubleOrQuits();
    void ExchangeMiddleJacks();
    void SetFiveAndDiamondBases();
    void PutMarriageOnTop();
    void SplitMicrobe();
    void SetInterregnumBases();
    void DealSeniorWrangler();
    void PutThatcherCardsOnTop();
    void DealRightAndLeft();
    void DealNeedle();

    // The named methods that play, turn or raise cards while dealing or set suits and filters
    // (kreNamedDealsPlay.cpp, kreNamedDealsSuits.cpp).
    void DealCitadel();
    void DealFloradora(const Run &run);
    void FreeFrogAces();
    void DealHypotenuse();
    void DealIntelligence();
    void DealKings();
    void DealNationale(const Run &run);
    void DealNumeration();
    void RaiseOpenPeekCards();
    void DealRittenhouse();
    void DealSpeculation(const Run &run);
    void SuitYourself();
    bool DealSuspenseful();
    void DealThirteenPacks();

    bool HasFoundationStartCount() const;
    bool IsDealingPile(int layoutIndex) const;
    bool IsKind(int layoutIndex, int kind) const;
    krePile &PileAt(int layoutIndex) const;
    template <typename Visit>
    static void ForEachIndex(const Run &run, bool backwards, Visit &&visit)
    {
        if (backwards) {
            for (int i = run.last; i >= run.first; --i)
                visit(i);
        } else {
            for (int i = run.first; i <= run.last; ++i)
                visit(i);
        }
    }
    template <typename Deal>
    void ForEachRun(Deal &&deal)
    {
        for (int r = 0; r < m_runCount; ++r)
            deal(m_runs[r]);
    }

    kreTable &m_table;
    const kreDeck &m_deck;
    const kreGameSettings &m_settings;
    krePile m_hidden;
    kreGroup m_moving;
    krePile *m_dealing = &m_hidden;
    kreTableView *m_view = nullptr;
    const MoveTest *m_canMove = nullptr;

    // Per layout index: the cards the pile is to hold, and whether it received base cards.
    PileCounts m_quota = {};
    std::array<bool, kreTable::kMaxPiles> m_hasBase = {};
    std::array<Run, kreTable::kMaxPiles> m_runs = {};
    int m_runCount = 0;
};
