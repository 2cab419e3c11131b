#include "clChunk.h"

#include "clPackage.h"

std::int32_t clChunk::CountChunks(std::uint32_t id)
{
    if (m_package == nullptr || !m_package->Rewind())
        return 0;
    std::int32_t count = 0;
    while (m_package->FindNext(id) && m_package->Skip())
        ++count;
    return count;
}

bool clChunk::LocateChunk(std::uint32_t id, std::int32_t index)
{
    m_id = 0;
    m_remaining = 0;
    if (m_package == nullptr || index < 0 || !m_package->Rewind())
        return false;
    for (std::int32_t seen = 0;; ++seen) {
        if (!m_package->FindNext(id))
            return false;
        if (seen == index)
            break;
        if (!m_package->Skip())
            return false;
    }
    m_id = id;
    m_remaining = m_package->ChunkSize();
    return true;
}

bool clChunk::ReadNumber(std::int32_t &value)
{
    if (m_package == nullptr || m_remaining < 4)
        return false;
    std::int32_t number = 0;
    if (!m_package->ReadNumber(number))
        return false;
    m_remaining -= 4;
    value = number;
    return true;
}

bool clChunk::Read(void *buffer, std::int32_t n)
{
    if (m_package == nullptr || n < 0 || n > m_remaining || !m_package->Read(buffer, n))
        return false;
    m_remaining -= n;
    return true;
}

bool clChunk::Skip(std::int32_t n)
{
    if (m_package == nullptr || n < 0 || n > m_remaining || !m_package->Seek(n))
        return false;
    m_remaining -= n;
    return true;
}

void clChunk::SetPackage(clPackage *package)
{
    m_package = package;
    m_id = 0;
    m_remaining = 0;
}
