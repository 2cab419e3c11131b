#include "kreCardSetInfo.h"

#include "clChunk.h"
#include "clError.h"
#include "clMemory.h"
#include "clPackageReader.h"
#include "kreCardSheet.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The part of a text after its last backslash (or slash, for paths of this system).
std::string AfterLastSeparator(const std::string &text, const char *separators)
{
    const std::size_t cut = text.find_last_of(separators);
    return cut == std::string::npos ? text : text.substr(cut + 1);
}

std::string Bounded(std::string text)
{
    if (text.size() > kreCardSetInfo::kMaxName)
        text.resize(kreCardSetInfo::kMaxName);
    return text;
}

std::string ReadDescription(clPackageReader &reader)
{
    clChunk &chunk = reader.Chunk();
    if (!chunk.LocateChunk(kreCardSetInfo::kChunkDescription, 0))
        return {};
    const std::unique_ptr<clMemory> block = reader.Package()->AllocChunk(chunk);
    if (!block)
        throw clError("clFile::AllocChunk");
    const char *text = reinterpret_cast<const char *>(block->Data());
    // The text ends at its zero byte, or at the chunk's end when the zero is missing.
    const std::size_t length = strnlen(text, static_cast<std::size_t>(block->Size()));
    return std::string(text, length);
}

int ReadLevel(clPackageReader &reader)
{
    clChunk &chunk = reader.Chunk();
    std::int32_t level = 0;
    if (chunk.LocateChunk(kreCardSetInfo::kChunkLevel, 0) && !chunk.ReadNumber(level))
        throw clError("clChunk::ReadNumber");
    return level;
}

std::vector<kreCardSize> ReadSizes(clPackageReader &reader, std::uint32_t id)
{
    clChunk &chunk = reader.Chunk();
    const std::int32_t count = chunk.CountChunks(id);
    std::vector<kreCardSize> sizes;
    sizes.reserve(static_cast<std::size_t>(count));
    for (std::int32_t k = 0; k < count; ++k) {
        if (!chunk.LocateChunk(id, k))
            throw clError("clChunk::LocateChunk");
        std::int32_t pictures = 0;
        kreCardSize size;
        if (!chunk.ReadNumber(pictures) || !chunk.ReadNumber(size.width) || !chunk.ReadNumber(size.height))
            throw clError("clChunk::ReadNumber");
        // A size no sheet could hold would only mislead the size choice.
        if (size.width < 1 || size.height < 1 || size.width > kreCardSheet::kMaxSide || size.height > kreCardSheet::kMaxSide)
            throw clError("kreCardSetInfo::Read");
        sizes.push_back(size);
    }
    return sizes;
}

} // namespace

bool kreCardSetInfo::Read(const char *path)
{
    *this = kreCardSetInfo();
    if (path == nullptr)
        return false;
    try {
        clPackageReader reader;
        if (!reader.Open(path)) {
            m_lastError = "clPackage::Open";
            return false;
        }
        m_path = path;
        const std::string description = ReadDescription(reader);
        m_name = Bounded(AfterLastSeparator(description, "\\"));
        if (m_name.empty())
            m_name = Bounded(AfterLastSeparator(m_path, "\\/"));
        m_level = ReadLevel(reader);
        m_cardSizes = ReadSizes(reader, kChunkCard);
        m_backSizes = ReadSizes(reader, kChunkBack);
        m_symbolSizes = ReadSizes(reader, kChunkSymbol);
        return true;
    } catch (const clError &error) {
        m_lastError = error.Context();
    } catch (const std::bad_alloc &) {
        m_lastError = "clFile::AllocChunk";
    }
    const char *failed = m_lastError;
    *this = kreCardSetInfo();
    m_lastError = failed;
    return false;
}
