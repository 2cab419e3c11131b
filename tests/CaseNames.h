#pragma once
// Names for the cases of parameterised tests, made from the cases' values. GoogleTest takes only
// letters, digits and underscores in a name, so a literal is spelled out: " -12" is named
// space_minus_12, "a.log" a_dot_log, "" empty. A literal is never named by digits alone, which
// would read as the case's index.

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

namespace casename {

inline bool IsLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A character that is neither a letter nor a digit, as a word; a byte without one by its hex code.
inline std::string CharacterWord(char c)
{
    switch (c) {
    case ' ': return "space";
    case '\t': return "tab";
    case '\n': return "newline";
    case '-': return "minus";
    case '+': return "plus";
    case '.': return "dot";
    case ',': return "comma";
    case ':': return "colon";
    case '/': return "slash";
    case '\\': return "backslash";
    case '*': return "star";
    case '?': return "query";
    case '(': return "open";
    case ')': return "close";
    case '\'': return "quote";
    case '"': return "doublequote";
    case '_': return "underscore";
    case '#': return "hash";
    case '=': return "equals";
    default: break;
    }
    char code[4];
    std::snprintf(code, sizeof code, "x%02X", static_cast<unsigned char>(c));
    return code;
}

// Text spelled as a case name: runs of letters and digits stay as they are, every other character
// becomes its word, and the parts are joined by underscores.
inline std::string Spell(std::string_view text)
{
    std::string name;
    bool inRun = false;
    for (const char c : text) {
        if (IsLetterOrDigit(c)) {
            if (!inRun && !name.empty())
                name += '_';
            name += c;
            inRun = true;
        } else {
            if (!name.empty())
                name += '_';
            name += CharacterWord(c);
            inRun = false;
        }
    }
    return name;
}

// A literal as a case name. A literal of digits only is named number_010, so that it is not
// taken for a case's index.
inline std::string Text(std::string_view text)
{
    if (text.empty())
        return "empty";
    if (text.find_first_not_of("0123456789") == std::string_view::npos)
        return "number_" + std::string(text);
    return Spell(text);
}

// A number as part of a case name: -5 is named minus_5.
inline std::string Number(long long value)
{
    return Spell(std::to_string(value));
}

// A real number as it is usually written, at most six significant digits: 0.5 is named 0_dot_5.
inline std::string Real(double value)
{
    std::ostringstream out;
    out << value;
    return Spell(out.str());
}

} // namespace casename
