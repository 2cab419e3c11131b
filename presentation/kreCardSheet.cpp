#include "kreCardSheet.h"

#include "clChunk.h"
#include "clError.h"
#include "clMemory.h"
#include "clPackageReader.h"
#include "clResampler.h"
#include "kreCardSetInfo.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

kreCardSheet::BusyHandler &Busy()
{
    static kreCardSheet::BusyHandler handler;
    return handler;
}

// Tells the busy handler for as long as it lives, so an early return cannot leave the wait
// cursor on.
class BusySpell {
public:
    BusySpell()
    {
        if (Busy())
            Busy()(true);
    }
    ~BusySpell()
    {
        if (Busy())
            Busy()(false);
    }
    BusySpell(const BusySpell &) = delete;
    BusySpell &operator=(const BusySpell &) = delete;
};

} // namespace

kreCardSheet::BusyHandler kreCardSheet::SetBusyHandler(BusyHandler handler)
{
    return std::exchange(Busy(), std::move(handler));
}

bool kreCardSheet::Load(const char *path, int index, const kreCardSheetKind &kind)
{
    Free();
    m_lastError = "";
    try {
        clPackageReader reader;
        if (path == nullptr || !reader.Open(path))
            return false;
        ReadType(reader, kind);
        if (!reader.Chunk().LocateChunk(kind.chunkId, index))
            return false;
        std::vector<std::int32_t> positions;
        ReadHeader(reader.Chunk(), kind, positions);
        ReadBitmap(reader, kind);
        CutPictures(positions, kind);
        return true;
    } catch (const clError &error) {
        m_lastError = error.Context();
    } catch (const std::bad_alloc &) {
        m_lastError = kind.load;
    }
    Free();
    return false;
}

void kreCardSheet::ReadType(clPackageReader &reader, const kreCardSheetKind &kind)
{
    m_type = 0;
    if (reader.Chunk().LocateChunk(kreCardSetInfo::kChunkType, 0) && !reader.Chunk().ReadNumber(m_type))
        throw clError(kind.readType);
}

void kreCardSheet::ReadHeader(clChunk &chunk, const kreCardSheetKind &kind, std::vector<std::int32_t> &positions)
{
    std::int32_t count = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    if (!chunk.ReadNumber(count) || !chunk.ReadNumber(width) || !chunk.ReadNumber(height))
        throw clError(kind.readHeader);
    if (count < kind.fewestPictures || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw clError(kind.load);
    // The positions must fit in what is left of the chunk; checking first keeps a lying count
    // from asking for a huge block.
    if (count > chunk.Remaining() / 8)
        throw clError("clChunk::ReadNumber");
    positions.resize(static_cast<std::size_t>(count) * 2);
    for (std::int32_t &number : positions) {
        if (!chunk.ReadNumber(number))
            throw clError("clChunk::ReadNumber");
    }
    m_count = count;
    m_width = width;
    m_height = height;
}

void kreCardSheet::ReadBitmap(clPackageReader &reader, const kreCardSheetKind &kind)
{
    const std::unique_ptr<clMemory> block = reader.Package()->AllocChunk(reader.Chunk());
    if (!block || !m_sheet.LoadBitmap(block->Data(), static_cast<std::size_t>(block->Size())))
        throw clError(kind.readBitmap);
}

void kreCardSheet::CutPictures(const std::vector<std::int32_t> &positions, const kreCardSheetKind &kind)
{
    const int kept = m_keep > 0 ? std::min(m_keep, m_count) : m_count;
    m_pictures.resize(static_cast<std::size_t>(kept));
    for (int i = 0; i < m_count; ++i) {
        const std::int32_t x = positions[static_cast<std::size_t>(i) * 2];
        const std::int32_t y = positions[static_cast<std::size_t>(i) * 2 + 1];
        // Written so that nothing can overflow: W and H are already known to be small.
        if (x < 0 || y < 0 || x > m_sheet.Width() - m_width || y > m_sheet.Height() - m_height)
            throw clError(kind.createPictures);
        if (i < kept && !m_pictures[static_cast<std::size_t>(i)].CreateView(m_sheet, x, y, m_width, m_height))
            throw clError(kind.createPictures);
    }
}

bool kreCardSheet::Resample(const std::vector<clImage> &pictures, int width, int height, std::vector<clImage> &scaled)
{
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || pictures.empty())
        return false;
    BusySpell busy;
    try {
        scaled = std::vector<clImage>(pictures.size());
        if (pictures.front().Width() == width && pictures.front().Height() == height) {
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                if (!scaled[i].CreateCopy(pictures[i]))
                    return false;
            }
            return true;
        }
        std::vector<const clImage *> sources;
        std::vector<clImage *> targets;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (!scaled[i].CreateUncleared(width, height))
                return false;
            sources.push_back(&pictures[i]);
            targets.push_back(&scaled[i]);
        }
        // Every picture of a sheet has the same size: one set of weights, both cores.
        return clResampler::ResampleAll(sources, targets, clImage::kFilterLanczos3);
    } catch (const std::bad_alloc &) {
        return false;
    }
}

bool kreCardSheet::Scale(int width, int height)
{
    std::vector<clImage> scaled;
    if (!Resample(m_pictures, width, height, scaled))
        return false;
    m_pictures = std::move(scaled);
    // The pictures own their pixels now; the sheet is no longer looked at.
    m_sheet.Clear();
    m_width = width;
    m_height = height;
    return true;
}

bool kreCardSheet::ScaleFrom(const kreCardSheet &source, int width, int height)
{
    Free();
    m_lastError = "";
    std::vector<clImage> scaled;
    if (&source == this || !Resample(source.m_pictures, width, height, scaled))
        return false;
    m_pictures = std::move(scaled);
    m_count = source.m_count;
    m_type = source.m_type;
    m_width = width;
    m_height = height;
    return true;
}

void kreCardSheet::CopyAlphaFrom(const clImage &mask)
{
    for (clImage &picture : m_pictures) {
        const int width = std::min(picture.Width(), mask.Width());
        const int height = std::min(picture.Height(), mask.Height());
        for (int y = 0; y < height; ++y) {
            clPixel *row = picture.Row(y);
            const clPixel *alpha = mask.Row(y);
            for (int x = 0; x < width; ++x)
                row[x].a = alpha[x].a;
        }
    }
}

void kreCardSheet::Free()
{
    m_pictures.clear();
    m_sheet.Clear();
    m_count = 0;
    m_width = 0;
    m_height = 0;
    m_type = 0;
}
