#include "CheckCommand.h"

#include "clXMLDocument.h"
#include "kreCodes.h"
#include "kreDefinitionChecker.h"
#include "kreDefinitionFile.h"
#include "game/kreGameChecker.h"
#include "clCompiler.h"

#include <set>
#include <string>
#include <vector>

namespace quillonCli {

namespace {

constexpr const char *kKindNames[] = {"", "stock", "foundation", "tableau", "reserve", "waste", "symbol"};

CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
std::string PileLine(const kreGameReport &report)
{
    std::string line = "piles:";
    for (int kind = krePileKind::kFirst; kind <= krePileKind::kLast; ++kind)
        line += " " + std::string(kKindNames[kind]) + " " + std::to_string(report.pilesOfKind[kind]);
    return line;
}
CL_GCC_RESTRICT_FALSE_POSITIVE_END

std::string CardLine(const kreGameReport &report)
{
    return "cards: " + std::to_string(report.cards) + ", start counts " + std::to_string(report.startTotal) +
           ", capacity " + std::to_string(report.capacityTotal) + ", " + std::to_string(report.dealsChecked) +
           " deals checked";
}

CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
void PrintGame(std::FILE *out, int index, const kreGameReport &report, const std::vector<std::string> &findings)
{
    const std::string name = report.name.empty() ? "#" + std::to_string(index + 1) : report.name;
    const bool passed = report.Passed() && findings.empty();
    std::fprintf(out, "game %s: %s\n", name.c_str(), passed ? "ok" : "FAILED");
    if (report.reads) {
        std::fprintf(out, "    %s\n", PileLine(report).c_str());
        std::fprintf(out, "    %s\n", CardLine(report).c_str());
    }
    for (const std::string &finding : findings)
        std::fprintf(out, "    %s\n", finding.c_str());
    for (const std::string &finding : report.findings)
        std::fprintf(out, "    %s\n", finding.c_str());
}
CL_GCC_RESTRICT_FALSE_POSITIVE_END

void PrintUnusedCodes(std::FILE *out, const kreDefinitionChecker &checker)
{
    std::fprintf(out, "codes no game uses:\n");
    for (int t = 0; t < kKeywordTableCount; ++t) {
        const auto table = static_cast<kreKeywordTable>(t);
        const std::vector<int> unused = checker.UnusedCodes(table);
        if (unused.empty())
            continue;
        std::string line;
        for (int code : unused)
            line += (line.empty() ? "" : ", ") + std::to_string(code) + " " + kreKeywords::Name(table, code);
        std::fprintf(out, "    %s: %s\n", kreDefinitionChecker::TableLabel(table), line.c_str());
    }
}

// One line for the whole file: of every table, how many of its codes some game's keyword names.
void PrintCoverage(std::FILE *out, const kreDefinitionChecker &checker)
{
    std::string line;
    for (int t = 0; t < kKeywordTableCount; ++t) {
        const auto table = static_cast<kreKeywordTable>(t);
        std::set<int> codes;
        for (const kreKeyword &keyword : kreKeywords::Entries(table))
            codes.insert(keyword.code);
        const std::size_t unused = checker.UnusedCodes(table).size();
        line += (line.empty() ? "" : "; ") + std::string(kreDefinitionChecker::TableLabel(table)) + " " +
                std::to_string(codes.size() - unused) + " of " + std::to_string(codes.size());
    }
    std::fprintf(out, "codes used: %s\n", line.c_str());
}

} // namespace

int RunCheck(int argc, char **args, std::FILE *out, std::FILE *err)
{
    if (argc != 1) {
        std::fprintf(err, "usage: quillon-cli check FILE\n");
        return kCheckUnreadable;
    }
    clXMLDocument document;
    if (!kreDefinitionFile::Open(document, args[0])) {
        std::fprintf(err, "quillon-cli: cannot read the definitions file %s\n", args[0]);
        return kCheckUnreadable;
    }
    kreDefinitionChecker definitions;
    const kreGameChecker games;
    const int count = kreDefinitionFile::CountGames(document);
    int failed = 0;
    for (int index = 0; index < count; ++index) {
        if (!kreDefinitionFile::SelectGame(document, index))
            continue;
        std::vector<std::string> findings;
        definitions.CheckGame(*document.GetCursor(), findings);
        const kreGameReport report = games.Check(document);
        if (!report.Passed() || !findings.empty())
            ++failed;
        PrintGame(out, index, report, findings);
    }
    PrintUnusedCodes(out, definitions);
    std::fprintf(out, "%d game%s checked, %d passed, %d failed\n", count, count == 1 ? "" : "s", count - failed, failed);
    PrintCoverage(out, definitions);
    return failed > 0 ? kCheckFailed : kCheckPassed;
}

} // namespace quillonCli
