#pragma once
// The fixed table of game names by game code. The default game groups list their games by code,
// and this table turns those codes into the names the catalogue knows. It is not the catalogue:
// a name here says nothing about whether the game is installed.

namespace kreGameNames {

// Codes run from 1 to kCount; code 0 has no name.
inline constexpr unsigned kCount = 757;

// The name of the game with that code, or nullptr for 0 and for codes past kCount.
const char *NameOf(unsigned code);

} // namespace kreGameNames
