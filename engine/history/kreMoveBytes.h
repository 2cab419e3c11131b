#pragma once
// The byte form of move records, the move part of saved games: 32-bit little-endian numbers,
// the type first, then the type's operands.
//
//   1 card move      card, from (kind, pile, card), to (kind, pile, card)
//   2 stock refresh  from (kind, pile, card), to (kind, pile, card)
//   3 pair, 5 op     card, value
//   4 group          n (0 to 16), then n card ids
//   6 action         value
//   7 compound       n (1 to 64), then n records in this same form
//
// A saved game is outside input, so reading checks every number before it is used: a type
// outside 1..7, a location kind outside 1..6 or a negative pile or card index, a count outside
// its limits, compounds nested deeper than kMaxDepth and a short read all refuse the record,
// which becomes a fresh record of type 0. Whether the moves fit the deal is not decided here:
// the game replays them with its own legality tests when the saved game is resumed.
//
// Writing refuses what reading would refuse, so a written history always reads back.

#include <cstddef>
#include <cstdint>
#include <vector>

class clFile;
class kreMoveList;
struct kreMove;

// 32-bit little-endian numbers from a block of memory, never read past its end.
class kreByteReader {
public:
    kreByteReader(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(data != nullptr ? size : 0) {}

    // False (value and offset unchanged) when fewer than four bytes are left.
    bool ReadNumber(std::int32_t &value);
    std::size_t Offset() const { return m_offset; }
    std::size_t Left() const { return m_size - m_offset; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};

namespace kreMoveBytes {

// How deep compounds may lie within compounds; the game itself nests two at most.
constexpr int kMaxDepth = 8;

// Appends the byte form of move. A record that cannot be written (a type outside 1..7 or an
// operand the reader would refuse) writes its type alone and answers false.
bool Write(const kreMove &move, std::vector<std::uint8_t> &out);
bool Write(const kreMove &move, clFile &file);

// Reads one record into move (whose room for parts is reused). False, with move a fresh
// record of type 0, when the bytes are refused; the reader then stands somewhere inside them.
bool Read(kreByteReader &reader, kreMove &move);
bool Read(clFile &file, kreMove &move);

// Every entry of the list (0 to Count() - 1), the first first.
bool WriteMoves(const kreMoveList &list, std::vector<std::uint8_t> &out);
bool WriteMoves(const kreMoveList &list, clFile &file);

// Empties the list and appends count records read one after another, leaving the position at
// the end. A record that is refused, or a negative count, empties the list and answers false.
bool ReadMoves(kreByteReader &reader, std::int32_t count, kreMoveList &list);
bool ReadMoves(clFile &file, std::int32_t count, kreMoveList &list);

} // namespace kreMoveBytes
