/*
 * Checks how a card's integer code gives its rank, suit and colour, and how the setters change one
 * half of that code. Also checks how decks lay out, refuse and restore their cards. Cards are
 * built by setting only the code on a default card, so every rank and suit checked here comes from
 * the code alone. The deck tests read cards by index with CardAt and by id with CardById.
 */
#include "table/kreCard.h"
#include "table/kreDeck.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets only the code, so Rank, Suit and Colour are read from it alone.
kreCard CardWithCode(int code)
{
    kreCard card;
    card.code = code;
    return card;
}

struct CodeCase {
    int code;
    int rank;
    int suit;
    int colour;
};

class CardCodeTest : public testing::TestWithParam<CodeCase> {};

// A card by the name its rank and suit give it ("AceOfClubs"); a code that is no card by its number.
std::string CodeName(const testing::TestParamInfo<CodeCase> &info)
{
    static constexpr const char *kRanks[] = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                             "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
    static constexpr const char *kSuits[] = {"Clubs", "Diamonds", "Hearts", "Spades"};
    const CodeCase &c = info.param;
    // Rank 0 falls here, so codes 52, 53, 54 and -1 each get a distinct name from their number.
    if (c.rank < 1 || c.rank > 13 || c.suit < kreSuit::kClubs || c.suit > kreSuit::kSpades)
        return "code_" + casename::Number(c.code);
    // Rank 1 picks kRanks[0] and the suit's offset from kClubs indexes kSuits, so code 38 is named
    // KingOfHearts.
    return std::string(kRanks[c.rank - 1]) + "Of" + kSuits[c.suit - kreSuit::kClubs];
}

TEST_P(CardCodeTest, RankSuitAndColourFollowFromTheCode)
{
    const CodeCase &c = GetParam();
    const kreCard card = CardWithCode(c.code);
    EXPECT_EQ(card.Rank(), c.rank);
    EXPECT_EQ(card.Suit(), c.suit);
    EXPECT_EQ(card.Colour(), c.colour);
}

// The cases show code = 13 * (suit - kClubs) + rank - 1, with suits in the order clubs, diamonds,
// hearts, spades. For example, 38 = 2 * 13 + 12 is the king of hearts. Clubs and spades are black.
// Codes 52 to 54 and -1 have rank, suit and colour 0.
INSTANTIATE_TEST_SUITE_P(Codes, CardCodeTest,
                         testing::Values(CodeCase{0, 1, kreSuit::kClubs, kreColour::kBlack},
                                         CodeCase{12, 13, kreSuit::kClubs, kreColour::kBlack},
                                         CodeCase{13, 1, kreSuit::kDiamonds, kreColour::kRed},
                                         CodeCase{38, 13, kreSuit::kHearts, kreColour::kRed},
                                         CodeCase{51, 13, kreSuit::kSpades, kreColour::kBlack},
                                         CodeCase{52, 0, 0, 0}, CodeCase{53, 0, 0, 0}, CodeCase{54, 0, 0, 0},
                                         CodeCase{-1, 0, 0, 0}),
                         CodeName);

TEST(CardTest, NamedRanksAreFalseForJokers)
{
    // Codes 13 to 25 are the diamonds, so 22 is rank 10 and 23 to 25 are the court cards.
    EXPECT_TRUE(CardWithCode(13).IsAce());
    EXPECT_TRUE(CardWithCode(22).IsTen());
    EXPECT_TRUE(CardWithCode(23).IsJack());
    EXPECT_TRUE(CardWithCode(24).IsQueen());
    EXPECT_TRUE(CardWithCode(25).IsKing());
    const kreCard joker = CardWithCode(52);
    EXPECT_FALSE(joker.IsAce() || joker.IsTen() || joker.IsJack() || joker.IsQueen() || joker.IsKing());
    EXPECT_TRUE(joker.IsJoker());
}

TEST(CardTest, SettersKeepTheOtherHalfAndIgnoreBadValues)
{
    // Each setter changes only its own half of the code. Out-of-range values (rank 14, suit 0)
    // leave the code as it was.
    kreCard card = CardWithCode(kreCard::CodeOf(5, kreSuit::kHearts));
    card.SetRank(12);
    EXPECT_EQ(card.code, kreCard::CodeOf(12, kreSuit::kHearts));
    card.SetSuit(kreSuit::kClubs);
    EXPECT_EQ(card.code, kreCard::CodeOf(12, kreSuit::kClubs));
    card.SetRank(14);
    card.SetSuit(0);
    EXPECT_EQ(card.code, kreCard::CodeOf(12, kreSuit::kClubs));

    kreCard joker = CardWithCode(53);
    // On a joker, SetRank and SetSuit alone change nothing. Only SetValue, with both halves in
    // range, turns it into a plain card.
    joker.SetRank(3);
    joker.SetSuit(2);
    EXPECT_EQ(joker.code, 53);
    joker.SetValue(3, kreSuit::kSpades);
    EXPECT_EQ(joker.code, kreCard::CodeOf(3, kreSuit::kSpades));
    joker.SetValue(0, kreSuit::kSpades);
    EXPECT_EQ(joker.code, kreCard::CodeOf(3, kreSuit::kSpades));
    // SetJoker(0) gives code 52, while SetJoker(2) is ignored and leaves the code at 52.
    joker.SetJoker(0);
    EXPECT_EQ(joker.code, 52);
    joker.SetJoker(2);
    EXPECT_EQ(joker.code, 52);
}

TEST(CardTest, PositionsAndSpots)
{
    kreCard a;
    a.SetPosition(2.0, 3.0, 4, 5);
    // The negative x makes this second call change nothing, so x, y and xoff keep the first call's
    // values. GetPosition still returns false here while filling x and y.
    a.SetPosition(-1.0, 1.0, 9, 9);
    double x = 0;
    double y = 0;
    EXPECT_FALSE(a.GetPosition(x, y));
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(y, 3.0);
    EXPECT_EQ(a.xoff, 4);
    kreCard b;
    // Both coordinates differ from a's by 0.9 and count as the same spot; a difference of exactly
    // 1.0 in x does not.
    b.SetPosition(2.9, 2.1, 0, 0);
    EXPECT_TRUE(a.SameSpot(b));
    b.SetPosition(3.0, 3.0, 0, 0);
    EXPECT_FALSE(a.SameSpot(b));
}

TEST(DeckTest, CreationOrderOfTwoDecks)
{
    kreDeck deck;
    // The two decks follow one another. At index 52, deck 1 starts again at code 0, while id and
    // drawIndex keep counting.
    ASSERT_TRUE(deck.Create(2, 0));
    EXPECT_EQ(deck.Count(), 104);
    EXPECT_EQ(deck.CardAt(0)->code, 0);
    EXPECT_EQ(deck.CardAt(13)->code, 13);
    EXPECT_EQ(deck.CardAt(51)->code, 51);
    const kreCard *card = deck.CardAt(52);
    EXPECT_EQ(card->code, 0);
    EXPECT_EQ(card->deck, 1);
    EXPECT_EQ(card->id, 52);
    EXPECT_EQ(card->drawIndex, 52);
    EXPECT_EQ(deck.CardAt(104), nullptr);
    EXPECT_EQ(deck.CardAt(-1), nullptr);
}

TEST(DeckTest, ChineseDeckHasNoClubsAndJokersAlternate)
{
    kreDeck deck;
    // One deck without clubs gives 39 cards, plus the three jokers asked for, 42 in all. Suits
    // come hearts, spades, diamonds, so index 38 is the king of diamonds, and the jokers alternate
    // between codes 52 and 53.
    ASSERT_TRUE(deck.CreateChinese(1, 3));
    EXPECT_EQ(deck.Count(), 42);
    EXPECT_EQ(deck.CardAt(0)->Suit(), kreSuit::kHearts);
    EXPECT_EQ(deck.CardAt(13)->Suit(), kreSuit::kSpades);
    EXPECT_EQ(deck.CardAt(26)->Suit(), kreSuit::kDiamonds);
    EXPECT_EQ(deck.CardAt(38)->Rank(), 13);
    EXPECT_EQ(deck.CardAt(39)->code, 52);
    EXPECT_EQ(deck.CardAt(40)->code, 53);
    EXPECT_EQ(deck.CardAt(41)->code, 52);
    EXPECT_TRUE(deck.IsChinese());
}

TEST(DeckTest, BadSizesLeaveTheDeckEmpty)
{
    kreDeck deck;
    ASSERT_TRUE(deck.Create(1, 0));
    // A failed Create empties the deck built before it, so Count drops from 52 to 0.
    EXPECT_FALSE(deck.Create(0, 0));
    EXPECT_EQ(deck.Count(), 0);
    EXPECT_FALSE(deck.Create(1, -1));
    // A negative joker count and a huge deck count are both refused.
    EXPECT_FALSE(deck.CreateChinese(1000000, 0));
    EXPECT_EQ(deck.CardAt(0), nullptr);
}

TEST(DeckTest, ResetRestoresValuesAndIds)
{
    kreDeck deck;
    ASSERT_TRUE(deck.Create(1, 0));
    kreCard *card = deck.CardAt(5);
    // Alters the value, face, shown flag and id of one card. Reset must restore all of them, and
    // CardById must then find the card under its creation id again.
    card->SetValue(13, kreSuit::kSpades);
    card->faceDown = 1;
    card->shown = 1;
    card->id = 40;
    deck.Reset();
    EXPECT_EQ(deck.CardAt(5)->code, 5);
    EXPECT_EQ(deck.CardAt(5)->faceDown, 0);
    EXPECT_EQ(deck.CardAt(5)->shown, 0);
    EXPECT_EQ(deck.CardAt(5)->id, 5);
    EXPECT_EQ(deck.CardById(5), deck.CardAt(5));
}

} // namespace
