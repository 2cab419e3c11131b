#include "allocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool t_counting = false;
thread_local std::size_t t_bytes = 0;

} // namespace

namespace allocationCounter {

Scope::Scope()
{
    t_bytes = 0;
    t_counting = true;
}

Scope::~Scope()
{
    t_counting = false;
}

std::size_t Scope::Bytes() const
{
    return t_bytes;
}

} // namespace allocationCounter

// Every form of the global allocation functions is replaced, so that all of them pair malloc
// with free (a sanitizer's own forms would otherwise meet ours).
namespace {

void *Allocate(std::size_t size) noexcept
{
    if (t_counting)
        t_bytes += size;
    return std::malloc(size != 0 ? size : 1);
}

} // namespace

void *operator new(std::size_t size)
{
    if (void *memory = Allocate(size))
        return memory;
    throw std::bad_alloc();
}

void *operator new[](std::size_t size)
{
    if (void *memory = Allocate(size))
        return memory;
    throw std::bad_alloc();
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return Allocate(size);
}

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return Allocate(size);
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}
