#include "clFileFinder.h"

#include "CaseNames.h"
#include "FileTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Wildcard {
    const char *pattern;
    const char *name;
    bool matches;
};

class WildcardTest : public ::testing::TestWithParam<Wildcard> {};

// A case by its pattern and name: "*.cards" on "vorta.cards" is named star_dot_cards_on_vorta_dot_cards.
std::string WildcardName(const ::testing::TestParamInfo<Wildcard> &info)
{
    return casename::Text(info.param.pattern) + "_on_" + casename::Text(info.param.name);
}

TEST_P(WildcardTest, Matches)
{
    EXPECT_EQ(clFileFinder::Matches(GetParam().pattern, GetParam().name), GetParam().matches)
        << GetParam().pattern << " / " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, WildcardTest,
    ::testing::Values(Wildcard{"*.cards", "vorta.cards", true}, Wildcard{"*.cards", "Vorta.CARDS", true},
                      Wildcard{"*.cards", "vorta.cards.bak", false}, Wildcard{"*.cards", ".cards", true},
                      Wildcard{"*.dat", "vorta.cards", false}, Wildcard{"a?c", "abc", true},
                      Wildcard{"a?c", "ac", false}, Wildcard{"*a*b*", "xxaxxbxx", true},
                      Wildcard{"*a*b", "xxaxxbxxc", false}, Wildcard{"*", "anything", true},
                      Wildcard{"*.*", "README", true}, Wildcard{"exact.log", "EXACT.LOG", true},
                      Wildcard{"exact.log", "exact.log2", false}),
    WildcardName);

class FileFinderTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        WriteRaw("b.brindle", {1});
        WriteRaw("A.brindle", {2});
        WriteRaw("klondike.log", {3});
        std::filesystem::create_directory(m_folder / "folder.brindle");
        std::filesystem::create_directory(m_folder / "only.dat");
    }
};

TEST_F(FileFinderTest, ListsMatchesInNameOrderWithTheirPaths)
{
    clFileFinder finder;
    std::vector<std::string> paths;
    std::vector<bool> folders;
    for (bool found = finder.First((m_folder.string() + "/*.brindle").c_str()); found; found = finder.Next()) {
        paths.push_back(finder.Path());
        folders.push_back(finder.IsFolder());
    }
    const std::string base = m_folder.string() + "/";
    EXPECT_EQ(paths, (std::vector<std::string>{base + "A.brindle", base + "b.brindle", base + "folder.brindle"}));
    EXPECT_EQ(folders, (std::vector<bool>{false, false, true}));
}

TEST_F(FileFinderTest, CountsAndTellsFilesFromFolders)
{
    const std::string base = m_folder.string();
    EXPECT_EQ(CountFiles((base + "/*.brindle").c_str()), 3);
    EXPECT_EQ(CountFiles((base + "\\*.log").c_str()), 1) << "a backslash separates folders too";
    EXPECT_EQ(CountFiles((base + "/*.cards").c_str()), 0);
    EXPECT_EQ(CountFiles((base + "/missing/*").c_str()), 0);
    EXPECT_EQ(CountFiles(nullptr), 0);
    EXPECT_EQ(CountFiles(""), 0);
    EXPECT_TRUE(HasFiles((base + "/*.brindle").c_str()));
    EXPECT_EQ(CountFiles((base + "/*.dat").c_str()), 1);
    EXPECT_FALSE(HasFiles((base + "/*.dat").c_str())) << "only a folder matches";
}

TEST_F(FileFinderTest, WithoutAFolderPartTheCurrentFolderIsSearched)
{
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(m_folder);
    clFileFinder finder;
    ASSERT_TRUE(finder.First("*.log"));
    EXPECT_EQ(finder.Path(), "klondike.log");
    EXPECT_FALSE(finder.Next());
    EXPECT_EQ(finder.Name(), "");
    std::filesystem::current_path(saved);
}

} // namespace
