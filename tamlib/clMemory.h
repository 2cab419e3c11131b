#pragma once
// One zero-filled heap block and its size. The block is owned: moving hands it over, copying
// is not allowed, and destruction frees it.

#include <cstdint>

class clMemory {
public:
    clMemory() = default;
    // Throws clError("clMemory::Allocate") when the block cannot be had or size is negative.
    explicit clMemory(std::int32_t size);
    ~clMemory();
    clMemory(const clMemory &) = delete;
    clMemory &operator=(const clMemory &) = delete;
    clMemory(clMemory &&other) noexcept;
    clMemory &operator=(clMemory &&other) noexcept;

    // Replaces the block by a new zero-filled one; null (and no block) when it cannot be had.
    std::uint8_t *Allocate(std::int32_t size);
    // Copies n bytes from source into the block. A source longer than the block is cut at the
    // block's size and the copy reported as failed.
    bool Copy(const void *source, std::int32_t n);
    void Free();

    std::uint8_t *Data() { return m_data; }
    const std::uint8_t *Data() const { return m_data; }
    std::int32_t Size() const { return m_size; }

private:
    std::uint8_t *m_data = nullptr;
    std::int32_t m_size = 0;
};
