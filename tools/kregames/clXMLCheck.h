#pragma once
// A strict well-formedness check for hand-written XML such as the game definition sources.
// The program's own reader is tolerant: it stops quietly at markup it cannot make sense of and
// never compares end tags with start tags, so a slip in a source (an unclosed element, an
// unquoted value, a '>' inside a value) would silently lose the rest of a game. This check finds
// such slips before a file is built and says on which line they are.
//
// It accepts the subset the reader understands: elements with quoted attributes, text,
// comments, processing instructions and CDATA sections, and the entities &amp; &lt; &gt; &apos;
// &quot; &nbsp;. It does not validate element or attribute names against the definition language.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// One element at the top level of the checked text.
struct clXMLTopElement {
    std::string name;
    std::size_t begin = 0; // offset of its '<'
    std::size_t end = 0;   // offset just past its last '>'
    std::size_t line = 0;  // line of its start tag, from 1
    std::vector<std::pair<std::string, std::string>> attributes; // values normalised as the reader does
};

class clXMLCheck {
public:
    // Checks the whole text; false at the first fault, with Error() saying where and what.
    bool Check(const std::string &text);

    const std::vector<clXMLTopElement> &TopElements() const { return m_top; }
    const std::string &Error() const { return m_error; }

    // An attribute value as the reader keeps it: whitespace runs become one blank, leading and
    // trailing whitespace go, and the six known entities are replaced.
    static std::string Normalise(const std::string &raw);

private:
    bool Fail(const std::string &message);
    bool StartsWith(const char *prefix) const;
    bool SkipUntil(const char *terminator, const char *what);
    bool ScanName(std::string &name);
    bool ScanEntity();
    bool ScanText(bool outside);
    // An element whose end tag has not been met yet: its name and the offset of its '<'.
    using OpenElement = std::pair<std::string, std::size_t>;
    bool ScanEndTag(std::vector<OpenElement> &open);
    bool ScanStartTag(std::vector<OpenElement> &open);
    bool ScanAttributes(std::vector<std::pair<std::string, std::string>> &attributes, bool &empty);
    bool ScanAttributeValue(std::string &value);
    void SkipSpace();

    const std::string *m_text = nullptr;
    std::size_t m_pos = 0;
    std::vector<clXMLTopElement> m_top;
    std::string m_error;
};
