/*
 * Turns a player's result history into score records, sends them to the score service through
 * kreHttpPost and reads the ranks back, then words those ranks for the dialogs and names the score
 * pages. Submit copies the request's records, resets their ranks, posts the sealed body and passes
 * the answer to ApplyAnswer. ApplyAnswer writes ranks into that copy only when the whole answer
 * parses. RankTextsOf and RankCell read the ranks afterwards, and both show a rank or total of 0
 * as "[unranked]".
 */
#include "kreHighScores.h"

#include "kreSettings.h"
#include "kreStatisticsText.h"

#include <charconv>
#include <limits>

namespace kreHighScores {

namespace {

// Saturates to the int32 range instead of wrapping, so a climb total of 3000000000 becomes
// 2147483647.
std::int32_t Clamped(std::int64_t value)
{
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Parses exactly four decimal integers separated by commas, the last running to the line's end.
// "3,120,1,95" gives {3,120,1,95}; "3,120,1" fails at the missing third comma, and "3,120,1,95,7"
// fails because from_chars stops before the comma in "95,7".
bool ReadAnswerLine(std::string_view line, std::int32_t (&numbers)[4])
{
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = i < 3 ? line.find(',') : line.size();
        if (comma == std::string_view::npos)
            return false;
        const std::string_view field = line.substr(0, comma);
        if (field.empty() || field[0] == '+')
            return false;
        // from_chars also fails on a value outside int32, so one overflowing field rejects the
        // whole line.
        const auto [next, error] = std::from_chars(field.data(), field.data() + field.size(), numbers[i]);
        if (error != std::errc() || next != field.data() + field.size())
            return false;
        line.remove_prefix(i < 3 ? comma + 1 : comma);
    }
    return line.empty();
}

// A pair that breaks the rule, such as 5,3 (rank above total) or 2,0, is ignored, and the record
// keeps the 0 and 1 that Submit set.
void TakePair(std::int32_t rank, std::int32_t total, std::int32_t &toRank, std::int32_t &toTotal)
{
    if (rank >= 0 && total > 0 && total >= rank) {
        toRank = rank;
        toTotal = total;
    }
}

struct Pair {
    std::int32_t rank = 0;
    std::int32_t total = 0;
    bool climb = false;
};

// The climb record's pair, replaced by the normal record's when the climb has no rank or the
// normal rank is better, or equal with more players. An unranked normal pair never replaces
// a ranked climb pair.
Pair Choose(const kreScoreRecord *climb, const kreScoreRecord *normal, bool bestGame)
{
    Pair chosen;
    if (climb)
        chosen = {bestGame ? climb->bestRank : climb->overallRank, bestGame ? climb->bestTotal : climb->overallTotal, true};
    if (!normal)
        return chosen;
    const Pair other{bestGame ? normal->bestRank : normal->overallRank,
                     bestGame ? normal->bestTotal : normal->overallTotal, false};
    // Climb 3 of 50 against normal 3 of 80 picks the normal pair. Normal 0 of 80 is never better,
    // but it still replaces a climb pair whose rank is 0.
    const bool better = other.rank > 0 && (other.rank < chosen.rank || (other.rank == chosen.rank && other.total > chosen.total));
    if (!climb || chosen.rank == 0 || better)
        chosen = other;
    return chosen;
}

std::string RankLine(const char *label, const Pair &pair)
{
    std::string line = label;
    if (pair.rank == 0 || pair.total == 0)
        return line + "[unranked]";
    line += kreStatisticsText::Ordinal(pair.rank) + " of " + std::to_string(pair.total);
    if (pair.climb)
        line += " (+)";
    return line;
}

} // namespace

bool BuildRecord(const kreResultHistory &history, std::int32_t type, const std::string &gameKey, std::uint32_t code,
                 kreScoreRecord &record)
{
    if (history.GamesPlayed() <= 0 || (type != 0 && type != 1))
        return false;
    // Filled in a local record so the caller's record stays unchanged when any check below fails.
    kreScoreRecord built;
    built.gameKey = kreScoreBody::ReduceKey(gameKey);
    built.type = type;
    built.code = code;
    built.wins = history.Wins();
    built.losses = history.Losses();
    // Climb records carry the total score, narrowed by Clamped; normal records carry the average.
    built.score = type == 1 ? Clamped(history.TotalScore()) : history.AverageScore();
    built.time = history.AverageTime();
    built.bestGame = history.Best().gameNumber;
    built.bestScore = history.Best().score;
    built.bestTime = history.Best().time;
    if (built.gameKey.empty() || built.wins < 0 || built.losses < 0 || built.score < 0 || built.time < 0 ||
        built.bestTime < 0)
        return false;
    record = std::move(built);
    return true;
}

std::string_view MessageOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::kNoService:
        return kNoServiceText;
    case Outcome::kUnable:
        return kUnableText;
    case Outcome::kFailed:
        return kErrorText;
    default:
        return {};
    }
}

Result Submit(const Request &request)
{
    Result result;
    result.records = request.records;
    // The checks run in this order, so an empty list reports kNothingToSend even without a service
    // address.
    if (request.records.empty()) {
        result.outcome = Outcome::kNothingToSend;
        return result;
    }
    if (request.submitAddress.empty()) {
        result.outcome = Outcome::kNoService;
        return result;
    }
    if (request.records.size() > kMaxRecords) {
        result.outcome = Outcome::kUnable;
        return result;
    }
    // Ranks are reset before sending, so a record the answer skips with an empty or missing line
    // reads as 0 of 1. RankCell and RankLine show it as "[unranked]", and RankTextsOf still marks
    // the lines shown.
    for (kreScoreRecord &record : result.records) {
        record.overallRank = 0;
        record.overallTotal = 1;
        record.bestRank = 0;
        record.bestTotal = 1;
    }
    kreHttpRequest post;
    post.address = request.submitAddress;
    post.body = kreScoreBody::Seal(kreScoreBody::Format(request.sender, result.records), request.keys);
    post.userAgent = std::string(kreScoreDefaults::kUserAgent);
    post.timeoutSeconds = request.timeoutSeconds;
    post.caFile = request.caFile;
    const kreHttpAnswer answer = kreHttpPost::Post(post);
    if (!answer.ok) {
        result.outcome = Outcome::kFailed;
        result.detail = answer.error;
        return result;
    }
    // A transport success whose body is not of the rank form still counts as kFailed, and the
    // records keep the reset ranks.
    if (!ApplyAnswer(answer.body, result.records)) {
        result.outcome = Outcome::kFailed;
        result.detail = "answer not of the rank form";
        return result;
    }
    result.outcome = Outcome::kSubmitted;
    return result;
}

Request RequestFor(const kreSettings &settings, std::vector<kreScoreRecord> records)
{
    Request request;
    const krePlayerValues &player = settings.Player();
    request.sender.name = player.name;
    request.sender.location = player.location;
    request.sender.email = player.email;
    request.sender.player = settings.PlayerName();
    request.records = std::move(records);
    request.submitAddress = settings.SubmitAddress();
    request.timeoutSeconds = player.timeout;
    request.caFile = settings.Program().scorecafile;
    request.keys = settings.ScoreKeys();
    return request;
}

bool ApplyAnswer(std::string_view answer, std::vector<kreScoreRecord> &records)
{
    // Works on a copy and assigns it back only at the end, so any bad line leaves the caller's
    // records untouched.
    std::vector<kreScoreRecord> updated = records;
    std::size_t index = 0;
    while (!answer.empty()) {
        // Every line, the last one included, must end with \r\n. "1,10,2,10\r\n\r\n" for three
        // records ranks the first, skips the second and leaves the third as it was.
        const std::size_t end = answer.find("\r\n");
        if (end == std::string_view::npos || index == updated.size())
            return false;
        const std::string_view line = answer.substr(0, end);
        answer.remove_prefix(end + 2);
        // The index advances for empty lines too, so answer lines stay matched to records by
        // position.
        kreScoreRecord &record = updated[index++];
        if (line.empty())
            continue;
        std::int32_t numbers[4];
        if (!ReadAnswerLine(line, numbers))
            return false;
        TakePair(numbers[0], numbers[1], record.overallRank, record.overallTotal);
        TakePair(numbers[2], numbers[3], record.bestRank, record.bestTotal);
    }
    records = std::move(updated);
    return true;
}

RankTexts RankTextsOf(const std::vector<kreScoreRecord> &records)
{
    // Only the first record of each type counts; later records of the same type do not affect the
    // texts.
    const kreScoreRecord *climb = nullptr;
    const kreScoreRecord *normal = nullptr;
    for (const kreScoreRecord &record : records) {
        if (record.type == 1 && !climb)
            climb = &record;
        if (record.type == 0 && !normal)
            normal = &record;
    }
    const Pair overall = Choose(climb, normal, false);
    const Pair best = Choose(climb, normal, true);
    RankTexts texts;
    // With no record of either type both pairs keep total 0 and shown is false; after Submit every
    // total is at least 1.
    texts.shown = overall.total != 0 || best.total != 0;
    texts.overall = RankLine("Overall rank: ", overall);
    texts.best = RankLine("Best game rank: ", best);
    return texts;
}

std::string RankCell(std::int32_t rank, std::int32_t total, bool answered)
{
    if (!answered)
        return "-";
    if (rank == 0 || total == 0)
        return "[unranked]";
    return kreStatisticsText::Ordinal(rank) + " of " + std::to_string(total);
}

std::string PageKey(std::string_view name)
{
    return kreScoreBody::ReduceKey(name);
}

std::string ScorePage(const std::string &folder, const std::string &gameKey, Tab tab)
{
    // Tab::kCombined has no suffix: ScorePage("pages", key, Tab::kClimb) gives "pages/<reduced
    // key>_climb.html", and the combined tab gives "pages/<reduced key>.html".
    const char *suffix = tab == Tab::kNormal ? "_kre" : tab == Tab::kClimb ? "_climb" : "";
    return folder + "/" + PageKey(gameKey) + suffix + ".html";
}

} // namespace kreHighScores
