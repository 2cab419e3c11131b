// The written form of the player's commands: reading a script line and writing a command back.

#include "play/kreLegalCommands.h"

#include "kreCodes.h"
#include "table/kreMove.h"
#include "table/krePile.h"
#include "game/kreSolitaireGame.h"
#include "table/kreTableText.h"

#include <cctype>
#include <sstream>

namespace {

// One entry per command word; operands is how many pile words Parse reads after the word and
// Format writes after it, the first as from and the second as to.
struct Keyword {
    const char *word;
    int kind;
    int operands; // piles that follow
};

constexpr Keyword kKeywords[] = {
    {"move", kreCommandKind::kMove, 2},      {"click", kreCommandKind::kClick, 1},
    {"dblclick", kreCommandKind::kDoubleClick, 1}, {"undo", kreCommandKind::kUndo, 0},
    {"redo", kreCommandKind::kRedo, 0},      {"snapshot", kreCommandKind::kSnapshot, 0},
    {"back", kreCommandKind::kBack, 0},      {"automove", kreCommandKind::kAutoMove, 0},
    {"hint", kreCommandKind::kHint, 0},      {"show", kreCommandKind::kShow, 0},
};

// Tries the letter of each pile kind from kFirst to kLast in turn; 0 means no kind has this
// letter, which ReadPile takes as no pile.
int KindOfLetter(char letter)
{
    for (int kind = krePileKind::kFirst; kind <= krePileKind::kLast; ++kind) {
        if (kreTableText::KindLetter(kind) == letter)
            return kind;
    }
    return 0;
}

// A decimal number of at most nine digits, the whole of text.
bool ReadIndex(const std::string &text, int &value)
{
    // Nine digits at most keep value within 999,999,999, so value * 10 + digit cannot overflow a
    // 32-bit int.
    if (text.empty() || text.size() > 9)
        return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// "t3", "t3:4", and for a target "f" alone.
bool ReadPile(const std::string &word, bool target, kreLocation &location)
{
    if (word.empty())
        return false;
    location.kind = KindOfLetter(word[0]);
    if (location.kind == 0)
        return false;
    // A bare "f" is accepted only as a target, and only after the letter was found to name a kind.
    if (target && word == "f") {
        location.pile = kreCommand::kAnyPile;
        location.card = kreCommand::kTopCard;
        return true;
    }
    const std::size_t colon = word.find(':');
    // The pile index is the text between the letter and the colon, or to the end without one:
    // "t3:4" gives "3", "t3" gives "3", and "t:4" gives an empty text, which fails.
    if (!ReadIndex(word.substr(1, colon == std::string::npos ? std::string::npos : colon - 1), location.pile))
        return false;
    location.card = kreCommand::kTopCard;
    if (colon == std::string::npos)
        return true;
    // A target may not name a card, so "t5:2" as a target fails; a source reads its card from
    // after the colon.
    return !target && ReadIndex(word.substr(colon + 1), location.card);
}

std::string PileWord(const kreLocation &location)
{
    std::string word(1, kreTableText::KindLetter(location.kind));
    // A kAnyPile target is written as the letter alone, which Parse reads back as a target with
    // kAnyPile.
    if (location.pile == kreCommand::kAnyPile)
        return word;
    word += std::to_string(location.pile);
    if (location.card != kreCommand::kTopCard)
        word += ':' + std::to_string(location.card);
    return word;
}

std::string CardName(const kreSolitaireGame &game, int id)
{
    const kreCard *card = game.Deck().CardById(id);
    return card != nullptr ? kreTableText::CardText(*card) : "??";
}

} // namespace

bool kreCommand::operator==(const kreCommand &other) const
{
    auto same = [](const kreLocation &a, const kreLocation &b) {
        return a.kind == b.kind && a.pile == b.pile && a.card == b.card;
    };
    return kind == other.kind && same(from, other.from) && same(to, other.to);
}

namespace kreLegalCommands {

bool Parse(const std::string &line, kreCommand &command, std::string &error)
{
    // Starting from a default command makes a blank line give kNone and leaves the operands a
    // command does not use at their defaults.
    command = kreCommand();
    // When the line holds no '#', find gives npos and the whole line is read.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    if (!(words >> word))
        return true;
    const Keyword *keyword = nullptr;
    for (const Keyword &candidate : kKeywords) {
        if (word == candidate.word)
            keyword = &candidate;
    }
    if (keyword == nullptr) {
        error = "unknown command '" + word + "'";
        return false;
    }
    command.kind = keyword->kind;
    // The second operand is the target, which allows a bare "f" and refuses a card index.
    kreLocation *operands[] = {&command.from, &command.to};
    for (int i = 0; i < keyword->operands; ++i) {
        if (!(words >> word)) {
            error = std::string("'") + keyword->word + "' needs " + (keyword->operands == 2 ? "a pile and a target" : "a pile");
            return false;
        }
        if (!ReadPile(word, i == 1, *operands[i])) {
            error = "'" + word + "' is no " + (i == 1 ? "target pile" : "pile");
            return false;
        }
    }
    // A word left over is refused, as in "undo t3".
    if (words >> word) {
        error = "unexpected '" + word + "'";
        return false;
    }
    return true;
}

std::string Format(const kreCommand &command)
{
    for (const Keyword &keyword : kKeywords) {
        if (keyword.kind != command.kind)
            continue;
        std::string text = keyword.word;
        if (keyword.operands >= 1)
            text += ' ' + PileWord(command.from);
        if (keyword.operands >= 2)
            text += ' ' + PileWord(command.to);
        return text;
    }
    // A kind with no keyword, kNone included, is written as an empty text.
    return std::string();
}

std::string FormatMove(const kreSolitaireGame &game, const kreMove &move)
{
    switch (move.type) {
    case kreMoveType::kCardMove: {
        const krePile *source = game.FindPile(move.from);
        kreCommand command;
        command.kind = kreCommandKind::kMove;
        command.from = move.from;
        // Lifting the top card is written as the bare pile: from card 4 of a pile whose top index
        // is 4 gives "move t3 f0".
        if (source != nullptr && move.from.card == source->TopIndex())
            command.from.card = kreCommand::kTopCard;
        command.to = kreLocation{move.to.kind, move.to.pile, kreCommand::kTopCard};
        return Format(command);
    }
    case kreMoveType::kPair:
        return "pair " + CardName(game, move.card) + ' ' + CardName(game, move.value);
    case kreMoveType::kCompound:
        // A compound entry is written as its first part.
        return move.Part(0) != nullptr ? FormatMove(game, *move.Part(0)) : std::string("none");
    default:
        return "move of type " + std::to_string(move.type);
    }
}

} // namespace kreLegalCommands
