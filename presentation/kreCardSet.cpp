#include "kreCardSet.h"

#include "kreCardSetInfo.h"

#include <new>

namespace {

const kreCardSheetKind kFaceSheet = {kreCardSetInfo::kChunkCard, kreCardSet::kFewestPictures,
                                     "kreCardSet::ReadType",    "kreCardSet::ReadHeader",
                                     "kreCardSet::Load",        "kreCardSet::ReadBitmap",
                                     "kreCardSet::CreateCards"};

} // namespace

bool kreCardSet::Load(const char *path, int index)
{
    m_turned.clear();
    // Pictures past the mask and the 55 faces are never shown, so they are not cut.
    m_sheet.SetPicturesKept(kFewestPictures);
    if (!m_sheet.Load(path, index, kFaceSheet))
        return false;
    if (Type() == 0)
        ApplyMaskTransparency();
    return true;
}

void kreCardSet::ApplyMaskTransparency()
{
    clImage &mask = m_sheet.Picture(0);
    for (int y = 0; y < mask.Height(); ++y) {
        clPixel *row = mask.Row(y);
        for (int x = 0; x < mask.Width(); ++x) {
            if (row[x].r == 0 && row[x].g == 0 && row[x].b == 0)
                row[x].a = 0;
        }
    }
    // Copying onto the mask itself changes nothing, so every picture can take the alpha.
    m_sheet.CopyAlphaFrom(mask);
}

bool kreCardSet::ScaleFrom(const kreCardSet &source, int width, int height)
{
    m_turned.clear();
    return m_sheet.ScaleFrom(source.m_sheet, width, height);
}

bool kreCardSet::Scale(int width, int height)
{
    m_turned.clear();
    return m_sheet.Scale(width, height);
}

void kreCardSet::Free()
{
    m_turned.clear();
    m_sheet.Free();
}

const clImage *kreCardSet::Mask() const
{
    return IsLoaded() ? &m_sheet.Picture(0) : nullptr;
}

const clImage *kreCardSet::Face(int code) const
{
    if (!IsLoaded() || code < 0 || code >= kFaces)
        return nullptr;
    return &m_sheet.Picture(code + 1);
}

const clImage *kreCardSet::TurnedFace(int code)
{
    if (!IsLoaded() || code < 0 || code >= kFaces)
        return nullptr;
    if (m_turned.empty() && !CreateTurnedFaces())
        return nullptr;
    return &m_turned[static_cast<std::size_t>(code)];
}

bool kreCardSet::CreateTurnedFaces()
{
    try {
        std::vector<clImage> turned(kFaces);
        const int width = Width();
        const int height = Height();
        for (int code = 0; code < kFaces; ++code) {
            const clImage &face = m_sheet.Picture(code + 1);
            clImage &target = turned[static_cast<std::size_t>(code)];
            if (!target.Create(height, width))
                return false;
            // Counter-clockwise: source (x, y) goes to (y, W − 1 − x).
            for (int y = 0; y < height; ++y) {
                const clPixel *row = face.Row(y);
                for (int x = 0; x < width; ++x)
                    target.SetPixel(y, width - 1 - x, row[x]);
            }
        }
        m_turned = std::move(turned);
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}
