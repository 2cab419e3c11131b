#pragma once
// Reading the attributes of a definition element the way the definition language means them:
// keywords without regard to case, numbers as the document reads them, and a missing attribute
// leaving the caller's default in place. Each reader answers whether the attribute was there.

#include "kreKeywords.h"

class clXMLDocument;
class clXMLNode;

namespace kreAttributes {

// The keyword's code; an unknown keyword gives the table's catch-all (kreKeywords::Fallback),
// or leaves code unchanged for a table without one.
bool ReadKeyword(const clXMLDocument &document, const char *name, kreKeywordTable table, int &code);
// A real number; a value too large to be a number (infinite) counts as missing.
bool ReadReal(const clXMLDocument &document, const char *name, double &value);
bool ReadInteger(const clXMLDocument &document, const char *name, int &value);
bool ReadBoolean(const clXMLDocument &document, const char *name, bool &value);
// A text copied into a buffer of size bytes, cut to fit and always terminated.
bool ReadText(const clXMLDocument &document, const char *name, char *buffer, int size);

// Makes the cursor the document's cursor again when it goes out of scope, whatever happened in
// between (a refused definition throws out of the middle of a section).
class CursorGuard {
public:
    explicit CursorGuard(clXMLDocument &document);
    ~CursorGuard();
    CursorGuard(const CursorGuard &) = delete;
    CursorGuard &operator=(const CursorGuard &) = delete;

private:
    clXMLDocument &m_document;
    const clXMLNode *m_cursor;
};

} // namespace kreAttributes
