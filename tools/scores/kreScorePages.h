#pragma once
// The score service's HTML pages: the listing of every game and the score page of one game.
// Every text that came from a player goes through Escape; e-mail addresses are never shown.

#include "kreScoreStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace kreScorePages {

// "&", "<", ">", '"' and "'" as character references.
std::string Escape(std::string_view text);
std::string Listing(const std::vector<kreScoreTable> &tables);
// type 0 normal, 1 climb, -1 both.
std::string GamePage(const std::string &gameKey, int type, const std::vector<kreScoreRow> &rows);

} // namespace kreScorePages
