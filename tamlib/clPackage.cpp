#include "clPackage.h"

namespace {

std::uint32_t ToId(std::int32_t number)
{
    return static_cast<std::uint32_t>(number);
}

} // namespace

clPackage::~clPackage() = default;

bool clPackage::Open(const char *name)
{
    m_chunkId = 0;
    m_chunkSize = 0;
    m_bodyStart = m_bodyEnd = 0;
    m_hasVersion = false;
    m_versionMajor = m_versionMinor = 0;
    if (!clFile::Open(name))
        return false;
    std::int32_t id = 0;
    std::int32_t bodySize = 0;
    const std::int32_t fileSize = Size();
    if (fileSize < kHeaderSize || !ReadNumber(id) || !ReadNumber(bodySize) || ToId(id) != kChunkPackage ||
        bodySize < 0 || bodySize > fileSize - kHeaderSize) {
        Close();
        return false;
    }
    m_bodyStart = kHeaderSize;
    m_bodyEnd = kHeaderSize + bodySize;
    if (!CheckBody()) {
        Close();
        return false;
    }
    ReadVersion();
    if (!Rewind()) {
        Close();
        return false;
    }
    return true;
}

// Every chunk header must be whole and every chunk's data must end inside the body.
bool clPackage::CheckBody()
{
    std::int32_t position = m_bodyStart;
    while (position < m_bodyEnd) {
        if (!ReadChunkHeader(position))
            return false;
        position += kHeaderSize + m_chunkSize;
    }
    return true;
}

void clPackage::ReadVersion()
{
    std::uint8_t bytes[4];
    if (Rewind() && FindNext(kChunkVersion) && m_chunkSize >= 4 && Read(bytes, 4)) {
        m_hasVersion = true;
        m_versionMajor = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
        m_versionMinor = static_cast<std::uint16_t>(bytes[2] | bytes[3] << 8);
    }
}

bool clPackage::ReadChunkHeader(std::int32_t position)
{
    std::int32_t id = 0;
    std::int32_t size = 0;
    // Both comparisons are done on values that cannot overflow: position < m_bodyEnd here.
    if (m_bodyEnd - position < kHeaderSize || !SeekTo(position) || !ReadNumber(id) || !ReadNumber(size))
        return false;
    if (size < 0 || size > m_bodyEnd - position - kHeaderSize)
        return false;
    m_chunkId = ToId(id);
    m_chunkSize = size;
    return true;
}

bool clPackage::FindNext(std::uint32_t id)
{
    std::int32_t position = Position();
    if (position < m_bodyStart)
        return false;
    while (position < m_bodyEnd) {
        if (!ReadChunkHeader(position))
            return false;
        if (m_chunkId == id)
            return true;
        position += kHeaderSize + m_chunkSize;
    }
    return false;
}

bool clPackage::Rewind()
{
    return SeekTo(m_bodyStart);
}

bool clPackage::Skip()
{
    const std::int32_t position = Position();
    if (position < m_bodyStart || m_chunkSize > m_bodyEnd - position)
        return false;
    return Seek(m_chunkSize);
}
