#include "kreDefinitionChecker.h"

#include "clXMLNode.h"
#include "kreGameInfo.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <span>

using Kind = kreDefinitionChecker::ValueKind;
using Table = kreKeywordTable;
using Attribute = kreDefinitionChecker::AttributeRule;

// An element the reader knows: the attributes it reads and the children it looks at. Sections
// found by name count only once (the first); pile groups and their children may repeat.
struct kreDefinitionChecker::ElementRule {
    const char *name;
    std::span<const Attribute> attributes;
    std::span<const ElementRule *const> children;
    bool firstOnly;
};

namespace {

using Rule = kreDefinitionChecker::ElementRule;

constexpr Attribute A(const char *name, Kind kind = Kind::Number) { return {name, kind, Table::Background}; }
constexpr Attribute K(const char *name, Table table) { return {name, Kind::Keyword, table}; }

constexpr Attribute kGame[] = {A("name", Kind::Text), A("base", Kind::Text), A("code"), A("new")};
constexpr Attribute kHelp[] = {A("id"), A("icon", Kind::Icon), A("type", Kind::Text), A("popular")};
constexpr Attribute kBackground[] = {K("type", Table::Background), A("color"), A("image", Kind::Text)};
constexpr Attribute kCards[] = {A("decks"), K("type", Table::DeckVariant), K("shuffle", Table::Shuffle)};
constexpr Attribute kGoal[] = {K("object", Table::GoalObject), K("scoring", Table::Scoring)};
constexpr Attribute kDeal[] = {A("swap"), K("method", Table::DealMethod)};
constexpr Attribute kLayout[] = {A("width"), A("height")};
constexpr Attribute kGroup[] = {A("count")};
constexpr Attribute kPile[] = {A("size"), K("base", Table::Rank), K("suit", Table::Suit), K("terminus", Table::Rank),
                               K("face", Table::PileFace), A("symbol", Kind::Symbol)};
constexpr Attribute kStart[] = {K("type", Table::StartType), A("count"), K("rank", Table::Rank), K("suit", Table::Suit),
                                K("face", Table::StartFace)};
constexpr Attribute kBuild[] = {K("type", Table::BuildType), K("sequence", Table::Sequence), K("pattern", Table::Pattern),
                                A("step"), A("max"), A("min")};
constexpr Attribute kFilter[] = {A("default"), A("stock", Kind::PileRange), A("foundation", Kind::PileRange),
                                 A("tableau", Kind::PileRange), A("reserve", Kind::PileRange), A("waste", Kind::PileRange)};
constexpr Attribute kShortcut[] = {A("persistent"), K("type", Table::ShortcutType), A("key", Kind::Text),
                                   A("keys", Kind::Text), A("columns"), A("rows")};
constexpr Attribute kHint[] = {A("card", Kind::Text), A("space", Kind::Text)};
constexpr Attribute kPosition[] = {A("x"), A("y"), A("xoff"), A("yoff"), A("gap"), A("space"),
                                   K("type", Table::PositionType), K("rotated", Table::Rotation)};
constexpr Attribute kSpread[] = {K("type", Table::SpreadType), A("dx"), A("dy"), A("dxo"), A("dyo"), A("range"), A("shield")};
constexpr Attribute kStockAction[] = {K("quick", Table::Action), K("empty", Table::Action), A("cards"), A("limit")};
constexpr Attribute kPileAction[] = {K("quick", Table::Action), K("empty", Table::Action)};
constexpr Attribute kSymbolAction[] = {K("action", Table::Action), A("limit")};
constexpr Attribute kAutoPlay[] = {K("type", Table::AutoPlay)};
constexpr Attribute kForce[] = {K("action", Table::Force)};
constexpr Attribute kUpdate[] = {K("type", Table::Update)};
constexpr Attribute kFind[] = {K("type", Table::Find)};
constexpr Attribute kLegality[] = {K("type", Table::Legality)};
constexpr Attribute kKludge[] = {K("type", Table::Kludge)};

constexpr Rule kPileRule{"PILE", kPile, {}, false};
constexpr Rule kStartRule{"START", kStart, {}, false};
constexpr Rule kBuildRule{"BUILD", kBuild, {}, false};
constexpr Rule kMoveRule{"MOVE", kBuild, {}, false};
constexpr Rule kSourceRule{"SOURCE", kFilter, {}, false};
constexpr Rule kTargetRule{"TARGET", kFilter, {}, false};
constexpr Rule kFillRule{"FILL", kFilter, {}, false};
constexpr Rule kShortcutRule{"SHORTCUT", kShortcut, {}, false};
constexpr Rule kHintRule{"HINT", kHint, {}, false};
constexpr Rule kPositionRule{"POSITION", kPosition, {}, false};
constexpr Rule kSpreadRule{"SPREAD", kSpread, {}, false};
constexpr const Rule *kGroupChildren[] = {&kPileRule, &kStartRule, &kBuildRule, &kMoveRule, &kSourceRule, &kTargetRule,
                                          &kFillRule, &kShortcutRule, &kHintRule, &kPositionRule, &kSpreadRule};

constexpr Rule kStockRule{"STOCK", kGroup, kGroupChildren, false};
constexpr Rule kFoundationRule{"FOUNDATION", kGroup, kGroupChildren, false};
constexpr Rule kTableauRule{"TABLEAU", kGroup, kGroupChildren, false};
constexpr Rule kReserveRule{"RESERVE", kGroup, kGroupChildren, false};
constexpr Rule kWasteRule{"WASTE", kGroup, kGroupChildren, false};
constexpr Rule kSymbolRule{"SYMBOL", kGroup, kGroupChildren, false};
constexpr const Rule *kLayoutChildren[] = {&kStockRule, &kFoundationRule, &kTableauRule, &kReserveRule, &kWasteRule, &kSymbolRule};

constexpr Rule kStockActionRule{"STOCK", kStockAction, {}, false};
constexpr Rule kFoundationActionRule{"FOUNDATION", kPileAction, {}, false};
constexpr Rule kTableauActionRule{"TABLEAU", kPileAction, {}, false};
constexpr Rule kReserveActionRule{"RESERVE", kPileAction, {}, false};
constexpr Rule kWasteActionRule{"WASTE", kPileAction, {}, false};
constexpr Rule kSymbolActionRule{"SYMBOL", kSymbolAction, {}, false};
constexpr const Rule *kActionChildren[] = {&kStockActionRule, &kFoundationActionRule, &kTableauActionRule,
                                           &kReserveActionRule, &kWasteActionRule, &kSymbolActionRule};

constexpr Rule kActionRule{"ACTION", {}, kActionChildren, false};
constexpr Rule kAutoPlayRule{"AUTOPLAY", kAutoPlay, {}, false};
constexpr Rule kForceRule{"FORCE", kForce, {}, false};
constexpr Rule kUpdateRule{"UPDATE", kUpdate, {}, false};
constexpr Rule kFindRule{"FIND", kFind, {}, false};
constexpr Rule kLegalityRule{"LEGALITY", kLegality, {}, false};
constexpr Rule kKludgeRule{"KLUDGE", kKludge, {}, false};
constexpr const Rule *kRulesChildren[] = {&kActionRule, &kAutoPlayRule, &kForceRule, &kUpdateRule,
                                          &kFindRule, &kLegalityRule, &kKludgeRule};

constexpr Rule kHelpRule{"HELP", kHelp, {}, true};
constexpr Rule kBackgroundRule{"BACKGROUND", kBackground, {}, true};
constexpr Rule kCardsRule{"CARDS", kCards, {}, true};
constexpr Rule kGoalRule{"GOAL", kGoal, {}, true};
constexpr Rule kDealRule{"DEAL", kDeal, {}, true};
constexpr Rule kLayoutRule{"LAYOUT", kLayout, kLayoutChildren, true};
constexpr Rule kRulesRule{"RULES", {}, kRulesChildren, true};
constexpr const Rule *kGameChildren[] = {&kHelpRule, &kBackgroundRule, &kCardsRule, &kGoalRule,
                                         &kDealRule, &kLayoutRule, &kRulesRule};
constexpr Rule kGameRule{"GAME", kGame, kGameChildren, false};

struct TableLabel {
    Table table;
    const char *label;
};
constexpr TableLabel kTableLabels[] = {
    {Table::Background, "BACKGROUND type"}, {Table::DeckVariant, "CARDS type"}, {Table::Shuffle, "CARDS shuffle"},
    {Table::DealMethod, "DEAL method"}, {Table::GoalObject, "GOAL object"}, {Table::Scoring, "GOAL scoring"},
    {Table::PositionType, "POSITION type"}, {Table::Rotation, "POSITION rotated"}, {Table::SpreadType, "SPREAD type"},
    {Table::Rank, "ranks (PILE base, terminus; START rank)"}, {Table::Suit, "suits (PILE suit; START suit)"},
    {Table::PileFace, "PILE face"}, {Table::PileSymbol, "PILE symbol"}, {Table::StartType, "START type"},
    {Table::StartFace, "START face"}, {Table::BuildType, "BUILD and MOVE type"}, {Table::Sequence, "BUILD and MOVE sequence"},
    {Table::Pattern, "BUILD and MOVE pattern"}, {Table::ShortcutType, "SHORTCUT type"}, {Table::Action, "ACTION"},
    {Table::AutoPlay, "AUTOPLAY type"}, {Table::Force, "FORCE action"}, {Table::Update, "UPDATE type"},
    {Table::Find, "FIND type"}, {Table::Legality, "LEGALITY type"}, {Table::Kludge, "KLUDGE type"},
};

const Rule *FindRule(std::span<const Rule *const> rules, const char *name)
{
    for (const Rule *rule : rules) {
        if (std::strcmp(rule->name, name) == 0)
            return rule;
    }
    return nullptr;
}

bool IsIcon(const char *value)
{
    if (std::isdigit(static_cast<unsigned char>(value[0])))
        return true;
    for (int index = 0; index < kreGameInfo::kIconCount; ++index) {
        if (kreKeywords::EqualNoCase(value, kreGameInfo::IconName(index)))
            return true;
    }
    return false;
}

// "true", "false", a pile index, or a range "n-m" / "n-": what a SOURCE, TARGET or FILL kind reads.
bool IsPileRange(const char *value)
{
    if (kreKeywords::EqualNoCase(value, "true") || kreKeywords::EqualNoCase(value, "false"))
        return true;
    const char *p = value;
    while (*p == ' ')
        ++p;
    if (*p == '-' || *p == '+')
        ++p;
    return std::isdigit(static_cast<unsigned char>(*p)) != 0;
}

std::string Quoted(const char *text)
{
    return std::string("\"") + text + "\"";
}

} // namespace

bool kreDefinitionChecker::CheckGame(const clXMLNode &game, std::vector<std::string> &findings)
{
    const std::size_t before = findings.size();
    CheckElement(game, kGameRule, findings);
    return findings.size() == before;
}

void kreDefinitionChecker::CheckElement(const clXMLNode &element, const ElementRule &rule, std::vector<std::string> &findings)
{
    CheckAttributes(element, rule, findings);
    CheckChildren(element, rule, findings);
}

void kreDefinitionChecker::CheckAttributes(const clXMLNode &element, const ElementRule &rule, std::vector<std::string> &findings)
{
    for (int i = 0; i < element.AttributeCount(); ++i) {
        const clXMLAttribute &attribute = *element.Attribute(i);
        const Attribute *known = nullptr;
        for (const Attribute &candidate : rule.attributes) {
            if (attribute.Name() != nullptr && std::strcmp(candidate.name, attribute.Name()) == 0)
                known = &candidate;
        }
        if (known == nullptr)
            findings.push_back(std::string("ignored attribute ") + Quoted(attribute.Name() ? attribute.Name() : "") +
                               " of " + rule.name);
        else if (attribute.Value() != nullptr)
            CheckValue(rule.name, *known, attribute.Value(), findings);
    }
}

void kreDefinitionChecker::CheckChildren(const clXMLNode &element, const ElementRule &rule, std::vector<std::string> &findings)
{
    std::set<const ElementRule *> seen;
    for (int i = 0; i < element.ChildCount(); ++i) {
        const clXMLNode &child = *element.Child(i);
        if (child.Type() != clXMLNodeType::Element || child.Name() == nullptr)
            continue;
        const ElementRule *known = FindRule(rule.children, child.Name());
        if (known == nullptr) {
            findings.push_back(std::string("ignored element ") + Quoted(child.Name()) + " in " + rule.name);
            continue;
        }
        if (known->firstOnly && !seen.insert(known).second) {
            findings.push_back(std::string("ignored element ") + Quoted(child.Name()) + " in " + rule.name +
                               ": only the first one counts");
            continue;
        }
        CheckElement(child, *known, findings);
    }
}

void kreDefinitionChecker::CheckValue(const char *element, const AttributeRule &attribute, const char *value,
                                      std::vector<std::string> &findings)
{
    const std::string where = std::string(element) + " " + Quoted(attribute.name);
    int code = 0;
    switch (attribute.kind) {
    case ValueKind::Keyword:
        if (kreKeywords::Find(attribute.table, value, code)) {
            Use(attribute.table, code);
        } else {
            const int fallback = kreKeywords::Fallback(attribute.table);
            findings.push_back("unknown keyword " + Quoted(value) + " in " + where +
                               (fallback >= 0 ? ", read as code " + std::to_string(fallback) : ", ignored"));
        }
        break;
    case ValueKind::Symbol:
        if (kreKeywords::Find(Table::PileSymbol, value, code))
            Use(Table::PileSymbol, code);
        else if (kreKeywords::Find(Table::Rank, value, code))
            Use(Table::Rank, code);
        else
            findings.push_back("unknown keyword " + Quoted(value) + " in " + where + ", read as no symbol");
        break;
    case ValueKind::Icon:
        if (!IsIcon(value))
            findings.push_back("unknown keyword " + Quoted(value) + " in " + where + ", read as the default picture");
        break;
    case ValueKind::PileRange:
        if (!IsPileRange(value))
            findings.push_back("unreadable pile range " + Quoted(value) + " in " + where + ", ignored");
        break;
    case ValueKind::Text:
    case ValueKind::Number:
        break;
    }
}

std::vector<int> kreDefinitionChecker::UnusedCodes(kreKeywordTable table) const
{
    std::vector<int> unused;
    const std::set<int> &used = m_used[static_cast<int>(table)];
    for (const kreKeyword &keyword : kreKeywords::Entries(table)) {
        if (used.count(keyword.code) == 0 && std::find(unused.begin(), unused.end(), keyword.code) == unused.end())
            unused.push_back(keyword.code);
    }
    return unused;
}

const char *kreDefinitionChecker::TableLabel(kreKeywordTable table)
{
    for (const auto &entry : kTableLabels) {
        if (entry.table == table)
            return entry.label;
    }
    return "";
}
