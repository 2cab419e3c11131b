#pragma once
// The fixture catalogue and the fixture player's figures the group tests share, and a scratch
// folder per test.

#include "kreCatalogue.h"
#include "kreGroupStatistics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace groupstest {

inline const std::filesystem::path kData = std::filesystem::path(QUILLON_TEST_DATA) / "groups";

// Catalogue order of catalogue.xml.
inline const std::vector<std::string> kAllGames = {
    "Klondike", "FreeCell", "Spider", "Spiderette", "Terrace", "Triple Klondike",
    "Quadruple Canfield", "Golf", "Pyramid", "Mystery",
};

// A table of 1000 by 700 pixels puts the fixture games in these card-size classes: Pyramid 1,
// Golf 2, Klondike, FreeCell, Spiderette and Terrace 3, Spider 4, the triple and quadruple
// games 5; Mystery has no layout and so no class.
inline constexpr int kTableWidth = 1000;
inline constexpr int kTableHeight = 700;

inline void LoadCatalogue(kreCatalogue &catalogue, const char *file = "catalogue.xml")
{
    ASSERT_TRUE(catalogue.Load((kData / file).c_str(), nullptr)) << catalogue.LastError();
}

// The fixture player: Klondike and FreeCell are favourites; Klondike and Spider are marked most
// played, Klondike and Terrace most recent; games not listed have never been played.
class FixtureStatistics : public kreGroupStatistics {
public:
    FixtureStatistics()
    {
        m_figures["Klondike"] = {true, true, true, 5, 0, 2};
        m_figures["FreeCell"] = {true, false, false, 2, 1, 3};
        m_figures["Spider"] = {false, true, false, 3, 0, 0};
        m_figures["Terrace"] = {false, false, true, 0, 2, 2};
    }
    kreGameFigures FiguresOf(const kreGameInfo &entry) const override
    {
        const auto found = m_figures.find(entry.Name());
        return found != m_figures.end() ? found->second : kreGameFigures{};
    }

private:
    std::map<std::string, kreGameFigures> m_figures;
};

inline std::string ReadBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A scratch folder of its own for every test, removed afterwards.
class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char &c : name)
            c = c == '/' ? '-' : c;
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillon-groups-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Copies a fixture into the scratch folder under the name "groups.xml" and answers its path.
    std::string PlaceGroupsFile(const char *fixture)
    {
        const auto target = m_folder / "groups.xml";
        std::filesystem::copy_file(kData / fixture, target, std::filesystem::copy_options::overwrite_existing);
        return target.string();
    }

    std::filesystem::path m_folder;
};

} // namespace groupstest
