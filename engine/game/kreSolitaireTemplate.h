#pragma once
// The definition layer of a running game: reads one GAME element of a definition file into the
// table of piles and the game settings. Sections are read in the order GOAL, CARDS, LAYOUT,
// DEAL, RULES; each is optional, and whatever a definition leaves out keeps its default.
// Keywords match in any case, element and attribute names only exactly.
//
// A definition that asks for what the table cannot hold (more piles than a list takes, a
// negative count, a pile size that cannot be had, more decks than the piles are sized for) is
// refused as a whole: nothing is half-read, the game does not start, LoadError() names the step.

#include "game/kreSolitaireRules.h"

class kreSolitaireTemplate : public kreSolitaireRules {
public:
    static constexpr const char *kCreatePilesError = "kreSolitaireTemplate::CreatePiles";
    static constexpr const char *kSetPileError = "kreSolitaireTemplate::SetPile";
    static constexpr const char *kSetStartError = "kreSolitaireTemplate::SetStart";
    static constexpr const char *kReadCardsError = "kreSolitaireTemplate::ReadCards";

    // Reads the GAME element at the document's cursor and leaves the cursor there. On a refusal
    // the table is left empty and the settings at their defaults.
    bool LoadDefinition(clXMLDocument &document) override;

protected:
    // The same, throwing clError with the context of the refused step.
    virtual void ReadDefinition(clXMLDocument &document);

private:
    void ReadGoal(clXMLDocument &document);
    void ReadCards(clXMLDocument &document);
    void ReadLayout(clXMLDocument &document);
    void ReadPileGroup(clXMLDocument &document, int kind);
    void ReadDeal(clXMLDocument &document);
    void ReadRules(clXMLDocument &document);
    void ReadAction(clXMLDocument &document);
    void ApplyActions();
    void CheckStartCounts() const;
};
