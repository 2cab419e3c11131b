#include "clDataFolder.h"

#include "CaseNames.h"
#include "FileTestSupport.h"
#include "clDataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct FolderName {
    const char *name;
    bool valid;
};

class FolderNameTest : public ::testing::TestWithParam<FolderName> {};

std::string FolderNameName(const ::testing::TestParamInfo<FolderName> &info)
{
    return casename::Text(info.param.name);
}

TEST_P(FolderNameTest, IsCheckedBeforeItBecomesAPath)
{
    EXPECT_EQ(IsValidFolderName(GetParam().name), GetParam().valid) << "\"" << GetParam().name << "\"";
}

INSTANTIATE_TEST_SUITE_P(Names, FolderNameTest,
                         ::testing::Values(FolderName{"Ann", true}, FolderName{"Mary Jane O'Neil", true},
                                           FolderName{"J\xC3\xBCrgen", true}, FolderName{"a.b", true},
                                           FolderName{"", false}, FolderName{".", false}, FolderName{"..", false},
                                           FolderName{"a..b", false}, FolderName{"../Bob", false},
                                           FolderName{"a/b", false}, FolderName{"a\\b", false},
                                           FolderName{"/etc", false}, FolderName{"tab\there", false},
                                           FolderName{"bell\x7F", false}, FolderName{"line\n", false}),
                         FolderNameName);

TEST(FolderNameLengthTest, SixtyThreeBytesAtMost)
{
    EXPECT_TRUE(IsValidFolderName(std::string(63, 'a')));
    EXPECT_FALSE(IsValidFolderName(std::string(64, 'a')));
    EXPECT_FALSE(IsValidFolderName(std::string("Ann\0x", 5))) << "an embedded zero is a control character";
}

class DataFolderTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        m_saved = std::filesystem::current_path();
        SetAppDataRoot(m_folder.string());
        ASSERT_TRUE(MakeDataFolder("Quillon", ""));
        m_product = (m_folder / "Brindle" / "Quillon").string() + "/";
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_saved);
        SetAppDataRoot("");
        TempFolderTest::TearDown();
    }

    std::filesystem::path m_saved;
    std::string m_product;
};

TEST_F(DataFolderTest, MakesTheProductFolderUnderTheRoot)
{
    EXPECT_TRUE(std::filesystem::is_directory(m_product));
    EXPECT_EQ(ProductFolderName(), "Quillon");
    EXPECT_EQ(ProductDataFolder(), m_product);
    ASSERT_TRUE(MakeDataFolder("Quillon", "Ann"));
    EXPECT_TRUE(std::filesystem::is_directory(m_product + "Ann"));
}

struct Resolution {
    const char *name;
    const char *folder;
    const char *expected; // after the product data folder; null when refused
};

class ResolveTest : public DataFolderTest, public ::testing::WithParamInterface<Resolution> {};

// A case by its name and folder: "a.log" in "Ann" is named a_dot_log_in_Ann.
std::string ResolutionName(const ::testing::TestParamInfo<Resolution> &info)
{
    return casename::Text(info.param.name) + "_in_" + casename::Text(info.param.folder);
}

TEST_P(ResolveTest, PlacesBareNamesInTheFolder)
{
    std::string path = "untouched";
    const bool ok = ResolveDataPath(path, GetParam().name, GetParam().folder);
    if (GetParam().expected == nullptr) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(path, "untouched");
    } else {
        ASSERT_TRUE(ok);
        EXPECT_EQ(path, m_product + GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ResolveTest,
                         ::testing::Values(Resolution{"a.brindle", "Ann", "Ann/a.brindle"},
                                           Resolution{"groups.xml", ".", "groups.xml"},
                                           Resolution{"groups.xml", "", "groups.xml"},
                                           Resolution{"", "Ann", "Ann/"},
                                           Resolution{"a.log", "..", nullptr},
                                           Resolution{"a.log", "../Bob", nullptr},
                                           Resolution{"..", "Ann", nullptr},
                                           Resolution{"a.log", "Ann\x01", nullptr}),
                         ResolutionName);

TEST_F(DataFolderTest, APathIsTakenAsItIs)
{
    std::string path;
    ASSERT_TRUE(ResolveDataPath(path, "/home/ann/saved/a.brindle", "Bob"));
    EXPECT_EQ(path, "/home/ann/saved/a.brindle");
    ASSERT_TRUE(ResolveDataPath(path, "saves\\a.brindle", "Bob"));
    EXPECT_EQ(path, "saves\\a.brindle");
}

TEST_F(DataFolderTest, OverLongPathsFallBackToRelativeNames)
{
    std::string path;
    const std::string name(40, 'n');
    const std::size_t fits = m_product.size() + 4 + name.size() + 1;
    ASSERT_TRUE(ResolveDataPath(path, name, "Ann", fits));
    EXPECT_EQ(path, m_product + "Ann/" + name);
    ASSERT_TRUE(ResolveDataPath(path, name, "Ann", fits - 1));
    EXPECT_EQ(path, "Ann/" + name);
    ASSERT_TRUE(ResolveDataPath(path, name, "Ann", name.size() + 4));
    EXPECT_EQ(path, name);
}

TEST_F(DataFolderTest, WithoutARootPathsAreRelative)
{
    SetAppDataRoot("");
    std::string path;
    ASSERT_TRUE(ResolveDataPath(path, "a.log", "Ann"));
    EXPECT_EQ(path, "Brindle/Quillon/Ann/a.log");
}

TEST_F(DataFolderTest, EnterDataFolderMakesAndEntersIt)
{
    ASSERT_TRUE(EnterDataFolder("Bob"));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(m_product + "Bob"));
    ASSERT_TRUE(EnterDataFolder("."));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(m_product));
    EXPECT_FALSE(EnterDataFolder(".."));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(m_product));
}

TEST_F(DataFolderTest, DataFilesLiveInThePlayersFolder)
{
    clDataFile out;
    ASSERT_TRUE(out.CreateData("klondike.log", "Ann"));
    ASSERT_TRUE(out.Write("#BRINDLE V1\n", 12));
    ASSERT_TRUE(out.Close());
    EXPECT_TRUE(std::filesystem::is_regular_file(m_product + "Ann/klondike.log"));

    clDataFile in;
    ASSERT_TRUE(in.OpenData("klondike.log", "Ann"));
    EXPECT_EQ(in.Size(), 12);
    in.Close();
    EXPECT_FALSE(in.OpenData("klondike.log", "Bob"));
    EXPECT_FALSE(out.CreateData("escape.log", "../.."));

    EXPECT_TRUE(DeleteData("klondike.log", "Ann"));
    EXPECT_FALSE(std::filesystem::exists(m_product + "Ann/klondike.log"));
    EXPECT_FALSE(DeleteData("klondike.log", "Ann"));
    EXPECT_FALSE(DeleteData("", "Ann")) << "a folder is never deleted";
    EXPECT_TRUE(std::filesystem::is_directory(m_product + "Ann"));
}

} // namespace
