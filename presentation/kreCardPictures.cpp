#include "kreCardPictures.h"

#include "kreCardSetList.h"

#include <cstddef>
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

// Loads the sheet of the wanted size, or the closest there is scaled to it. A file that is
// not in the list is tried at its first sheet.
template <typename Pictures>
bool LoadAtSize(Pictures &pictures, const std::string &file, const kreCardSetInfo *info,
                const std::vector<kreCardSize> &(kreCardSetInfo::*sizes)() const, const kreCardSize &wanted)
{
    const int sheet = info != nullptr ? ChooseSheet((info->*sizes)(), wanted) : 0;
    if (sheet < 0 || !pictures.Load(file.c_str(), sheet))
        return false;
    return pictures.Size() == wanted || pictures.Scale(wanted.width, wanted.height);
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
        loaded = LoadAtSize(m_faces, file, info, &kreCardSetInfo::CardSizes, WantedCardSize(request, info));
    if (!loaded)
        m_faces.Free();
    return loaded;
}

bool kreCardPictures::LoadBacks(const kreCardSetList &list, const std::string &file)
{
    if (!LoadAtSize(m_backs, file, list.Find(file), &kreCardSetInfo::BackSizes, m_faces.Size())) {
        m_backs.Free();
        return false;
    }
    m_backs.CopyMask(m_faces);
    return true;
}

bool kreCardPictures::LoadSymbols(const kreCardSetList &list, const std::string &file)
{
    if (!LoadAtSize(m_symbols, file, list.Find(file), &kreCardSetInfo::SymbolSizes, m_faces.Size())) {
        m_symbols.Free();
        return false;
    }
    m_symbols.CopyMask(m_faces);
    return true;
}
