#include "kreAttributes.h"

#include "clXMLDocument.h"

#include <cmath>
#include <cstring>

namespace kreAttributes {

bool ReadKeyword(const clXMLDocument &document, const char *name, kreKeywordTable table, int &code)
{
    const char *text = document.GetAttribute(name);
    if (text == nullptr)
        return false;
    if (!kreKeywords::Find(table, text, code) && kreKeywords::Fallback(table) >= 0)
        code = kreKeywords::Fallback(table);
    return true;
}

bool ReadReal(const clXMLDocument &document, const char *name, double &value)
{
    double read = value;
    if (!document.GetReal(name, read) || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool ReadInteger(const clXMLDocument &document, const char *name, int &value)
{
    return document.GetInteger(name, value);
}

bool ReadBoolean(const clXMLDocument &document, const char *name, bool &value)
{
    return document.GetBoolean(name, value);
}

bool ReadText(const clXMLDocument &document, const char *name, char *buffer, int size)
{
    const char *text = document.GetAttribute(name);
    if (text == nullptr || buffer == nullptr || size <= 0)
        return false;
    const std::size_t length = strnlen(text, static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return true;
}

CursorGuard::CursorGuard(clXMLDocument &document) : m_document(document), m_cursor(document.GetCursor())
{
}

CursorGuard::~CursorGuard()
{
    m_document.SetCursor(m_cursor);
}

} // namespace kreAttributes
