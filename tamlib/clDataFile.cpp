#include "clDataFile.h"

#include "clDataFolder.h"

#include <string>

bool clDataFile::OpenData(std::string_view name, std::string_view folder)
{
    std::string path;
    return ResolveDataPath(path, name, folder) && Open(path.c_str());
}

bool clDataFile::CreateData(std::string_view name, std::string_view folder)
{
    std::string path;
    return MakeDataFolder(ProductFolderName(), folder) && ResolveDataPath(path, name, folder) &&
           Create(path.c_str());
}
