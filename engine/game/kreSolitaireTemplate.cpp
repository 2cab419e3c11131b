#include "game/kreSolitaireTemplate.h"

#include "kreAttributes.h"
#include "kreCodes.h"
#include "game/krePileGroupReader.h"

#include "clError.h"
#include "clXMLDocument.h"

#include <algorithm>
#include <cstring>

using kreAttributes::ReadBoolean;
using kreAttributes::ReadInteger;
using kreAttributes::ReadKeyword;

namespace {

// The element names of the pile groups in LAYOUT and of the kinds in ACTION, by kind.
constexpr const char *kKindElements[] = {nullptr, "STOCK", "FOUNDATION", "TABLEAU", "RESERVE", "WASTE", "SYMBOL"};

int KindOfElement(const char *name)
{
    for (int kind = krePileKind::kFirst; kind <= krePileKind::kLast; ++kind) {
        if (name != nullptr && std::strcmp(name, kKindElements[kind]) == 0)
            return kind;
    }
    return krePileKind::kNone;
}

// Calls read(child) for every element child of the cursor, with the child as the cursor; the
// cursor is back on the parent afterwards.
template <typename Read>
void ForEachElement(clXMLDocument &document, Read &&read)
{
    kreAttributes::CursorGuard guard(document);
    const clXMLNode *parent = document.GetCursor();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const clXMLNode *child = parent->Child(i);
        if (child->Type() != clXMLNodeType::Element || child->Name() == nullptr)
            continue;
        document.SetCursor(child);
        read(child->Name());
    }
}

// Calls read() with the section's first element of that name as the cursor, when there is one.
template <typename Read>
void WithSection(clXMLDocument &document, const char *name, Read &&read)
{
    kreAttributes::CursorGuard guard(document);
    if (document.FindElement(name))
        read();
}

} // namespace

bool kreSolitaireTemplate::LoadDefinition(clXMLDocument &document)
{
    try {
        ReadDefinition(document);
        SetLoadError(nullptr);
        return true;
    } catch (const clError &error) {
        SetLoadError(error.Context());
    } catch (const std::bad_alloc &) {
        SetLoadError("kreSolitaireTemplate::LoadDefinition");
    }
    m_table.Clear();
    m_settings = kreGameSettings();
    return false;
}

void kreSolitaireTemplate::ReadDefinition(clXMLDocument &document)
{
    kreAttributes::CursorGuard guard(document);
    m_table.Clear();
    m_settings = kreGameSettings();
    kreAttributes::ReadText(document, "name", m_settings.name, kreGameSettings::kNameSize);
    ReadGoal(document);
    ReadCards(document);
    ReadLayout(document);
    ReadDeal(document);
    ReadRules(document);
    CheckStartCounts();
}

void kreSolitaireTemplate::ReadGoal(clXMLDocument &document)
{
    WithSection(document, "GOAL", [&] {
        ReadKeyword(document, "object", kreKeywordTable::GoalObject, m_settings.goalObject);
        ReadKeyword(document, "scoring", kreKeywordTable::Scoring, m_settings.scoring);
    });
}

void kreSolitaireTemplate::ReadCards(clXMLDocument &document)
{
    WithSection(document, "CARDS", [&] {
        ReadInteger(document, "decks", m_settings.decks);
        // The piles, the dealing pile and the search for base cards are sized for four decks.
        if (m_settings.decks < 1 || m_settings.decks > kreGameSettings::kMaxDecks)
            throw clError(kReadCardsError);
        ReadKeyword(document, "type", kreKeywordTable::DeckVariant, m_settings.deckVariant);
        int shuffle = kreShuffleKind::kDefault;
        ReadKeyword(document, "shuffle", kreKeywordTable::Shuffle, shuffle);
        m_settings.freecellShuffle = shuffle == kreShuffleKind::kFreeCell;
    });
}

void kreSolitaireTemplate::ReadLayout(clXMLDocument &document)
{
    WithSection(document, "LAYOUT", [&] {
        ReadInteger(document, "width", m_settings.layoutWidth);
        ReadInteger(document, "height", m_settings.layoutHeight);
        ForEachElement(document, [&](const char *name) {
            const int kind = KindOfElement(name);
            if (kind != krePileKind::kNone)
                ReadPileGroup(document, kind);
        });
    });
}

void kreSolitaireTemplate::ReadPileGroup(clXMLDocument &document, int kind)
{
    int count = 1;
    ReadInteger(document, "count", count);
    if (!m_table.CanAdd(kind, count))
        throw clError(kCreatePilesError);
    const int first = m_table.Count();
    for (int k = 0; k < count; ++k)
        m_table.Add(kind);
    krePileGroupReader reader(m_table, first, count, m_settings.layoutWidth, m_settings.layoutHeight);
    reader.Read(document);
}

void kreSolitaireTemplate::ReadDeal(clXMLDocument &document)
{
    WithSection(document, "DEAL", [&] {
        ReadBoolean(document, "swap", m_settings.dealSwap);
        ReadKeyword(document, "method", kreKeywordTable::DealMethod, m_settings.dealMethod);
    });
}

void kreSolitaireTemplate::ReadRules(clXMLDocument &document)
{
    WithSection(document, "RULES", [&] {
        ForEachElement(document, [&](const char *name) {
            // A rules element without its attribute sets its catch-all code.
            auto code = [&](const char *attribute, kreKeywordTable table) {
                return kreKeywords::Code(table, document.GetAttribute(attribute), kreKeywords::Fallback(table));
            };
            if (std::strcmp(name, "ACTION") == 0)
                ReadAction(document);
            else if (std::strcmp(name, "AUTOPLAY") == 0)
                m_settings.autoPlay = code("type", kreKeywordTable::AutoPlay);
            else if (std::strcmp(name, "FORCE") == 0)
                m_settings.force = code("action", kreKeywordTable::Force);
            else if (std::strcmp(name, "UPDATE") == 0)
                m_settings.update = code("type", kreKeywordTable::Update);
            else if (std::strcmp(name, "FIND") == 0)
                m_settings.find = code("type", kreKeywordTable::Find);
            else if (std::strcmp(name, "LEGALITY") == 0)
                m_settings.legality = code("type", kreKeywordTable::Legality);
            else if (std::strcmp(name, "KLUDGE") == 0) {
                m_settings.kludge = code("type", kreKeywordTable::Kludge);
                m_freeMovesUsed = 0;
            }
        });
    });
}

void kreSolitaireTemplate::ReadAction(clXMLDocument &document)
{
    for (kreActionBinding &binding : m_settings.actions)
        binding = kreActionBinding();
    m_settings.stockCards = 1;
    m_settings.stockLimit = 0;
    m_settings.symbolLimit = 0;
    ForEachElement(document, [&](const char *name) {
        const int kind = KindOfElement(name);
        if (kind == krePileKind::kNone)
            return;
        kreActionBinding &binding = m_settings.actions[kind];
        if (kind == krePileKind::kSymbol) {
            ReadKeyword(document, "action", kreKeywordTable::Action, binding.quick);
            ReadInteger(document, "limit", m_settings.symbolLimit);
            return;
        }
        ReadKeyword(document, "quick", kreKeywordTable::Action, binding.quick);
        ReadKeyword(document, "empty", kreKeywordTable::Action, binding.empty);
        if (kind == krePileKind::kStock) {
            int cards = 1;
            ReadInteger(document, "cards", cards);
            m_settings.stockCards = std::max(cards, 1);
            ReadInteger(document, "limit", m_settings.stockLimit);
        }
    });
    ApplyActions();
}

void kreSolitaireTemplate::ApplyActions()
{
    // Foundations keep their own quick action: theirs serves only the matching searches.
    for (int kind : {krePileKind::kStock, krePileKind::kTableau, krePileKind::kReserve, krePileKind::kWaste}) {
        const int quick = m_settings.actions[kind].quick;
        for (int i = 0; quick != kreAction::kNone && i < m_table.Count(kind); ++i)
            m_table.Pile(kind, i)->quickAction = quick;
    }
    const kreActionBinding &stock = m_settings.actions[krePileKind::kStock];
    int stockLimit = stock.empty != kreAction::kNone ? -1 : 0;
    if (m_settings.stockLimit > 0)
        stockLimit = m_settings.stockLimit;
    for (int i = 0; i < m_table.Count(krePileKind::kStock); ++i)
        m_table.Pile(krePileKind::kStock, i)->SetRedealLimit(stockLimit);
    const int symbolLimit = m_settings.symbolLimit > 0 ? m_settings.symbolLimit : -1;
    for (int i = 0; i < m_table.Count(krePileKind::kSymbol); ++i)
        m_table.Pile(krePileKind::kSymbol, i)->SetRedealLimit(symbolLimit);
}

// A pile must be able to hold the cards it is dealt; a later PILE element may have shrunk it
// after its START, so this is checked once everything is read.
void kreSolitaireTemplate::CheckStartCounts() const
{
    for (int i = 0; i < m_table.Count(); ++i) {
        const krePile &pile = *m_table.At(i);
        if (pile.startCount < 0 || pile.startCount > pile.Capacity())
            throw clError(kSetStartError);
    }
}
