#include "history/kreMoveBytes.h"

#include "table/kreMove.h"
#include "history/kreMoveList.h"

#include "clFile.h"

#include <new>

bool kreByteReader::ReadNumber(std::int32_t &value)
{
    if (Left() < 4)
        return false;
    const std::uint8_t *at = m_data + m_offset;
    const std::uint32_t bits = static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
                               static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
    value = static_cast<std::int32_t>(bits);
    m_offset += 4;
    return true;
}

namespace {

constexpr int kFirstKind = 1; // stock
constexpr int kLastKind = 6;  // symbol

class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t> &out) : m_out(out) {}

    bool WriteNumber(std::int32_t value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            m_out.push_back(static_cast<std::uint8_t>(bits >> shift));
        return true;
    }

private:
    std::vector<std::uint8_t> &m_out;
};

bool IsValidLocation(const kreLocation &location)
{
    return location.kind >= kFirstKind && location.kind <= kLastKind && location.pile >= 0 && location.card >= 0;
}

bool IsWritable(const kreMove &move, int depth)
{
    switch (move.type) {
    case kreMoveType::kCardMove:
    case kreMoveType::kRefresh:
        return IsValidLocation(move.from) && IsValidLocation(move.to);
    case kreMoveType::kPair:
    case kreMoveType::kCardOp:
    case kreMoveType::kAction:
        return true;
    case kreMoveType::kGroup:
        return move.n >= 0 && move.n <= kreMove::kMaxCards;
    case kreMoveType::kCompound:
        if (depth >= kreMoveBytes::kMaxDepth || move.n < 1 || move.n > kreMove::kMaxParts || move.n > move.room ||
            !move.parts)
            return false;
        for (int i = 0; i < move.n; ++i) {
            if (!IsWritable(move.parts[i], depth + 1))
                return false;
        }
        return true;
    default:
        return false;
    }
}

template <typename Sink>
bool WriteLocation(Sink &sink, const kreLocation &location)
{
    return sink.WriteNumber(location.kind) && sink.WriteNumber(location.pile) && sink.WriteNumber(location.card);
}

// The record after its type; the move has passed IsWritable.
template <typename Sink>
bool WriteOperands(Sink &sink, const kreMove &move)
{
    switch (move.type) {
    case kreMoveType::kCardMove:
        return sink.WriteNumber(move.card) && WriteLocation(sink, move.from) && WriteLocation(sink, move.to);
    case kreMoveType::kRefresh:
        return WriteLocation(sink, move.from) && WriteLocation(sink, move.to);
    case kreMoveType::kPair:
    case kreMoveType::kCardOp:
        return sink.WriteNumber(move.card) && sink.WriteNumber(move.value);
    case kreMoveType::kAction:
        return sink.WriteNumber(move.value);
    case kreMoveType::kGroup:
        if (!sink.WriteNumber(move.n))
            return false;
        for (int i = 0; i < move.n; ++i) {
            if (!sink.WriteNumber(move.cards[i]))
                return false;
        }
        return true;
    case kreMoveType::kCompound:
        if (!sink.WriteNumber(move.n))
            return false;
        for (int i = 0; i < move.n; ++i) {
            if (!sink.WriteNumber(move.parts[i].type) || !WriteOperands(sink, move.parts[i]))
                return false;
        }
        return true;
    default:
        return false;
    }
}

template <typename Sink>
bool WriteRecord(Sink &sink, const kreMove &move)
{
    if (!sink.WriteNumber(move.type))
        return false;
    return IsWritable(move, 0) && WriteOperands(sink, move);
}

// A fresh record, keeping the room for parts the record may already have.
void MakeFresh(kreMove &move)
{
    const kreMove fresh;
    move.type = fresh.type;
    move.card = fresh.card;
    move.value = fresh.value;
    move.from = fresh.from;
    move.to = fresh.to;
    move.n = fresh.n;
    for (std::int32_t &id : move.cards)
        id = 0;
}

template <typename Source>
bool ReadLocation(Source &source, kreLocation &location)
{
    return source.ReadNumber(location.kind) && source.ReadNumber(location.pile) &&
           source.ReadNumber(location.card) && IsValidLocation(location);
}

// The fewest bytes a record takes: its type and one number.
constexpr std::size_t kSmallestRecord = 8;

// Whether the source still holds count records at the least, so a count read from a file is
// checked against the bytes behind it before any room is made for it.
bool HoldsRecords(const kreByteReader &reader, std::int32_t count)
{
    return count >= 0 && static_cast<std::size_t>(count) <= reader.Left() / kSmallestRecord;
}

bool HoldsRecords(const clFile &file, std::int32_t count)
{
    return count >= 0 && (file.Size() - file.Position()) / static_cast<std::int32_t>(kSmallestRecord) >= count;
}

template <typename Source>
bool ReadRecord(Source &source, kreMove &move, int depth);

template <typename Source>
bool ReadOperands(Source &source, kreMove &move, int depth)
{
    switch (move.type) {
    case kreMoveType::kCardMove:
        return source.ReadNumber(move.card) && ReadLocation(source, move.from) && ReadLocation(source, move.to);
    case kreMoveType::kRefresh:
        return ReadLocation(source, move.from) && ReadLocation(source, move.to);
    case kreMoveType::kPair:
    case kreMoveType::kCardOp:
        return source.ReadNumber(move.card) && source.ReadNumber(move.value);
    case kreMoveType::kAction:
        return source.ReadNumber(move.value);
    case kreMoveType::kGroup:
        if (!source.ReadNumber(move.n) || move.n < 0 || move.n > kreMove::kMaxCards)
            return false;
        for (int i = 0; i < move.n; ++i) {
            if (!source.ReadNumber(move.cards[i]))
                return false;
        }
        return true;
    case kreMoveType::kCompound: {
        std::int32_t count = 0;
        if (depth >= kreMoveBytes::kMaxDepth || !source.ReadNumber(count) || count < 1 || count > kreMove::kMaxParts ||
            !HoldsRecords(source, count) || !move.ReserveParts(count))
            return false;
        for (int i = 0; i < count; ++i) {
            if (!ReadRecord(source, move.parts[i], depth + 1))
                return false;
        }
        move.n = count;
        return true;
    }
    default:
        return false;
    }
}

template <typename Source>
bool ReadRecord(Source &source, kreMove &move, int depth)
{
    MakeFresh(move);
    std::int32_t type = kreMoveType::kNone;
    if (source.ReadNumber(type) && type >= kreMoveType::kCardMove && type <= kreMoveType::kCompound) {
        move.type = type;
        if (ReadOperands(source, move, depth))
            return true;
    }
    MakeFresh(move);
    return false;
}

template <typename Sink>
bool WriteList(Sink &sink, const kreMoveList &list)
{
    for (int i = 0; i < list.Count(); ++i) {
        if (!WriteRecord(sink, *list.At(i)))
            return false;
    }
    return true;
}

template <typename Source>
bool ReadList(Source &source, std::int32_t count, kreMoveList &list)
{
    list.Clear();
    if (!HoldsRecords(source, count))
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        // A fresh record each time: a compound is then given room for its own parts only.
        kreMove move;
        if (!ReadRecord(source, move, 0) || !list.Append(move)) {
            list.Clear();
            return false;
        }
    }
    return true;
}

} // namespace

namespace kreMoveBytes {

bool Write(const kreMove &move, std::vector<std::uint8_t> &out)
{
    ByteWriter writer(out);
    return WriteRecord(writer, move);
}

bool Write(const kreMove &move, clFile &file)
{
    return WriteRecord(file, move);
}

bool Read(kreByteReader &reader, kreMove &move)
{
    return ReadRecord(reader, move, 0);
}

bool Read(clFile &file, kreMove &move)
{
    return ReadRecord(file, move, 0);
}

bool WriteMoves(const kreMoveList &list, std::vector<std::uint8_t> &out)
{
    ByteWriter writer(out);
    return WriteList(writer, list);
}

bool WriteMoves(const kreMoveList &list, clFile &file)
{
    return WriteList(file, list);
}

bool ReadMoves(kreByteReader &reader, std::int32_t count, kreMoveList &list)
{
    return ReadList(reader, count, list);
}

bool ReadMoves(clFile &file, std::int32_t count, kreMoveList &list)
{
    return ReadList(file, count, list);
}

} // namespace kreMoveBytes
