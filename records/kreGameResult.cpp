#include "kreGameResult.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <limits>

#include <QDateTime>

namespace {

// Four tables of 256 pseudo-random words, made once at compile time from a fixed seed: the
// check value is a tabulation hash of the line's fields, so any changed byte changes it.
constexpr std::uint64_t kSeed = 0x51A7'1E0B'2C6D'93F5ULL;

constexpr std::uint64_t SplitMix(std::uint64_t &state)
{
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

using Tables = std::array<std::array<std::uint32_t, 256>, 4>;

constexpr Tables MakeTables()
{
    Tables tables{};
    std::uint64_t state = kSeed;
    for (auto &table : tables)
        for (auto &word : table)
            word = static_cast<std::uint32_t>(SplitMix(state) >> 16);
    return tables;
}

constexpr Tables kTables = MakeTables();

std::uint32_t RotateLeft(std::uint32_t value, int bits)
{
    return value << bits | value >> (32 - bits);
}

std::uint32_t Mix(std::uint32_t hash, std::int32_t field)
{
    const auto bits = static_cast<std::uint32_t>(field);
    for (int i = 0; i < 4; ++i)
        hash = RotateLeft(hash, 7) ^ kTables[static_cast<std::size_t>(i)][(bits >> (8 * i)) & 0xFF];
    return hash;
}

// Reads a decimal number up to the separator and steps past the separator.
bool ReadField(std::string_view &text, std::int32_t &value, char separator)
{
    const char *begin = text.data();
    const char *end = text.data() + text.size();
    const auto [next, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || next == begin || next == end || *next != separator)
        return false;
    text.remove_prefix(static_cast<std::size_t>(next - begin) + 1);
    return true;
}

bool ReadCheck(std::string_view text, std::uint32_t &value)
{
    if (text.empty())
        return false;
    const auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && next == text.data() + text.size();
}

constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

} // namespace

kreDate kreDate::Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    kreDate date;
    date.year = now.date().year();
    date.month = now.date().month();
    date.day = now.date().day();
    date.dayOfWeek = now.date().dayOfWeek() % 7;
    date.hour = now.time().hour();
    date.minute = now.time().minute();
    date.second = now.time().second();
    date.millisecond = now.time().msec();
    return date;
}

bool kreDate::IsValid() const
{
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return year >= 1601 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1] &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

void kreDate::SetDayOfWeek()
{
    if (!IsValid())
        return;
    // 1970-01-01 was a Thursday.
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    dayOfWeek = static_cast<std::int32_t>(((days % 7) + 7 + 4) % 7);
}

std::uint64_t kreDate::FileTime() const
{
    if (!IsValid())
        return 0;
    constexpr std::int64_t kDaysTo1970 = 134774; // 1601-01-01 to 1970-01-01
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
    const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return static_cast<std::uint64_t>(seconds) * 10'000'000ULL + static_cast<std::uint64_t>(millisecond) * 10'000ULL;
}

bool kreGameResult::Beats(const kreGameResult &best) const
{
    if (won != best.won)
        return won;
    if (score != best.score)
        return score > best.score;
    return time < best.time;
}

namespace kreLogLine {

std::uint32_t CheckValue(const kreGameResult &result)
{
    std::uint32_t hash = 0x2545F491u;
    for (const std::int32_t field : {result.gameNumber, std::int32_t(result.won ? 1 : 0), result.score, result.time,
                                     result.date.year, result.date.month, result.date.day, result.date.hour,
                                     result.date.minute, result.date.second})
        hash = Mix(hash, field);
    return hash;
}

std::string Format(const kreGameResult &result)
{
    char line[128];
    const kreDate &d = result.date;
    std::snprintf(line, sizeof line, "%d,%c,%d,%d,%04d-%02d-%02d %02d:%02d:%02d,%08X", result.gameNumber,
                  result.won ? 'W' : 'L', result.score, result.time, d.year, d.month, d.day, d.hour, d.minute,
                  d.second, CheckValue(result));
    return line;
}

bool Parse(std::string_view line, kreGameResult &result)
{
    kreGameResult read;
    std::string_view text = line;
    if (!ReadField(text, read.gameNumber, ',') || text.size() < 2 || text[1] != ',')
        return false;
    read.won = text[0] == 'W';
    text.remove_prefix(2);
    kreDate &d = read.date;
    if (!ReadField(text, read.score, ',') || !ReadField(text, read.time, ',') || !ReadField(text, d.year, '-') ||
        !ReadField(text, d.month, '-') || !ReadField(text, d.day, ' ') || !ReadField(text, d.hour, ':') ||
        !ReadField(text, d.minute, ':') || !ReadField(text, d.second, ','))
        return false;
    std::uint32_t check = 0;
    if (!ReadCheck(text, check) || check != CheckValue(read))
        return false;
    d.SetDayOfWeek();
    result = read;
    return true;
}

} // namespace kreLogLine
