#include "kreCommandLine.h"

namespace {

bool IsSwitch(const std::string &word, char letter)
{
    return word.size() == 2 && (word[0] == '/' || word[0] == '-') &&
           (word[1] == letter || word[1] == letter - 'A' + 'a');
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

kreCommandLine kreCommandLine::Parse(const std::vector<std::string> &words)
{
    kreCommandLine line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string &word = words[i];
        const bool hasNext = i + 1 < words.size();
        if (IsSwitch(word, 'O')) {
            if (hasNext)
                line.file = words[++i];
        } else if (IsSwitch(word, 'P')) {
            if (hasNext)
                line.player = words[++i];
        } else if (!word.empty()) {
            line.game = word;
        }
    }
    return line;
}

std::vector<std::string> kreCommandLine::Split(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        if (at >= line.size())
            break;
        std::string word;
        if (line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            const std::size_t end = close == std::string_view::npos ? line.size() : close;
            word = std::string(line.substr(at + 1, end - at - 1));
            at = close == std::string_view::npos ? line.size() : close + 1;
        } else {
            const std::size_t start = at;
            while (at < line.size() && !IsBlank(line[at]))
                ++at;
            word = std::string(line.substr(start, at - start));
        }
        words.push_back(std::move(word));
    }
    return words;
}
