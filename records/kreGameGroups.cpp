/*
 * Loads the shared game groups from an XML file into m_groups in file order, and falls back to
 * built-in defaults when it has to. LoadOrCreate calls Load, which parses the file, upgrades and
 * re-saves an older one, then hands it to LoadDocument. LoadDocument walks each GROUP element
 * through ReadGroup and then runs CheckNewGames. A damaged file is renamed to an AsidePath name
 * before kreDefaultGroups writes a new one; when nothing can be written, the defaults are only
 * held in memory. The document cursor is shared state that each helper leaves at a known element.
 * Texts for the player pile up until TakeMessages. The size set by SetTableSize goes to every
 * group test.
 */
#include "kreGameGroups.h"

#include "clDataFolder.h"
#include "clXMLDocument.h"
#include "kreCatalogue.h"
#include "kreDefaultGroups.h"
#include "kreKeywords.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Moves the cursor to the root element; false when the document has none.
bool EnterRoot(clXMLDocument &document)
{
    // The cursor goes back to the document node first, so the root is found from wherever an
    // earlier step left it.
    document.SetCursor(document.GetDocumentNode());
    return document.FindElement(kreGameGroups::kRootName);
}

// Works on the element under the cursor; both callers put the cursor on the "New Games" group
// first.
void MakeNewGamesDynamic(clXMLDocument &document)
{
    document.SetAttribute("type", kreGameGroup::KindName(kreGameGroup::kDynamic));
    document.SetAttribute("filter", kreGameGroup::FilterName(kreGameGroup::kNewGames));
}

// Moves the cursor to the first GROUP named "New Games" below the root.
bool FindNewGames(clXMLDocument &document)
{
    if (!document.FindElement(kreGameGroups::kGroupName))
        return false;
    do {
        const char *name = document.GetAttribute("name");
        if (name != nullptr && std::strcmp(name, kreGameGroups::kNewGames) == 0)
            return true;
    } while (document.FindNextElement(kreGameGroups::kGroupName));
    // When no GROUP matched, the cursor is taken back up to the root, where Upgrade then adds the
    // missing group.
    document.Parent();
    return false;
}

// Only the first "%s" is replaced, and only by the file name part of path; for example
// "/data/groups.xml.bad2" shows as "groups.xml.bad2". A text without "%s" is returned as it is.
std::string WithFileName(const char *text, const std::string &path)
{
    std::string message = text;
    const auto at = message.find("%s");
    if (at != std::string::npos)
        message.replace(at, 2, fs::path(path).filename().string());
    return message;
}

} // namespace

std::string kreGameGroups::DefaultPath()
{
    std::string path;
    if (!ResolveDataPath(path, kFileName, "."))
        return {};
    return path;
}

// A missing version attribute counts as older, so such a document is upgraded.
bool kreGameGroups::Upgrade(clXMLDocument &document)
{
    if (!EnterRoot(document))
        return false;
    const char *version = document.GetAttribute("version");
    if (version != nullptr && std::strcmp(version, kVersion) == 0)
        return false;
    document.SetAttribute("version", kVersion);
    if (FindNewGames(document)) {
        MakeNewGamesDynamic(document);
        document.SetAttribute("enabled", "1");
        // The loop ends only when FindElement finds no GAME element left, so the upgraded group
        // keeps no listed games.
        while (document.FindElement(kGameName))
            document.RemoveCurrent();
    } else {
        document.AddElement(kGroupName);
        document.SetAttribute("name", kNewGames);
        MakeNewGamesDynamic(document);
    }
    // Whichever branch ran, the cursor moved below the root, so it is put back there for
    // LoadDocument.
    EnterRoot(document);
    return true;
}

std::string kreGameGroups::AsidePath(const std::string &path)
{
    std::string aside = path + kAsideSuffix;
    std::error_code error;
    // Tries ".bad", ".bad2", ".bad3" and so on. When every name up to ".bad999" exists, the last
    // name tried is returned. An error from exists counts as the name being free.
    for (int n = 2; fs::exists(aside, error) && n < 1000; ++n)
        aside = path + kAsideSuffix + std::to_string(n);
    return aside;
}

kreGameGroups::Outcome kreGameGroups::Load(const char *path, const kreCatalogue &catalogue)
{
    // Clearing first means that every outcome other than kLoaded leaves no groups.
    Clear();
    std::error_code error;
    if (path == nullptr || *path == '\0' || !fs::exists(path, error))
        return Outcome::kMissing;
    clXMLDocument document;
    if (!document.Load(path) || !EnterRoot(document) || document.CountElements(kGroupName) == 0)
        return Outcome::kDamaged;
    // A failed save only adds a message: the upgraded document is still used from memory.
    if (Upgrade(document) && !document.Save(path))
        m_messages.emplace_back(kUpdateFailedText);
    LoadDocument(document, catalogue);
    return Outcome::kLoaded;
}

bool kreGameGroups::LoadDocument(clXMLDocument &document, const kreCatalogue &catalogue)
{
    // Clears again because this method is also called directly, with default documents.
    Clear();
    if (!EnterRoot(document) || !document.FindElement(kGroupName))
        return false;
    do {
        // ReadGroup leaves the cursor on the same GROUP, so FindNextElement moves on to its next
        // sibling. Groups that ReadGroup refuses are simply skipped.
        ReadGroup(document, catalogue);
    } while (document.FindNextElement(kGroupName));
    EnterRoot(document);
    CheckNewGames(catalogue);
    return true;
}

bool kreGameGroups::ReadGroup(clXMLDocument &document, const kreCatalogue &catalogue)
{
    const char *name = document.GetAttribute("name");
    // A group without a name is dropped.
    if (name == nullptr)
        return false;
    kreGameGroup group(name, kreGameGroup::KindOf(document.GetAttribute("type")),
                       kreGameGroup::FilterOf(document.GetAttribute("filter")),
                       kreGameGroup::IconOf(document.GetAttribute("icon")));
    bool enabled = true;
    bool permanent = false;
    // The defaults stand for any attribute that GetBoolean does not set: enabled true, permanent
    // false.
    document.GetBoolean("enabled", enabled);
    document.GetBoolean("permanent", permanent);
    group.SetEnabled(enabled);
    group.SetPermanent(permanent);
    if (document.FindElement(kGameName)) {
        do {
            const char *game = document.GetAttribute("name");
            // Names that are not in the catalogue are dropped without a message.
            if (const kreGameInfo *entry = game != nullptr ? catalogue.Find(game) : nullptr)
                group.AddGame(*entry);
        } while (document.FindNextElement(kGameName));
        // Returns the cursor from the last GAME to its GROUP, so the caller can keep walking the
        // siblings.
        document.Parent();
    }
    // A list that names no installed game has nothing to show; a filter or a player's own
    // group keeps its place even when empty.
    const bool listed = group.GetKind() == kreGameGroup::kAutomatic || group.GetKind() == kreGameGroup::kFixed;
    if (listed && group.GameCount() == 0)
        return false;
    m_groups.push_back(std::move(group));
    return true;
}

// "New Games" is listed only when some game is new.
void kreGameGroups::CheckNewGames(const kreCatalogue &catalogue)
{
    // The name is compared case-sensitively here, unlike IndexOf. The test uses the table size set
    // so far, which is 0 by 0 until SetTableSize is called.
    for (kreGameGroup &group : m_groups) {
        if (group.Name() != kNewGames || !group.IsEnabled() || group.GameCount() != 0)
            continue;
        bool anyNew = false;
        // Stops at the first catalogue entry that passes.
        for (int i = 0; i < catalogue.Count() && !anyNew; ++i)
            anyNew = group.PassesCatalogueTest(*catalogue.Entry(i), m_tableWidth, m_tableHeight);
        group.SetEnabled(anyNew);
    }
}

bool kreGameGroups::WriteDefaults(const char *path, const kreCatalogue &catalogue)
{
    if (path == nullptr || *path == '\0')
        return false;
    clXMLDocument document;
    kreDefaultGroups::Build(document, catalogue);
    return document.Save(path);
}

// Nothing is saved, so a file on disk that could not be moved or written stays as it was.
bool kreGameGroups::LoadDefaultsInMemory(const kreCatalogue &catalogue)
{
    clXMLDocument document;
    kreDefaultGroups::Build(document, catalogue);
    return LoadDocument(document, catalogue);
}

bool kreGameGroups::LoadOrCreate(const char *path, const kreCatalogue &catalogue)
{
    const Outcome outcome = Load(path, catalogue);
    if (outcome == Outcome::kLoaded)
        return true;
    if (outcome == Outcome::kDamaged) {
        // The damaged file may be all the player's own groups: it goes aside, never under.
        const std::string aside = AsidePath(path);
        std::error_code error;
        // The comma operator runs the rename first and then tests its error, so a failed rename
        // also leaves the damaged file in place. The defaults are never written over it.
        if (!fs::is_regular_file(path, error) || (fs::rename(path, aside, error), error)) {
            m_messages.emplace_back(kDamagedNotKeptText);
            return LoadDefaultsInMemory(catalogue);
        }
        m_messages.push_back(WithFileName(kDamagedText, aside));
    }
    if (!WriteDefaults(path, catalogue)) {
        m_messages.emplace_back(kCreateFailedText);
        return LoadDefaultsInMemory(catalogue);
    }
    // The defaults are read back from disk so that the saved file is what gets used. If that read
    // fails, the in-memory defaults are used instead.
    return Load(path, catalogue) == Outcome::kLoaded || LoadDefaultsInMemory(catalogue);
}

const kreGameGroup *kreGameGroups::Group(int index) const
{
    // Any index outside the list, including the -1 from IndexOf, gives nullptr.
    return index >= 0 && index < Count() ? &m_groups[static_cast<std::size_t>(index)] : nullptr;
}

kreGameGroup *kreGameGroups::Group(int index)
{
    return index >= 0 && index < Count() ? &m_groups[static_cast<std::size_t>(index)] : nullptr;
}

int kreGameGroups::IndexOf(const char *name) const
{
    for (int i = 0; i < Count(); ++i) {
        // A linear search, so with duplicate names the earliest group in file order wins.
        if (kreKeywords::EqualNoCase(m_groups[static_cast<std::size_t>(i)].Name().c_str(), name))
            return i;
    }
    return -1;
}

const kreGameGroup *kreGameGroups::Find(const char *name) const
{
    // A missing name gives -1, which Group turns into nullptr.
    return Group(IndexOf(name));
}

void kreGameGroups::SetTableSize(int width, int height)
{
    m_tableWidth = width;
    m_tableHeight = height;
}

bool kreGameGroups::ShowsGame(int group, const kreGameInfo &entry, const kreGameFigures &figures) const
{
    const kreGameGroup *found = Group(group);
    // An index outside the list counts as not shown.
    return found != nullptr && found->ShowsGame(entry, figures, m_tableWidth, m_tableHeight);
}

bool kreGameGroups::PassesCatalogueTest(int group, const kreGameInfo &entry) const
{
    const kreGameGroup *found = Group(group);
    return found != nullptr && found->PassesCatalogueTest(entry, m_tableWidth, m_tableHeight);
}

std::vector<const kreGameInfo *> kreGameGroups::GamesShown(int group, const kreCatalogue &catalogue,
                                                           const kreGroupStatistics &statistics) const
{
    std::vector<const kreGameInfo *> shown;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const kreGameInfo &entry = *catalogue.Entry(i);
        // The result keeps catalogue order, and each entry's figures come from the statistics.
        if (ShowsGame(group, entry, statistics.FiguresOf(entry)))
            shown.push_back(&entry);
    }
    return shown;
}

std::vector<std::string> kreGameGroups::TakeMessages()
{
    std::vector<std::string> messages;
    // Swapping leaves m_messages empty, so each text is handed out only once.
    messages.swap(m_messages);
    return messages;
}
