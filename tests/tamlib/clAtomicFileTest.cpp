#include "clAtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string ReadText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillon-atomic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::filesystem::path m_folder;
};

TEST_F(AtomicFileTest, ReplacesAnExistingFileAndLeavesNoTemporary)
{
    const auto target = m_folder / "groups.xml";
    ASSERT_TRUE(clAtomicFile::Write(target.c_str(), std::string("old contents, longer")));
    ASSERT_TRUE(clAtomicFile::Write(target.c_str(), std::string("new")));
    EXPECT_EQ(ReadText(target), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFile)
{
    const auto target = m_folder / "kept.txt";
    ASSERT_TRUE(clAtomicFile::Write(target.c_str(), std::string("precious")));
    // The temporary name is taken by a folder, so the write cannot even start.
    std::filesystem::create_directory(m_folder / "kept.txt.tmp~");
    EXPECT_FALSE(clAtomicFile::Write(target.c_str(), std::string("lost")));
    EXPECT_EQ(ReadText(target), "precious");
}

TEST_F(AtomicFileTest, AMissingFolderFails)
{
    const auto target = m_folder / "no-such-folder" / "file.txt";
    EXPECT_FALSE(clAtomicFile::Write(target.c_str(), std::string("x")));
}

} // namespace
