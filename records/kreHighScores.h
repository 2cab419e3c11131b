#pragma once
// Online high scores: the records a player's statistics give, their submission to the score
// service, the ranks of the answer and the texts the dialogs show for them.
//
//   statistics -> BuildRecord -> kreScoreBody (escape, scramble, check value)
//              -> kreHttpPost (HTTP/1.0 POST) -> ApplyAnswer (ranks into the records)
//              -> RankTexts (the two rank lines of a dialog)
//
// Submit blocks for at most the connection time and the time-out; a window calls it through
// kreScoreSubmitter, which runs it on a worker thread.

#include "kreHttpPost.h"
#include "kreResultHistory.h"
#include "kreScoreBody.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class kreSettings;

namespace kreHighScores {

constexpr std::string_view kErrorText = "Error submitting high scores.";
constexpr std::string_view kUnableText = "Unable to submit high scores.";
constexpr std::string_view kNoServiceText =
    "No high-score service is set. Enter the service's address (for example "
    "\"https://scores.example.org\") as the value \"scoreservice\" of the program's options.";
// More records than the service takes in one submission.
constexpr std::size_t kMaxRecords = 1000;

enum class Tab { kCombined, kClimb, kNormal };

// The record of a history: type 0 normal (average score, average winning time), 1 climb (total
// score, average time of all games). False, record unchanged, for a history without games, a
// type other than 0 or 1, negative counts, score or times, or a key without letters or digits.
bool BuildRecord(const kreResultHistory &history, std::int32_t type, const std::string &gameKey, std::uint32_t code,
                 kreScoreRecord &record);

// Everything one submission needs, copied so a worker thread owns it.
struct Request {
    kreScoreSender sender;
    std::vector<kreScoreRecord> records;
    std::string submitAddress;
    int timeoutSeconds = 15;
    std::string caFile;
    kreScoreKeys keys = kreScoreKeys::Defaults();
};

enum class Outcome { kSubmitted, kNothingToSend, kNoService, kUnable, kFailed };

struct Result {
    Outcome outcome = Outcome::kFailed;
    std::vector<kreScoreRecord> records; // with the answered ranks on kSubmitted
    std::string detail;                  // the transport's reason on kFailed
};

// The text a dialog shows for an outcome; empty for kSubmitted and kNothingToSend.
std::string_view MessageOf(Outcome outcome);

// Builds the body, posts it and reads the ranks of the answer.
Result Submit(const Request &request);
// The request of a player with the settings' address, time-out, CA file and keys.
Request RequestFor(const kreSettings &settings, std::vector<kreScoreRecord> records);

// Takes the ranks of an answer: one "rank,total,rank,total\r\n" line per record in order; a
// pair only when rank >= 0, total > 0 and total >= rank; an empty line leaves its record as it
// is, and so do missing lines at the end. False (records unchanged) for a line without its line
// end, a line of another form, or more lines than records.
bool ApplyAnswer(std::string_view answer, std::vector<kreScoreRecord> &records);

// The rank lines of the statistics and results dialogs after a submission.
struct RankTexts {
    bool shown = false; // false: both totals 0, the lines stay hidden
    std::string overall;
    std::string best;
};
RankTexts RankTextsOf(const std::vector<kreScoreRecord> &records);
// A rank cell of the high-scores list: "-" before any answer, "[unranked]" for rank or total
// 0, otherwise "%s of %d" with the ordinal.
std::string RankCell(std::int32_t rank, std::int32_t total, bool answered);

// "%s/%s_kre.html", "%s/%s_climb.html" or "%s/%s.html" with the key reduced.
std::string ScorePage(const std::string &folder, const std::string &gameKey, Tab tab);
// The key of a game name or file name: lower-case letters and digits.
std::string PageKey(std::string_view name);

} // namespace kreHighScores
