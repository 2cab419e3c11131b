#include "clFileFinder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

char Folded(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Iterative wildcard match: on a mismatch, go back to the last "*" and let it take one more
// character. Linear in practice and never recursive, whatever the pattern.
bool WildcardMatch(const std::string &pattern, const std::string &name)
{
    std::size_t p = 0, n = 0;
    std::size_t starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || Folded(pattern[p]) == Folded(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// Name order with case ignored; names that differ only in case keep a fixed order.
bool IsBefore(const std::string &a, const std::string &b)
{
    const auto folded = [](char x, char y) { return Folded(x) < Folded(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded))
        return false;
    return a < b;
}

} // namespace

bool clFileFinder::Matches(const std::string &pattern, const std::string &name)
{
    // "*.*" has always meant every file, with or without an extension.
    return pattern == "*.*" ? true : WildcardMatch(pattern, name);
}

bool clFileFinder::First(const char *pattern)
{
    m_matches.clear();
    m_current = 0;
    m_folder.clear();
    if (pattern == nullptr || *pattern == '\0')
        return false;
    std::string text(pattern);
    std::replace(text.begin(), text.end(), '\\', '/');
    const std::size_t cut = text.rfind('/');
    std::string namePattern = text;
    if (cut != std::string::npos) {
        m_folder = cut == 0 ? "/" : text.substr(0, cut);
        namePattern = text.substr(cut + 1);
    }
    std::error_code error;
    std::filesystem::directory_iterator it(m_folder.empty() ? "." : m_folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (Matches(namePattern, name)) {
            std::error_code ignored;
            m_matches.push_back({name, it->is_directory(ignored)});
        }
    }
    std::sort(m_matches.begin(), m_matches.end(), [](const Match &a, const Match &b) { return IsBefore(a.name, b.name); });
    return !m_matches.empty();
}

bool clFileFinder::Next()
{
    if (m_current >= m_matches.size())
        return false;
    return ++m_current < m_matches.size();
}

const std::string &clFileFinder::Name() const
{
    static const std::string none;
    return m_current < m_matches.size() ? m_matches[m_current].name : none;
}

bool clFileFinder::IsFolder() const
{
    return m_current < m_matches.size() && m_matches[m_current].isFolder;
}

std::string clFileFinder::Path() const
{
    if (m_folder.empty())
        return Name();
    return m_folder == "/" ? "/" + Name() : m_folder + "/" + Name();
}

std::int32_t CountFiles(const char *pattern)
{
    clFileFinder finder;
    std::int32_t count = 0;
    for (bool found = finder.First(pattern); found; found = finder.Next())
        ++count;
    return count;
}

bool HasFiles(const char *pattern)
{
    clFileFinder finder;
    for (bool found = finder.First(pattern); found; found = finder.Next())
        if (!finder.IsFolder())
            return true;
    return false;
}
