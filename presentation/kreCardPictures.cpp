#include "kreCardPictures.h"

#include "kreCardSetList.h"

#include <cstddef>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

// The sheet to load for a wanted size: the first of exactly that size, else the largest by
// area (the first of equal areas); -1 when there are no sheets.
int ChooseSheet(const std::vector<kreCardSize> &sizes, const kreCardSize &wanted)
{
    int largest = -1;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        if (sizes[k] == wanted)
            return static_cast<int>(k);
        if (largest < 0 || sizes[k].Area() > sizes[static_cast<std::size_t>(largest)].Area())
            largest = static_cast<int>(k);
    }
    return largest;
}

// The file's size and modification time, which tell a kept sheet from a file since replaced.
bool Identify(const std::string &file, std::uintmax_t &bytes, std::int64_t &modified)
{
    std::error_code error;
    bytes = std::filesystem::file_size(file, error);
    if (error)
        return false;
    modified = std::filesystem::last_write_time(file, error).time_since_epoch().count();
    return !error;
}

// Loads the sheet of the wanted size, or the closest there is scaled to it. A file that is
// not in the list is tried at its first sheet. A sheet that must be scaled is decoded once and
// kept in source; later sizes from it are scaled from there.
template <typename Pictures>
bool LoadAtSize(Pictures &pictures, kreCardPictures::Source<Pictures> &source, const std::string &file,
                const kreCardSetInfo *info, const std::vector<kreCardSize> &(kreCardSetInfo::*sizes)() const,
                const kreCardSize &wanted)
{
    const int sheet = info != nullptr ? ChooseSheet((info->*sizes)(), wanted) : 0;
    if (sheet < 0)
        return false;
    std::uintmax_t bytes = 0;
    std::int64_t modified = 0;
    const bool known = Identify(file, bytes, modified);
    const bool kept = known && source.pictures.IsLoaded() && source.file == file && source.sheet == sheet &&
                      source.bytes == bytes && source.modified == modified;
    if (!kept) {
        source.pictures.Free();
        if (!pictures.Load(file.c_str(), sheet))
            return false;
        if (pictures.Size() == wanted)
            return true;
        if (!known)
            return pictures.Scale(wanted.width, wanted.height);
        // The loaded sheet becomes the kept one; the pictures are scaled from it below.
        std::swap(source.pictures, pictures);
        source.file = file;
        source.sheet = sheet;
        source.bytes = bytes;
        source.modified = modified;
    }
    return pictures.ScaleFrom(source.pictures, wanted.width, wanted.height);
}

} // namespace

bool kreCardPictures::Apply(const kreCardSizeRequest &request, const kreCardSetList &list, kreCardChoice &choice)
{
    if (!LoadFaces(request, list, choice.faceFile)) {
        choice.faceFile = kreCardSetList::kDefaultFile;
        if (!LoadFaces(request, list, choice.faceFile))
            return false;
    }
    if (!LoadBacks(list, choice.backFile)) {
        choice.backFile = kreCardSetList::kDefaultFile;
        if (!LoadBacks(list, choice.backFile))
            return false;
    }
    if (choice.backNumber < 0 || choice.backNumber >= m_backs.Count())
        choice.backNumber = 0;
    if (!LoadSymbols(list, choice.symbolFile)) {
        choice.symbolFile = kreCardSetList::kDefaultFile;
        if (!LoadSymbols(list, choice.symbolFile))
            return false;
    }
    return true;
}

bool kreCardPictures::LoadFaces(const kreCardSizeRequest &request, const kreCardSetList &list, const std::string &file)
{
    const kreCardSetInfo *info = list.Find(file);
    bool loaded = false;
    if (info == nullptr)
        loaded = m_faces.Load(file.c_str(), 0);
    else if (request.HasNativeSheet(info) && !(request.scale > 1.0))
        loaded = m_faces.Load(file.c_str(), request.native);
    else
        loaded = LoadAtSize(m_faces, m_faceSource, file, info, &kreCardSetInfo::CardSizes, WantedCardSize(request, info));
    if (!loaded)
        m_faces.Free();
    return loaded;
}

bool kreCardPictures::LoadBacks(const kreCardSetList &list, const std::string &file)
{
    if (!LoadAtSize(m_backs, m_backSource, file, list.Find(file), &kreCardSetInfo::BackSizes, m_faces.Size())) {
        m_backs.Free();
        return false;
    }
    m_backs.CopyMask(m_faces);
    return true;
}

bool kreCardPictures::LoadSymbols(const kreCardSetList &list, const std::string &file)
{
    if (!LoadAtSize(m_symbols, m_symbolSource, file, list.Find(file), &kreCardSetInfo::SymbolSizes, m_faces.Size())) {
        m_symbols.Free();
        return false;
    }
    m_symbols.CopyMask(m_faces);
    return true;
}
