// The destination of a run sent off by a click: foundations first, then the tableau round from
// where the last search stopped, then reserves, then wastes; never a stock or a symbol pile.

#include "kreTinyGameSupport.h"

#include "kreCodes.h"
#include "game/kreSolitaireGame.h"

#include <gtest/gtest.h>

#include <string>

using kreLegalityTest::At;
using kreLegalityTest::LoadGame;
using kreLegalityTest::Place;

namespace {

// Two foundations, four tableau piles, a free cell and a waste that takes any card.
const std::string kGame = "<CARDS decks=\"2\"/><LAYOUT><STOCK/><FOUNDATION count=\"2\"/><TABLEAU count=\"4\"/>"
                          "<RESERVE><PILE size=\"1\"/></RESERVE>"
                          "<WASTE><PILE base=\"any\"/><BUILD type=\"any\"/></WASTE><SYMBOL/></LAYOUT>";

// "f1:0", or "none" when no destination is found.
std::string Destination(kreSolitaireGame &game, const kreLocation &from)
{
    const krePile *pile = game.FindPile(from);
    const kreCard *card = pile != nullptr ? pile->At(from.card) : nullptr;
    kreMove move = kreMove::CardMove(card != nullptr ? card->id : kreCard::kNoCard, from, kreLocation());
    const kreMove before = move;
    if (!game.FindDestination(move)) {
        EXPECT_EQ(move, before) << "a failed search leaves the move as it was";
        return "none";
    }
    EXPECT_EQ(move.type, kreMoveType::kCardMove);
    EXPECT_EQ(move.card, before.card);
    EXPECT_EQ(move.from, before.from);
    return std::string(1, kreTableText::KindLetter(move.to.kind)) + std::to_string(move.to.pile) + ":" +
           std::to_string(move.to.card);
}

struct DestinationCase {
    const char *name;
    const char *table;
    const char *from; // pile
    int card;
    const char *expected;
};

std::ostream &operator<<(std::ostream &out, const DestinationCase &c)
{
    return out << c.name;
}

class kreDestinationTest : public testing::TestWithParam<DestinationCase> {};

TEST_P(kreDestinationTest, FindsTheFirstPileThatTakesTheRun)
{
    const DestinationCase &c = GetParam();
    auto game = LoadGame(kGame);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, c.table));
    EXPECT_EQ(Destination(*game, At(c.from, c.card)), c.expected);
}

const DestinationCase kDestinationCases[] = {
    {"FoundationBeforeSpaces", "t0: 9H AH", "t0", 1, "f0:0"},
    {"SecondFoundation", "f0: AS\nt0: 9H AH", "t0", 1, "f1:0"},
    {"OntoAFoundationCard", "f1: AH\nt0: 9C 2H", "t0", 1, "f1:1"},
    {"FirstTableauPileThatTakes", "t0: 9C 8H\nt1: 5C\nt2: 9H\nt3: 9H", "t0", 1, "t2:1"},
    {"SpaceInTheTableau", "t0: 9C 8H\nt2: 5D", "t0", 1, "t1:0"},
    {"RunOntoTableau", "t0: 9C 9H 8H 7H\nt1: 5C\nt2: 5D\nt3: TH", "t0", 1, "t3:1"},
    {"ReserveAfterTableau", "t0: 9C 8H\nt1: 5C\nt2: 5D\nt3: 5S", "t0", 1, "r0:0"},
    {"WasteAfterReserves", "r0: 2C\nt0: 9C 8H\nt1: 5C\nt2: 5D\nt3: 5S", "t0", 1, "w0:0"},
    {"RunOntoTheWaste", "r0: 2C\nt0: 9H 8H\nt1: 5C\nt2: 5D\nt3: 5S\nw0: 3C", "t0", 0, "w0:1"},
    {"FaceDownCard", "t0: #8H\nt1: 9H", "t0", 0, "none"},
    {"NoSuchPile", "", "t9", 0, "none"},
};

INSTANTIATE_TEST_SUITE_P(Cases, kreDestinationTest, testing::ValuesIn(kDestinationCases),
                         kreLegalityTest::CaseName<DestinationCase>);

// Each tableau pile that refuses moves the start past it, and the next search begins there, so
// a card that fits two piles goes to the one after the last destination found.
TEST(kreDestinationSearchTest, TableauSearchGoesOnWhereItStopped)
{
    auto game = LoadGame(kGame);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, "r0: 7D\nt0: QD 5S\nt1: 6S\nt2: 8D\nt3: 6S\nw0: 5S"));
    EXPECT_EQ(game->TableauSearchStart(), 0);
    EXPECT_EQ(Destination(*game, At("r0")), "t2:1");
    EXPECT_EQ(game->TableauSearchStart(), 2);
    EXPECT_EQ(Destination(*game, At("w0")), "t3:1") << "not t1: the search begins at t2";
    EXPECT_EQ(game->TableauSearchStart(), 3);
    ASSERT_TRUE(Place(*game, "r0: 7D\nt0: QD 5S\nt1: 6S\nt2: 8D\nt3: 6S\nw0: 2C"));
    EXPECT_EQ(Destination(*game, At("w0")), "none");
    EXPECT_EQ(game->TableauSearchStart(), 3) << "once round leaves it where it was";
}

// A stock that takes cards back (UPDATE fortressmoat) is still no destination.
TEST(kreDestinationSearchTest, NeverSendsCardsToTheStock)
{
    auto game = LoadGame("<LAYOUT><STOCK><PILE base=\"any\"/></STOCK><TABLEAU count=\"2\"/></LAYOUT>"
                         "<RULES><UPDATE type=\"fortressmoat\"/></RULES>");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Place(*game, "t0: 9C 8H\nt1: 5C"));
    game->UpdatePiles();
    ASSERT_TRUE(game->CanMoveCards(At("t0", 1), At("s0", 0)));
    EXPECT_EQ(Destination(*game, At("t0", 1)), "none");
}

} // namespace
