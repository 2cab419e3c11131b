#pragma once
// The body of a high-score submission, written by the client and read by the score service.
//
// Plain text:
//   KRE 1.9,<name>,<location>,<e-mail>,<player>,<program>,<version>,DRAV 2.40\r\n
//   <game key>,<type>,<wins>,<losses>,<score>,<time>,<best game>,<best score>,<best time>,<code>\r\n
//   ... one line per record
// Name, location, e-mail and player are escaped (a backslash before every "," and "\") and
// hold at most 254 characters escaped; the game key is lower-case letters and digits.
//
// On the wire the text and its terminating zero are combined byte by byte (exclusive or) with
// the scramble table, byte i with table[i mod 64], and followed by the check value of the
// plain bytes (terminating zero included), most significant byte first.

#include "kreScoreDefaults.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One submitted history and the ranks the service answered for it.
struct kreScoreRecord {
    std::string gameKey; // the catalogue file name; reduced when written
    std::int32_t type = 0; // 0 normal, 1 climb
    std::uint32_t code = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int32_t score = 0;
    std::int32_t time = 0;
    std::int32_t bestGame = 0;
    std::int32_t bestScore = 0;
    std::int32_t bestTime = 0;
    std::int32_t overallRank = 0;
    std::int32_t overallTotal = 1;
    std::int32_t bestRank = 0;
    std::int32_t bestTotal = 1;

    bool operator==(const kreScoreRecord &other) const = default;
};

// Who submits.
struct kreScoreSender {
    std::string name;
    std::string location;
    std::string email;
    std::string player;
    std::string program = "Quillon"; // at most 63 characters
    std::string version = "1.0";     // at most 12 characters
};

// A read submission.
struct kreScoreSubmission {
    kreScoreSender sender;
    std::vector<kreScoreRecord> records;
};

namespace kreScoreBody {

constexpr std::string_view kFirstWord = "KRE 1.9";
constexpr std::string_view kTag = "DRAV 2.40";
constexpr std::size_t kMaxEscapedField = 254;
constexpr std::size_t kMaxGameKey = 255;
constexpr std::size_t kMaxProgram = 63;
constexpr std::size_t kMaxVersion = 12;
constexpr std::size_t kCheckSize = 4;

// A backslash before every "," and "\"; cut so the escaped text holds at most 254 characters,
// never in the middle of an escape.
std::string Escape(std::string_view text);
// Lower-case letters and digits only, at most 255 characters.
std::string ReduceKey(std::string_view key);
// The plain text (without its terminating zero).
std::string Format(const kreScoreSender &sender, const std::vector<kreScoreRecord> &records);
// h = 0; h = h * multiplier + byte over the plain bytes and the terminating zero, modulo 2^32.
std::uint32_t CheckValue(std::string_view plain, std::uint32_t multiplier);
// The bytes on the wire: text length + 5.
std::string Seal(std::string_view plain, const kreScoreKeys &keys);
// The plain text of wire bytes; false when the length, the terminating zero, a zero inside the
// text or the check value is wrong.
bool Open(std::string_view wire, const kreScoreKeys &keys, std::string &plain);

// Reads a plain text. False with a short reason for anything but the layout above: a first
// line with other words or fields, a record line with another field count, a key that is not
// reduced, a type other than 0 or 1, numbers out of range or negative counts, scores and
// times, no games in a record, more than maxRecords records, a missing line end.
bool Parse(std::string_view plain, std::size_t maxRecords, kreScoreSubmission &submission, std::string &reason);

} // namespace kreScoreBody
