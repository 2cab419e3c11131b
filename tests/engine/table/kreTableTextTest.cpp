// The text form of the table that the command-line player prints and the deal tests compare.

#include "table/kreTableText.h"

#include "kreCodes.h"
#include "table/kreDeck.h"
#include "table/krePile.h"
#include "table/kreTable.h"

#include <gtest/gtest.h>

namespace {

TEST(kreTableTextTest, CardsByRankAndSuitWithFaceDownMarked)
{
    kreCard card;
    card.code = kreCard::CodeOf(10, kreSuit::kDiamonds);
    EXPECT_EQ(kreTableText::CardText(card), "TD");
    card.code = kreCard::CodeOf(1, kreSuit::kClubs);
    card.faceDown = 1;
    EXPECT_EQ(kreTableText::CardText(card), "#AC");
    card.code = kreCard::CodeOf(13, kreSuit::kSpades);
    card.faceDown = 0;
    EXPECT_EQ(kreTableText::CardText(card), "KS");
    card.code = kreCard::kSecondJoker;
    EXPECT_EQ(kreTableText::CardText(card), "??");
}

TEST(kreTableTextTest, OneLinePerPileInLayoutOrder)
{
    kreTable table;
    // Layout order differs from kind order: the pile indices count within each kind.
    for (int kind : {krePileKind::kTableau, krePileKind::kStock, krePileKind::kTableau, krePileKind::kFoundation,
                     krePileKind::kReserve, krePileKind::kWaste, krePileKind::kSymbol})
        ASSERT_NE(table.Add(kind), nullptr);
    kreDeck deck;
    ASSERT_TRUE(deck.Create(1, 0));
    krePile &first = *table.At(0);
    first.Push(deck.CardAt(11));
    first.Push(deck.CardAt(26));
    first.At(0)->faceDown = 1;
    table.At(3)->Push(deck.CardAt(51));

    EXPECT_EQ(kreTableText::TableText(table), "t0: #QC AH\ns0:\nt1:\nf0: KS\nr0:\nw0:\ny0:\n");
    EXPECT_EQ(kreTableText::PileText(first), "t0: #QC AH");
}

TEST(kreTableTextTest, KindLetters)
{
    std::string letters;
    for (int kind = 0; kind <= 7; ++kind)
        letters += kreTableText::KindLetter(kind);
    EXPECT_EQ(letters, "?sftrwy?");
}

} // namespace
