#pragma once
// The FORCE step of a game: the moves its definition makes happen after every move (turning up
// exposed cards, filling spaces, closing up the tableau, the game-named rules). Every move goes
// through RecordAutomaticMove, so it joins the history entry of the move that caused it and one
// Undo takes both back; once the deal is over the moves still happen but nothing is recorded.
//
// Automatic play may follow each of these moves and change the table under a rule that runs
// over several piles, so every rule reads the table afresh at each step instead of planning
// ahead. A move that cannot happen (an empty source, a full target) is never recorded.

#include "table/kreMove.h"

class kreSolitaireGame;
class kreTable;
class krePile;
struct kreCard;
struct kreGameSettings;

class kreForcedMoves {
public:
    explicit kreForcedMoves(kreSolitaireGame &game);

    // Carries out the FORCE action (kreForce) once; nothing for 0 and unknown codes.
    void Apply(int action);

private:
    // Building blocks (kreForcedMoves.cpp).
    krePile *Pile(int kind, int index) const;
    krePile *FirstEmpty(int kind) const;
    // The pile of a kind holding the most cards, the first of equals; nullptr when all are empty.
    krePile *Fullest(int kind) const;
    // The first of the two piles that holds cards; nullptr when neither does.
    static krePile *FirstHolding(krePile *first, krePile *second);
    void Record(const kreMove &move);
    bool MoveTop(krePile *source, krePile *target);
    bool MoveRun(krePile &source, int first, krePile &target);
    void TurnUp(const kreCard *card);

    // The generic rules (kreForcedMoves.cpp).
    void RevealTops(int kind);
    void RevealTableauRow();
    void FillSpaceFromReserve();
    // Spaces filled with cards each from the fullest pile of the first kind that has one.
    void FillSpaces(int cards, int firstKind, int secondKind);
    void FillSpacesFromWasteOrStock(int cards);
    void FillReserve(bool wasteFirst);
    void FillReservesFromStock();
    void CloseTableau(bool toLeft);

    // The game-named rules (kreForcedMovesNamed.cpp).
    void RemoveRankSet();
    void BritishConstitution();
    void Clock();
    void Fort();
    void Foursome();
    void HeadsAndTails();
    void HiddenTreasures();
    void IndianPatience();
    void DealIndianPatienceSpace(krePile &space);
    void Interment();
    void Monaco();
    void Pigtail();
    void QC();
    void SeniorWrangler();
    void Simplex();
    void Suspenseful();
    void Tetsol();
    // Shifts the column of the empty position down one row; true when anything moved.
    bool ShiftTetsolColumn(int empty);
    void UnderCover(bool easy);

    kreSolitaireGame &m_game;
    kreTable &m_table;
    kreGameSettings &m_settings;
};
