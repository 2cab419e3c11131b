#include "kreGameLog.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace kreGameLog {

namespace {

constexpr std::size_t kMaxHeaderLength = 255;
constexpr int kMaxAsideNames = 1000;
constexpr std::string_view kLineEnd = "\r\n";

bool ReadWhole(const std::string &path, std::string &text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The finished lines of the text, without their line ends; an unfinished last line is left
// out: it is the line a crash cut short.
std::vector<std::string_view> FinishedLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', begin)) {
        std::string_view line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        begin = end + 1;
    }
    return lines;
}

bool IsHeader(std::string_view line)
{
    return line.size() <= kMaxHeaderLength && line.substr(0, kreLogLine::kHeader.size()) == kreLogLine::kHeader;
}

// Whether the text is the start of a header line that a crash cut short.
bool IsUnfinishedHeader(std::string_view text)
{
    const std::string header = std::string(kreLogLine::kHeader) + std::string(kLineEnd);
    return text.size() < header.size() && std::string_view(header).substr(0, text.size()) == text;
}

// Cuts an unfinished last line off, so the next line starts on a line of its own, and answers
// the size the log keeps (0: it holds not even a whole header and begins anew).
std::uintmax_t DropUnfinishedLine(const std::string &path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0)
        return 0;
    std::ifstream in(path, std::ios::binary);
    const std::uintmax_t tail = size < 512 ? size : 512;
    std::string last(static_cast<std::size_t>(tail), '\0');
    in.seekg(static_cast<std::streamoff>(size - tail));
    if (!in.read(last.data(), static_cast<std::streamsize>(tail)) || last.back() == '\n')
        return size;
    in.close();
    const std::size_t lineEnd = last.rfind('\n');
    std::uintmax_t kept = size;
    if (lineEnd != std::string::npos)
        kept = size - tail + lineEnd + 1;
    else if (size == tail && IsUnfinishedHeader(last))
        kept = 0;
    // Anything else without a line end in its last 512 bytes is left for the reader to refuse.
    if (kept != size)
        std::filesystem::resize_file(path, kept, error);
    return error ? size : kept;
}

} // namespace

Status Read(const std::string &path, bool climb, std::vector<kreGameResult> &results)
{
    results.clear();
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return Status::Missing;
    std::string text;
    if (!ReadWhole(path, text))
        return Status::Damaged;
    const std::vector<std::string_view> lines = FinishedLines(text);
    // A log whose header line itself was never finished holds nothing yet.
    if (lines.empty())
        return text.empty() || IsUnfinishedHeader(text) ? Status::Read : Status::Damaged;
    if (!IsHeader(lines.front()))
        return Status::Damaged;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        kreGameResult result;
        if (!kreLogLine::Parse(lines[i], result) ||
            (climb && result.gameNumber != static_cast<std::int32_t>(results.size() + 1))) {
            results.clear();
            return Status::Damaged;
        }
        result.climb = climb;
        results.push_back(result);
    }
    return Status::Read;
}

bool Append(const std::string &path, const kreGameResult &result)
{
    std::error_code error;
    const bool isNew = !std::filesystem::exists(path, error) || DropUnfinishedLine(path) == 0;
    std::string block;
    if (isNew)
        block.append(kreLogLine::kHeader).append(kLineEnd);
    block.append(kreLogLine::Format(result)).append(kLineEnd);
    std::FILE *file = std::fopen(path.c_str(), "ab");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(block.data(), 1, block.size(), file) == block.size();
    const bool flushed = std::fflush(file) == 0;
    return std::fclose(file) == 0 && written && flushed;
}

bool SetAside(const std::string &path, std::string &aside)
{
    std::error_code error;
    for (int i = 1; i <= kMaxAsideNames; ++i) {
        aside = path + ".bad" + (i == 1 ? std::string() : std::to_string(i));
        if (std::filesystem::exists(aside, error))
            continue;
        std::filesystem::rename(path, aside, error);
        return !error;
    }
    aside.clear();
    return false;
}

} // namespace kreGameLog
