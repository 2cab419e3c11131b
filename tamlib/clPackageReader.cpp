#include "clPackageReader.h"

bool clPackageReader::Open(const char *name)
{
    Close();
    auto package = std::make_unique<clPackage>();
    if (!package->Open(name))
        return false;
    m_package = std::move(package);
    m_chunk.SetPackage(m_package.get());
    return true;
}

void clPackageReader::Close()
{
    m_chunk.SetPackage(nullptr);
    m_package.reset();
}
