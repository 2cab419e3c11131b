#pragma once
// Finding one game in a definition file without the catalogue: for the command-line player,
// the definition checker and the tests. A definition file is compressed (as shipped) or plain
// XML, with one BRINDLE root whose GAME children are the games in order.

#include <cstddef>

class clXMLDocument;

namespace kreDefinitionFile {

// Loads a compressed or plain definition file; false when it cannot be read or has no BRINDLE
// root (the document is then emptied). The cursor is left on the root.
bool Open(clXMLDocument &document, const char *path);
// The same for a text in memory.
bool OpenText(clXMLDocument &document, const char *text, std::size_t size);

// Makes the GAME element whose "name" matches name (in any case) the cursor; false, cursor
// unchanged, when there is none. The document must have been opened as above.
bool SelectGame(clXMLDocument &document, const char *name);
// The same for the index-th GAME element (from 0), named or not.
bool SelectGame(clXMLDocument &document, int index);
// Number of GAME elements.
int CountGames(clXMLDocument &document);

} // namespace kreDefinitionFile
