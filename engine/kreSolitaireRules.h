#pragma once
// The rules layer of a running game: the table of piles and the game-wide settings that the
// standard rules work on. The definition reader below fills both; the legality tests, the move
// execution and the history are added to this layer in their own source files.

#include "kreGameSettings.h"
#include "kreSolitaireType.h"
#include "kreTable.h"

class kreSolitaireRules : public kreSolitaireType {
public:
    const kreTable &Table() const { return m_table; }
    kreTable &Table() { return m_table; }
    const kreGameSettings &Settings() const { return m_settings; }

    // The pile a location names; nullptr when there is none.
    krePile *FindPile(const kreLocation &location) const { return m_table.Find(location); }

protected:
    kreTable m_table;
    kreGameSettings m_settings;
    // Free moves of the KLUDGE "merci" and "draw" rules used in this deal.
    int m_freeMovesUsed = 0;
};
