#include "clXMLCheck.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsNameStart(char c)
{
    return IsLetter(c) || c == '_' || c == ':';
}

// The reader's name characters: letters, digits, '_', ':', '.' and '-'.
bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

struct Entity {
    const char *text;
    char value;
};

constexpr Entity kEntities[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&apos;", '\''}, {"&quot;", '"'}, {"&nbsp;", '\xA0'},
};

std::size_t LineAt(const std::string &text, std::size_t pos)
{
    pos = std::min(pos, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

} // namespace

bool clXMLCheck::Check(const std::string &text)
{
    m_text = &text;
    m_pos = 0;
    m_top.clear();
    m_error.clear();
    if (text.find('\0') != std::string::npos) {
        m_pos = text.find('\0');
        return Fail("contains a NUL byte");
    }
    if (StartsWith("\xEF\xBB\xBF"))
        m_pos = 3;

    std::vector<OpenElement> open;
    while (m_pos < text.size()) {
        bool ok;
        if (text[m_pos] != '<')
            ok = ScanText(open.empty());
        else if (StartsWith("<!--"))
            ok = SkipUntil("-->", "comment");
        else if (StartsWith("<?"))
            ok = SkipUntil("?>", "processing instruction");
        else if (StartsWith("<![CDATA["))
            ok = open.empty() ? Fail("CDATA section outside the root element") : SkipUntil("]]>", "CDATA section");
        else if (StartsWith("<!"))
            ok = Fail("declarations such as <!DOCTYPE are not supported");
        else if (StartsWith("</"))
            ok = ScanEndTag(open);
        else
            ok = ScanStartTag(open);
        if (!ok)
            return false;
    }
    if (!open.empty()) {
        m_pos = open.back().second;
        return Fail("element <" + open.back().first + "> is never closed");
    }
    return true;
}

std::string clXMLCheck::Normalise(const std::string &raw)
{
    std::string out;
    bool pendingBlank = false;
    for (std::size_t i = 0; i < raw.size();) {
        if (IsSpace(raw[i])) {
            pendingBlank = !out.empty();
            ++i;
            continue;
        }
        if (pendingBlank)
            out += ' ';
        pendingBlank = false;
        bool replaced = false;
        for (const Entity &entity : kEntities) {
            const std::size_t length = std::strlen(entity.text);
            if (raw.compare(i, length, entity.text) == 0) {
                out += entity.value;
                i += length;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += raw[i++];
    }
    return out;
}

bool clXMLCheck::Fail(const std::string &message)
{
    m_error = "line " + std::to_string(LineAt(*m_text, m_pos)) + ": " + message;
    return false;
}

bool clXMLCheck::StartsWith(const char *prefix) const
{
    return m_text->compare(m_pos, std::strlen(prefix), prefix) == 0;
}

bool clXMLCheck::SkipUntil(const char *terminator, const char *what)
{
    const std::size_t found = m_text->find(terminator, m_pos + 2);
    if (found == std::string::npos)
        return Fail(std::string(what) + " is never closed with '" + terminator + "'");
    m_pos = found + std::strlen(terminator);
    return true;
}

void clXMLCheck::SkipSpace()
{
    while (m_pos < m_text->size() && IsSpace((*m_text)[m_pos]))
        ++m_pos;
}

bool clXMLCheck::ScanName(std::string &name)
{
    const std::string &text = *m_text;
    if (m_pos >= text.size() || !IsNameStart(text[m_pos]))
        return Fail("a name was expected");
    const std::size_t start = m_pos;
    while (m_pos < text.size() && IsNameChar(text[m_pos]))
        ++m_pos;
    name = text.substr(start, m_pos - start);
    return true;
}

// The reader replaces only six entities and keeps any other '&' as it stands, so a character
// reference such as &#233; would reach the game list as written: better refused here.
bool clXMLCheck::ScanEntity()
{
    for (const Entity &entity : kEntities) {
        if (StartsWith(entity.text)) {
            m_pos += std::strlen(entity.text);
            return true;
        }
    }
    const std::size_t end = m_text->find_first_of("; \t\r\n<\"'", m_pos);
    const std::string written = m_text->substr(m_pos, end == std::string::npos ? 8 : std::min<std::size_t>(end - m_pos + 1, 12));
    return Fail("unknown entity '" + written + "': write & as &amp; (known: &amp; &lt; &gt; &apos; &quot; &nbsp;)");
}

bool clXMLCheck::ScanText(bool outside)
{
    const std::string &text = *m_text;
    while (m_pos < text.size() && text[m_pos] != '<') {
        const char c = text[m_pos];
        if (outside && !IsSpace(c))
            return Fail(m_top.empty() ? "text before the root element" : "text after the root element");
        if (c == '&') {
            if (!ScanEntity())
                return false;
        } else {
            ++m_pos;
        }
    }
    return true;
}

bool clXMLCheck::ScanEndTag(std::vector<OpenElement> &open)
{
    m_pos += 2;
    std::string name;
    if (!ScanName(name))
        return false;
    SkipSpace();
    if (m_pos >= m_text->size() || (*m_text)[m_pos] != '>')
        return Fail("end tag </" + name + "> is not closed with '>'");
    if (open.empty())
        return Fail("end tag </" + name + "> has no start tag");
    if (name != open.back().first)
        return Fail("end tag </" + name + "> does not match <" + open.back().first + "> of line " +
                    std::to_string(LineAt(*m_text, open.back().second)));
    ++m_pos;
    open.pop_back();
    if (open.empty())
        m_top.back().end = m_pos;
    return true;
}

bool clXMLCheck::ScanStartTag(std::vector<OpenElement> &open)
{
    const std::size_t begin = m_pos;
    ++m_pos;
    std::string name;
    if (!ScanName(name))
        return false;
    std::vector<std::pair<std::string, std::string>> attributes;
    bool empty = false;
    if (!ScanAttributes(attributes, empty))
        return false;
    if (open.empty()) {
        clXMLTopElement top;
        top.name = name;
        top.begin = begin;
        top.end = m_pos;
        top.line = LineAt(*m_text, begin);
        top.attributes = std::move(attributes);
        m_top.push_back(std::move(top));
    }
    if (!empty)
        open.emplace_back(name, begin);
    return true;
}

bool clXMLCheck::ScanAttributes(std::vector<std::pair<std::string, std::string>> &attributes, bool &empty)
{
    const std::string &text = *m_text;
    for (;;) {
        const std::size_t before = m_pos;
        SkipSpace();
        if (m_pos >= text.size())
            return Fail("tag is not closed with '>'");
        if (text[m_pos] == '>') {
            ++m_pos;
            return true;
        }
        if (StartsWith("/>")) {
            m_pos += 2;
            empty = true;
            return true;
        }
        if (m_pos == before)
            return Fail("a blank is needed between attributes");
        std::string name;
        if (!ScanName(name))
            return false;
        SkipSpace();
        if (m_pos >= text.size() || text[m_pos] != '=')
            return Fail("attribute '" + name + "' has no value (write " + name + "=\"...\")");
        ++m_pos;
        SkipSpace();
        std::string value;
        if (!ScanAttributeValue(value))
            return false;
        for (const auto &attribute : attributes) {
            if (attribute.first == name)
                return Fail("attribute '" + name + "' is given twice");
        }
        attributes.emplace_back(name, Normalise(value));
    }
}

bool clXMLCheck::ScanAttributeValue(std::string &value)
{
    const std::string &text = *m_text;
    if (m_pos >= text.size() || (text[m_pos] != '"' && text[m_pos] != '\''))
        return Fail("attribute values must be in quotes");
    const char quote = text[m_pos++];
    const std::size_t start = m_pos;
    while (m_pos < text.size() && text[m_pos] != quote) {
        const char c = text[m_pos];
        if (c == '<')
            return Fail("'<' in an attribute value (write &lt;)");
        // The reader ends a tag at the first '>', quoted or not.
        if (c == '>')
            return Fail("'>' in an attribute value (write &gt;)");
        if (c == '&') {
            if (!ScanEntity())
                return false;
        } else {
            ++m_pos;
        }
    }
    if (m_pos >= text.size())
        return Fail("attribute value is never closed with its quote");
    value = text.substr(start, m_pos - start);
    ++m_pos;
    return true;
}
