#pragma once
// The player's commands in the written form of the command-line player's scripts, one a line:
//
//   move t3 f        move t3:4 t5     click s0     dblclick t2     undo     redo
//   snapshot         back             automove     hint            show
//
// A pile is its kind letter (s stock, f foundation, t tableau, r reserve, w waste, y symbol)
// and its index within the kind, from 0; "t3:4" names the pile's card 4 (from 0 at the
// bottom), a bare pile its top card. The target "f" of a move is the first foundation that
// takes the cards.
//
// Every command is carried out as the player makes it: a move is a press on the card, a drag
// and a release over the target, a click a press and a release, and the others are the
// session's commands. Which commands are legal is found the same way — by making each one on a
// twin of the game and watching whether it was accepted — so this file holds no rule of play.

#include "table/kreLocation.h"

#include <string>
#include <vector>

class kreSolitaireGame;
struct kreMove;

namespace kreCommandKind {
enum Code : int {
    kNone = 0,
    kMove,
    kClick,
    kDoubleClick,
    kUndo,
    kRedo,
    kSnapshot,
    kBack,
    kAutoMove,
    kHint,
    kShow,
};
} // namespace kreCommandKind

struct kreCommand {
    // The first foundation that takes the cards, as the pile index of a move's target.
    static constexpr int kAnyPile = -1;
    // The top card (or the empty place of an empty pile), as the card index of a source.
    static constexpr int kTopCard = -1;

    int kind = kreCommandKind::kNone;
    // Move, click and double-click: the pile (kind and index) and the card (kTopCard for a
    // bare pile).
    kreLocation from;
    // Move: the target pile; pile kAnyPile with kind foundation for "f".
    kreLocation to;

    bool operator==(const kreCommand &other) const;
};

namespace kreLegalCommands {

// Reads one command; blanks around words and a "#" comment are allowed. False, with error
// saying why, for a line that is no command; an empty or comment-only line gives kNone.
bool Parse(const std::string &line, kreCommand &command, std::string &error);
// The written form: "move t3:4 f0"; a top card is written as the bare pile.
std::string Format(const kreCommand &command);
// A card move record as a command: "move t3:4 f0" ("move t3 f0" when it lifts the top card).
std::string FormatMove(const kreSolitaireGame &game, const kreMove &move);

// What carrying a command out gave.
struct Outcome {
    bool legal = false;
    // Hint: the suggested move as a command, or "none"; empty for the other commands.
    std::string hint;
};

// Carries a command out on game through its gestures and its session commands. A command the
// game refuses changes nothing, except that a pairing click which breaks its rule clears the
// selection, as the player's click does. A click is refused when it changes nothing, or records
// nothing and the game answers it with the "warning" or "error" sound. A move or click names a
// pile that does not exist: illegal.
Outcome Execute(kreSolitaireGame &game, const kreCommand &command);

// Every command that is legal on game now, in a fixed order: for each pile in layout order its
// click, its double-click and the moves from it (lowest card first, targets in layout order);
// then undo, redo, snapshot, back, automove and hint as they are enabled. twin must be read
// from the same definition as game: it is brought to game's position and every candidate is
// tried on it, so game itself is left exactly as it was.
std::vector<kreCommand> List(const kreSolitaireGame &game, kreSolitaireGame &twin);

// Brings twin to game's position: the same game number, history, snapshot and flags, the
// table rebuilt from the deal, the same pairing selection, the same table geometry.
void Synchronize(const kreSolitaireGame &game, kreSolitaireGame &twin);

// The table (with its selection marks), the history's count and position and the game-over
// flag as one text: a command that leaves it unchanged did nothing.
std::string StateOf(const kreSolitaireGame &game);

} // namespace kreLegalCommands
