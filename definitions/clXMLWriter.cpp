#include "clXMLWriter.h"

#include "clXMLNode.h"

#include <vector>

namespace {

const char *EscapeOf(char c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '\'': return "&apos;";
    case '"': return "&quot;";
    case static_cast<char>(0xA0): return "&nbsp;";
    default: return nullptr;
    }
}

void Append(std::string &out, const char *text)
{
    if (text != nullptr)
        out += text;
}

void AppendEscaped(std::string &out, const char *text)
{
    if (text == nullptr)
        return;
    const char *run = text;
    for (const char *p = text; *p != '\0'; ++p) {
        const char *escape = EscapeOf(*p);
        if (escape == nullptr)
            continue;
        out.append(run, static_cast<std::size_t>(p - run));
        out += escape;
        run = p + 1;
    }
    out += run;
}

bool HasText(const char *text)
{
    return text != nullptr && *text != '\0';
}

// Only elements and DOCTYPEs write their children.
bool IsContainer(const clXMLNode &node)
{
    return node.Type() == clXMLNodeType::Element || node.Type() == clXMLNodeType::Doctype;
}

void WriteElementStart(std::string &out, const clXMLNode &node)
{
    out += '<';
    Append(out, node.Name());
    for (int i = 0; i < node.AttributeCount(); ++i) {
        const clXMLAttribute *attribute = node.Attribute(i);
        out += ' ';
        Append(out, attribute->Name());
        if (attribute->Value() != nullptr) {
            out += "=\"";
            AppendEscaped(out, attribute->Value());
            out += '"';
        }
    }
    if (node.ChildCount() == 0)
        return;
    out += '>';
    // An element holding just its text stays on one line with its end tag.
    if (!(node.ChildCount() == 1 && node.Value() != nullptr))
        out += "\r\n";
}

// Everything of a node that comes before its children (all of it for the other kinds).
void WriteOpening(std::string &out, const clXMLNode &node)
{
    switch (node.Type()) {
    case clXMLNodeType::Element:
        WriteElementStart(out, node);
        break;
    case clXMLNodeType::Text:
        AppendEscaped(out, node.Value());
        break;
    case clXMLNodeType::ProcessingInstruction:
        out += "<?";
        Append(out, node.Name());
        out += ' ';
        AppendEscaped(out, node.Value());
        out += "?>";
        break;
    case clXMLNodeType::Comment:
        out += "<!--";
        Append(out, node.Value());
        out += "-->";
        break;
    case clXMLNodeType::CData:
        out += "<![CDATA[";
        AppendEscaped(out, node.Value());
        out += "]]>";
        break;
    case clXMLNodeType::Include:
        out += "<![INCLUDE[";
        AppendEscaped(out, node.Value());
        out += "]]>";
        break;
    case clXMLNodeType::Doctype:
        out += "<!DOCTYPE ";
        Append(out, node.Name());
        if (HasText(node.Value())) {
            out += ' ';
            out += node.Value();
        }
        if (node.ChildCount() > 0)
            out += " [";
        break;
    case clXMLNodeType::Declaration:
        out += "<!";
        Append(out, node.Name());
        if (HasText(node.Value())) {
            out += ' ';
            out += node.Value();
        }
        out += '>';
        break;
    case clXMLNodeType::Document:
        break;
    }
}

// The rest of an element or DOCTYPE, after its children.
void WriteClosing(std::string &out, const clXMLNode &node)
{
    if (node.Type() == clXMLNodeType::Doctype) {
        out += node.ChildCount() > 0 ? "]>" : ">";
        return;
    }
    if (node.ChildCount() == 0) {
        out += " />\r\n";
        return;
    }
    out += "</";
    Append(out, node.Name());
    out += ">\r\n";
}

} // namespace

std::string clXMLWriter::WriteChildren(const clXMLNode &node)
{
    // An explicit stack, so that no nesting depth can exhaust the call stack.
    struct Frame {
        const clXMLNode *node;
        int next;
    };
    std::string out;
    std::vector<Frame> stack{{&node, 0}};
    while (!stack.empty()) {
        Frame &top = stack.back();
        if (top.next == top.node->ChildCount()) {
            const clXMLNode *done = top.node;
            stack.pop_back();
            if (!stack.empty())
                WriteClosing(out, *done);
            continue;
        }
        const clXMLNode *child = top.node->Child(top.next++);
        WriteOpening(out, *child);
        if (IsContainer(*child))
            stack.push_back({child, 0});
    }
    return out;
}
