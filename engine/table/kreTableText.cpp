/*
 * Formats cards, piles and the whole table as text through two helpers, AppendCard and AppendPile,
 * which every public function uses, so all outputs share one card and pile format.
 */
#include "table/kreTableText.h"

#include "table/kreCard.h"
#include "kreCodes.h"
#include "table/krePile.h"
#include "table/kreTable.h"


namespace {

// Each table is indexed by the code itself, so position 0 is '?': kind codes index kKindLetters
// directly, rank 1 to 13 gives A to K and suit 1 to 4 gives C, D, H, S.
constexpr const char *kKindLetters = "?sftrwy";
constexpr const char *kRankLetters = "?A23456789TJQK";
constexpr const char *kSuitLetters = "?CDHS";

void AppendCard(std::string &text, const kreCard &card)
{
    if (card.faceDown)
        text += '#';
    if (card.Rank() == 0)
        text += "??";
    else {
        text += kRankLetters[card.Rank()];
        text += kSuitLetters[card.Suit()];
    }
    if (card.selected)
        text += '*';
}

void AppendPile(std::string &text, const krePile &pile)
{
    text += kreTableText::KindLetter(pile.Kind());
    text += std::to_string(pile.index);
    text += ':';
    // Cards go from index 0 upwards, each after a space, so an empty pile writes only "t0:".
    for (int i = 0; i < pile.Count(); ++i) {
        text += ' ';
        AppendCard(text, *pile.At(i));
    }
}

} // namespace

namespace kreTableText {

char KindLetter(int kind)
{
    return kind >= krePileKind::kFirst && kind <= krePileKind::kLast ? kKindLetters[kind] : '?';
}

std::string CardText(const kreCard &card)
{
    std::string text;
    AppendCard(text, card);
    return text;
}

std::string PileText(const krePile &pile)
{
    std::string text;
    AppendPile(text, pile);
    return text;
}

std::string TableText(const kreTable &table)
{
    std::string text;
    // Piles in layout order, each line ended by '\n'; a table with no piles gives an empty string.
    for (int i = 0; i < table.Count(); ++i) {
        AppendPile(text, *table.At(i));
        text += '\n';
    }
    return text;
}

} // namespace kreTableText
