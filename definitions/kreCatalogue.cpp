#include "kreCatalogue.h"

#include "clXMLDocument.h"
#include "kreKeywords.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

namespace {

constexpr const char *kRootName = "BRINDLE";
constexpr const char *kGameName = "GAME";

// A zlib stream starts with a header byte whose low four bits are 8, so a file that starts with
// "<" or white space (after an optional UTF-8 byte-order mark) cannot be one: it is plain XML.
bool IsPlainText(const char *path)
{
    std::ifstream file(path, std::ios::binary);
    char head[4] = {};
    file.read(head, sizeof head);
    const std::streamsize size = file.gcount();
    int first = 0;
    if (size >= 3 && head[0] == '\xEF' && head[1] == '\xBB' && head[2] == '\xBF')
        first = 3;
    if (first >= size)
        return false;
    const char c = head[first];
    return c == '<' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

kreCatalogue::kreCatalogue() = default;
kreCatalogue::~kreCatalogue() = default;

void kreCatalogue::Clear()
{
    m_entries.clear();
    m_custom.reset();
    m_main.reset();
}

// Opens a definition file with the cursor on its BRINDLE root; throws the failing step.
std::unique_ptr<clXMLDocument> kreCatalogue::OpenDocument(const char *path)
{
    auto document = std::make_unique<clXMLDocument>();
    if (IsPlainText(path)) {
        if (!document->Load(path))
            throw "clXMLDocument::Load";
    } else if (!document->Decrypt(path)) {
        throw "clXMLDocument::Decrypt";
    }
    if (!document->FindElement(kRootName))
        throw "clXMLDocument::FindElement";
    return document;
}

bool kreCatalogue::Load(const char *mainPath, const char *customPath)
{
    Clear();
    m_lastError.clear();
    try {
        m_main = OpenDocument(mainPath);
        const int mainCount = m_main->CountElements(kGameName);
        int customCount = 0;
        if (customPath != nullptr) {
            try {
                m_custom = OpenDocument(customPath);
                customCount = m_custom->CountElements(kGameName);
            } catch (const char *) {
                m_custom.reset(); // user games are optional: a bad file simply adds none
            }
        }
        if (mainCount + customCount <= 0)
            throw "kreCatalogue::Load";
        const int usedMain = mainCount < kMaxMainGames ? mainCount : kMaxMainGames;
        m_entries.reserve(static_cast<std::size_t>(usedMain + customCount));
        ReadGames(*m_main, usedMain, false);
        if (m_custom)
            ReadGames(*m_custom, customCount, true);
        return true;
    } catch (const char *context) {
        m_lastError = context;
    } catch (const std::bad_alloc &) {
        m_lastError = "kreCatalogue::Load";
    }
    Clear();
    return false;
}

// Reads up to limit GAME elements below the root at the cursor. An element without a name, or
// one whose texts cannot be copied, is skipped and leaves no gap.
void kreCatalogue::ReadGames(clXMLDocument &document, int limit, bool custom)
{
    if (limit <= 0 || !document.FindElement(kGameName))
        return;
    for (int examined = 0; examined < limit; ++examined) {
        const clXMLNode *game = document.GetCursor();
        try {
            kreGameInfo entry;
            if (entry.Read(document, custom))
                m_entries.push_back(std::move(entry));
        } catch (const std::bad_alloc &) {
            document.SetCursor(game);
        }
        if (!document.FindNextElement(kGameName))
            break;
    }
    document.Parent();
}

bool kreCatalogue::LoadInstalled()
{
    const std::filesystem::path folder = InstallationFolder();
    return Load((folder / kMainFileName).c_str(), (folder / kCustomFileName).c_str());
}

const kreGameInfo *kreCatalogue::Entry(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return &m_entries[static_cast<std::size_t>(index)];
}

const kreGameInfo *kreCatalogue::Find(const char *name) const
{
    for (const kreGameInfo &entry : m_entries) {
        if (kreKeywords::EqualNoCase(entry.Name().c_str(), name))
            return &entry;
    }
    return nullptr;
}

std::string kreCatalogue::InstallationFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return program.parent_path().string();
    return std::filesystem::current_path(error).string();
}
