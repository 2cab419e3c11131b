// Every pile of every shipped game says its rules in words the status bar can show: after the
// deal of game 1, each pile is described holding cards and empty, and each line must say
// something, leave no format mark or empty piece behind and fit the status bar's message part.

#include "kreCatalogue.h"
#include "clCompiler.h"
#include "kreCodes.h"
#include "game/kreSolitaireGame.h"
#include "rules/krePileDescription.h"
#include "table/kreGroup.h"
#include "table/krePile.h"
#include "table/kreTableText.h"

#include "clXMLDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const char *const kShippedGames = QUILLON_BUILD_DIR "/bin/vorta.kregames";

const kreCatalogue &Shipped()
{
    static kreCatalogue catalogue;
    static const bool loaded = catalogue.Load(kShippedGames, nullptr);
    (void)loaded;
    return catalogue;
}

// One case per catalogue entry, named by its file name (a repeated one gets its position), or
// one placeholder case when the catalogue cannot be read, so that the failure shows.
std::vector<std::string> CaseNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < Shipped().Count(); ++i) {
        std::string name = Shipped().Entry(i)->FileName();
        if (name.empty() || std::find(names.begin(), names.end(), name) != names.end())
            name += "game" + std::to_string(i);
        names.push_back(name);
    }
    if (names.empty())
        names.push_back("nocatalogue");
    return names;
}

// What is wrong with a status line; empty when nothing is.
std::string Fault(const std::string &line)
{
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return "says nothing";
    const std::string words = line.substr(first, line.find_last_not_of(' ') - first + 1);
    if (words.find('%') != std::string::npos)
        return "keeps a format mark";
    if (words.find("  ") != std::string::npos || words.find("()") != std::string::npos ||
        words.find(" )") != std::string::npos)
        return "has an empty piece";
    if (static_cast<int>(line.size()) > krePileDescription::kLongestStatusText)
        return "is longer than " + std::to_string(krePileDescription::kLongestStatusText) + " characters";
    return std::string();
}

CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
std::string PileName(const krePile &pile)
{
    return std::string(1, kreTableText::KindLetter(pile.Kind())) + std::to_string(pile.index);
}

void ExpectShowable(const krePile &pile, const char *state)
{
    const std::string line = krePileDescription::DescribePile(pile);
    const std::string fault = Fault(line);
    EXPECT_TRUE(fault.empty()) << PileName(pile) << " " << state << ": \"" << line << "\" " << fault;
}
CL_GCC_RESTRICT_FALSE_POSITIVE_END

class RulesTextTest : public testing::TestWithParam<std::string> {};

TEST_P(RulesTextTest, EveryPileSaysItsRulesInALineTheStatusBarShows)
{
    ASSERT_GT(Shipped().Count(), 0) << "cannot read " << kShippedGames << " (" << Shipped().LastError() << ")";
    const std::vector<std::string> names = CaseNames();
    const auto found = std::find(names.begin(), names.end(), GetParam());
    ASSERT_NE(found, names.end());
    const kreGameInfo &entry = *Shipped().Entry(static_cast<int>(found - names.begin()));
    auto game = std::make_unique<kreSolitaireGame>();
    clXMLDocument *document = entry.SelectDefinition();
    ASSERT_TRUE(document != nullptr && game->LoadDefinition(*document) && game->CreateDeck() && game->DealGame(1))
        << entry.Name() << " cannot be read and dealt";
    kreTable &table = game->Table();
    for (int i = 0; i < table.Count(); ++i) {
        krePile &pile = *table.At(i);
        ExpectShowable(pile, pile.IsEmpty() ? "empty" : "holding cards");
        if (!pile.IsEmpty()) {
            kreGroup aside(pile.Count());
            pile.MoveTo(aside, 0);
            ExpectShowable(pile, "emptied");
            aside.MoveTo(pile, 0);
            continue;
        }
        // A symbol pile never holds a card; any other empty pile is lent one from a pile that has.
        krePile *donor = nullptr;
        for (int d = 0; d < table.Count() && donor == nullptr; ++d)
            donor = table.At(d)->IsEmpty() ? nullptr : table.At(d);
        if (pile.Kind() == krePileKind::kSymbol || donor == nullptr)
            continue;
        donor->MoveTo(pile, donor->TopIndex());
        ExpectShowable(pile, "given a card");
        pile.MoveTo(*donor, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RulesTextTest, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string> &param) { return param.param; });

} // namespace
