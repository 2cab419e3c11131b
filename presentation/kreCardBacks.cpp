#include "kreCardBacks.h"

#include "kreCardSet.h"
#include "kreCardSetInfo.h"

namespace {

const kreCardSheetKind kBackSheet = {kreCardSetInfo::kChunkBack,  1,
                                     "kreCardBacks::ReadType",    "kreCardBacks::ReadHeader",
                                     "kreCardBacks::Load",        "kreCardBacks::ReadBitmap",
                                     "kreCardBacks::CreateBacks"};

} // namespace

bool kreCardBacks::Load(const char *path, int index)
{
    return m_sheet.Load(path, index, kBackSheet);
}

bool kreCardBacks::ScaleFrom(const kreCardBacks &source, int width, int height)
{
    return m_sheet.ScaleFrom(source.m_sheet, width, height);
}

bool kreCardBacks::Scale(int width, int height)
{
    return m_sheet.Scale(width, height);
}

void kreCardBacks::CopyMask(const kreCardSet &faces)
{
    if (Type() == 0 && faces.Mask() != nullptr)
        m_sheet.CopyAlphaFrom(*faces.Mask());
}

const clImage *kreCardBacks::Back(int number) const
{
    if (number < 0 || number >= m_sheet.PictureCount())
        return nullptr;
    return &m_sheet.Picture(number);
}
