// Feeds arbitrary bytes to the XML parser (and to the inflater), then walks, edits and writes
// the tree it built. Any crash, out-of-bounds access or hang is a bug: the parser accepts
// every input.
#include "clXMLDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Visits every node through the cursor operations, reading it on the way.
void WalkTree(clXMLDocument &document)
{
    document.SetCursor(document.GetDocumentNode());
    for (;;) {
        int integer = 0;
        double real = 0;
        bool flag = false;
        const clXMLNode *node = document.GetCursor();
        // A few attributes are enough: each lookup scans the list, and all of them would make
        // a long list quadratic in this harness.
        for (int i = 0; i < node->AttributeCount() && i < 8; ++i) {
            const char *name = node->Attribute(i)->Name();
            document.GetInteger(name, integer);
            document.GetDecimalInteger(name, integer);
            document.GetReal(name, real);
            document.GetBoolean(name, flag);
        }
        document.CountElements(document.GetName());
        if (document.FirstChild())
            continue;
        while (!document.NextSibling()) {
            if (!document.Parent())
                return;
        }
    }
}

// Steps through the top-level nodes by name, as the catalogue steps through its games.
void FindByName(clXMLDocument &document)
{
    document.SetCursor(document.GetDocumentNode());
    if (!document.FirstChild() || document.GetName() == nullptr)
        return;
    const std::string name = document.GetName();
    document.Parent();
    bool found = document.FindElement(name.c_str());
    while (found) {
        document.GetAttribute("name");
        found = document.FindNextElement(name.c_str());
    }
}

// Edits the last top-level node and writes the document, then reads the written text again.
void EditAndRewrite(clXMLDocument &document)
{
    document.SetCursor(document.GetDocumentNode());
    if (document.ChildAt(document.CountElements(nullptr) - 1)) {
        document.SetAttribute("name", document.GetAttribute("name"));
        document.SetBoolean("new", true);
        document.AddElement("GAME");
        document.Parent();
        if (document.FirstChild())
            document.RemoveCurrent();
    }
    const std::string saved = document.SaveText();
    clXMLDocument reread;
    reread.LoadText(saved.data(), saved.size());
    reread.SaveText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    clXMLDocument document;
    document.LoadText(reinterpret_cast<const char *>(data), size);
    WalkTree(document);
    FindByName(document);
    EditAndRewrite(document);
    // Only inputs with a valid zlib header reach the inflater; the rest would fail at once
    // after costing a large output buffer each.
    const bool zlibHeader = size >= 2 && (data[0] & 0x0F) == 8 && (data[0] * 256 + data[1]) % 31 == 0;
    if (zlibHeader && document.DecryptBlock(data, size))
        WalkTree(document);
    return 0;
}
