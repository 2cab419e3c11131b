#pragma once
// One node of a clXMLDocument tree and its attributes. Nodes are created, edited and deleted
// only by their document; everyone else reads them (or hands one back to
// clXMLDocument::SetCursor). Names and values usually point into the document's source text,
// which the parser has cut up in place; a name or value given through the editing operations
// (or one the parser could not cut out in place) is a private copy owned by the node.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// The numbers are part of the format's vocabulary and never change.
enum class clXMLNodeType : int {
    Document = 1,
    Element = 2,
    Text = 3,
    ProcessingInstruction = 4, // "<?" target body "?>"
    Comment = 5,
    CData = 6,
    Include = 7, // "<![INCLUDE[" ... "]]>"
    Doctype = 8,
    Declaration = 9, // any other "<!" keyword body ">"
};

class clXMLAttribute {
public:
    const char *Name() const { return m_name; }
    // Null for an attribute written without "=".
    const char *Value() const { return m_value; }

private:
    friend class clXMLNode;
    friend class clXMLParser;

    const char *m_name = nullptr;
    const char *m_value = nullptr;
    // Heap copies keep their address when the attribute array grows and moves its entries.
    std::unique_ptr<char[]> m_ownedName;
    std::unique_ptr<char[]> m_ownedValue;
};

class clXMLNode {
public:
    clXMLNodeType Type() const { return m_type; }
    // Element name, PI target, DOCTYPE name or declaration keyword; null for the other kinds.
    const char *Name() const { return m_name; }
    // The text of a text, comment, CDATA or INCLUDE node; the body of a PI or declaration; the
    // external identifier of a DOCTYPE; for an element, all its text runs joined by one blank.
    // Null when there is none.
    const char *Value() const { return m_value; }
    clXMLNode *Parent() const { return m_parent; }

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    // Null when index is out of range.
    clXMLNode *Child(int index) const;
    int AttributeCount() const { return static_cast<int>(m_attributes.size()); }
    // Null when index is out of range.
    const clXMLAttribute *Attribute(int index) const;
    // The first attribute named exactly name, or null.
    const clXMLAttribute *FindAttribute(const char *name) const;

private:
    friend class clXMLDocument;
    friend class clXMLParser;

    // Makes a reused node as good as new.
    void Reset(clXMLNodeType type, clXMLNode *parent);
    void SetOwnedName(const char *name, std::size_t length);
    // Adds one text run to the value, joined to an earlier one by one blank.
    void AppendValue(const char *text);
    // Removes every attribute of that name and appends one with copies of both texts.
    void ReplaceAttribute(const char *name, const char *value);

    clXMLNode *m_parent = nullptr;
    std::size_t m_index = 0; // position in the parent's child list, so siblings are found at once
    clXMLNodeType m_type = clXMLNodeType::Element;
    const char *m_name = nullptr;
    const char *m_value = nullptr;
    std::vector<clXMLAttribute> m_attributes;
    std::vector<clXMLNode *> m_children;
    std::string m_ownedName;  // m_name points here when the name is owned
    std::string m_ownedValue; // m_value points here when the value is owned
};
