#include "game/krePileGroupReader.h"

#include "kreAttributes.h"
#include "kreCodes.h"
#include "table/krePile.h"
#include "table/kreTable.h"

#include "clError.h"
#include "clXMLDocument.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>

using kreAttributes::ReadBoolean;
using kreAttributes::ReadInteger;
using kreAttributes::ReadKeyword;
using kreAttributes::ReadReal;

namespace {

constexpr const char *kSetPile = "kreSolitaireTemplate::SetPile";
constexpr const char *kSetStart = "kreSolitaireTemplate::SetStart";

// Ranges and steps below this count as none.
constexpr double kNegligible = 0.01;
// A grid larger than this on either side could never find piles for its keys.
constexpr int kMaxGridSide = 128;

std::int32_t Saturate(std::int64_t value)
{
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

// Shortcut keys are compared with the upper-cased key the player typed; anything outside the
// byte range can never be typed and becomes no key.
int KeyOf(std::int64_t character)
{
    if (character <= 0 || character > 255)
        return 0;
    return std::toupper(static_cast<int>(character));
}

// The base rank's picture on the empty pile.
int SymbolOfBase(int base)
{
    switch (base) {
    case kreRank::kNone:
        return krePileSymbol::kUnset;
    case kreRank::kAny:
    case kreRank::kAceKing:
    case kreRank::kDynamic:
        return krePileSymbol::kBlank;
    default:
        return base + krePileSymbol::kRankOffset;
    }
}

// PILE "symbol": a symbol word, else a rank keyword's picture.
int SymbolOfText(const char *text)
{
    int symbol = 0;
    if (kreKeywords::Find(kreKeywordTable::PileSymbol, text, symbol))
        return symbol;
    const int rank = kreKeywords::Code(kreKeywordTable::Rank, text, kreRank::kNone);
    return rank == kreRank::kNone ? krePileSymbol::kNone : rank + krePileSymbol::kRankOffset;
}

// The start count of pile k of n for a START type and first count.
std::int64_t StartCountAt(int type, std::int64_t first, int k, int n)
{
    switch (type) {
    case kreStartType::kIncreasing:
        return first + k;
    case kreStartType::kDecreasing:
        return first - k;
    case kreStartType::kUpDown:
        return first + std::min(k, n - 1 - k);
    default:
        return first;
    }
}

// A decimal number after optional blanks and a sign, saturating; false when there are no digits.
bool ParseNumber(const char *&p, std::int64_t &value)
{
    while (*p == ' ')
        ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    if (*p < '0' || *p > '9')
        return false;
    value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = std::min<std::int64_t>(value * 10 + (*p - '0'), std::numeric_limits<std::int32_t>::max());
    if (negative)
        value = -value;
    return true;
}

} // namespace

krePileGroupReader::krePileGroupReader(kreTable &table, int first, int count, double tableWidth, double tableHeight)
    : m_table(table), m_first(first), m_count(count), m_tableWidth(tableWidth), m_tableHeight(tableHeight)
{
}

krePile &krePileGroupReader::PileAt(int k) const
{
    return *m_table.At(m_first + k);
}

void krePileGroupReader::Read(clXMLDocument &document)
{
    kreAttributes::CursorGuard guard(document);
    const clXMLNode *group = document.GetCursor();
    for (int i = 0; i < group->ChildCount(); ++i) {
        const clXMLNode *child = group->Child(i);
        if (child->Type() != clXMLNodeType::Element || child->Name() == nullptr)
            continue;
        document.SetCursor(child);
        ApplyElement(document, child->Name());
    }
}

void krePileGroupReader::ApplyElement(clXMLDocument &document, const char *name)
{
    if (std::strcmp(name, "PILE") == 0)
        ReadPile(document);
    else if (std::strcmp(name, "START") == 0)
        ReadStart(document);
    else if (std::strcmp(name, "BUILD") == 0)
        ReadBuild(document, false);
    else if (std::strcmp(name, "MOVE") == 0)
        ReadBuild(document, true);
    else if (std::strcmp(name, "SOURCE") == 0)
        ReadFilter(document, &krePile::sourceFilter);
    else if (std::strcmp(name, "TARGET") == 0)
        ReadFilter(document, &krePile::targetFilter);
    else if (std::strcmp(name, "FILL") == 0)
        ReadFilter(document, &krePile::fillFilter);
    else if (std::strcmp(name, "SHORTCUT") == 0)
        ReadShortcut(document);
    else if (std::strcmp(name, "HINT") == 0)
        ReadHint(document);
    else if (std::strcmp(name, "POSITION") == 0)
        ReadPosition(document);
    else if (std::strcmp(name, "SPREAD") == 0)
        ReadSpread(document);
}

void krePileGroupReader::ReadPile(const clXMLDocument &document)
{
    int size = 0;
    ReadInteger(document, "size", size);
    const int capacity = size == 0 ? krePile::kDefaultCapacity : size;
    for (int k = 0; k < m_count; ++k) {
        if (!PileAt(k).Initialize(capacity))
            throw clError(kSetPile);
    }

    int base = 0;
    const bool hasBase = ReadKeyword(document, "base", kreKeywordTable::Rank, base);
    int suit = 0;
    const bool hasSuit = ReadKeyword(document, "suit", kreKeywordTable::Suit, suit);
    int terminus = 0;
    const bool hasTerminus = ReadKeyword(document, "terminus", kreKeywordTable::Rank, terminus);
    if (terminus == kreRank::kAny)
        terminus = kreRank::kNone;
    int face = 0;
    const bool hasFace = ReadKeyword(document, "face", kreKeywordTable::PileFace, face);
    const char *symbolText = document.GetAttribute("symbol");

    for (int k = 0; k < m_count; ++k) {
        krePile &pile = PileAt(k);
        if (hasBase) {
            pile.baseRank = base;
            pile.symbol = SymbolOfBase(base);
        }
        if (hasSuit)
            pile.emptySuit = suit;
        if (hasTerminus)
            pile.terminus = terminus;
        if (hasFace)
            pile.faceMode = face;
        if (symbolText != nullptr)
            pile.symbol = SymbolOfText(symbolText);
    }
}

void krePileGroupReader::ReadStart(const clXMLDocument &document)
{
    int type = kreStartType::kNormal;
    ReadKeyword(document, "type", kreKeywordTable::StartType, type);
    int first = 0;
    if (type == kreStartType::kIncreasing || type == kreStartType::kUpDown)
        first = 1;
    else if (type == kreStartType::kDecreasing)
        first = m_count;
    ReadInteger(document, "count", first);

    int rank = 0;
    const bool hasRank = ReadKeyword(document, "rank", kreKeywordTable::Rank, rank);
    int suit = 0;
    const bool hasSuit = ReadKeyword(document, "suit", kreKeywordTable::Suit, suit);
    int face = 0;
    const bool hasFace = ReadKeyword(document, "face", kreKeywordTable::StartFace, face);

    for (int k = 0; k < m_count; ++k) {
        const std::int64_t count = StartCountAt(type, first, k, m_count);
        if (count < 0 || count > kreGroup::kMaxCapacity)
            throw clError(kSetStart);
        krePile &pile = PileAt(k);
        pile.startCount = static_cast<std::int32_t>(count);
        if (hasRank)
            pile.startRank = rank;
        if (hasSuit)
            pile.startSuit = suit;
        if (hasFace)
            pile.startFace = face;
    }
}

void krePileGroupReader::ReadBuild(const clXMLDocument &document, bool move)
{
    int type = kreBuildType::kNone;
    const bool hasType = ReadKeyword(document, "type", kreKeywordTable::BuildType, type);
    int sequence = kreBuildType::Sequence(type);
    int pattern = kreBuildType::Pattern(type);
    const bool hasSequence = ReadKeyword(document, "sequence", kreKeywordTable::Sequence, sequence);
    const bool hasPattern = ReadKeyword(document, "pattern", kreKeywordTable::Pattern, pattern);
    int step = 1;
    int max = 0;
    int min = 0;
    ReadInteger(document, "step", step);
    ReadInteger(document, "max", max);
    ReadInteger(document, "min", min);

    for (int k = 0; k < m_count; ++k) {
        krePile &pile = PileAt(k);
        std::int32_t &pileSequence = move ? pile.moveSequence : pile.buildSequence;
        std::int32_t &pilePattern = move ? pile.movePattern : pile.buildPattern;
        if (hasType || hasSequence)
            pileSequence = sequence;
        if (hasType || hasPattern)
            pilePattern = pattern;
        (move ? pile.moveStep : pile.buildStep) = step;
        (move ? pile.moveMax : pile.buildMax) = max;
        (move ? pile.moveMin : pile.buildMin) = min;
    }
}

bool krePileGroupReader::ParseFilterRule(const char *text, krePileFilter::Rule &rule)
{
    if (text == nullptr)
        return false;
    if (kreKeywords::EqualNoCase(text, "true") || kreKeywords::EqualNoCase(text, "false")) {
        rule = krePileFilter::Rule{kreKeywords::EqualNoCase(text, "true"), 0, 0};
        return true;
    }
    const char *p = text;
    std::int64_t low = 0;
    if (!ParseNumber(p, low))
        return false;
    low = std::max<std::int64_t>(low, 0);
    while (*p == ' ')
        ++p;
    if (*p != '-') {
        rule = krePileFilter::Rule{true, krePileFilter::kSingle, static_cast<std::int32_t>(low)};
        return true;
    }
    ++p;
    std::int64_t high = 0;
    if (!ParseNumber(p, high) || high <= 0)
        high = krePileFilter::kAllAfter;
    rule = krePileFilter::Rule{true, static_cast<std::int32_t>(high), static_cast<std::int32_t>(low)};
    return true;
}

void krePileGroupReader::ReadFilter(const clXMLDocument &document, krePileFilter krePile::*filter)
{
    static constexpr const char *kKindNames[] = {"stock", "foundation", "tableau", "reserve", "waste"};
    bool allowed = true;
    ReadBoolean(document, "default", allowed);
    krePileFilter read = krePileFilter::All(allowed);
    for (int kind = krePileKind::kStock; kind <= krePileKind::kWaste; ++kind)
        ParseFilterRule(document.GetAttribute(kKindNames[kind - krePileKind::kStock]), *read.RuleOf(kind));
    for (int k = 0; k < m_count; ++k)
        PileAt(k).*filter = read;
}

void krePileGroupReader::ReadShortcut(const clXMLDocument &document)
{
    bool persistent = false;
    ReadBoolean(document, "persistent", persistent);
    int type = kreShortcutType::kNone;
    if (!kreKeywords::Find(kreKeywordTable::ShortcutType, document.GetAttribute("type"), type))
        type = kreShortcutType::kNone;

    switch (type) {
    case kreShortcutType::kNumbers:
    case kreShortcutType::kLetters: {
        int first = type == kreShortcutType::kNumbers ? '1' : 'A';
        ReadInteger(document, "key", first);
        std::int64_t key = first;
        for (int k = 0; k < m_count; ++k) {
            PileAt(k).SetShortcut(KeyOf(key), persistent);
            key = type == kreShortcutType::kNumbers && key == '9' ? '0' : key + 1;
        }
        break;
    }
    case kreShortcutType::kCustom: {
        const char *keys = document.GetAttribute("keys");
        const std::size_t length = keys != nullptr ? std::strlen(keys) : 0;
        for (int k = 0; k < m_count; ++k) {
            const int key = static_cast<std::size_t>(k) < length ? static_cast<unsigned char>(keys[k]) : 0;
            PileAt(k).SetShortcut(KeyOf(key), persistent);
        }
        break;
    }
    case kreShortcutType::kGrid:
        ReadGridShortcut(document, persistent);
        break;
    default:
        if (m_count == 1) {
            const char *key = document.GetAttribute("key");
            PileAt(0).SetShortcut(key != nullptr ? KeyOf(static_cast<unsigned char>(key[0])) : 0, persistent);
        }
        break;
    }
}

void krePileGroupReader::ReadGridShortcut(const clXMLDocument &document, bool persistent)
{
    int columns = 2;
    int rows = 2;
    ReadInteger(document, "columns", columns);
    ReadInteger(document, "rows", rows);
    if (columns < 1 || rows < 1)
        return;
    columns = std::min(columns, kMaxGridSide);
    rows = std::min(rows, kMaxGridSide);
    const int cells = columns * rows;
    int start = m_first;
    // A single pile at the end of a grid of piles laid out before it takes the grid's last key.
    if (m_count == 1 && m_first >= cells - 1)
        start = m_first - (cells - 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Keys that would fall beyond the last pile have no pile to select.
            krePile *pile = m_table.At(start + row * columns + column);
            if (pile != nullptr)
                pile->SetGridShortcut(KeyOf('A' + column), KeyOf('1' + row), persistent);
        }
    }
}

void krePileGroupReader::ReadHint(const clXMLDocument &document)
{
    const char *card = document.GetAttribute("card");
    const char *space = document.GetAttribute("space");
    for (int k = 0; k < m_count; ++k)
        PileAt(k).SetHints(card, space);
}

void krePileGroupReader::ReadPosition(const clXMLDocument &document)
{
    double x = 0.0;
    double y = 0.0;
    int xoff = 0;
    int yoff = 0;
    int gap = 4;
    double space = 0.25;
    int type = krePositionType::kAbsolute;
    int rotation = -1;
    ReadReal(document, "x", x);
    ReadReal(document, "y", y);
    ReadInteger(document, "xoff", xoff);
    ReadInteger(document, "yoff", yoff);
    ReadInteger(document, "gap", gap);
    ReadReal(document, "space", space);
    ReadKeyword(document, "type", kreKeywordTable::PositionType, type);
    ReadKeyword(document, "rotated", kreKeywordTable::Rotation, rotation);

    const int n = m_count;
    const std::int64_t pixelGap = gap;
    for (int k = 0; k < n; ++k) {
        double pileX = x;
        double pileY = y;
        std::int64_t pileXoff = xoff;
        switch (type) {
        case krePositionType::kLeft:
            pileX = x + k;
            pileXoff = xoff + k * pixelGap;
            break;
        case krePositionType::kCenter:
            pileX = x - n * 0.5 + k;
            pileXoff = xoff - pixelGap * (n - 1) / 2 + k * pixelGap;
            break;
        case krePositionType::kRight:
            pileX = x - n + k;
            pileXoff = xoff - (n - 1) * pixelGap + k * pixelGap;
            break;
        case krePositionType::kAcross:
            pileX = x + k * (1.0 + space);
            break;
        case krePositionType::kDown:
            pileY = y + k * (1.0 + space);
            break;
        default:
            break;
        }
        krePile &pile = PileAt(k);
        pile.SetPosition(pileX, pileY, Saturate(pileXoff), yoff);
        if (rotation >= 0) {
            const bool odd = k % 2 == 0; // the 1st, 3rd, ... pile
            pile.SetRotation(rotation == kreRotation::kAll || (rotation == kreRotation::kOdd && odd) ||
                             (rotation == kreRotation::kEven && !odd));
        }
        ClampRange(pile, false);
    }
}

void krePileGroupReader::ReadSpread(const clXMLDocument &document)
{
    double dx = 0.0;
    double dy = 0.0;
    int dxo = 0;
    int dyo = 0;
    double range = 0.0;
    int shield = 0;
    int type = kreSpreadType::kNone;
    ReadKeyword(document, "type", kreKeywordTable::SpreadType, type);
    switch (type) {
    case kreSpreadType::kTableau:
        dy = 0.2;
        shield = 1;
        break;
    case kreSpreadType::kFan:
        dx = 0.15;
        shield = 3;
        break;
    case kreSpreadType::kLeft:
        dxo = -2;
        break;
    case kreSpreadType::kRight:
        dxo = 2;
        break;
    case kreSpreadType::kUp:
        dyo = -2;
        break;
    case kreSpreadType::kDown:
        dyo = 2;
        break;
    default:
        break;
    }
    ReadReal(document, "dx", dx);
    ReadReal(document, "dy", dy);
    ReadInteger(document, "dxo", dxo);
    ReadInteger(document, "dyo", dyo);
    ReadReal(document, "range", range);
    ReadInteger(document, "shield", shield);

    for (int k = 0; k < m_count; ++k) {
        krePile &pile = PileAt(k);
        pile.dx = dx;
        pile.dy = dy;
        pile.dxo = dxo;
        pile.dyo = dyo;
        pile.range = range;
        pile.shield = shield;
        ClampRange(pile, true);
    }
}

// A fan never runs past the table's right or bottom edge. After SPREAD the second test sees the
// range the first one left; after POSITION both tests look at the range as it was.
void krePileGroupReader::ClampRange(krePile &pile, bool afterSpread) const
{
    const double original = pile.range;
    const double toRight = m_tableWidth - pile.base.x;
    const double toBottom = m_tableHeight - pile.base.y;
    double range = original;
    if (pile.dx >= kNegligible && (range < kNegligible || range > toRight))
        range = toRight;
    const double seen = afterSpread ? range : original;
    if (pile.dy >= kNegligible && (seen < kNegligible || seen > toBottom))
        range = toBottom;
    pile.range = range;
}
