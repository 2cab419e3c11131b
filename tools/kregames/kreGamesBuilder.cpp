#include "kreGamesBuilder.h"

#include "clAtomicFile.h"
#include "clXMLCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace {

// The game list finds a game by its name without regard to case.
bool SameName(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

const std::string *FindAttribute(const clXMLTopElement &element, const char *name)
{
    for (const auto &attribute : element.attributes) {
        if (attribute.first == name)
            return &attribute.second;
    }
    return nullptr;
}

} // namespace

bool kreGamesBuilder::AddSource(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Fail(path.string(), "cannot be read");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return Fail(path.string(), "cannot be read");
    return AddText(path.string(), text);
}

bool kreGamesBuilder::AddText(const std::string &name, const std::string &text)
{
    clXMLCheck check;
    if (!check.Check(text))
        return Fail(name, check.Error());
    const auto &top = check.TopElements();
    if (top.empty())
        return Fail(name, "holds no GAME element");
    if (top.size() > 1)
        return Fail(name, "holds " + std::to_string(top.size()) + " elements (line " + std::to_string(top[1].line) +
                              "); a source holds exactly one GAME element");
    const clXMLTopElement &game = top.front();
    if (game.name != "GAME")
        return Fail(name, "line " + std::to_string(game.line) + ": the element is <" + game.name +
                              ">, not <GAME> (names are case-sensitive)");
    const std::string *gameName = FindAttribute(game, "name");
    if (gameName == nullptr || gameName->empty())
        return Fail(name, "line " + std::to_string(game.line) + ": the GAME element has no \"name\"");
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (SameName(m_names[i], *gameName))
            return Fail(name, "the game name \"" + *gameName + "\" is already used by " + m_origins[i]);
    }
    m_games.push_back(text.substr(game.begin, game.end - game.begin));
    m_names.push_back(*gameName);
    m_origins.push_back(name);
    return true;
}

std::string kreGamesBuilder::Document() const
{
    std::string document = "<BRINDLE>\n";
    for (const std::string &game : m_games) {
        document += game;
        document += '\n';
    }
    document += "</BRINDLE>\n";
    return document;
}

bool kreGamesBuilder::Write(const std::filesystem::path &out)
{
    if (m_games.empty())
        return Fail(out.string(), "no games to write");
    const std::string document = Document();
    if (document.size() > kMaxDocumentSize)
        return Fail(out.string(), "the games come to " + std::to_string(document.size()) +
                                      " bytes; the program reads at most 64 MiB");
    uLongf packedSize = compressBound(static_cast<uLong>(document.size()));
    std::string packed(packedSize, '\0');
    const int result = compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                                 reinterpret_cast<const Bytef *>(document.data()), static_cast<uLong>(document.size()),
                                 Z_BEST_COMPRESSION);
    if (result != Z_OK)
        return Fail(out.string(), "compression failed (zlib error " + std::to_string(result) + ")");
    packed.resize(packedSize);
    if (!clAtomicFile::Write(out.string().c_str(), packed))
        return Fail(out.string(), "cannot be written");
    return true;
}

bool kreGamesBuilder::Fail(const std::string &where, const std::string &message)
{
    m_error = where + ": " + message;
    return false;
}
