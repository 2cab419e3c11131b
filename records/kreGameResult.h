#pragma once
// One finished game, and its line in a statistics log.
//
// A log line is "%d,%c,%d,%d,%04d-%02d-%02d %02d:%02d:%02d,%08X": game number, W or L, score,
// time in tenths, the date, and a check value computed from those fields. The check value
// tells a line the program wrote from one edited by hand; it is no secret, only a seal.

#include <cstdint>
#include <string>
#include <string_view>

// Local calendar date and time; all zero when there is none.
struct kreDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t dayOfWeek = 0; // 0 Sunday
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t millisecond = 0;

    static kreDate Now();
    // The system's file time of this date taken as it stands (100-nanosecond steps since
    // 1601-01-01); 0 for an empty date.
    std::uint64_t FileTime() const;
    bool IsEmpty() const { return year == 0 && month == 0 && day == 0; }
    // Whether the fields make a real date and time (seconds up to 59).
    bool IsValid() const;
    // Fills the day of the week from the date.
    void SetDayOfWeek();
    bool operator==(const kreDate &other) const = default;
};

struct kreGameResult {
    static constexpr std::int32_t kEmptyTime = 60000;

    std::int32_t gameNumber = 0;
    std::int32_t score = 0;
    std::int32_t time = kEmptyTime; // tenths of a second
    bool won = false;
    bool climb = false;
    kreDate date;

    // Same game, score, time and flags: the repeat that is recorded once only.
    bool IsRepeatOf(const kreGameResult &other) const
    {
        return gameNumber == other.gameNumber && score == other.score && time == other.time && won == other.won &&
               climb == other.climb;
    }
    // Whether this result is better than best: a win beats a loss, then the higher score, then
    // at equal score the shorter time.
    bool Beats(const kreGameResult &best) const;
};

namespace kreLogLine {

constexpr std::string_view kHeader = "#BRINDLE V1";

// The line without its line end.
std::string Format(const kreGameResult &result);
// Reads a line without its line end. False for a line of another layout or whose check value
// does not match; result is then unchanged.
bool Parse(std::string_view line, kreGameResult &result);
// The check value of a line's fields.
std::uint32_t CheckValue(const kreGameResult &result);

} // namespace kreLogLine
