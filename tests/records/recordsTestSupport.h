#pragma once
// Every records test gets a settings store file and a data folder of its own in the temporary
// folder; the user's own store and files are never touched.

#include "clDataFolder.h"
#include "clRegistryKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        m_root = std::filesystem::temp_directory_path() /
                 ("quillon-records-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        clRegistryKey::UseStoreFile((m_root / "store.conf").string());
        SetAppDataRoot(m_root.string());
        MakeDataFolder("Quillon", ".");
    }
    void TearDown() override
    {
        clRegistryKey::UseStoreFile("");
        SetAppDataRoot("");
        std::filesystem::remove_all(m_root);
    }
    // Closes the store and opens it again from its file: what a new run of the program reads.
    void ReopenStore() { clRegistryKey::UseStoreFile((m_root / "store.conf").string()); }
    std::filesystem::path PlayerFolder(const std::string &player) const
    {
        return m_root / "Brindle" / "Quillon" / player;
    }

    std::filesystem::path m_root;
};
