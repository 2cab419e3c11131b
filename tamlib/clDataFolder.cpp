#include "clDataFolder.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr std::string_view kMakerFolder = "Brindle";

struct DataFolderState {
    std::string root;
    std::string product;
};

DataFolderState &State()
{
    static DataFolderState state;
    return state;
}

bool IsPathSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool HasPathSeparator(std::string_view name)
{
    for (char c : name)
        if (IsPathSeparator(c))
            return true;
    return false;
}

bool IsControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool IsProductFolderItself(std::string_view folder)
{
    return folder.empty() || folder == ".";
}

bool MakeFolder(const std::string &path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

} // namespace

bool IsValidFolderName(std::string_view name)
{
    if (name.empty() || name.size() > kMaxFolderName || name == "." || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name)
        if (IsPathSeparator(c) || IsControl(c))
            return false;
    return true;
}

void SetAppDataRoot(std::string_view root)
{
    std::string &stored = State().root;
    stored = root;
    while (stored.size() > 1 && IsPathSeparator(stored.back()))
        stored.pop_back();
}

std::string GetAppDataFolder(std::string_view suffix)
{
    const std::string &root = State().root;
    if (root.empty())
        return std::string(suffix);
    std::string folder = root;
    if (!IsPathSeparator(folder.back()))
        folder += '/';
    folder += suffix;
    return folder;
}

const std::string &ProductFolderName()
{
    return State().product;
}

std::string ProductDataFolder()
{
    std::string suffix(kMakerFolder);
    suffix += '/';
    if (!State().product.empty())
        suffix += State().product + '/';
    return GetAppDataFolder(suffix);
}

bool MakeDataFolder(std::string_view product, std::string_view folder)
{
    if ((!product.empty() && !IsValidFolderName(product)) ||
        (!IsProductFolderItself(folder) && !IsValidFolderName(folder)))
        return false;
    std::string path = GetAppDataFolder(std::string(kMakerFolder) + '/');
    if (!MakeFolder(path))
        return false;
    if (!product.empty()) {
        State().product = product;
        path += std::string(product) + '/';
        if (!MakeFolder(path))
            return false;
    }
    if (!IsProductFolderItself(folder))
        return MakeFolder(path + std::string(folder));
    return true;
}

bool ResolveDataPath(std::string &out, std::string_view name, std::string_view folder, std::size_t capacity)
{
    if (HasPathSeparator(name)) {
        out = name;
        return true;
    }
    if (name == "." || name == ".." || (!IsProductFolderItself(folder) && !IsValidFolderName(folder)))
        return false;
    const std::string base = ProductDataFolder();
    const std::string inFolder =
        IsProductFolderItself(folder) ? std::string(name) : std::string(folder) + '/' + std::string(name);
    if (name.size() + folder.size() + 1 >= capacity)
        out = name;
    else if (base.size() + inFolder.size() < capacity)
        out = base + inFolder;
    else
        out = inFolder;
    return true;
}

bool EnterDataFolder(std::string_view folder)
{
    std::string path;
    if (!MakeDataFolder(ProductFolderName(), folder) || !ResolveDataPath(path, "", folder))
        return false;
    std::error_code error;
    std::filesystem::current_path(path, error);
    if (error) {
        if (!MakeFolder(path))
            return false;
        error.clear();
        std::filesystem::current_path(path, error);
    }
    return !error;
}

bool DeleteData(std::string_view name, std::string_view folder)
{
    std::string path;
    if (!ResolveDataPath(path, name, folder))
        return false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    return std::filesystem::remove(path, error);
}
