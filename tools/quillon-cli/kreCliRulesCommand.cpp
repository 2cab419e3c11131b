// quillon-cli rules GAME [NUMBER] [--defs FILE]: every pile's rules in words, as the status bar
// shows them while the pointer rests on the pile, after the deal of NUMBER (1 when not given):
// a deal can set bases, and whether a pile holds cards changes what its line says.

#include "kreCliCommands.h"
#include "kreCliGame.h"
#include "kreCliOptions.h"
#include "rules/krePileDescription.h"
#include "table/krePile.h"
#include "table/kreTable.h"
#include "table/kreTableText.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The status line without the blanks that pad it for the bar.
std::string Trimmed(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

int kreCliRules(int argc, char **argv, int first)
{
    kreCliOptions options;
    std::string error;
    if (!options.Parse(argc, argv, first, kreCliOption::kDefs, error))
        return kreCliRefuse(error);
    const std::vector<std::string> &words = options.Words();
    if (words.empty() || words.size() > 2)
        return kreCliRefuse("rules needs a game and may take a game number");
    kreCliCatalogue catalogue;
    if (!catalogue.Open(options.Defs(), error))
        return kreCliRefuse(error);
    const kreGameInfo *entry = catalogue.Find(words[0]);
    if (entry == nullptr)
        return kreCliRefuse("no game named '" + words[0] + "'");
    std::int32_t number = 1;
    if (words.size() == 2 && !kreCliReadGameNumber(words[1], number))
        return kreCliRefuse("'" + words[1] + "' is not a game number (1 to 2147483647)");
    kreCliGame game;
    if (!game.Start(*entry, number, error))
        return kreCliRefuse(error);
    const kreTable &table = game.Game().Table();
    for (int i = 0; i < table.Count(); ++i) {
        const krePile &pile = *table.At(i);
        const std::string line = kreTableText::KindLetter(pile.Kind()) + std::to_string(pile.index) + ": " +
                                 Trimmed(krePileDescription::DescribePile(pile));
        std::printf("%s\n", line.c_str());
    }
    return kreCliStatus::kOk;
}
