#pragma once
// The rulebook of the pairing games: which two cards, or which single card, a matching action
// removes, and which sets the grouping actions remove. The clicks that build a selection and
// the legality test of recorded removals both ask here, so a rule is written once.
//
// These are questions on cards only. Whether a card may be taken at all (a top card, face up,
// not locked) is the caller's part; only matchmarriage looks at the table, for the piles
// around the pair.

struct kreCard;
class kreTable;

namespace kreMatchRules {

// The action whose pair rule an action uses: matchrankordealtableau pairs as matchrank,
// match13ordealstock as match13, match14orfillspace and matchbackwards as match14. Every other
// action is its own family.
int Family(int action);

// Jack, Queen and King.
bool IsFaceCard(const kreCard &card);
// Ace to Ten.
bool IsNumberCard(const kreCard &card);
// A card a click may select and a removal may take: face up and not locked by its pile's move
// limits. Being the top card of a pile is asked separately.
bool IsEligible(const kreCard &card);

// Whether first and second leave the table together under action's pair rule. With same (one
// card named twice) only the rules that remove a card alone can answer true. Actions without
// a pair rule answer false.
bool IsPair(int action, const kreCard &first, const kreCard &second, bool same, const kreTable &table);

// The sets of the grouping actions, on count distinct cards.
// groupfifteens: a Ten, a Jack, a Queen and a King, or cards Ace to Nine adding to 15.
bool IsFifteensSet(const kreCard *const *cards, int count);
// groupeighteens: four cards, one face card and three number cards of different ranks, no Ace,
// the number cards adding to 18.
bool IsEighteensSet(const kreCard *const *cards, int count);

} // namespace kreMatchRules
