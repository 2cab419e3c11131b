#pragma once
// The pile symbols of one size of a card-set file, by symbol code: 0 no deal, 1 redeal,
// 2 blank, 3 to 15 the ranks ace to king. Like the backs they are shown at the faces' size
// and, with transparency type 0, take the shape of the face mask.

#include "kreCardSheet.h"
#include "kreCardSizes.h"

class kreCardSet;

class kreCardSymbols {
public:
    bool Load(const char *path, int index);
    bool Scale(int width, int height);
    // Becomes source's pictures at width × height, source left as it was.
    bool ScaleFrom(const kreCardSymbols &source, int width, int height);
    // Gives every symbol the alpha of the face mask, when this set's own type is 0.
    void CopyMask(const kreCardSet &faces);
    void Free() { m_sheet.Free(); }

    bool IsLoaded() const { return m_sheet.IsLoaded(); }
    int Count() const { return m_sheet.Count(); }
    int Width() const { return m_sheet.Width(); }
    int Height() const { return m_sheet.Height(); }
    kreCardSize Size() const { return {Width(), Height()}; }
    int Type() const { return m_sheet.Type(); }
    const char *LastError() const { return m_sheet.LastError(); }

    // Null when nothing is loaded or the code is out of range.
    const clImage *Symbol(int code) const;

private:
    kreCardSheet m_sheet;
};
