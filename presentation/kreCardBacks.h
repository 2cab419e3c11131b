#pragma once
// The card backs of one size of a card-set file, numbered from 0. Backs are always shown at
// the faces' size; with transparency type 0 they take the shape of the face mask.

#include "kreCardSheet.h"
#include "kreCardSizes.h"

class kreCardSet;

class kreCardBacks {
public:
    bool Load(const char *path, int index);
    bool Scale(int width, int height);
    // Becomes source's pictures at width × height, source left as it was.
    bool ScaleFrom(const kreCardBacks &source, int width, int height);
    // Gives every back the alpha of the face mask, when this set's own type is 0.
    void CopyMask(const kreCardSet &faces);
    void Free() { m_sheet.Free(); }

    bool IsLoaded() const { return m_sheet.IsLoaded(); }
    int Count() const { return m_sheet.Count(); }
    int Width() const { return m_sheet.Width(); }
    int Height() const { return m_sheet.Height(); }
    kreCardSize Size() const { return {Width(), Height()}; }
    int Type() const { return m_sheet.Type(); }
    const char *LastError() const { return m_sheet.LastError(); }

    // Null when nothing is loaded or the number is out of range.
    const clImage *Back(int number) const;

private:
    kreCardSheet m_sheet;
};
