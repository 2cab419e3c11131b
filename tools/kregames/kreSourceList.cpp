#include "kreSourceList.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

namespace kreSourceList {

namespace {

std::string Trimmed(const std::string &line)
{
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(line.begin(), line.end(), isBlank);
    auto last = std::find_if_not(line.rbegin(), line.rend(), isBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

bool HasXmlExtension(const std::filesystem::path &path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".xml";
}

} // namespace

bool FromOrderFile(const std::filesystem::path &orderFile, std::vector<std::filesystem::path> &sources,
                   std::string &error)
{
    std::ifstream in(orderFile);
    if (!in) {
        error = orderFile.string() + ": cannot be read";
        return false;
    }
    const std::filesystem::path folder = orderFile.parent_path();
    std::string line;
    while (std::getline(in, line)) {
        const std::string name = Trimmed(line.substr(0, line.find('#')));
        if (!name.empty())
            sources.push_back(folder / name);
    }
    if (in.bad()) {
        error = orderFile.string() + ": cannot be read";
        return false;
    }
    if (sources.empty()) {
        error = orderFile.string() + ": names no game source";
        return false;
    }
    return true;
}

bool FromFolder(const std::filesystem::path &folder, std::vector<std::filesystem::path> &sources, std::string &error)
{
    std::error_code code;
    std::filesystem::directory_iterator it(folder, code);
    if (code) {
        error = folder.string() + ": cannot be read as a folder (" + code.message() + ")";
        return false;
    }
    std::vector<std::filesystem::path> found;
    for (; it != std::filesystem::directory_iterator(); it.increment(code)) {
        if (code)
            break;
        std::error_code ignored;
        if (it->is_regular_file(ignored) && HasXmlExtension(it->path()))
            found.push_back(it->path());
    }
    if (code) {
        error = folder.string() + ": cannot be read as a folder (" + code.message() + ")";
        return false;
    }
    std::sort(found.begin(), found.end(),
              [](const auto &a, const auto &b) { return a.filename().string() < b.filename().string(); });
    if (found.empty()) {
        error = folder.string() + ": holds no .xml game source";
        return false;
    }
    sources.insert(sources.end(), found.begin(), found.end());
    return true;
}

} // namespace kreSourceList
