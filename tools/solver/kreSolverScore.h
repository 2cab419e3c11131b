#pragma once
// What the solver knows of a position: a key that tells positions apart and a score that says
// how promising one looks. Both read the table only; neither knows the game's rules, so the
// score is a rough guide that fits most families (cards sent home, cards still face down,
// empty places, cards already lying in sequence).

#include <cstdint>

class kreTable;

namespace kreSolverScore {

// The cards of every pile in layout order (code and face, not which deck a card came from)
// and the redeals used, hashed: equal tables give equal keys.
std::uint64_t PositionKey(const kreTable &table);

// Higher is closer to a win.
int Score(const kreTable &table);

} // namespace kreSolverScore
