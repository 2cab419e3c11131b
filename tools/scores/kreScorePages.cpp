#include "kreScorePages.h"

#include "kreStatisticsText.h"

namespace kreScorePages {

namespace {

const char *const kHead = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>";
const char *const kStyle = "</title><style>body{font-family:sans-serif}td,th{padding:2px 8px}"
                           "td{text-align:right}td.t{text-align:left}</style></head><body>\n";
const char *const kTail = "</body></html>\n";

const char *TypeWord(int type)
{
    return type == 1 ? "Climb Mode" : "Solitaire";
}

std::string Cell(const std::string &text, bool isText = false)
{
    return std::string(isText ? "<td class=\"t\">" : "<td>") + Escape(text) + "</td>";
}

} // namespace

std::string Escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped.push_back(c);
        }
    }
    return escaped;
}

std::string Listing(const std::vector<kreScoreTable> &tables)
{
    std::string page = std::string(kHead) + "High scores" + kStyle + "<h1>High scores</h1>\n<table>\n";
    page += "<tr><th>Game</th><th>Type</th><th>Players</th></tr>\n";
    for (const kreScoreTable &table : tables) {
        const std::string file = table.gameKey + (table.type == 1 ? "_climb" : "_kre") + ".html";
        page += "<tr><td class=\"t\"><a href=\"" + Escape(file) + "\">" + Escape(table.gameKey) + "</a></td>" +
                Cell(TypeWord(table.type), true) + Cell(std::to_string(table.players)) + "</tr>\n";
    }
    return page + "</table>\n" + kTail;
}

std::string GamePage(const std::string &gameKey, int type, const std::vector<kreScoreRow> &rows)
{
    const std::string title = "High scores: " + gameKey + (type < 0 ? "" : std::string(" (") + TypeWord(type) + ")");
    std::string page = std::string(kHead) + Escape(title) + kStyle + "<h1>" + Escape(title) + "</h1>\n<table>\n";
    page += "<tr><th>Rank</th><th>Name</th><th>Location</th><th>Type</th><th>Wins</th><th>Losses</th>"
            "<th>Score</th><th>Time</th><th>Best score</th><th>Best time</th></tr>\n";
    // Players level on every ranking value share a rank, as the submission's answer gives it.
    int position = 0;
    int rank = 0;
    const kreScoreRow *previous = nullptr;
    for (const kreScoreRow &row : rows) {
        const bool sameTable = previous && previous->type == row.type;
        position = sameTable ? position + 1 : 1;
        const bool level = sameTable && previous->wins == row.wins && previous->score == row.score &&
                           previous->losses == row.losses && previous->time == row.time;
        rank = level ? rank : position;
        previous = &row;
        page += "<tr>" + Cell(std::to_string(rank)) + Cell(row.name, true) + Cell(row.location, true) +
                Cell(TypeWord(row.type), true) + Cell(std::to_string(row.wins)) + Cell(std::to_string(row.losses)) +
                Cell(std::to_string(row.score)) + Cell(kreStatisticsText::Time(row.time)) +
                Cell(row.wins > 0 ? std::to_string(row.bestScore) : "-") +
                Cell(row.wins > 0 ? kreStatisticsText::Time(row.bestTime) : "-") + "</tr>\n";
    }
    return page + "</table>\n" + kTail;
}

} // namespace kreScorePages
