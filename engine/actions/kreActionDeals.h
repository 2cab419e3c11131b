#pragma once
// The card movements that the numbered actions are made of: passes from the stock to the
// tableau, the reserves or the wastes, piles gathered onto the stock, and the redeals that take
// the tableau up and lay it out again. It works on the table alone and decides nothing about
// play: the game checks an action's conditions, records it, and calls these to carry it out,
// the same way when the player clicks and when a history is replayed.
//
// Every card travels through one moving group or the packet (a temporary pile at the redeal
// button's place), both sized once, so carrying out an action allocates nothing. A pile that
// cannot take a card leaves the card where it was: no action ever loses one.

#include "table/kreGroup.h"
#include "table/krePile.h"

class kreDealer;
class kreDeck;
class kreRandom;
class kreSoundSink;
class kreTable;
class kreTableView;

class kreActionDeals {
public:
    // The face a card gets on its way: as it was, up or down. The receiving pile's own face
    // mode is applied after it, as for every card added to a pile.
    enum class Face { Keep, Up, Down };

    // The packet and the moving group hold four decks and room to spare; throws clError
    // "krePile::Initialize" when their storage cannot be had.
    kreActionDeals(kreTable &table, const kreDeck &deck, const kreDealer &dealer, kreRandom &random);
    kreActionDeals(const kreActionDeals &) = delete;
    kreActionDeals &operator=(const kreActionDeals &) = delete;

    // Where the following movements are shown and heard, and whether they are animated (a
    // replay is not, and plays no sound).
    void Begin(kreTableView &view, kreSoundSink &sound, bool animate);

    // ---- Single movements and passes (kreActionDeals.cpp) ----
    // The top card of from onto to; false (nothing moved) when from is empty or to is full.
    bool MoveTop(krePile &from, krePile &to, Face face);
    // One card face up from the top of stock 0 to each pile of kind in order, while the stock
    // holds cards; answers how many were dealt.
    int Pass(int kind);
    void Passes(int kind, int count);
    // Counts a redeal on pile, never past its limit, and shows its new symbol.
    void CountRedeal(krePile &pile);
    // Every pile of kind, from the first or from the last, card by card from its top onto
    // stock 0, face down.
    void GatherOntoStock(int kind, bool lastFirst);

    // ---- The deals and refreshes, one per action ----
    void RefreshFromReserveWaste();  // 10
    void RefreshFromTableauPiles();  // 12
    void DealStockToReserveToWaste(); // 15
    void DealFivePiles();            // 19
    void FillMonteCarlo();           // 32
    void OpenPack();                 // 33
    bool DealStockToSpace();         // 38: false when there is no space
    void DealStockToNonSpace();      // 39
    void DealAlgerian();             // 40
    bool DealDoubleFives();          // 48: false when the empty stock cannot redeal
    void FillFourteens();            // 49
    void DealCone();                 // 54
    void DealAmazons();              // 56
    void DealKingsWay();             // 58
    bool DealMatrimony();            // 67: false when the empty stock cannot redeal
    void DealSalicLaw();             // 68
    void DealStockToNonBase();       // 84

    // ---- The redeals (kreActionDealsRedeal.cpp); redeal is the pile that counts them ----
    bool RedealTableau(krePile &redeal);     // 1, 4, 83: false when it cannot redeal
    void PutKingsAtBottom();                 // the second half of 4
    void RedealFans(krePile &redeal);        // 2
    void RedealCruel();                      // 3
    void RedealGaps(krePile &redeal, bool addAces, bool leaveGap); // 5 and 6
    void RedealStHelena(krePile &redeal);    // 7
    void RedealIntelligence();               // 29
    void RedealCrescent(krePile &redeal);    // 30
    void RedealSevenBySeven(krePile &redeal); // 31
    void RedealRainbow();                    // 46
    void RedealSeniorWrangler(krePile &redeal); // 47
    void RedealRipple();                     // 79

    // The temporary pile the redeals pass the cards through; empty between actions.
    const krePile &Packet() const { return m_packet; }

private:
    // Puts one card (already off its pile) on to; false when to is full.
    bool Put(kreCard *card, krePile &to, Face face);
    // The cards of from from index start up, in their order, onto to.
    void MoveRun(krePile &from, int start, krePile &to, Face face);
    // The stock card by card face up to the tableau piles cyclically from pile first, skipping
    // full piles, until it is empty; answers how many cards were dealt.
    int DealAround(int first);
    // Every card of the packet that is still there goes to the first tableau piles with room.
    void ReturnPacket();
    // The packet emptied and put at the redeal button's place.
    void PlacePacket();
    kreCard *TakePacketCard(bool fromTop);
    // The first tableau pile with room, cyclically from next; -1 when every one is full.
    int NextWithRoom(int next) const;
    // The packet card by card (from its top, or from its first card) to the tableau piles
    // cyclically from first, full piles skipped; byStartFace turns each card as the deal would.
    void DealPacketAround(int first, bool fromTop, bool byStartFace);
    // Every pile of kind, pile 0 first, each whole, onto the packet.
    void GatherWhole(int kind);
    // Tableau pile index card by card from its top onto the packet.
    void GatherTopFirst(int index);
    void TurnTopsByStartFace();
    // The top card to the bottom, or the bottom card face up to the top.
    void Rotate(krePile &pile, bool topToBottom);
    void AddLooseAces(int count);
    krePile *FirstEmptyFoundation() const;
    void ShowLanding(krePile &to, int first, int count);
    void ShowLeft(krePile &from);
    krePile *Stock() const;
    krePile *Pile(int kind, int index) const;
    int Count(int kind) const;
    int StartCount(const krePile &pile) const;

    kreTable &m_table;
    const kreDeck &m_deck;
    const kreDealer &m_dealer;
    kreRandom &m_random;
    krePile m_packet;
    kreGroup m_moving;
    kreTableView *m_view = nullptr;
    kreSoundSink *m_sound = nullptr;
    bool m_animate = false;
};
