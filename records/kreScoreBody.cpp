/*
 * Builds, seals, opens and parses score submissions. Format writes a header line of sender fields
 * and one comma-separated line per record, each ended by CR LF. Seal XORs the text and a
 * terminating zero with the key's scramble bytes and appends a 4-byte check value; Open reverses
 * it. Parse then turns the text back into a sender and records. Sender text is backslash-escaped,
 * while a record's game key holds only lowercase letters and digits, so record lines are split at
 * every comma.
 */
#include "kreScoreBody.h"

#include <charconv>
#include <cstdio>

namespace kreScoreBody {

namespace {

// A line break or zero byte inside a field would end the line or the text early: control
// characters become blanks before escaping.
char Printable(char c)
{
    // The bytes below 0x20 include CR, LF and zero.
    return static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
}

// Commas and backslashes are dropped rather than escaped, so the field needs no unescaping. The
// limit is applied before dropping: Cut("a,b", 3) gives "ab".
std::string Cut(std::string_view text, std::size_t limit)
{
    std::string cut;
    for (char c : text.substr(0, limit)) {
        if (c != ',' && c != '\\')
            cut.push_back(Printable(c));
    }
    return cut;
}

bool IsLowerKey(std::string_view key)
{
    // The key must already be in the form ReduceKey produces: non-empty, at most kMaxGameKey
    // bytes, only a-z and 0-9.
    if (key.empty() || key.size() > kMaxGameKey)
        return false;
    for (char c : key) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

bool HasControl(std::string_view text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20)
            return true;
    }
    return false;
}

// Splits at commas without a backslash before them; the fields stay escaped.
std::vector<std::string_view> SplitEscaped(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A backslash skips the next character, so an escaped comma does not split the line; a
        // trailing backslash just ends the loop.
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == ',') {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last field is pushed after the loop, so n unescaped commas give n + 1 fields, and an
    // empty line gives one empty field.
    fields.push_back(line.substr(start));
    return fields;
}

bool Unescape(std::string_view field, std::size_t limit, std::string &text)
{
    // The limit applies to the escaped text, before unescaping.
    if (field.size() > limit || HasControl(field))
        return false;
    text.clear();
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\') {
            if (i + 1 == field.size() || (field[i + 1] != ',' && field[i + 1] != '\\'))
                return false;
            ++i;
        }
        text.push_back(field[i]);
    }
    return true;
}

template <typename Number>
bool ReadNumber(std::string_view field, Number &value)
{
    // Eleven characters fit a minus sign and ten digits, which covers every 32-bit value.
    // from_chars must consume the whole field, so "12x" is refused.
    if (field.empty() || field.size() > 11 || field[0] == '+')
        return false;
    const char *end = field.data() + field.size();
    const auto [next, error] = std::from_chars(field.data(), end, value);
    return error == std::errc() && next == end;
}

bool ReadHeader(std::string_view line, kreScoreSender &sender, std::string &reason)
{
    const std::vector<std::string_view> fields = SplitEscaped(line);
    // A header has exactly eight fields: the first word, four escaped sender fields, the program,
    // the version and the tag.
    if (fields.size() != 8 || fields[0] != kFirstWord || fields[7] != kTag) {
        reason = "first line is not a submission header";
        return false;
    }
    if (!Unescape(fields[1], kMaxEscapedField, sender.name) || !Unescape(fields[2], kMaxEscapedField, sender.location) ||
        !Unescape(fields[3], kMaxEscapedField, sender.email) || !Unescape(fields[4], kMaxEscapedField, sender.player) ||
        !Unescape(fields[5], kMaxProgram, sender.program) || !Unescape(fields[6], kMaxVersion, sender.version)) {
        reason = "bad text field in the first line";
        return false;
    }
    if (sender.name.empty() || sender.email.empty()) {
        reason = "no name or e-mail";
        return false;
    }
    return true;
}

bool ReadRecord(std::string_view line, kreScoreRecord &record, std::string &reason)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // Record lines are split at every comma with no escapes, since the key holds only letters and
    // digits and the rest are numbers.
    for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(line.substr(start));
    if (fields.size() != 10) {
        reason = "record line without ten fields";
        return false;
    }
    if (!IsLowerKey(fields[0])) {
        reason = "bad game key";
        return false;
    }
    // The record is reset only after the key check, so the earlier refusals leave it untouched
    // while the later ones leave it partly filled.
    record = kreScoreRecord{};
    record.gameKey = std::string(fields[0]);
    std::int32_t *numbers[] = {&record.type, &record.wins, &record.losses, &record.score,
                               &record.time, &record.bestGame, &record.bestScore, &record.bestTime};
    // The pointer table maps fields 1 to 8 onto the numeric members in order; field 9, the code,
    // is read on its own.
    for (std::size_t i = 0; i < 8; ++i) {
        if (!ReadNumber(fields[i + 1], *numbers[i])) {
            reason = "bad number in a record line";
            return false;
        }
    }
    if (!ReadNumber(fields[9], record.code)) {
        reason = "bad game code";
        return false;
    }
    // bestScore is the only number allowed to be negative, and type must be 0 or 1.
    if ((record.type != 0 && record.type != 1) || record.wins < 0 || record.losses < 0 || record.score < 0 ||
        record.time < 0 || record.bestGame < 0 || record.bestTime < 0) {
        reason = "record out of range";
        return false;
    }
    // The sum is taken in 64 bits so two large counts cannot overflow; both are already
    // non-negative.
    if (static_cast<std::int64_t>(record.wins) + record.losses == 0) {
        reason = "record without games";
        return false;
    }
    return true;
}

} // namespace

std::string Escape(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        const bool special = c == ',' || c == '\\';
        // The length check runs before each character, so the result never exceeds
        // kMaxEscapedField and an escape pair is never split. If a comma needs two bytes but one
        // is left, it and everything after it are dropped.
        if (escaped.size() + (special ? 2 : 1) > kMaxEscapedField)
            break;
        if (special)
            escaped.push_back('\\');
        escaped.push_back(Printable(c));
    }
    return escaped;
}

std::string ReduceKey(std::string_view key)
{
    std::string reduced;
    for (char c : key) {
        // Characters other than letters and digits are dropped: "Two-Suit 4" becomes "twosuit4".
        if (reduced.size() == kMaxGameKey)
            break;
        if (c >= 'A' && c <= 'Z')
            reduced.push_back(static_cast<char>(c - 'A' + 'a'));
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            reduced.push_back(c);
    }
    return reduced;
}

std::string Format(const kreScoreSender &sender, const std::vector<kreScoreRecord> &records)
{
    std::string text(kFirstWord);
    // The four free-text fields are escaped, while the program and the version go through Cut,
    // matching the limits ReadHeader uses for them.
    for (const std::string *field : {&sender.name, &sender.location, &sender.email, &sender.player}) {
        text += ',';
        text += Escape(*field);
    }
    text += ',';
    text += Cut(sender.program, kMaxProgram);
    text += ',';
    text += Cut(sender.version, kMaxVersion);
    text += ',';
    text += kTag;
    text += "\r\n";
    for (const kreScoreRecord &record : records) {
        char numbers[160];
        // 160 bytes hold nine numbers of at most 11 characters each, with the commas and the line
        // end.
        std::snprintf(numbers, sizeof numbers, ",%d,%d,%d,%d,%d,%d,%d,%d,%u\r\n", record.type, record.wins,
                      record.losses, record.score, record.time, record.bestGame, record.bestScore, record.bestTime,
                      record.code);
        // The key is reduced on writing so that ReadRecord's plain comma split and IsLowerKey
        // accept it.
        text += ReduceKey(record.gameKey);
        text += numbers;
    }
    return text;
}

std::uint32_t CheckValue(std::string_view plain, std::uint32_t multiplier)
{
    // A multiplicative hash in 32-bit unsigned arithmetic that wraps modulo 2^32. Example: "A"
    // with multiplier 31 gives h = 65 and returns 65 * 31 = 2015.
    std::uint32_t h = 0;
    for (char c : plain)
        h = h * multiplier + static_cast<unsigned char>(c);
    return h * multiplier; // the terminating zero
}

std::string Seal(std::string_view plain, const kreScoreKeys &keys)
{
    std::string wire;
    wire.reserve(plain.size() + 1 + kCheckSize);
    // The loop runs up to plain.size() inclusive, so the terminating zero is scrambled too; the
    // scramble bytes repeat every kScrambleSize.
    for (std::size_t i = 0; i <= plain.size(); ++i) {
        const unsigned char byte = i < plain.size() ? static_cast<unsigned char>(plain[i]) : 0;
        wire.push_back(static_cast<char>(byte ^ keys.scramble[i % kreScoreKeys::kScrambleSize]));
    }
    const std::uint32_t check = CheckValue(plain, keys.multiplier);
    // The check value is appended highest byte first and is not scrambled.
    for (int shift = 24; shift >= 0; shift -= 8)
        wire.push_back(static_cast<char>((check >> shift) & 0xFF));
    return wire;
}

bool Open(std::string_view wire, const kreScoreKeys &keys, std::string &plain)
{
    // The smallest wire is one scrambled zero plus the check bytes.
    if (wire.size() < 1 + kCheckSize)
        return false;
    const std::size_t length = wire.size() - kCheckSize;
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(static_cast<char>(static_cast<unsigned char>(wire[i]) ^ keys.scramble[i % kreScoreKeys::kScrambleSize]));
    // The last unscrambled byte must be the terminator, and no zero may come before it, matching
    // what Seal produces.
    if (text.back() != '\0')
        return false;
    text.pop_back();
    if (text.find('\0') != std::string::npos)
        return false;
    std::uint32_t check = 0;
    for (std::size_t i = length; i < wire.size(); ++i)
        check = (check << 8) | static_cast<unsigned char>(wire[i]);
    // A wrong key or a damaged byte is caught here. plain is assigned only after every check
    // passes.
    if (check != CheckValue(text, keys.multiplier))
        return false;
    plain = std::move(text);
    return true;
}

bool Parse(std::string_view plain, std::size_t maxRecords, kreScoreSubmission &submission, std::string &reason)
{
    kreScoreSubmission read;
    bool first = true;
    // Every line, the last included, must end with CR LF, or the whole text is refused.
    while (!plain.empty()) {
        const std::size_t end = plain.find("\r\n");
        if (end == std::string_view::npos) {
            reason = "line without line end";
            return false;
        }
        const std::string_view line = plain.substr(0, end);
        plain.remove_prefix(end + 2);
        if (first) {
            if (!ReadHeader(line, read.sender, reason))
                return false;
            first = false;
            continue;
        }
        // The count is checked before each record, so exactly maxRecords records are accepted and
        // one more refuses the text.
        if (read.records.size() == maxRecords) {
            reason = "too many records";
            return false;
        }
        kreScoreRecord record;
        if (!ReadRecord(line, record, reason))
            return false;
        read.records.push_back(std::move(record));
    }
    if (first) {
        reason = "empty submission";
        return false;
    }
    if (read.records.empty()) {
        reason = "no records";
        return false;
    }
    // submission changes only on success; on failure it keeps its old contents and reason says
    // why.
    submission = std::move(read);
    return true;
}

} // namespace kreScoreBody
