/*
 * Writes and reads the saved-game file. Encode lays out the fixed header, the move records and the
 * optional position and snapshot sections, and Write stores the bytes through clAtomicFile. Read
 * loads the whole file under a size cap; Decode then checks the header in ReadHeader, reads the
 * moves into the history list it was given and passes the tagged sections to ReadSections and
 * ReadSnapshot. Resume installs the read snapshot and history into a kreSolitaireType and lets the
 * game replay the moves.
 */
#include "kreSavedGame.h"

#include "kreRecordFiles.h"

#include "game/kreSolitaireType.h"
#include "history/kreMoveBytes.h"

#include "clAtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

void PutNumber(std::vector<std::uint8_t> &bytes, std::int32_t value)
{
    // The value goes through uint32 so a negative number is written in two's complement. Bytes go
    // lowest first: 0x01020304 becomes 04 03 02 01.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// The whole file, when it is no larger than limit; false otherwise.
bool ReadFile(const std::string &path, std::size_t limit, std::vector<std::uint8_t> &bytes, bool &tooLarge)
{
    // tooLarge is cleared first, so the caller sees it set only when the size check refused the
    // file.
    tooLarge = false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, so a negative size means the file could not be measured.
    const std::streamoff size = in.tellg();
    if (size < 0)
        return false;
    // The size is compared before the resize, so no memory is taken for a file over the limit.
    if (static_cast<std::uintmax_t>(size) > limit) {
        tooLarge = true;
        return false;
    }
    in.seekg(0);
    // An empty file reads zero bytes and succeeds here; ReadHeader then refuses it by its size.
    bytes.resize(static_cast<std::size_t>(size));
    return static_cast<bool>(in.read(reinterpret_cast<char *>(bytes.data()), size));
}

struct Header {
    std::string name;
    std::int32_t gameNumber = 0;
    std::int32_t clock = 0;
    std::int32_t moveCount = 0;
    std::int32_t extraLength = 0;
};

// The header's checks; the reason in why when it is refused.
bool ReadHeader(kreByteReader &reader, const std::uint8_t *bytes, std::size_t size, Header &header, const char *&why)
{
    std::int32_t magic = 0, version = 0;
    // The size check guarantees all 88 header bytes are present, so the unchecked reads further
    // down cannot run short.
    if (size < kreSavedGame::kHeaderSize || !reader.ReadNumber(magic) ||
        static_cast<std::uint32_t>(magic) != kreSavedGame::kMagic) {
        why = "not a saved game";
        return false;
    }
    if (!reader.ReadNumber(version) || version != kreSavedGame::kVersion) {
        why = "a saved game of another version";
        return false;
    }
    // The name field starts right after the magic and the version, at byte 8; memchr searches only
    // its 64 bytes.
    const std::uint8_t *name = bytes + reader.Offset();
    const void *end = std::memchr(name, 0, kreSavedGame::kNameSize);
    if (end == nullptr) {
        why = "damaged: the game name is not terminated";
        return false;
    }
    header.name.assign(reinterpret_cast<const char *>(name), static_cast<std::size_t>(static_cast<const std::uint8_t *>(end) - name));
    // Step over the name: sixteen numbers' worth of bytes.
    std::int32_t skipped = 0;
    // Sixteen 4-byte reads move the reader from byte 8 to byte 72, where the game number lies.
    for (std::size_t i = 0; i < kreSavedGame::kNameSize / 4; ++i)
        reader.ReadNumber(skipped);
    reader.ReadNumber(header.gameNumber);
    reader.ReadNumber(header.clock);
    reader.ReadNumber(header.moveCount);
    reader.ReadNumber(header.extraLength);
    if (header.name.empty() || header.gameNumber < 1) {
        why = "damaged: no game name or game number";
        return false;
    }
    if (header.clock < 0 || header.clock > kreSavedGame::kMaxClock) {
        why = "damaged: the clock is out of range";
        return false;
    }
    // At most one move is allowed per 8 bytes left, so a forged count is refused before ReadMoves
    // can make room. Example: 800 bytes left allow at most 100 moves.
    if (header.moveCount < 0 || static_cast<std::size_t>(header.moveCount) > reader.Left() / 8) {
        why = "damaged: more moves than the file holds";
        return false;
    }
    // Only the range of extraLength is checked; the value is not used after this.
    if (header.extraLength < 0 || static_cast<std::size_t>(header.extraLength) > reader.Left()) {
        why = "damaged: the extra block is longer than the file";
        return false;
    }
    return true;
}

} // namespace

bool kreSavedGame::Encode(std::vector<std::uint8_t> &bytes) const
{
    // The vector is cleared first, so it holds exactly one file image even when reused.
    bytes.clear();
    PutNumber(bytes, static_cast<std::int32_t>(kMagic));
    PutNumber(bytes, kVersion);
    std::uint8_t nameField[kNameSize] = {};
    // At most 63 bytes are copied and the longer rest is cut, so the zero-filled field always
    // keeps the terminator that ReadHeader and ReadName require.
    std::memcpy(nameField, name.data(), std::min(name.size(), kNameSize - 1));
    bytes.insert(bytes.end(), nameField, nameField + kNameSize);
    PutNumber(bytes, gameNumber);
    PutNumber(bytes, clock);
    PutNumber(bytes, m_history.Count());
    PutNumber(bytes, 0);
    if (!kreMoveBytes::WriteMoves(m_history, bytes))
        return false;
    // The position section is left out when the position equals the move count, as the file layout
    // specifies.
    if (m_history.Position() != m_history.Count()) {
        PutNumber(bytes, kPositionTag);
        PutNumber(bytes, 4);
        PutNumber(bytes, m_history.Position());
    }
    if (m_snapshotToWrite != nullptr) {
        PutNumber(bytes, kSnapshotTag);
        // The length of 8 covers only the count and the position. The snapshot's move records
        // follow outside it, so this section cannot be skipped by its length.
        PutNumber(bytes, 8);
        PutNumber(bytes, m_snapshotToWrite->Count());
        PutNumber(bytes, m_snapshotToWrite->Position());
        if (!kreMoveBytes::WriteMoves(*m_snapshotToWrite, bytes))
            return false;
    }
    return true;
}

bool kreSavedGame::Write(const std::string &path) const
{
    std::vector<std::uint8_t> bytes;
    // Encode runs first, so a failed encoding never touches the file on disk.
    return Encode(bytes) && clAtomicFile::Write(path.c_str(), bytes.data(), bytes.size());
}

bool kreSavedGame::Fail(const char *why)
{
    m_error = why;
    return false;
}

bool kreSavedGame::Decode(const std::vector<std::uint8_t> &bytes)
{
    // Every snapshot field is reset before parsing, so a failed or snapshot-less read never leaves
    // an earlier file's snapshot behind.
    m_error.clear();
    m_snapshotMoves.clear();
    m_snapshotPosition = 0;
    m_hasSnapshot = false;
    kreByteReader reader(bytes.data(), bytes.size());
    Header header;
    const char *why = nullptr;
    if (!ReadHeader(reader, bytes.data(), bytes.size(), header, why))
        return Fail(why);
    // The deal fields are set as soon as the header passes, so they keep the file's values even
    // when a later step fails.
    name = header.name;
    gameNumber = header.gameNumber;
    clock = header.clock;
    if (!kreMoveBytes::ReadMoves(reader, header.moveCount, m_history))
        return Fail("damaged: a move record cannot be read");
    if (!ReadSections(reader)) {
        // The history is cleared, so a refused position leaves no moves in the running game's
        // list.
        m_history.Clear();
        return Fail("damaged: the history position is out of range");
    }
    return true;
}

bool kreSavedGame::ReadSections(kreByteReader &reader)
{
    std::int32_t tag = 0, length = 0;
    // The loop ends quietly at the end of the bytes or on a negative length, so a short trailer is
    // not a failure.
    while (reader.ReadNumber(tag) && reader.ReadNumber(length) && length >= 0) {
        if (tag == kPositionTag) {
            std::int32_t position = 0;
            // A wrong length, a short read or a position SetPosition refuses is the one case here
            // that fails the whole read.
            if (length != 4 || !reader.ReadNumber(position) || !m_history.SetPosition(position))
                return false;
        } else if (tag == kSnapshotTag) {
            std::int32_t count = 0, position = 0;
            // A snapshot header that cannot be read ends the sections without failing the file.
            if (length != 8 || !reader.ReadNumber(count) || !reader.ReadNumber(position))
                return true;
            ReadSnapshot(reader, count, position);
            // A damaged snapshot leaves the reader somewhere inside it: nothing after it can be
            // trusted, and nothing but the extra block may follow it anyway.
            if (!m_hasSnapshot)
                return true;
        } else {
            // An unknown section longer than the bytes left ends the reading instead of failing
            // it.
            if (static_cast<std::size_t>(length) > reader.Left())
                return true;
            std::int32_t skipped = 0;
            // Example: a length of 10 skips two numbers (8 bytes), then stops, because the 2 bytes
            // left are part of a number.
            for (std::int32_t i = 0; i < length / 4; ++i)
                reader.ReadNumber(skipped);
            if (length % 4 != 0)
                return true; // the reader cannot step over a part of a number; stop here
        }
    }
    return true;
}

void kreSavedGame::ReadSnapshot(kreByteReader &reader, std::int32_t count, std::int32_t position)
{
    // The count is bounded by the bytes left over 8 before the reserve, and the position must lie
    // in 0..count.
    if (count < 0 || static_cast<std::size_t>(count) > reader.Left() / 8 || position < 0 || position > count)
        return;
    m_snapshotMoves.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        kreMove move;
        if (!kreMoveBytes::Read(reader, move)) {
            // A failed record discards the moves read so far and leaves m_hasSnapshot false.
            m_snapshotMoves.clear();
            return;
        }
        m_snapshotMoves.push_back(std::move(move));
    }
    // The position and the flag are set only after every record has read, so HasSnapshot means a
    // whole snapshot.
    m_snapshotPosition = position;
    m_hasSnapshot = true;
}

bool kreSavedGame::Read(const std::string &path)
{
    std::vector<std::uint8_t> bytes;
    bool tooLarge = false;
    if (!ReadFile(path, kMaxFileSize, bytes, tooLarge))
        return Fail(tooLarge ? "too large for a saved game" : "cannot be read");
    return Decode(bytes);
}

bool kreSavedGame::ReadName(const std::string &path, std::string &gameName)
{
    // Reads only the fixed 88-byte header, not the whole file. Beyond the magic, the version and
    // the terminator, none of Decode's range checks run.
    std::ifstream in(path, std::ios::binary);
    std::uint8_t header[kHeaderSize];
    if (!in || !in.read(reinterpret_cast<char *>(header), kHeaderSize))
        return false;
    kreByteReader reader(header, kHeaderSize);
    std::int32_t magic = 0, version = 0;
    reader.ReadNumber(magic);
    reader.ReadNumber(version);
    // The name starts at byte 8 of the header buffer; memchr bounds the search to its 64 bytes.
    const void *end = std::memchr(header + 8, 0, kNameSize);
    if (static_cast<std::uint32_t>(magic) != kMagic || version != kVersion || end == nullptr)
        return false;
    gameName.assign(reinterpret_cast<const char *>(header + 8),
                    static_cast<std::size_t>(static_cast<const std::uint8_t *>(end) - (header + 8)));
    return !gameName.empty();
}

bool kreSavedGame::CopySnapshotTo(kreMoveList &list) const
{
    // The list is cleared up front, so it is left empty when there is no snapshot or an append
    // fails.
    list.Clear();
    if (!m_hasSnapshot)
        return false;
    for (const kreMove &move : m_snapshotMoves) {
        if (!list.Append(move)) {
            list.Clear();
            return false;
        }
    }
    return list.SetPosition(m_snapshotPosition);
}

bool kreSavedGame::IsForGame(const std::string &gameName) const
{
    // The lengths are compared first because this form of std::equal reads only name.size()
    // characters of gameName. Each char passes through unsigned char, so bytes above 127 reach
    // tolower as non-negative values.
    return name.size() == gameName.size() &&
           std::equal(name.begin(), name.end(), gameName.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool kreSavedGame::Resume(kreSolitaireType &game) const
{
    kreMoveList &history = game.History();
    // The snapshot is taken back through the game's own command, from the history list; a
    // history read into the game's own list waits in a copy meanwhile.
    std::unique_ptr<kreMoveList> kept;
    // The history is copied aside only when this object reads into the game's own list and a
    // snapshot is present, because CopySnapshotTo overwrites that same list.
    if (&m_history == &history && m_hasSnapshot) {
        kept = std::make_unique<kreMoveList>();
        if (!kept->CopyFrom(history))
            return false;
    }
    // The old snapshot is deleted even when the file has none, so no earlier game's snapshot
    // survives a resume.
    game.DeleteSnapshot();
    // The snapshot is placed in the history list and the game's TakeSnapshot takes it from there.
    // A failed copy leaves the game without a snapshot.
    if (m_hasSnapshot && CopySnapshotTo(history))
        game.TakeSnapshot();
    const kreMoveList &moves = kept ? *kept : m_history;
    // When moves is already the game's list nothing is copied. Otherwise the read history, or the
    // kept copy, replaces the snapshot left in the list.
    if (&moves != &history && !history.CopyFrom(moves))
        return false;
    game.SetGameNumber(gameNumber);
    // The number is set before VerifyMoves, which replays the moves from that deal; the clock is
    // not set here.
    return game.VerifyMoves();
}

bool kreSavedGame::AutomaticSavePath(std::string &path, const std::string &player, const std::string &fileName, bool climb)
{
    // climb picks the extension; kreRecordFiles checks the names and makes the folder.
    return kreRecordFiles::PathOf(path, player, fileName, climb ? kreRecordFiles::kClimbSave : kreRecordFiles::kSave);
}

bool kreSavedGame::DeleteAutomaticSave(const std::string &player, const std::string &fileName, bool climb)
{
    return kreRecordFiles::Delete(player, fileName, climb ? kreRecordFiles::kClimbSave : kreRecordFiles::kSave);
}
