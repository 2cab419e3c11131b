#pragma once
// The card faces of one size of a card-set file: the card mask and the 55 faces (the card
// codes 0..51, the two jokers 52 and 53, and 54 for "no card"). With transparency type 0 the
// mask's black pixels are made transparent and every face takes the mask's alpha, so the table
// shows through the card corners; any other type keeps the alpha the sheet bitmap gave.
//
// Faces of cards that lie sideways are quarter-turned copies, made on first use and dropped
// whenever the faces are reloaded or rescaled.

#include "kreCardSheet.h"
#include "kreCardSizes.h"

class kreCardSet {
public:
    // Mask plus faces: the fewest pictures a face sheet may hold.
    static constexpr int kFaces = 55;
    static constexpr int kFewestPictures = kFaces + 1;

    // Loads face sheet index of the file; false (and nothing held) on any failure.
    bool Load(const char *path, int index);
    // Scales the mask and the faces; false when a size is out of range or memory runs out.
    bool Scale(int width, int height);
    // Becomes source's pictures at width × height, source left as it was.
    bool ScaleFrom(const kreCardSet &source, int width, int height);
    void Free();

    bool IsLoaded() const { return m_sheet.IsLoaded(); }
    int Count() const { return m_sheet.Count(); }
    int Width() const { return m_sheet.Width(); }
    int Height() const { return m_sheet.Height(); }
    kreCardSize Size() const { return {Width(), Height()}; }
    int Type() const { return m_sheet.Type(); }
    const char *LastError() const { return m_sheet.LastError(); }
    const clImage &Sheet() const { return m_sheet.Sheet(); }

    // Null when nothing is loaded or the code is out of range.
    const clImage *Mask() const;
    const clImage *Face(int code) const;
    // The face turned a quarter counter-clockwise (H × W); null when out of range or memory
    // runs out.
    const clImage *TurnedFace(int code);

private:
    void ApplyMaskTransparency();
    bool CreateTurnedFaces();

    kreCardSheet m_sheet;
    std::vector<clImage> m_turned;
};
