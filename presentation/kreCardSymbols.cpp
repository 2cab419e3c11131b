#include "kreCardSymbols.h"

#include "kreCardSet.h"
#include "kreCardSetInfo.h"

namespace {

const kreCardSheetKind kSymbolSheet = {kreCardSetInfo::kChunkSymbol,  1,
                                       "kreCardSymbols::ReadType",    "kreCardSymbols::ReadHeader",
                                       "kreCardSymbols::Load",        "kreCardSymbols::ReadBitmap",
                                       "kreCardSymbols::CreateSymbols"};

} // namespace

bool kreCardSymbols::Load(const char *path, int index)
{
    return m_sheet.Load(path, index, kSymbolSheet);
}

bool kreCardSymbols::ScaleFrom(const kreCardSymbols &source, int width, int height)
{
    return m_sheet.ScaleFrom(source.m_sheet, width, height);
}

bool kreCardSymbols::Scale(int width, int height)
{
    return m_sheet.Scale(width, height);
}

void kreCardSymbols::CopyMask(const kreCardSet &faces)
{
    if (Type() == 0 && faces.Mask() != nullptr)
        m_sheet.CopyAlphaFrom(*faces.Mask());
}

const clImage *kreCardSymbols::Symbol(int code) const
{
    if (code < 0 || code >= m_sheet.PictureCount())
        return nullptr;
    return &m_sheet.Picture(code);
}
