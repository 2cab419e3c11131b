#pragma once
// The measures that the victory tests and the scores take of a table: the cards on each kind of
// pile, the cards a game plays with, the rows of the grid games, the maze walk and the run tests
// of single piles. Everything is counted from the piles at each call and nothing is kept, so
// undo, redo and rebuilds need no bookkeeping for scores or victories.
//
// A measure only reads: it moves, turns and paints nothing.

#include "rules/kreSequence.h"
#include "table/kreTable.h"

struct kreGameSettings;

class kreGoalsTable {
public:
    // deckCards is the size of the game's deck (52 or 39 cards a deck).
    kreGoalsTable(const kreTable &table, const kreGameSettings &settings, int deckCards);

    const kreTable &Table() const { return m_table; }
    int Decks() const;
    int Piles(int kind) const { return m_table.Count(kind); }
    bool HasPiles(int kind) const { return Piles(kind) > 0; }

    // Whether test holds for every pile of a kind; true when the game has none.
    template <typename Test>
    bool All(int kind, Test &&test) const
    {
        for (int i = 0; i < Piles(kind); ++i) {
            if (!test(*m_table.Pile(kind, i)))
                return false;
        }
        return true;
    }
    // The sum of measure over the piles of a kind.
    template <typename Measure>
    int Sum(int kind, Measure &&measure) const
    {
        int sum = 0;
        for (int i = 0; i < Piles(kind); ++i)
            sum += measure(*m_table.Pile(kind, i));
        return sum;
    }

    // The cards now on all piles of a kind (S, F, T, R and W).
    int Cards(int kind) const;
    bool AllEmpty(int kind) const;
    // Every pile of the kind holds as many cards as it can take.
    bool AllComplete(int kind) const;
    // N: the cards the game plays with. The ranks a short deck leaves out are never dealt, so
    // they are not counted: a piquet game plays with 32 cards, not 52.
    int CardsInGame() const;
    // D: the cards of the game that lie on no pile, such as the pairs a game has removed.
    int Removed() const;

    // The grid games lay the tableau out in rows of equal length, one row per 13 cards of the
    // game. firstRank is the rank the first position of a row wants (2 with the aces out, 1
    // with the aces first); every further position wants one rank more in the suit of the
    // row's first card, and the last position stays empty.
    // The positions of all rows that hold their card in order, counted from each row's start.
    int GridInOrder(int firstRank) const;
    // Every row complete: all positions but the last in order, the last one empty.
    bool IsGridDone(int firstRank) const;

    // The maze walk: from the first tableau pile whose bottom card is a 2, every card of the
    // tableau in pile order, round to the start, runs of 2 to King each in one suit.
    struct MazeWalk {
        int inOrder = 0;       // cards before the first one out of place
        bool complete = false; // a 2 was found and no card is out of place
    };
    MazeWalk WalkMaze() const;

    // Every tableau pile that holds cards holds exactly count face-up cards, all of one rank.
    bool IsSortedByRank(int count) const;

    // Single piles.
    // Walks down from the top card while cards are face up and counts the neighbouring pairs
    // in which the upper card follows the lower one by rule; reachedBottom tells whether the
    // walk got to a face-up bottom card.
    static int CountTopPairs(const krePile &pile, const kreRunRule &rule, bool &reachedBottom);
    static int CountTopPairs(const krePile &pile, const kreRunRule &rule);
    // The pile holds exactly count cards, a face-up bottom card of bottomRank (any rank for
    // kreRank::kAny) and every card above following the one below by rule.
    static bool IsRunOf(const krePile &pile, int count, int bottomRank, const kreRunRule &rule);
    // The face-up cards that share their rank with another face-up card of the pile.
    static int CountFaceUpRankMates(const krePile &pile);
    // Every card of the pile is face up and of rank; true for an empty pile.
    static bool IsAllOfRank(const krePile &pile, int rank);

private:
    int Rows() const;
    int RowLength() const;
    const krePile *GridPile(int row, int position) const;
    // How many positions of a row, from its start, hold their card in order.
    int RowInOrder(int row, int firstRank) const;

    const kreTable &m_table;
    const kreGameSettings &m_settings;
    int m_deckCards;
};
