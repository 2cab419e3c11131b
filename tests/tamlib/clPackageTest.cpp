#include "clPackage.h"

#include "FileTestSupport.h"
#include "clChunk.h"
#include "clMemory.h"
#include "clPackageReader.h"
#include "clPackageWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kCard = clChunkId("CARD");
constexpr std::uint32_t kBack = clChunkId("BACK");

static_assert(clChunkId("VLMD") == 0x564C4D44u);

using Bytes = std::vector<std::uint8_t>;

Bytes Numbers(std::initializer_list<std::int32_t> values)
{
    Bytes bytes;
    for (std::int32_t value : values)
        clPackageWriter::AppendNumber(bytes, value);
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Text(const char *text)
{
    return Bytes(text, text + std::strlen(text));
}

// Three CARD chunks holding 0, 1, 2, one BACK and a version 3.7.
Bytes SamplePackage()
{
    clPackageWriter writer;
    writer.AddVersion(3, 7);
    for (std::int32_t k = 0; k < 3; ++k) {
        writer.AddChunk(kCard, Numbers({k, 100 + k}));
        if (k == 0)
            writer.AddChunk(kBack, Numbers({42}));
    }
    return writer.Bytes();
}

using PackageTest = TempFolderTest;

TEST_F(PackageTest, IdsStandInTheFileInReverseOrder)
{
    const Bytes bytes = SamplePackage();
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "DMLV");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "SREV");
    EXPECT_EQ(std::string(bytes.begin() + 20, bytes.begin() + 24), "DRAC");
}

TEST_F(PackageTest, CountsAndLocatesChunksByIndex)
{
    clPackageReader reader;
    const Bytes bytes = SamplePackage();
    ASSERT_TRUE(reader.Open(WriteRaw("set.cards", bytes).c_str()));
    clChunk &chunk = reader.Chunk();
    EXPECT_EQ(chunk.CountChunks(kCard), 3);
    EXPECT_EQ(chunk.CountChunks(kBack), 1);
    EXPECT_EQ(chunk.CountChunks(clChunkId("SYMB")), 0);

    ASSERT_TRUE(chunk.LocateChunk(kCard, 2));
    EXPECT_EQ(chunk.Id(), kCard);
    EXPECT_EQ(chunk.Remaining(), 8);
    std::int32_t value = -1;
    ASSERT_TRUE(chunk.ReadNumber(value));
    EXPECT_EQ(value, 2);
    EXPECT_EQ(chunk.Remaining(), 4);
    EXPECT_FALSE(chunk.LocateChunk(kCard, 3));
    EXPECT_FALSE(chunk.LocateChunk(kCard, -1));

    ASSERT_TRUE(chunk.LocateChunk(kBack, 0));
    ASSERT_TRUE(chunk.ReadNumber(value));
    EXPECT_EQ(value, 42);

    EXPECT_TRUE(reader.Package()->HasVersion());
    EXPECT_EQ(reader.Package()->VersionMajor(), 3);
    EXPECT_EQ(reader.Package()->VersionMinor(), 7);
}

TEST_F(PackageTest, AnEmptyBodyOpensAndFindsNothing)
{
    const std::string path = PathOf("empty.cards");
    ASSERT_TRUE(clPackageWriter().Write(path.c_str()));
    EXPECT_EQ(ReadRaw(path).size(), 8u);
    clPackageReader reader;
    ASSERT_TRUE(reader.Open(path.c_str()));
    EXPECT_EQ(reader.Chunk().CountChunks(kCard), 0);
    EXPECT_FALSE(reader.Chunk().LocateChunk(kCard, 0));
    EXPECT_FALSE(reader.Package()->HasVersion());
}

TEST_F(PackageTest, BytesAfterTheBodyAreIgnored)
{
    clPackageWriter writer;
    writer.AddChunk(kBack, Numbers({1}));
    // A whole CARD chunk follows the body but is not part of it.
    const Bytes bytes = Concat({writer.Bytes(), Text("DRAC"), Numbers({4, 7})});
    clPackageReader reader;
    ASSERT_TRUE(reader.Open(WriteRaw("tail.cards", bytes).c_str()));
    EXPECT_EQ(reader.Chunk().CountChunks(kCard), 0);
    EXPECT_EQ(reader.Chunk().CountChunks(kBack), 1);
}

TEST_F(PackageTest, ReadsStopAtTheEndOfTheChunk)
{
    clPackageWriter writer;
    writer.AddChunk(kCard, Numbers({5, 6}));
    writer.AddChunk(kBack, Numbers({9}));
    clPackageReader reader;
    ASSERT_TRUE(reader.Open(WriteRaw("two.cards", writer.Bytes()).c_str()));
    clChunk &chunk = reader.Chunk();
    ASSERT_TRUE(chunk.LocateChunk(kCard, 0));
    std::int32_t value = 0;
    ASSERT_TRUE(chunk.ReadNumber(value));
    ASSERT_TRUE(chunk.ReadNumber(value));
    EXPECT_EQ(value, 6);
    // The next four bytes exist in the file (the BACK header) but are not this chunk's.
    value = 77;
    EXPECT_FALSE(chunk.ReadNumber(value));
    EXPECT_EQ(value, 77);
    std::uint8_t byte = 0;
    EXPECT_FALSE(chunk.Read(&byte, 1));
    EXPECT_FALSE(chunk.Skip(1));
}

TEST_F(PackageTest, AllocChunkTakesTheRestOfTheChunk)
{
    clPackageWriter writer;
    writer.AddChunk(clChunkId("DESC"), Numbers({3, 0x64636261}));
    clPackageReader reader;
    ASSERT_TRUE(reader.Open(WriteRaw("desc.cards", writer.Bytes()).c_str()));
    clChunk &chunk = reader.Chunk();
    ASSERT_TRUE(chunk.LocateChunk(clChunkId("DESC"), 0));
    std::int32_t count = 0;
    ASSERT_TRUE(chunk.ReadNumber(count));
    auto block = reader.Package()->AllocChunk(chunk);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->Size(), 4);
    EXPECT_EQ(std::memcmp(block->Data(), "abcd", 4), 0);
    EXPECT_EQ(chunk.Remaining(), 0);

    clPackage other;
    EXPECT_EQ(other.AllocChunk(chunk), nullptr) << "a chunk of another package";
}

TEST_F(PackageTest, AShortVersionChunkDoesNotStopTheOpen)
{
    clPackageWriter writer;
    writer.AddChunk(kChunkVersion, Numbers({}).data(), 0);
    writer.AddChunk(kCard, Numbers({1}));
    clPackageReader reader;
    ASSERT_TRUE(reader.Open(WriteRaw("short-vers.cards", writer.Bytes()).c_str()));
    EXPECT_FALSE(reader.Package()->HasVersion());
    EXPECT_EQ(reader.Chunk().CountChunks(kCard), 1);
}

struct BrokenPackage {
    const char *defect;
    Bytes bytes;
};

class RefusedPackageTest : public TempFolderTest, public ::testing::WithParamInterface<BrokenPackage> {};

TEST_P(RefusedPackageTest, IsRefused)
{
    const std::string path = WriteRaw(std::string(GetParam().defect) + ".cards", GetParam().bytes);
    clPackage package;
    EXPECT_FALSE(package.Open(path.c_str()));
    EXPECT_FALSE(package.IsOpen());
    clPackageReader reader;
    EXPECT_FALSE(reader.Open(path.c_str()));
    EXPECT_EQ(reader.Package(), nullptr);
}

const Bytes kCardHeader = Text("DRAC");

INSTANTIATE_TEST_SUITE_P(
    Defects, RefusedPackageTest,
    ::testing::Values(
        BrokenPackage{"empty-file", {}},
        BrokenPackage{"seven-bytes", Concat({Text("DMLV"), Bytes{0, 0, 0}})},
        BrokenPackage{"id-not-reversed", Concat({Text("VLMD"), Numbers({0})})},
        BrokenPackage{"other-id", Concat({Text("FFIR"), Numbers({0})})},
        BrokenPackage{"body-past-end-of-file", Concat({Text("DMLV"), Numbers({9}), kCardHeader, Numbers({0})})},
        BrokenPackage{"negative-body-size", Concat({Text("DMLV"), Numbers({-1}), kCardHeader, Numbers({0})})},
        BrokenPackage{"huge-body-size", Concat({Text("DMLV"), Numbers({0x7FFFFFFF}), kCardHeader, Numbers({0})})},
        BrokenPackage{"chunk-past-end-of-body",
                      Concat({Text("DMLV"), Numbers({12}), kCardHeader, Numbers({8, 1})})},
        BrokenPackage{"chunk-past-body-inside-file",
                      Concat({Text("DMLV"), Numbers({12}), kCardHeader, Numbers({8, 1, 2})})},
        BrokenPackage{"negative-chunk-size",
                      Concat({Text("DMLV"), Numbers({12}), kCardHeader, Numbers({-4, 1})})},
        BrokenPackage{"chunk-size-high-bit",
                      Concat({Text("DMLV"), Numbers({12}), kCardHeader, Numbers({INT32_MIN, 1})})},
        BrokenPackage{"half-chunk-header", Concat({Text("DMLV"), Numbers({12, 0, 0}), kCardHeader})}),
    [](const ::testing::TestParamInfo<BrokenPackage> &param) {
        std::string name = param.param.defect;
        for (char &c : name)
            if (c == '-')
                c = '_';
        return name;
    });

TEST_F(PackageTest, AMissingFileIsRefused)
{
    clPackage package;
    EXPECT_FALSE(package.Open(PathOf("missing.cards").c_str()));
    EXPECT_FALSE(package.Open(m_folder.c_str()));
}

TEST_F(PackageTest, TheWriterRefusesToWriteIntoAMissingFolder)
{
    EXPECT_FALSE(SamplePackage().empty());
    clPackageWriter writer;
    writer.AddChunk(kCard, Numbers({1}));
    EXPECT_FALSE(writer.Write(PathOf("no-such-folder/set.cards").c_str()));
}

} // namespace
