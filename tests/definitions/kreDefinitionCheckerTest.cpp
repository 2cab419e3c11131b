// Tiny GAME elements with one defect each and the finding that must name it: a keyword that
// matches nothing (with its element and attribute), an element or attribute the reader passes
// over, a pile range it cannot read. A sound game gives no finding at all.

#include "kreDefinitionChecker.h"

#include "kreCodes.h"
#include "kreDefinitionFile.h"

#include "clXMLDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Check(kreDefinitionChecker &checker, const std::string &game)
{
    clXMLDocument document;
    const std::string file = "<BRINDLE>" + game + "</BRINDLE>";
    std::vector<std::string> findings;
    if (!kreDefinitionFile::OpenText(document, file.data(), file.size()) || !kreDefinitionFile::SelectGame(document, 0))
        return {"fixture does not open"};
    checker.CheckGame(*document.GetCursor(), findings);
    return findings;
}

struct FindingCase {
    const char *name;
    const char *game;
    const char *finding;
};

std::ostream &operator<<(std::ostream &out, const FindingCase &c)
{
    return out << c.name;
}

class DefinitionFindingTest : public testing::TestWithParam<FindingCase> {};

TEST_P(DefinitionFindingTest, NamesTheDefectAlone)
{
    kreDefinitionChecker checker;
    const std::vector<std::string> findings = Check(checker, GetParam().game);
    ASSERT_EQ(findings.size(), 1u) << (findings.empty() ? std::string("no finding") : findings.front());
    EXPECT_EQ(findings.front(), GetParam().finding);
}

INSTANTIATE_TEST_SUITE_P(
    Defects, DefinitionFindingTest,
    testing::Values(
        FindingCase{"DealMethod", R"(<GAME name="g"><DEAL method="splitdek"/></GAME>)",
                    R"(unknown keyword "splitdek" in DEAL "method", read as code 0)"},
        FindingCase{"BuildType", R"(<GAME name="g"><LAYOUT><TABLEAU><BUILD type="downalternate"/></TABLEAU></LAYOUT></GAME>)",
                    R"(unknown keyword "downalternate" in BUILD "type", read as code 0)"},
        FindingCase{"StartFace", R"(<GAME name="g"><LAYOUT><TABLEAU><START face="sideways"/></TABLEAU></LAYOUT></GAME>)",
                    R"(unknown keyword "sideways" in START "face", read as code 1)"},
        FindingCase{"StockQuick",
                    R"(<GAME name="g"><RULES><ACTION><STOCK quick="dealstocktowast"/></ACTION></RULES></GAME>)",
                    R"(unknown keyword "dealstocktowast" in STOCK "quick", read as code 0)"},
        FindingCase{"Force", R"(<GAME name="g"><RULES><FORCE action="revealtop"/></RULES></GAME>)",
                    R"(unknown keyword "revealtop" in FORCE "action", read as code 0)"},
        FindingCase{"ShortcutType", R"(<GAME name="g"><LAYOUT><TABLEAU><SHORTCUT type="digits"/></TABLEAU></LAYOUT></GAME>)",
                    R"(unknown keyword "digits" in SHORTCUT "type", read as code 0)"},
        FindingCase{"PileSymbol", R"(<GAME name="g"><LAYOUT><STOCK><PILE symbol="sun"/></STOCK></LAYOUT></GAME>)",
                    R"(unknown keyword "sun" in PILE "symbol", read as no symbol)"},
        FindingCase{"HelpIcon", R"(<GAME name="g"><HELP icon="klondyke"/></GAME>)",
                    R"(unknown keyword "klondyke" in HELP "icon", read as the default picture)"},
        FindingCase{"FilterRange", R"(<GAME name="g"><LAYOUT><TABLEAU><SOURCE tableau="left"/></TABLEAU></LAYOUT></GAME>)",
                    R"(unreadable pile range "left" in SOURCE "tableau", ignored)"},
        FindingCase{"MisspeltAttribute", R"(<GAME name="g"><DEAL mehtod="base"/></GAME>)",
                    R"(ignored attribute "mehtod" of DEAL)"},
        FindingCase{"AttributeOfOtherKind", R"(<GAME name="g"><RULES><ACTION><TABLEAU limit="2"/></ACTION></RULES></GAME>)",
                    R"(ignored attribute "limit" of TABLEAU)"},
        FindingCase{"LowerCaseSection", R"(<GAME name="g"><layout/></GAME>)", R"(ignored element "layout" in GAME)"},
        FindingCase{"SecondSection", R"(<GAME name="g"><GOAL object="foundations"/><GOAL object="discard"/></GAME>)",
                    R"(ignored element "GOAL" in GAME: only the first one counts)"},
        FindingCase{"UnknownGroupChild", R"(<GAME name="g"><LAYOUT><TABLEAU><BILD/></TABLEAU></LAYOUT></GAME>)",
                    R"(ignored element "BILD" in TABLEAU)"},
        FindingCase{"PileElementInLayout", R"(<GAME name="g"><LAYOUT><PILE/></LAYOUT></GAME>)",
                    R"(ignored element "PILE" in LAYOUT)"},
        FindingCase{"UnknownRule", R"(<GAME name="g"><RULES><AUTOMOVE type="standard"/></RULES></GAME>)",
                    R"(ignored element "AUTOMOVE" in RULES)"}),
    [](const testing::TestParamInfo<FindingCase> &param) { return std::string(param.param.name); });

TEST(DefinitionCheckerTest, SoundGameInAnyCaseHasNoFinding)
{
    kreDefinitionChecker checker;
    const std::vector<std::string> findings = Check(checker, R"(
        <GAME name="g" code="7" new="true"><HELP id="1" icon="Klondike" popular="true"/><CARDS decks="2" type="Standard"/>
        <GOAL object="Foundations" scoring="foundations"/><DEAL swap="false" method="deep"/>
        <LAYOUT width="8" height="4"><STOCK><PILE face="down" symbol="redeal"/></STOCK>
        <TABLEAU count="4"><PILE base="KING" symbol="3"/><START type="increasing" face="top"/>
        <BUILD type="downalternating" sequence="downorsame" max="1"/><SOURCE default="false" tableau="0-"/>
        <SHORTCUT type="numbers"/><POSITION type="left" x="1" rotated="even"/><SPREAD type="tableau" dy="0.3"/></TABLEAU></LAYOUT>
        <RULES><ACTION><STOCK quick="dealstocktowaste" empty="refreshstock" limit="2"/><SYMBOL action="redealgaps"/></ACTION>
        <AUTOPLAY type="balanced"/><KLUDGE type="merci"/></RULES></GAME>)");
    EXPECT_TRUE(findings.empty()) << findings.front();
}

TEST(DefinitionCheckerTest, UnusedCodesLeaveOutWhatAnyGameNamed)
{
    kreDefinitionChecker checker;
    Check(checker, R"(<GAME name="a"><RULES><AUTOPLAY type="balanced"/></RULES></GAME>)");
    Check(checker, R"(<GAME name="b"><RULES><AUTOPLAY type="WholeSuit"/><FIND type="bogus"/></RULES></GAME>)");
    const std::vector<int> autoPlay = checker.UnusedCodes(kreKeywordTable::AutoPlay);
    EXPECT_EQ(autoPlay, (std::vector<int>{kreAutoPlay::kNone, kreAutoPlay::kStandard, kreAutoPlay::kWholeSequence,
                                          kreAutoPlay::kReserves}));
    // An unknown keyword uses no code, not even the catch-all it is read as.
    EXPECT_EQ(checker.UnusedCodes(kreKeywordTable::Find).size(), 5u);
}

} // namespace
