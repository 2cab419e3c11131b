#pragma once
// The rules behind kreUpdatePiles::Apply, one function per UPDATE code (or family of codes),
// in two sources: run limits and covered cards (kreUpdatePiles.cpp), bases, build orders and
// stock actions (kreUpdatePilesBases.cpp). Not for use outside them.

#include "kreCodes.h"
#include "table/krePile.h"
#include "table/kreTable.h"

struct kreGameSettings;

namespace kreUpdateRules {

template <typename Visit>
void ForEachPile(kreTable &table, int kind, Visit &&visit)
{
    for (int i = 0; i < table.Count(kind); ++i)
        visit(*table.Pile(kind, i));
}

// Changes a setting; a pile whose setting changed is repainted, since its symbol, its
// keyboard label or its rules text may show it.
template <typename Field, typename Value>
void Set(krePile &pile, Field &field, Value value)
{
    if (field != static_cast<Field>(value)) {
        field = static_cast<Field>(value);
        pile.relayout = true;
    }
}

inline void SetBase(krePile &pile, int rank, int symbol)
{
    Set(pile, pile.baseRank, rank);
    Set(pile, pile.symbol, symbol);
}

inline krePile *First(kreTable &table, int kind)
{
    return table.Pile(kind, 0);
}

// Run limits and covered cards.
void UpdateFreeCell(kreTable &table, bool runsInSuit);
void UpdateSeaTowers(kreTable &table);
void UpdateAntares(kreTable &table);
void UpdateHarp(kreTable &table);
void UpdateScorpionTowers(kreTable &table, int decks);
void LimitSpaces(kreTable &table, int kind);
void UpdatePyramid(kreTable &table, int piles);
void UpdateQuilt(kreTable &table, int width);

// Bases, build orders, symbols and stock actions.
void UpdateDoubleFives(kreTable &table, kreGameSettings &settings);
void UpdateDutchess(kreTable &table);
void UpdateTerrace(kreTable &table, bool locksWhenSpent);
void UpdateDarwin(kreTable &table);
void UpdateMissMilligan(kreTable &table);
void ClearAces(kreTable &table);
void UpdateGaps(kreTable &table);
void UpdateSquareFoundations(kreTable &table);
void UpdateBritishSquare(kreTable &table);
void UpdateGolf(kreTable &table);
void UpdateGreatWheel(kreTable &table);
void UpdateIndianPatience(kreTable &table);
void UpdateKleineNapoleon(kreTable &table);
void UpdateNumeration(kreTable &table);
void UpdateMoojub(kreTable &table);
void UpdateFortressMoat(kreTable &table);
void UpdateGrandDuchess(kreTable &table);
void UpdateOctave(kreTable &table);
void UpdateTwoCastles(kreTable &table);

} // namespace kreUpdateRules
