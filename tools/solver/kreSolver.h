#pragma once
// A best-first search for a winning play of one deal. The search asks the engine for every
// legal command of a position (kreLegalCommands, the commands the command-line player takes),
// carries each out on the game, and keeps each new position with the history entries that led
// to it. Positions are taken best score first, the newest first among equals, so the search
// runs deep like a depth-first one while the score stays level. A position seen before (by its
// key) is not searched again; the search gives up after a number of expanded positions. For
// long games a profile may ask for a beam search instead: depth by depth, only the best few
// positions go on.
//
// The play found is a list of commands that, carried out one after another on a fresh deal with
// the same automatic play setting, wins it; the caller replays it to make sure.

#include "play/kreLegalCommands.h"
#include "kreSolverScore.h"

#include <cstdint>
#include <queue>
#include <unordered_set>
#include <vector>

class kreSolitaireGame;
class krePile;

class kreSolver {
public:
    struct Result {
        bool won = false;
        std::vector<kreCommand> commands; // the winning play, first command first
        long expanded = 0;                // positions whose commands were tried
        long seen = 0;                    // distinct positions met
        int mostHome = 0;                 // the most cards on the foundations in any of them
    };

    // game is dealt and set up as the play will be (automatic play on or off).
    explicit kreSolver(kreSolitaireGame &game) : m_game(game) {}

    // Searches until a win or until expandLimit positions have been expanded, scoring the
    // positions with weights. The game is left at some position of the search.
    Result Solve(long expandLimit, const kreSolverScore::Weights &weights);

private:
    struct Node {
        int parent = -1;
        int depth = 0;
        kreCommand command;                // the command that led here from the parent
        std::uint64_t key = 0;             // the position's key
        std::vector<std::uint8_t> entries; // the history entries it added, in byte form
        int entryCount = 0;
    };

    // A node waiting in the open list: best priority first, the newest first among equals.
    struct Waiting {
        long priority = 0;
        long order = 0;
        int node = 0;
        bool operator<(const Waiting &other) const
        {
            return priority != other.priority ? priority < other.priority : order < other.order;
        }
    };

    void SearchBeam(long expandLimit, int width, Result &result);
    void Restore(int node);
    bool StepTo(int node);
    void Expand(int node);
    std::vector<kreCommand> Candidates(int position, std::uint64_t key);
    void AddMoves(const krePile &pile, std::vector<kreCommand> &commands);
    bool TryCommand(int parent, const kreCommand &command, int parentPosition, std::uint64_t parentKey);
    bool IsNew(std::uint64_t key);
    void ReturnTo(int position, std::uint64_t key);
    std::vector<kreCommand> PlayTo(int node) const;

    kreSolitaireGame &m_game;
    std::vector<Node> m_nodes;
    std::priority_queue<Waiting> m_open;
    std::unordered_set<std::uint64_t> m_seen;
    std::unordered_set<std::uint64_t> m_levelSeen; // a beam search's positions of the next depth
    long m_order = 0;
    const kreSolverScore::Weights *m_weights = nullptr;
    int m_wonNode = -1;
    int m_current = -1; // the node the game stands at; -1 when unknown
    int m_mostHome = 0;
};
