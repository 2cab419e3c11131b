#include "kreDefinitionFile.h"

#include "kreKeywords.h"

#include "clXMLDocument.h"

#include <cstring>

namespace {

constexpr const char *kRoot = "BRINDLE";
constexpr const char *kGame = "GAME";

bool EnterRoot(clXMLDocument &document)
{
    document.SetCursor(document.GetDocumentNode());
    return document.FindElement(kRoot);
}

bool KeepIfRooted(clXMLDocument &document)
{
    if (EnterRoot(document))
        return true;
    document.Clear();
    return false;
}

// The root's GAME children, in document order; the visitor answers true to stop there.
template <typename Visit>
const clXMLNode *FindGame(clXMLDocument &document, Visit &&visit)
{
    if (!EnterRoot(document))
        return nullptr;
    const clXMLNode *root = document.GetCursor();
    int index = 0;
    for (int i = 0; i < root->ChildCount(); ++i) {
        const clXMLNode *child = root->Child(i);
        if (child->Type() != clXMLNodeType::Element || child->Name() == nullptr ||
            std::strcmp(child->Name(), kGame) != 0)
            continue;
        if (visit(child, index++))
            return child;
    }
    return nullptr;
}

const char *NameOf(clXMLDocument &document, const clXMLNode *game)
{
    document.SetCursor(game);
    return document.GetAttribute("name");
}

} // namespace

namespace kreDefinitionFile {

bool Open(clXMLDocument &document, const char *path)
{
    if (!document.Decrypt(path) && !document.Load(path))
        return false;
    return KeepIfRooted(document);
}

bool OpenText(clXMLDocument &document, const char *text, std::size_t size)
{
    if (text == nullptr || !document.LoadText(text, size))
        return false;
    return KeepIfRooted(document);
}

bool SelectGame(clXMLDocument &document, const char *name)
{
    const clXMLNode *cursor = document.GetCursor();
    const clXMLNode *game = FindGame(document, [&](const clXMLNode *node, int) {
        return kreKeywords::EqualNoCase(NameOf(document, node), name);
    });
    document.SetCursor(game != nullptr ? game : cursor);
    return game != nullptr;
}

bool SelectGame(clXMLDocument &document, int index)
{
    const clXMLNode *cursor = document.GetCursor();
    const clXMLNode *game = FindGame(document, [&](const clXMLNode *, int at) { return at == index; });
    document.SetCursor(game != nullptr ? game : cursor);
    return game != nullptr;
}

int CountGames(clXMLDocument &document)
{
    const clXMLNode *cursor = document.GetCursor();
    int count = 0;
    FindGame(document, [&](const clXMLNode *, int) {
        ++count;
        return false;
    });
    document.SetCursor(cursor);
    return count;
}

} // namespace kreDefinitionFile
