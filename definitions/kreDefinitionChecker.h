#pragma once
// Looks over one GAME element for what the definition reader would pass over in silence: a
// keyword that matches nothing (the reader quietly takes the table's catch-all), an element or
// attribute the reader never looks at (a misspelt name, a lower-case section, a second GOAL),
// and a pile range it cannot read. It also notes which code of every keyword table a keyword
// of the file names, so a file's unused codes can be listed.
//
// Only the names of elements and attributes live here; every keyword is looked up in
// kreKeywords, the same tables the reader uses. Whether the game builds, deals and holds its
// cards is the engine's question (kreGameChecker).

#include "kreKeywords.h"

#include <array>
#include <set>
#include <string>
#include <vector>

class clXMLNode;

class kreDefinitionChecker {
public:
    // What an attribute's value is read as.
    enum class ValueKind { Text, Number, Keyword, Symbol, Icon, PileRange };

    // Appends one line per finding for the GAME element; answers whether there was none.
    bool CheckGame(const clXMLNode &game, std::vector<std::string> &findings);

    // The codes of a table that no keyword checked so far named, in the table's order.
    std::vector<int> UnusedCodes(kreKeywordTable table) const;
    // The element and attribute a table serves, as a reader of the output knows it
    // ("DEAL method").
    static const char *TableLabel(kreKeywordTable table);

    struct AttributeRule {
        const char *name;
        ValueKind kind;
        kreKeywordTable table; // for Keyword only
    };
    struct ElementRule;

private:
    void CheckElement(const clXMLNode &element, const ElementRule &rule, std::vector<std::string> &findings);
    void CheckAttributes(const clXMLNode &element, const ElementRule &rule, std::vector<std::string> &findings);
    void CheckChildren(const clXMLNode &element, const ElementRule &rule, std::vector<std::string> &findings);
    void CheckValue(const char *element, const AttributeRule &attribute, const char *value,
                    std::vector<std::string> &findings);
    void Use(kreKeywordTable table, int code) { m_used[static_cast<int>(table)].insert(code); }

    std::array<std::set<int>, kKeywordTableCount> m_used;
};
