#include "clMemory.h"

#include "clError.h"

#include <cstring>
#include <new>
#include <utility>

clMemory::clMemory(std::int32_t size)
{
    if (Allocate(size) == nullptr)
        throw clError("clMemory::Allocate");
}

clMemory::~clMemory()
{
    Free();
}

clMemory::clMemory(clMemory &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0))
{
}

clMemory &clMemory::operator=(clMemory &&other) noexcept
{
    if (this != &other) {
        Free();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

std::uint8_t *clMemory::Allocate(std::int32_t size)
{
    Free();
    if (size < 0)
        return nullptr;
    // An empty block still gets a distinct address so that "no block" stays distinguishable.
    m_data = new (std::nothrow) std::uint8_t[size == 0 ? 1 : size]();
    if (m_data != nullptr)
        m_size = size;
    return m_data;
}

bool clMemory::Copy(const void *source, std::int32_t n)
{
    if (source == nullptr || n < 0 || m_data == nullptr)
        return false;
    const std::int32_t copied = n <= m_size ? n : m_size;
    std::memcpy(m_data, source, static_cast<std::size_t>(copied));
    return copied == n;
}

void clMemory::Free()
{
    delete[] m_data;
    m_data = nullptr;
    m_size = 0;
}
