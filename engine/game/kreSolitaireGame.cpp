#include "game/kreSolitaireGame.h"

#include "kreDefinitionFile.h"

#include "clError.h"
#include "clXMLDocument.h"

kreSolitaireGame::kreSolitaireGame() = default;

kreSolitaireGame::kreSolitaireGame(clXMLDocument &document)
{
    if (!LoadDefinition(document))
        throw clError(LoadError());
}

kreSolitaireGame::~kreSolitaireGame() = default;

template <typename Select>
bool kreSolitaireGame::LoadSelected(const char *path, Select &&select)
{
    clXMLDocument document;
    if (path == nullptr || !kreDefinitionFile::Open(document, path)) {
        SetLoadError("clXMLDocument::Load");
        return false;
    }
    if (!select(document)) {
        SetLoadError("kreSolitaireGame::SelectGame");
        return false;
    }
    return LoadDefinition(document);
}

bool kreSolitaireGame::LoadFromFile(const char *path, const char *name)
{
    return LoadSelected(path, [name](clXMLDocument &document) {
        return name != nullptr && kreDefinitionFile::SelectGame(document, name);
    });
}

bool kreSolitaireGame::LoadFromFile(const char *path, int index)
{
    return LoadSelected(path, [index](clXMLDocument &document) {
        return kreDefinitionFile::SelectGame(document, index);
    });
}
