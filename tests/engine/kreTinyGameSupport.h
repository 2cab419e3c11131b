#pragma once
// Tiny games for the rules tests: the content of a GAME element read into a game, and cards
// laid on its piles from text in the table-text format, one pile a line:
//
//   t0: KS #QH
//   r1: 5C
//
// Cards are taken from the game's deck by value (deck 0 first), so a fixture is the table as a
// player would describe it. Piles not named are emptied.

#include "kreCodes.h"
#include "kreDefinitionFile.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"

#include "clXMLDocument.h"
#include "clCompiler.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kreLegalityTest {

// Names the cases of a parameterised table by their name field.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case> &param)
{
    return param.param.name;
}

inline std::unique_ptr<kreSolitaireGame> LoadGame(const std::string &body)
{
    const std::string text = "<BRINDLE><GAME name=\"test\">" + body + "</GAME></BRINDLE>";
    clXMLDocument document;
    auto game = std::make_unique<kreSolitaireGame>();
    if (!kreDefinitionFile::OpenText(document, text.data(), text.size()) ||
        !kreDefinitionFile::SelectGame(document, 0) || !game->LoadDefinition(document) || !game->CreateDeck())
        return nullptr;
    return game;
}

// A pile-group element of count piles with the given children: Piles("TABLEAU", 2, "<PILE size=\"1\"/>").
CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
inline std::string Piles(const char *element, int count, const std::string &children = "")
{
    return "<" + std::string(element) + " count=\"" + std::to_string(count) + "\">" + children + "</" + element + ">";
}
CL_GCC_RESTRICT_FALSE_POSITIVE_END

inline int KindOfLetter(char letter)
{
    constexpr const char kLetters[] = "?sftrwy";
    for (int kind = krePileKind::kFirst; kind <= krePileKind::kLast; ++kind) {
        if (kLetters[kind] == letter)
            return kind;
    }
    return krePileKind::kNone;
}

// "t3" -> tableau pile 3, as a location with the given card index.
inline kreLocation At(const std::string &pile, int card = 0)
{
    if (pile.size() < 2)
        return kreLocation();
    return kreLocation{KindOfLetter(pile[0]), std::stoi(pile.substr(1)), card};
}

// "QH" -> its code; "#QH" the same, face down. -1 when the text is no card.
inline int CodeOf(const std::string &text, bool &faceDown)
{
    constexpr const char kRanks[] = "A23456789TJQK";
    constexpr const char kSuits[] = "CDHS";
    faceDown = !text.empty() && text[0] == '#';
    const std::string card = faceDown ? text.substr(1) : text;
    if (card.size() != 2)
        return -1;
    const char *rank = std::char_traits<char>::find(kRanks, 13, card[0]);
    const char *suit = std::char_traits<char>::find(kSuits, 4, card[1]);
    if (rank == nullptr || suit == nullptr)
        return -1;
    return kreCard::CodeOf(static_cast<int>(rank - kRanks) + 1, static_cast<int>(suit - kSuits) + 1);
}

// A card of the deck with that value that lies on no pile yet; nullptr when none is left.
class CardSource {
public:
    explicit CardSource(kreDeck &deck) : m_deck(deck), m_used(deck.Count(), false) {}

    kreCard *Take(int code)
    {
        for (int i = 0; i < m_deck.Count(); ++i) {
            kreCard *card = m_deck.CardAt(i);
            if (!m_used[i] && card->code == code) {
                m_used[i] = true;
                return card;
            }
        }
        return nullptr;
    }

private:
    kreDeck &m_deck;
    std::vector<bool> m_used;
};

// Empties every pile and lays the cards of the text on them; the locks follow the piles' move
// limits, as after a deal. False when a line names no pile or a card that is not left.
inline bool Place(kreSolitaireGame &game, const std::string &table, CardSource &source)
{
    for (int i = 0; i < game.Table().Count(); ++i)
        game.Table().At(i)->Clear();
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        krePile *pile = game.FindPile(At(line.substr(0, colon)));
        if (pile == nullptr)
            return false;
        std::istringstream words(line.substr(colon + 1));
        std::string word;
        while (words >> word) {
            bool faceDown = false;
            kreCard *card = source.Take(CodeOf(word, faceDown));
            if (card == nullptr || !pile->Push(card))
                return false;
            card->faceDown = faceDown ? 1 : 0;
        }
        pile->Layout();
        pile->UpdateLocks();
    }
    return true;
}

inline bool Place(kreSolitaireGame &game, const std::string &table)
{
    CardSource source(game.Deck());
    return Place(game, table, source);
}

} // namespace kreLegalityTest
