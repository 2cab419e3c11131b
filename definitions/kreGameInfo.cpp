#include "kreGameInfo.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

struct IconRow {
    const char *name;
    const char *category;
};

// The position is the icon index, which is also the picture in the game list.
constexpr IconRow kIcons[kreGameInfo::kIconCount] = {
    {"Castle", "Castle Type"},
    {"Golf", "Golf Type"},
    {"BlackJack", "BlackJack Type"},
    {"Addition", "Addition Type"},
    {"Pyramid", "Pyramid Type"},
    {"FreeCell", "FreeCell Type"},
    {"Klondike", "Klondike Type"},
    {"Fan", "Fan Type"},
    {"Yukon", "Yukon Type"},
    {"Spider", "Spider Type"},
    {"Pelmanism", "Pelmanism Type"},
    {"Matching", "Matching Type"},
    {"Gaps", "Gaps Type"},
    {"Canfield", "Canfield Type"},
    {"Thieves", "Forty Thieves Type"},
    {"Default", ""},
    {"One", "One Deck Type"},
    {"Two", "Two Deck Type"},
    {"Three", "Three Deck Type"},
    {"Four", "Four Deck Type"},
};

// Keywords are ASCII; the C-locale comparison keeps 8-bit name bytes from matching by accident.
char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiAlnum(char c)
{
    const char lower = LowerAscii(c);
    return IsAsciiDigit(c) || (lower >= 'a' && lower <= 'z');
}

bool EqualsIgnoringCase(const char *a, const char *b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (LowerAscii(*a) != LowerAscii(*b))
            return false;
    }
    return *a == *b;
}

// Reads the leading decimal digits; a number too large for an index gives the largest one,
// which has no picture and no category like any other index past the table.
int ReadDecimalIndex(const char *value)
{
    errno = 0;
    const long number = std::strtol(value, nullptr, 10);
    if (errno == ERANGE || number > INT_MAX)
        return INT_MAX;
    return static_cast<int>(number);
}

} // namespace

int kreGameInfo::IconIndex(const char *value)
{
    if (value == nullptr)
        return kDefaultIcon;
    for (int index = 0; index < kIconCount; ++index) {
        if (EqualsIgnoringCase(value, kIcons[index].name))
            return index;
    }
    return IsAsciiDigit(value[0]) ? ReadDecimalIndex(value) : kDefaultIcon;
}

const char *kreGameInfo::IconName(int index)
{
    return (index >= 0 && index < kIconCount) ? kIcons[index].name : nullptr;
}

const char *kreGameInfo::CategoryOf(int index)
{
    return (index >= 0 && index < kIconCount) ? kIcons[index].category : "";
}

std::string kreGameInfo::FileNameOf(const std::string &name)
{
    std::string fileName;
    for (const char c : name) {
        if (IsAsciiAlnum(c))
            fileName += LowerAscii(c);
    }
    return fileName;
}

bool kreGameInfo::IsSafeFileName(const std::string &base)
{
    if (base.empty() || base == "." || base == "..")
        return false;
    for (const char c : base) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}
