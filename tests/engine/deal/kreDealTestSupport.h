#pragma once
// The table of deals shared by the deal tests: each case a tiny GAME definition, a game number
// and the table it must give. The tests themselves are in kreDealTest.cpp; other files add
// their own tables of cases to the same tests.

#include "kreTinyGameSupport.h"

#include "kreCodes.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"
#include "clCompiler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace kreDealTesting {

// Game 2147483647 with "swap" false deals the cards in creation order, so a table can be worked
// out by hand.
constexpr std::int32_t kUnshuffled = 2147483647;

struct DealCase {
    const char *name;
    const char *game; // the GAME element's content
    std::int32_t number;
    const char *table;
};

inline std::ostream &operator<<(std::ostream &out, const DealCase &c)
{
    return out << c.name;
}

inline std::string DealText(kreSolitaireGame &game, std::int32_t number)
{
    if (!game.DealGame(number))
        return "refused";
    return kreTableText::TableText(game.Table());
}

// Base rank, symbol and empty suit of every foundation: "1/3/0 11/13/0".
CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
inline std::string FoundationBases(const kreSolitaireGame &game)
{
    std::string text;
    for (int k = 0; k < game.Table().Count(krePileKind::kFoundation); ++k) {
        const krePile &pile = *game.Table().Pile(krePileKind::kFoundation, k);
        text += (k > 0 ? " " : "") + std::to_string(pile.baseRank) + "/" + std::to_string(pile.symbol) + "/" +
                std::to_string(pile.emptySuit);
    }
    return text;
}
CL_GCC_RESTRICT_FALSE_POSITIVE_END

// A deal gives the expected table, and the same table and foundation bases after other numbers.
class kreDealTest : public testing::TestWithParam<DealCase> {};

} // namespace kreDealTesting
