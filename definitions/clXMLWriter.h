#pragma once
// The text form of a clXMLDocument tree: no indentation, CR LF line ends, an element holding
// nothing but one text run kept on one line, attribute values always in double quotes.

#include <string>

class clXMLNode;

namespace clXMLWriter {

// The children of node, one after the other (node itself is not written).
std::string WriteChildren(const clXMLNode &node);

} // namespace clXMLWriter
