#pragma once
// Builds one game from its GAME element the way the program starts it, and checks that the table
// can hold its cards and that dealing never loses or doubles one: the game's piles by kind, the
// deck against the start counts and the pile capacities, and a run of numbered deals after each
// of which every card of the deck must lie on exactly one pile of the table.
//
// What the definition says in words (unknown keywords, ignored names) is kreDefinitionChecker's.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clXMLDocument;
class kreSolitaireGame;

struct kreGameReport {
    std::string name;
    bool reads = false;
    std::array<int, 7> pilesOfKind = {}; // by krePileKind, index 0 unused
    int cards = 0;                       // cards taking part in the deal
    int startTotal = 0;                  // cards the START counts ask for
    int capacityTotal = 0;               // cards the piles can hold, symbol piles aside
    int dealsChecked = 0;
    std::vector<std::string> findings;   // every failure, one line each

    bool Passed() const { return reads && findings.empty(); }
};

class kreGameChecker {
public:
    static constexpr int kDealCount = 100;

    explicit kreGameChecker(int dealCount = kDealCount) : m_dealCount(dealCount) {}

    // Checks the GAME element at the document's cursor; the cursor is left there.
    kreGameReport Check(clXMLDocument &document) const;

private:
    static void CountPiles(const kreSolitaireGame &game, kreGameReport &report);
    static void CheckCapacity(const kreSolitaireGame &game, kreGameReport &report);
    // The first thing wrong with the table after a deal; empty when every card lies on one pile.
    static std::string CheckDealtCards(const kreSolitaireGame &game);
    static void DealOnly(kreSolitaireGame &game, int number);
    void CheckDeals(kreSolitaireGame &game, kreGameReport &report) const;

    int m_dealCount;
};
