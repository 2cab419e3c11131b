#pragma once
// One move record: every change play makes to the table is one of these, carried out, undone,
// replayed and stored in the history. A plain value: copying it copies the sub-moves of a
// compound too. A compound made in play allocates its room for all kMaxParts sub-moves once,
// when it is made, so merging further consequences into it allocates nothing; a compound read
// from a saved game gets room for the parts it holds only, so a file cannot make the reader
// reserve more than its records need (adding a part to it grows it to kMaxParts).

#include "table/kreCard.h"
#include "table/kreLocation.h"

#include <cstdint>
#include <memory>

namespace kreMoveType {
enum Code : int {
    kNone = 0,
    kCardMove = 1,     // card, from, to
    kRefresh = 2,      // the waste turned back onto the stock: from, to
    kPair = 3,         // card and value: two cards leave the table
    kGroup = 4,        // n cards leave the table
    kCardOp = 5,       // card, value: a kreCardOp on one card
    kAction = 6,       // value: a numbered action (kreAction)
    kCompound = 7,     // n sub-moves, carried out in order
};
} // namespace kreMoveType

// The operations of a card-operation move.
namespace kreCardOp {
enum Code : int { kTurnUp = 1, kToTop = 2, kToBottom = 3, kTurnDown = 4 };
} // namespace kreCardOp

struct kreMove {
    static constexpr int kMaxCards = 16;
    static constexpr int kMaxParts = 64;

    std::int32_t type = kreMoveType::kNone;
    std::int32_t card = -1;  // card move: id of the lowest card moved; pair and card op: first operand
    std::int32_t value = -1; // pair and card op: second operand; action: the action number
    kreLocation from;
    kreLocation to;
    std::int32_t n = 0; // group: number of cards; compound: number of sub-moves
    std::int32_t cards[kMaxCards] = {};
    std::unique_ptr<kreMove[]> parts; // compound: room slots, the first n in use
    std::int32_t room = 0;            // slots in parts; 0 when there are none

    kreMove() = default;
    kreMove(const kreMove &other);
    kreMove &operator=(const kreMove &other);
    kreMove(kreMove &&) noexcept = default;
    kreMove &operator=(kreMove &&) noexcept = default;
    ~kreMove() = default;

    static kreMove CardMove(int cardId, const kreLocation &source, const kreLocation &target);
    static kreMove Refresh(const kreLocation &waste, const kreLocation &stock);
    static kreMove Pair(int firstId, int secondId);
    // The first kMaxCards ids at most.
    static kreMove Group(const int *ids, int count);
    static kreMove CardOp(int cardId, int operation);
    static kreMove Action(int action);

    // Appends a sub-move, turning a record of another type into a compound whose first part is
    // the record as it was (a fresh record becomes an empty compound first). False (nothing changed) when the compound is full or the room for it
    // cannot be had.
    bool AddPart(const kreMove &part);
    // Makes room for at least count parts (at most kMaxParts), keeping the parts there are. False
    // (nothing changed) when it cannot be had.
    bool ReserveParts(int count);
    // The i-th sub-move of a compound; nullptr outside 0..n-1.
    const kreMove *Part(int i) const;

    // Types must match; each type compares its own operands (see kreMove.cpp).
    bool operator==(const kreMove &other) const;
};
