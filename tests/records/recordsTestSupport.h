#pragma once
// Every records test gets a settings store file and a data folder of its own in the temporary
// folder; the user's own store and files are never touched.

#include "clDataFolder.h"
#include "clRegistryKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <filesystem>
#include <string>
#include <unistd.h>

inline const char *const kChildVariable = "QUILLON_RECORDS_CHILD";

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char *root = std::getenv(kChildVariable)) {
            // The second process of a restart test: the first one's store and folders.
            m_root = root;
            m_child = true;
            clRegistryKey::UseStoreFile((m_root / "store.conf").string());
            SetAppDataRoot(m_root.string());
            MakeDataFolder("Quillon", ".");
            return;
        }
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
        if (m_child)
            return;
        SetAppDataRoot("");
        std::filesystem::remove_all(m_root);
    }
    // Closes the store and opens it again from its file: what a new run of the program reads.
    void ReopenStore() { clRegistryKey::UseStoreFile((m_root / "store.conf").string()); }
    std::filesystem::path PlayerFolder(const std::string &player) const
    {
        return m_root / "Brindle" / "Quillon" / player;
    }

    // Runs the test named filter in a new process of this program on this test's store and
    // folders; the child's test skips itself unless IsChild().
    void ExpectChildPasses(const std::string &filter)
    {
        clRegistryKey::Flush();
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string output = (m_root / "child.txt").string();
        const std::string command =
            "\"" + program + "\" --gtest_filter=" + filter + " >\"" + output + "\" 2>&1";
        ::setenv(kChildVariable, m_root.c_str(), 1);
        const int status = std::system(command.c_str());
        ::unsetenv(kChildVariable);
        std::ifstream in(output);
        const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << report;
        EXPECT_NE(report.find("[       OK ] " + filter), std::string::npos) << report;
        EXPECT_EQ(report.find("SKIPPED"), std::string::npos) << report;
    }
    bool IsChild() const { return m_child; }

    std::filesystem::path m_root;
    bool m_child = false;
};
