#include "kreCardSetList.h"

#include "clFileFinder.h"
#include "clRegistryKey.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char *kPatterns[] = {"*.cards", "*.dat"};
constexpr const char *kOptionsKey = "software\\Brindle\\Quillon\\1.0\\options";

bool SameText(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string InFolder(const std::string &folder, const char *pattern)
{
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
        return folder + pattern;
    return folder + "/" + pattern;
}

// A folder already searched (the installation folder, or an earlier extra folder given twice
// or by another spelling) is searched only once.
bool IsSameFolder(const std::string &a, const std::string &b)
{
    std::error_code error;
    return SameText(a, b) || std::filesystem::equivalent(a, b, error);
}

} // namespace

void kreCardSetList::Build(const std::vector<std::string> &extraFolders)
{
    if (CountFiles(kPatterns[0]) == 0 && CountFiles(kPatterns[1]) == 0)
        return;
    m_entries.clear();
    for (const char *pattern : kPatterns)
        AddMatches(pattern);
    std::vector<std::string> searched = {"."};
    for (const std::string &folder : extraFolders) {
        if (folder.empty() || std::any_of(searched.begin(), searched.end(),
                                          [&folder](const std::string &seen) { return IsSameFolder(seen, folder); }))
            continue;
        searched.push_back(folder);
        for (const char *pattern : kPatterns) {
            const std::string path = InFolder(folder, pattern);
            if (HasFiles(path.c_str()))
                AddMatches(path);
        }
    }
}

void kreCardSetList::AddMatches(const std::string &pattern)
{
    clFileFinder finder;
    for (bool found = finder.First(pattern.c_str()); found; found = finder.Next()) {
        if (finder.IsFolder())
            continue;
        kreCardSetInfo info;
        if (info.Read(finder.Path().c_str()))
            m_entries.push_back(std::move(info));
    }
}

void kreCardSetList::Select(const std::string &faces, const std::string &backs, const std::string &symbols)
{
    m_faceIndex = std::max(0, IndexOf(faces));
    m_backIndex = std::max(0, IndexOf(backs));
    m_symbolIndex = std::max(0, IndexOf(symbols));
}

const char *kreCardSetList::CheckFaces(std::string &faceFile) const
{
    if (m_entries.empty())
        return "Unable to load card set (*.cards) files.\n";
    if (Find(faceFile) != nullptr)
        return nullptr;
    faceFile = kDefaultFile;
    return Find(faceFile) != nullptr ? nullptr : "Unable to load default card set (vorta.cards).\n";
}

int kreCardSetList::IndexOf(const std::string &path) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (SameText(m_entries[i].Path(), path))
            return static_cast<int>(i);
    }
    return -1;
}

const kreCardSetInfo *kreCardSetList::Find(const std::string &path) const
{
    const int index = IndexOf(path);
    return index < 0 ? nullptr : &m_entries[static_cast<std::size_t>(index)];
}

std::vector<std::string> kreCardSetList::ReadExtraFolders()
{
    clRegistryKey options;
    std::string folders;
    if (options.OpenRead(kOptionsKey))
        options.ReadString("cardfolders", folders);
    return SplitFolders(folders);
}

std::vector<std::string> kreCardSetList::SplitFolders(const std::string &text)
{
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        std::string folder = text.substr(start, end - start);
        const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
        folder.erase(folder.begin(), std::find_if_not(folder.begin(), folder.end(), blank));
        folder.erase(std::find_if_not(folder.rbegin(), folder.rend(), blank).base(), folder.end());
        if (!folder.empty())
            folders.push_back(folder);
        start = end + 1;
    }
    return folders;
}
