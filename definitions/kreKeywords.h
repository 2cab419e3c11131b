#pragma once
// The keyword tables of the definition language: every keyword value an attribute may take and
// the code it stands for (kreCodes.h). The reader looks keywords up here, and the definition
// checker and the rules text look codes up the other way, so each table exists once.
//
// Keywords match without regard to case (ASCII only); element and attribute names are not
// keywords and are compared exactly by the reader.

#include <span>

struct kreKeyword {
    const char *name;
    int code;
};

enum class kreKeywordTable : int {
    Background,   // BACKGROUND "type"
    DeckVariant,  // CARDS "type"
    Shuffle,      // CARDS "shuffle"
    DealMethod,   // DEAL "method"
    GoalObject,   // GOAL "object"
    Scoring,      // GOAL "scoring"
    PositionType, // POSITION "type"
    Rotation,     // POSITION "rotated"
    SpreadType,   // SPREAD "type"
    Rank,         // PILE "base", "terminus"; START "rank"
    Suit,         // PILE "suit"; START "suit"
    PileFace,     // PILE "face"
    PileSymbol,   // PILE "symbol" words; any other value is a rank keyword
    StartType,    // START "type"
    StartFace,    // START "face"
    BuildType,    // BUILD and MOVE "type"
    Sequence,     // BUILD and MOVE "sequence"
    Pattern,      // BUILD and MOVE "pattern"
    ShortcutType, // SHORTCUT "type"
    Action,       // ACTION "quick", "empty", "action"
    AutoPlay,     // AUTOPLAY "type"
    Force,        // FORCE "action"
    Update,       // UPDATE "type"
    Find,         // FIND "type"
    Legality,     // LEGALITY "type"
    Kludge,       // KLUDGE "type"
};
constexpr int kKeywordTableCount = static_cast<int>(kreKeywordTable::Kludge) + 1;

namespace kreKeywords {

// The code of text in the table; false (code untouched) for a null text or no match.
bool Find(kreKeywordTable table, const char *text, int &code);

// The code of text, or fallback when it matches nothing: the catch-all of each table.
int Code(kreKeywordTable table, const char *text, int fallback);

// The first keyword of the table that gives code; nullptr when none does.
const char *Name(kreKeywordTable table, int code);

// The table's entries in the order the language lists them.
std::span<const kreKeyword> Entries(kreKeywordTable table);

// The value a table gives to every text it does not list ("anything else").
int Fallback(kreKeywordTable table);

// ASCII comparison without regard to case; null equals nothing.
bool EqualNoCase(const char *a, const char *b);

} // namespace kreKeywords
