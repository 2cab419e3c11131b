#pragma once
// A saved game: the deal (game name and number), the clock, the move history with its
// position, and the snapshot. The table is never stored: resuming deals the number again and
// replays the moves with the rules' own tests (kreSolitaireType::VerifyMoves).
//
// The file, all numbers 32-bit little-endian:
//   0  "LOSX"   4 version 1   8 game name, 64 bytes, zero-terminated, the rest zero
//   72 game number   76 clock (tenths)   80 move count N   84 length of the extra block (0)
//   88 N move records (kreMoveBytes), first move first
//   then tagged sections, each a tag and a length:
//     tag 2, length 4: the history position, only when it differs from N
//     tag 1, length 8: the snapshot's move count M and position; its M records follow and
//                      are not counted in the length
//   a section of another tag is skipped by its length.
//
// A saved game is outside input. Reading takes the whole file into memory (at most
// kMaxFileSize) and checks the magic, the version, the name's terminator and every count and
// length against the bytes left before anything is made room for, so a short file can only
// ever make the reader reserve a small multiple of its own size. A damaged header or move list
// refuses the file (the history then holds nothing); a damaged snapshot loses the snapshot
// only. Writing goes to a temporary file that is renamed over the old one.

#include "history/kreMoveList.h"
#include "table/kreMove.h"

#include <cstdint>
#include <string>
#include <vector>

class kreByteReader;
class kreSolitaireType;

class kreSavedGame {
public:
    static constexpr std::uint32_t kMagic = 0x58534F4C; // "LOSX"
    static constexpr std::int32_t kVersion = 1;
    static constexpr std::size_t kNameSize = 64;
    static constexpr std::size_t kHeaderSize = 88;
    static constexpr std::int32_t kSnapshotTag = 1;
    static constexpr std::int32_t kPositionTag = 2;
    static constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;
    static constexpr std::int32_t kMaxClock = 59999;

    // The history to write from or read into: the running game's. It must outlive this object.
    explicit kreSavedGame(kreMoveList &history) : m_history(history) {}

    // The deal and the clock.
    std::string name; // up to 63 characters
    std::int32_t gameNumber = 0;
    std::int32_t clock = 0;

    // Writing: the game's snapshot, or nullptr for none. Not owned.
    void SetSnapshot(const kreMoveList *snapshot) { m_snapshotToWrite = snapshot; }
    // The file's bytes.
    bool Encode(std::vector<std::uint8_t> &bytes) const;
    // Writes the file through a temporary file; false (the old file whole) on any failure.
    bool Write(const std::string &path) const;

    // Reads the bytes of a file; false with Error() saying why.
    bool Decode(const std::vector<std::uint8_t> &bytes);
    bool Read(const std::string &path);
    // Only the header: the game name, to know which game a file belongs to.
    static bool ReadName(const std::string &path, std::string &gameName);

    // After a read: whether the file held a snapshot that read whole, and the snapshot itself
    // copied into list (entries and position). False when there is none.
    bool HasSnapshot() const { return m_hasSnapshot; }
    bool CopySnapshotTo(kreMoveList &list) const;

    // Whether the file belongs to the game of this name (case ignored).
    bool IsForGame(const std::string &gameName) const;
    // Resumes the read game on a game of the right name: the number becomes current, a read
    // snapshot replaces the game's, and every move up to the position is replayed from a fresh
    // deal with the rules' tests (kreSolitaireType::VerifyMoves). False when a move is refused;
    // the game should then deal its number afresh. The clock is the caller's to take.
    bool Resume(kreSolitaireType &game) const;

    // Why the last read failed.
    const std::string &Error() const { return m_error; }

    // The automatic save of a game in the player's folder: <file name>.brindle, in climb mode
    // <file name>.brindlec. False for a player or file name that is refused.
    static bool AutomaticSavePath(std::string &path, const std::string &player, const std::string &fileName, bool climb);
    // Deletes the automatic save when it exists; true when a file was deleted.
    static bool DeleteAutomaticSave(const std::string &player, const std::string &fileName, bool climb);

private:
    bool Fail(const char *why);
    // Reads the sections after the history; false only for a damaged history position.
    bool ReadSections(kreByteReader &reader);
    void ReadSnapshot(kreByteReader &reader, std::int32_t count, std::int32_t position);

    kreMoveList &m_history;
    const kreMoveList *m_snapshotToWrite = nullptr;
    std::vector<kreMove> m_snapshotMoves;
    std::int32_t m_snapshotPosition = 0;
    bool m_hasSnapshot = false;
    std::string m_error;
};
