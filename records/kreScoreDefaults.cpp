#include "kreScoreDefaults.h"

namespace kreScoreDefaults {

const kreScoreKeys::ScrambleTable kScrambleTable = {
    0xC1, 0x36, 0x75, 0xCB, 0x4F, 0xEC, 0x64, 0x0A, 0x4E, 0xCE, 0xFC, 0x3B, 0xC7, 0x42, 0x72, 0xA5,
    0xFD, 0x88, 0x95, 0xD3, 0x7F, 0x13, 0xE3, 0x30, 0xCD, 0x2C, 0xC7, 0xD0, 0x18, 0x97, 0xD1, 0x46,
    0xF3, 0x3B, 0xA1, 0x01, 0x62, 0xD2, 0xEA, 0xF2, 0x33, 0xDA, 0x69, 0x06, 0xD9, 0xF1, 0x78, 0x6D,
    0x19, 0x78, 0x82, 0x86, 0xAF, 0xC2, 0x2B, 0x55, 0x2A, 0x0F, 0x65, 0x77, 0x09, 0x2F, 0x1E, 0xEE};

Addresses AddressesOf(std::string_view service)
{
    while (!service.empty() && service.back() == '/')
        service.remove_suffix(1);
    if (service.empty())
        return {};
    const std::string base(service);
    return {base + std::string(kListingPath), base + std::string(kScorePagesPath), base + std::string(kSubmitPath)};
}

} // namespace kreScoreDefaults

kreScoreKeys kreScoreKeys::Defaults()
{
    return {kreScoreDefaults::kScrambleTable, kreScoreDefaults::kCheckMultiplier};
}

std::string kreScoreKeys::ToHex(const ScrambleTable &table)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(kScrambleSize * 2);
    for (std::uint8_t byte : table) {
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 15]);
    }
    return hex;
}

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool kreScoreKeys::FromHex(std::string_view hex, ScrambleTable &table)
{
    if (hex.size() != kScrambleSize * 2)
        return false;
    ScrambleTable read{};
    for (std::size_t i = 0; i < kScrambleSize; ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        read[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    table = read;
    return true;
}
