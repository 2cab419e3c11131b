#pragma once
// Owns an open package together with its chunk cursor for the length of one load: Open
// creates the package, destruction (or Close) closes the file.

#include "clChunk.h"
#include "clPackage.h"

#include <memory>

class clPackageReader {
public:
    bool Open(const char *name);
    void Close();
    bool IsOpen() const { return m_package != nullptr; }

    clPackage *Package() { return m_package.get(); }
    clChunk &Chunk() { return m_chunk; }

private:
    std::unique_ptr<clPackage> m_package;
    clChunk m_chunk;
};
