#include "kreGroupDocument.h"

#include "kreGameGroups.h"
#include "kreKeywords.h"

#include <cstring>

namespace {

const char *AttributeOf(const clXMLNode *node, const char *name)
{
    const clXMLAttribute *attribute = node != nullptr ? node->FindAttribute(name) : nullptr;
    return attribute != nullptr ? attribute->Value() : nullptr;
}

bool IsElement(const clXMLNode *node, const char *element)
{
    return node != nullptr && node->Type() == clXMLNodeType::Element && node->Name() != nullptr &&
           std::strcmp(node->Name(), element) == 0;
}

} // namespace

bool kreGroupDocument::Open(const char *path)
{
    m_open = false;
    m_group = nullptr;
    m_path = path != nullptr ? path : "";
    m_open = m_document.Load(m_path.c_str()) && EnterRoot() &&
             m_document.CountElements(kreGameGroups::kGroupName) > 0;
    return m_open;
}

bool kreGroupDocument::EnterRoot()
{
    m_document.SetCursor(m_document.GetDocumentNode());
    return m_document.FindElement(kreGameGroups::kRootName);
}

const clXMLNode *kreGroupDocument::FindChild(const clXMLNode *parent, const char *element, const char *name) const
{
    if (parent == nullptr || name == nullptr)
        return nullptr;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const clXMLNode *child = parent->Child(i);
        if (IsElement(child, element) && kreKeywords::EqualNoCase(AttributeOf(child, "name"), name))
            return child;
    }
    return nullptr;
}

void kreGroupDocument::AddGroup(const char *name)
{
    if (!m_open || name == nullptr)
        return;
    EnterRoot();
    m_document.AddElement(kreGameGroups::kGroupName);
    m_document.SetAttribute("name", name);
    m_document.SetAttribute("enabled", "1");
    m_group = m_document.GetCursor();
}

bool kreGroupDocument::FindGroup(const char *name)
{
    if (!m_open || !EnterRoot())
        return false;
    const clXMLNode *group = FindChild(m_document.GetCursor(), kreGameGroups::kGroupName, name);
    if (group == nullptr)
        return false;
    m_group = group;
    return true;
}

bool kreGroupDocument::RemoveGroup(const char *name)
{
    if (!FindGroup(name))
        return false;
    m_document.SetCursor(m_group);
    m_document.RemoveCurrent();
    m_group = nullptr;
    return true;
}

bool kreGroupDocument::IsEnabled() const
{
    bool enabled = true;
    const char *value = AttributeOf(m_group, "enabled");
    if (value != nullptr)
        enabled = !(*value == 'F' || *value == 'f' || *value == 'N' || *value == 'n' || *value == '0');
    return enabled;
}

void kreGroupDocument::SetEnabled(bool enabled)
{
    if (m_group == nullptr)
        return;
    m_document.SetCursor(m_group);
    m_document.SetAttribute("enabled", enabled ? "1" : "0");
}

void kreGroupDocument::AddGame(const char *name)
{
    if (m_group == nullptr || name == nullptr)
        return;
    m_document.SetCursor(m_group);
    m_document.AddElement(kreGameGroups::kGameName);
    m_document.SetAttribute("name", name);
}

bool kreGroupDocument::RemoveGame(const char *name)
{
    const clXMLNode *game = FindChild(m_group, kreGameGroups::kGameName, name);
    if (game == nullptr)
        return false;
    m_document.SetCursor(game);
    return m_document.RemoveCurrent();
}

void kreGroupDocument::RemoveAllGames()
{
    if (m_group == nullptr)
        return;
    m_document.SetCursor(m_group);
    while (m_document.FindElement(kreGameGroups::kGameName))
        m_document.RemoveCurrent();
}

bool kreGroupDocument::HasGame(const char *name) const
{
    return FindChild(m_group, kreGameGroups::kGameName, name) != nullptr;
}

int kreGroupDocument::GameCount() const
{
    int count = 0;
    for (int i = 0; m_group != nullptr && i < m_group->ChildCount(); ++i)
        count += IsElement(m_group->Child(i), kreGameGroups::kGameName) ? 1 : 0;
    return count;
}

const char *kreGroupDocument::GameName(int index) const
{
    for (int i = 0; m_group != nullptr && i < m_group->ChildCount(); ++i) {
        const clXMLNode *child = m_group->Child(i);
        if (IsElement(child, kreGameGroups::kGameName) && index-- == 0)
            return AttributeOf(child, "name");
    }
    return nullptr;
}

bool kreGroupDocument::Save(kreGameGroups &groups, const kreCatalogue &catalogue)
{
    m_lastMessage.clear();
    if (!m_open || !m_document.Save(m_path.c_str())) {
        m_lastMessage = kSaveFailedText;
        return false;
    }
    groups.LoadOrCreate(m_path.c_str(), catalogue);
    return true;
}
