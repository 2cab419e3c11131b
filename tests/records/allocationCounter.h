#pragma once
// Counts the bytes this program allocates while a Scope lives, so a test can bound what a
// reader reserves for a file. The counting operator new lies in allocationCounter.cpp.

#include <cstddef>

namespace allocationCounter {

class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
    // Bytes allocated since the scope began.
    std::size_t Bytes() const;
};

} // namespace allocationCounter
