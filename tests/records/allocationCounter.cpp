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

// The replaced global allocation functions; the array and no-throw forms of the library call
// these.
void *operator new(std::size_t size)
{
    if (t_counting)
        t_bytes += size;
    if (void *memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}
