#pragma once
// One image sheet of a card-set file, loaded: the decoded sheet bitmap and the pictures cut
// out of it. The faces, the backs and the symbols (kreCardSet, kreCardBacks, kreCardSymbols)
// each hold one and differ only in the chunk they read, the fewest pictures they accept and
// the names of their failing steps.
//
// A sheet chunk holds N, W and H, then N picture positions, then a complete BMP file image.
// Nothing of it is trusted: N must leave room for its positions in the chunk, W and H are
// bounded so that no size computation can overflow, and every picture rectangle must lie
// inside the decoded bitmap before a pixel of it is touched.
//
// Pictures start as views into the sheet bitmap; scaling gives each one pixels of its own.

#include "clImage.h"

#include <cstdint>
#include <functional>
#include <vector>

class clChunk;
class clPackageReader;

// What tells the three kinds of sheet apart.
struct kreCardSheetKind {
    std::uint32_t chunkId;
    int fewestPictures;
    // Context texts of the failing steps.
    const char *readType;
    const char *readHeader;
    const char *load;
    const char *readBitmap;
    const char *createPictures;
};

class kreCardSheet {
public:
    // Largest picture side accepted; card pictures are a few hundred pixels.
    static constexpr int kMaxSide = 4096;

    // Loads size index (the index-th chunk of the kind). False when the file has no such
    // chunk or anything in it is wrong; LastError then names the failing step (or is empty
    // when the file simply has no such size).
    bool Load(const char *path, int index, const kreCardSheetKind &kind);
    // Scales every held picture to width × height with the Lanczos-3 filter, each picture
    // getting pixels of its own (the sheet bitmap is then let go). False, with the pictures as they were, when a size is below
    // 1 or above kMaxSide or memory runs out.
    bool Scale(int width, int height);
    // Becomes source's pictures scaled to width × height (copied when that is their size),
    // with source's count and type; source is left as it was. False, with nothing held, when
    // source holds nothing, a size is out of range or memory runs out.
    bool ScaleFrom(const kreCardSheet &source, int width, int height);
    void Free();

    int Count() const { return m_count; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Type() const { return m_type; }
    bool IsLoaded() const { return !m_pictures.empty(); }
    const char *LastError() const { return m_lastError; }

    int PictureCount() const { return static_cast<int>(m_pictures.size()); }
    clImage &Picture(int index) { return m_pictures[static_cast<std::size_t>(index)]; }
    const clImage &Picture(int index) const { return m_pictures[static_cast<std::size_t>(index)]; }
    const clImage &Sheet() const { return m_sheet; }

    // Every pixel of every picture takes the alpha of the mask pixel at the same place.
    void CopyAlphaFrom(const clImage &mask);

    // Told when a long job (scaling) starts and ends, so the window can show a wait cursor.
    using BusyHandler = std::function<void(bool busy)>;
    static BusyHandler SetBusyHandler(BusyHandler handler);

    // Only the first `keep` pictures are cut (every position is still checked); 0 keeps all.
    void SetPicturesKept(int keep) { m_keep = keep; }

private:
    void ReadType(clPackageReader &reader, const kreCardSheetKind &kind);
    void ReadHeader(clChunk &chunk, const kreCardSheetKind &kind, std::vector<std::int32_t> &positions);
    void ReadBitmap(clPackageReader &reader, const kreCardSheetKind &kind);
    void CutPictures(const std::vector<std::int32_t> &positions, const kreCardSheetKind &kind);
    static bool Resample(const std::vector<clImage> &pictures, int width, int height, std::vector<clImage> &scaled);

    clImage m_sheet;
    std::vector<clImage> m_pictures;
    int m_count = 0;
    int m_width = 0;
    int m_height = 0;
    int m_type = 0;
    int m_keep = 0;
    const char *m_lastError = "";
};
