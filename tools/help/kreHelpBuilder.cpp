#include "kreHelpBuilder.h"

#include "clFile.h"
#include "kreCatalogue.h"
#include "kreGameInfo.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// The help topics the program's commands open, besides the games' own.
constexpr int kTopicGames = 1000;
constexpr int kTopicPlaying = 930;
constexpr int kTopicKeys = 912;

const char *const kStyle =
    "body { font-family: sans-serif; margin: 12px 18px; color: #22262e; background: #fbfaf4; }\n"
    "h1 { color: #1c3470; border-bottom: 2px solid #e4b22c; padding-bottom: 4px; }\n"
    "h2 { color: #1c3470; margin-top: 18px; }\n"
    "a { color: #1c4fa0; }\n"
    "p.nav { font-size: small; background: #e8eee4; padding: 4px 8px; }\n"
    "p.facts { font-size: small; color: #5a6058; }\n"
    "table { border-collapse: collapse; }\n"
    "td, th { border: 1px solid #c8ccc4; padding: 3px 8px; text-align: left; vertical-align: top; }\n"
    "th { background: #e8eee4; }\n";

const char *const kNav = "<p class=\"nav\"><a href=\"index.html\">Contents</a> | <a href=\"games.html\">All games</a> | "
                         "<a href=\"playing.html\">Playing</a> | <a href=\"keys.html\">Commands and keys</a></p>\n";

std::string Escape(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

bool ReadText(const std::filesystem::path &path, std::string &text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool WriteText(const std::filesystem::path &path, const std::string &text)
{
    clFile file;
    return file.Create(path.string().c_str()) && file.Write(text.data(), static_cast<std::int32_t>(text.size())) &&
           file.Close();
}

std::string Collapse(const std::string &text)
{
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

std::string Wrap(const std::string &title, const std::string &body)
{
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escape(title) +
           " - Quillon Help</title>\n<style>\n" + kStyle + "</style>\n</head>\n<body>\n" + kNav + body +
           "</body>\n</html>\n";
}

// Puts generated text in place of a marker comment of a page source.
bool Fill(std::string &body, const std::string &marker, const std::string &content)
{
    const std::size_t at = body.find(marker);
    if (at == std::string::npos)
        return false;
    body.replace(at, marker.size(), content);
    return true;
}

std::string FamilyTitle(const std::string &category) { return category.empty() ? "Other Games" : category; }

// Families in the order of their pictures, then by name.
std::vector<std::string> Families(const kreCatalogue &catalogue)
{
    std::map<std::pair<int, std::string>, bool> seen;
    for (int i = 0; i < catalogue.Count(); ++i)
        seen[{catalogue.Entry(i)->Icon(), catalogue.Entry(i)->Category()}] = true;
    std::vector<std::string> families;
    for (const auto &[key, unused] : seen)
        if (std::find(families.begin(), families.end(), key.second) == families.end())
            families.push_back(key.second);
    return families;
}

// A family's games by name.
std::vector<const kreGameInfo *> GamesOf(const kreCatalogue &catalogue, const std::string &category)
{
    std::vector<const kreGameInfo *> games;
    for (int i = 0; i < catalogue.Count(); ++i)
        if (catalogue.Entry(i)->Category() == category)
            games.push_back(catalogue.Entry(i));
    std::sort(games.begin(), games.end(), [](const kreGameInfo *a, const kreGameInfo *b) { return a->Name() < b->Name(); });
    return games;
}

} // namespace

kreHelpBuilder::kreHelpBuilder(const kreCatalogue &catalogue, std::filesystem::path gameSources,
                               std::filesystem::path pageSources)
    : m_catalogue(catalogue), m_gameSources(std::move(gameSources)), m_pageSources(std::move(pageSources))
{
}

std::string kreHelpBuilder::FamilyPage(const std::string &category)
{
    const std::string name = kreGameInfo::FileNameOf(category);
    return "family-" + (name.empty() ? std::string("other") : name) + ".html";
}

bool kreHelpBuilder::ReadPage(const std::string &name, Page &page, std::string &error) const
{
    if (!ReadText(m_pageSources / name, page.body)) {
        error = "cannot read " + (m_pageSources / name).string();
        return false;
    }
    const std::size_t open = page.body.find("<h1>");
    const std::size_t close = page.body.find("</h1>");
    if (open == std::string::npos || close == std::string::npos || close < open) {
        error = (m_pageSources / name).string() + " has no <h1> title";
        return false;
    }
    page.title = page.body.substr(open + 4, close - open - 4);
    return true;
}

// The comment a definition source opens with: the game in a few sentences, in our words.
std::string kreHelpBuilder::Summary(const std::string &fileName) const
{
    std::string text;
    if (!ReadText(m_gameSources / (fileName + ".xml"), text))
        return {};
    const std::size_t open = text.find("<!--");
    const std::size_t game = text.find("<GAME");
    const std::size_t close = text.find("-->");
    if (open == std::string::npos || close == std::string::npos || (game != std::string::npos && open > game))
        return {};
    std::string summary = Collapse(text.substr(open + 4, close - open - 4));
    // The comment starts with the game's name and a colon; the page shows the name already.
    const std::size_t colon = summary.find(": ");
    if (colon != std::string::npos && colon < 40)
        summary = summary.substr(colon + 2);
    if (!summary.empty())
        summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
    return summary;
}

std::string kreHelpBuilder::FamilyList() const
{
    std::string out = "<ul>\n";
    for (const std::string &family : Families(m_catalogue))
        out += "<li><a href=\"" + FamilyPage(family) + "\">" + Escape(FamilyTitle(family)) + "</a> (" +
               std::to_string(GamesOf(m_catalogue, family).size()) + ")</li>\n";
    return out + "</ul>\n";
}

std::string kreHelpBuilder::GameList() const
{
    std::string out;
    for (const std::string &family : Families(m_catalogue)) {
        out += "<h2><a href=\"" + FamilyPage(family) + "\">" + Escape(FamilyTitle(family)) + "</a></h2>\n<p>";
        bool first = true;
        for (const kreGameInfo *game : GamesOf(m_catalogue, family)) {
            out += (first ? "" : ", ") + std::string("<a href=\"") + FamilyPage(family) + "#" + Escape(game->FileName()) +
                   "\">" + Escape(game->Name()) + "</a>";
            first = false;
        }
        out += "</p>\n";
    }
    return out;
}

std::string kreHelpBuilder::FamilyBody(const std::string &category) const
{
    std::string out = "<h1>" + Escape(FamilyTitle(category)) + "</h1>\n";
    std::string description;
    const std::string name = kreGameInfo::FileNameOf(category);
    if (ReadText(m_pageSources / "families" / ((name.empty() ? "other" : name) + ".html"), description))
        out += description;
    for (const kreGameInfo *game : GamesOf(m_catalogue, category)) {
        const std::string anchor = Escape(game->FileName());
        out += "<h2 id=\"" + anchor + "\"><a name=\"" + anchor + "\"></a>" +
               Escape(game->Name()) + "</h2>\n";
        const std::string summary = Summary(game->FileName());
        if (!summary.empty())
            out += "<p>" + Escape(summary) + "</p>\n";
        out += "<p class=\"facts\">" + std::string(game->Decks() == 1 ? "One deck" : std::to_string(game->Decks()) + " decks") +
               (game->IsPopular() ? ". A favourite of many players." : ".") + "</p>\n";
    }
    return out;
}

std::string kreHelpBuilder::Topics() const
{
    std::string out = "# Help topics: a topic number (or \"contents\") and the page it opens.\n"
                      "contents index.html\n" +
                      std::to_string(kTopicGames) + " games.html\n" + std::to_string(kTopicPlaying) + " playing.html\n" +
                      std::to_string(kTopicKeys) + " keys.html\n";
    std::set<int> written = {kTopicGames, kTopicPlaying, kTopicKeys};
    for (int i = 0; i < m_catalogue.Count(); ++i) {
        const kreGameInfo *game = m_catalogue.Entry(i);
        if (game->HelpId() <= 0 || !written.insert(game->HelpId()).second)
            continue;
        out += std::to_string(game->HelpId()) + " " + FamilyPage(game->Category()) + "#" + game->FileName() + "\n";
    }
    return out;
}

bool kreHelpBuilder::Write(const std::filesystem::path &folder, std::string &error) const
{
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        error = "cannot make " + folder.string() + ": " + made.message();
        return false;
    }
    std::vector<std::pair<std::string, Page>> pages;
    for (const char *name : {"index.html", "games.html", "playing.html", "keys.html"}) {
        Page page;
        if (!ReadPage(name, page, error))
            return false;
        pages.emplace_back(name, std::move(page));
    }
    if (!Fill(pages[0].second.body, "<!-- families -->", FamilyList()) ||
        !Fill(pages[1].second.body, "<!-- games -->", GameList())) {
        error = "index.html needs <!-- families --> and games.html <!-- games -->";
        return false;
    }
    for (const std::string &family : Families(m_catalogue))
        pages.emplace_back(FamilyPage(family), Page{FamilyTitle(family), FamilyBody(family)});
    for (const auto &[name, page] : pages)
        if (!WriteText(folder / name, Wrap(page.title, page.body))) {
            error = "cannot write " + (folder / name).string();
            return false;
        }
    if (!WriteText(folder / "topics.txt", Topics())) {
        error = "cannot write " + (folder / "topics.txt").string();
        return false;
    }
    return true;
}
