#include "clStandardFolders.h"

#include "clDataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

TEST(StandardFoldersTest, TheProductDataFolderLivesInTheUsersDataFolder)
{
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("quillon-xdg-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);

    ASSERT_TRUE(UseStandardAppDataRoot());
    ASSERT_TRUE(MakeDataFolder("Quillon", "Ann"));
    EXPECT_EQ(ProductDataFolder(), home.string() + "/Brindle/Quillon/");
    EXPECT_TRUE(std::filesystem::is_directory(home / "Brindle" / "Quillon" / "Ann"));

    SetAppDataRoot("");
    ::unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(home);
}

} // namespace
