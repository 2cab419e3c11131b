#pragma once
// The error a failed construction or load throws: it carries only the context text of the
// failing step ("clMemory::Allocate", "kreCardSet::ReadHeader"). The nearest caller catches it,
// frees what it built and answers false.

#include <exception>

class clError : public std::exception {
public:
    explicit clError(const char *context) noexcept : m_context(context) {}
    const char *what() const noexcept override { return m_context; }
    const char *Context() const noexcept { return m_context; }

private:
    const char *m_context; // always a string literal, so it outlives every copy
};
