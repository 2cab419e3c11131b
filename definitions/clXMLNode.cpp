#include "clXMLNode.h"

#include <cstring>

namespace {

std::unique_ptr<char[]> CopyText(const char *text)
{
    const std::size_t length = std::strlen(text);
    std::unique_ptr<char[]> copy(new char[length + 1]);
    std::memcpy(copy.get(), text, length + 1);
    return copy;
}

} // namespace

clXMLNode *clXMLNode::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return m_children[static_cast<std::size_t>(index)];
}

const clXMLAttribute *clXMLNode::Attribute(int index) const
{
    if (index < 0 || index >= AttributeCount())
        return nullptr;
    return &m_attributes[static_cast<std::size_t>(index)];
}

const clXMLAttribute *clXMLNode::FindAttribute(const char *name) const
{
    if (name == nullptr)
        return nullptr;
    for (const clXMLAttribute &attribute : m_attributes) {
        if (std::strcmp(attribute.m_name, name) == 0)
            return &attribute;
    }
    return nullptr;
}

void clXMLNode::Reset(clXMLNodeType type, clXMLNode *parent)
{
    m_parent = parent;
    m_index = 0;
    m_type = type;
    m_name = nullptr;
    m_value = nullptr;
    // Swapping with empty containers really frees the memory of a recycled node.
    std::vector<clXMLAttribute>().swap(m_attributes);
    std::vector<clXMLNode *>().swap(m_children);
    std::string().swap(m_ownedName);
    std::string().swap(m_ownedValue);
}

void clXMLNode::SetOwnedName(const char *name, std::size_t length)
{
    m_ownedName.assign(name, length);
    m_name = m_ownedName.c_str();
}

void clXMLNode::AppendValue(const char *text)
{
    if (m_value == nullptr) {
        m_value = text;
        return;
    }
    if (m_value != m_ownedValue.c_str())
        m_ownedValue.assign(m_value);
    m_ownedValue += ' ';
    m_ownedValue += text;
    m_value = m_ownedValue.c_str();
}

void clXMLNode::ReplaceAttribute(const char *name, const char *value)
{
    // Copies first: the texts may belong to the attribute that is about to go.
    clXMLAttribute replacement;
    replacement.m_ownedName = CopyText(name);
    replacement.m_name = replacement.m_ownedName.get();
    if (value != nullptr) {
        replacement.m_ownedValue = CopyText(value);
        replacement.m_value = replacement.m_ownedValue.get();
    }
    // Every copy goes, so that the value set here is the one the getters find.
    std::erase_if(m_attributes, [name = replacement.m_name](const clXMLAttribute &attribute) {
        return std::strcmp(attribute.m_name, name) == 0;
    });
    m_attributes.push_back(std::move(replacement));
}
