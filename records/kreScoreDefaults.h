#pragma once
// The values the high-score client and the score service must agree on, in one place: the
// paths of the three addresses, the scramble table and the check value's multiplier. The
// client reads overrides from the settings, the service from its command line; both start
// from these.
//
// No service is chosen by default: sending a player's name and e-mail to a host nobody picked
// is not a default. The service's own listening default is the loopback address.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct kreScoreKeys {
    static constexpr std::size_t kScrambleSize = 64;
    using ScrambleTable = std::array<std::uint8_t, kScrambleSize>;

    ScrambleTable scramble;
    std::uint32_t multiplier;

    // The shared defaults.
    static kreScoreKeys Defaults();
    // The table as 128 hexadecimal digits, and back; false (table unchanged) for any other text.
    static std::string ToHex(const ScrambleTable &table);
    static bool FromHex(std::string_view hex, ScrambleTable &table);
};

namespace kreScoreDefaults {

extern const kreScoreKeys::ScrambleTable kScrambleTable;
constexpr std::uint32_t kCheckMultiplier = 16777619u;

constexpr std::string_view kListingPath = "/topscores/scores/vlm/listing_kre.html";
constexpr std::string_view kScorePagesPath = "/topscores/scores/vlm";
constexpr std::string_view kSubmitPath = "/topscores/kre/submit.php";

// The service the client talks to: empty, none chosen.
constexpr std::string_view kServiceAddress = "";
// Where the service listens unless told otherwise.
constexpr std::string_view kListenAddress = "127.0.0.1";
constexpr std::uint16_t kListenPort = 8080;

// The user agent of a submission.
constexpr std::string_view kUserAgent = "KRE 1.9";

// The three addresses below a service address ("https://scores.example.org:8443"); a
// trailing "/" of the service address is dropped. All three are empty for an empty service.
struct Addresses {
    std::string listing;
    std::string scorePages;
    std::string submit;
};
Addresses AddressesOf(std::string_view service);

} // namespace kreScoreDefaults
