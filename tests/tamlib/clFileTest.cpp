#include "clFile.h"

#include "FileTestSupport.h"
#include "clError.h"
#include "clMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(MemoryTest, AllocationIsZeroFilled)
{
    clMemory block(64);
    ASSERT_NE(block.Data(), nullptr);
    EXPECT_EQ(block.Size(), 64);
    for (std::int32_t i = 0; i < block.Size(); ++i)
        EXPECT_EQ(block.Data()[i], 0) << i;
    block.Free();
    EXPECT_EQ(block.Data(), nullptr);
    EXPECT_EQ(block.Size(), 0);
}

TEST(MemoryTest, ANegativeSizeCannotBeHad)
{
    clMemory block;
    EXPECT_EQ(block.Allocate(-1), nullptr);
    try {
        clMemory failed(-8);
        FAIL() << "no error thrown";
    } catch (const clError &error) {
        EXPECT_STREQ(error.Context(), "clMemory::Allocate");
    }
}

TEST(MemoryTest, ALongerSourceIsCutAndReported)
{
    clMemory block(4);
    EXPECT_TRUE(block.Copy("ab", 2));
    EXPECT_EQ(std::memcmp(block.Data(), "ab\0\0", 4), 0);
    EXPECT_FALSE(block.Copy("wxyz+", 5));
    EXPECT_EQ(std::memcmp(block.Data(), "wxyz", 4), 0);
}

using FileTest = TempFolderTest;

TEST_F(FileTest, NumbersAreLittleEndianAndReadBack)
{
    const std::string path = PathOf("numbers.bin");
    clFile out;
    ASSERT_TRUE(out.Create(path.c_str()));
    ASSERT_TRUE(out.WriteNumber(0x01020304));
    ASSERT_TRUE(out.WriteNumber(-2));
    ASSERT_TRUE(out.Write("xy", 2));
    ASSERT_TRUE(out.Close());
    EXPECT_EQ(ReadRaw(path), (std::vector<std::uint8_t>{4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 'x', 'y'}));

    clFile in;
    ASSERT_TRUE(in.Open(path.c_str()));
    std::int32_t a = 0, b = 0;
    ASSERT_TRUE(in.ReadNumber(a));
    ASSERT_TRUE(in.ReadNumber(b));
    EXPECT_EQ(a, 0x01020304);
    EXPECT_EQ(b, -2);
    char rest[3] = {};
    EXPECT_FALSE(in.Read(rest, 3)) << "only two bytes are left";
    ASSERT_TRUE(in.Seek(-6));
    ASSERT_TRUE(in.ReadNumber(b));
    EXPECT_EQ(b, -2);
    EXPECT_FALSE(in.Seek(-100));
}

TEST_F(FileTest, ReadAllTerminatesTheContent)
{
    const std::string empty = WriteRaw("empty.txt", {});
    clFile file;
    ASSERT_TRUE(file.Open(empty.c_str()));
    auto block = file.ReadAll();
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->Size(), 1);
    EXPECT_EQ(block->Data()[0], 0);

    ASSERT_TRUE(file.Open(WriteRaw("text.txt", {'h', 'i'}).c_str()));
    block = file.ReadAll();
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char *>(block->Data()), "hi");
    EXPECT_EQ(block->Size(), 3);
}

TEST_F(FileTest, NothingIsWrittenUntilClose)
{
    const std::string path = WriteRaw("game.brindle", {'o', 'l', 'd'});
    {
        clFile file;
        ASSERT_TRUE(file.Create(path.c_str()));
        ASSERT_TRUE(file.Write("new", 3));
        EXPECT_EQ(ReadRaw(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
        // Destroyed without Close: the write is abandoned.
    }
    EXPECT_EQ(ReadRaw(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));

    clFile file;
    ASSERT_TRUE(file.Create(path.c_str()));
    ASSERT_TRUE(file.Write("newer", 5));
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(ReadRaw(path), (std::vector<std::uint8_t>{'n', 'e', 'w', 'e', 'r'}));
}

TEST_F(FileTest, OpenAndCreateRefuseWhatIsNotAFile)
{
    clFile file;
    EXPECT_FALSE(file.Open(PathOf("missing").c_str()));
    EXPECT_FALSE(file.Open(m_folder.c_str()));
    EXPECT_FALSE(file.Open(""));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Create(m_folder.c_str()));
    EXPECT_FALSE(file.Create(PathOf("no-folder/x.log").c_str()));
    EXPECT_FALSE(file.Read(nullptr, 0)) << "nothing is open";
    EXPECT_FALSE(file.Write("x", 1));
}

} // namespace
