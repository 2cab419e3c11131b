#include "clRegistryKey.h"
#include "kreWindowSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WindowSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { clRegistryKey::UseStoreFile(m_folder.filePath("store.ini").toStdString()); }
    void TearDown() override { clRegistryKey::UseStoreFile(""); }

    static void MakePlayer(const std::string &name, bool toolBar)
    {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenWrite(std::string(kreWindowSettings::kPlayersKey) + "\\" + name));
        key.WriteBool("toolbar", toolBar);
    }

    QTemporaryDir m_folder;
};

TEST_F(WindowSettingsTest, NoPlayerYet)
{
    kreWindowSettings settings;
    EXPECT_FALSE(settings.Load());
    EXPECT_TRUE(settings.Player().empty());
}

TEST_F(WindowSettingsTest, StoredPlayerIsRead)
{
    MakePlayer("Ann", true);
    MakePlayer("Bob", false);
    clRegistryKey options;
    ASSERT_TRUE(options.OpenWrite(kreWindowSettings::kOptionsKey));
    options.WriteString("player", "Bob");
    options.Close();
    kreWindowSettings settings;
    ASSERT_TRUE(settings.Load());
    EXPECT_EQ(settings.Player(), "Bob");
    EXPECT_FALSE(settings.ToolBar());
}

TEST_F(WindowSettingsTest, MissingCurrentPlayerFallsBackToTheFirst)
{
    MakePlayer("Ann", false);
    clRegistryKey options;
    ASSERT_TRUE(options.OpenWrite(kreWindowSettings::kOptionsKey));
    options.WriteString("player", "Gone");
    options.Close();
    kreWindowSettings settings;
    ASSERT_TRUE(settings.Load());
    EXPECT_EQ(settings.Player(), "Ann");
}

TEST_F(WindowSettingsTest, NewPlayerIsStored)
{
    kreWindowSettings settings;
    ASSERT_TRUE(settings.CreatePlayer("Cleo"));
    kreWindowSettings again;
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.Player(), "Cleo");
    EXPECT_FALSE(settings.CreatePlayer("../Cleo"));
    EXPECT_FALSE(settings.CreatePlayer(""));
}

TEST_F(WindowSettingsTest, PlacementRoundTrip)
{
    kreWindowSettings::Placement placement;
    placement.flags = kreWindowSettings::Placement::kRestoreToMaximized;
    placement.show = kreWindowSettings::Placement::kShowMaximized;
    placement.normal = QRect(-20, 30, 700, 560);
    const std::vector<std::uint8_t> bytes = placement.ToBytes();
    ASSERT_EQ(bytes.size(), 44u);
    kreWindowSettings::Placement read;
    ASSERT_TRUE(read.FromBytes(bytes));
    EXPECT_EQ(read.normal, placement.normal);
    EXPECT_EQ(read.flags, placement.flags);
    EXPECT_EQ(read.show, placement.show);
}

TEST_F(WindowSettingsTest, BrokenPlacementIsIgnored)
{
    kreWindowSettings::Placement placement;
    placement.normal = QRect(0, 0, 100, 100);
    std::vector<std::uint8_t> shortRecord = placement.ToBytes();
    shortRecord.pop_back();
    kreWindowSettings::Placement read;
    EXPECT_FALSE(read.FromBytes(shortRecord));
    std::vector<std::uint8_t> emptyRect = placement.ToBytes();
    for (std::size_t i = 36; i < 44; ++i)
        emptyRect[i] = 0; // right and bottom 0: no area
    EXPECT_FALSE(read.FromBytes(emptyRect));
}

TEST_F(WindowSettingsTest, SaveWritesPlayerPositionAndPath)
{
    MakePlayer("Ann", true);
    kreWindowSettings settings;
    ASSERT_TRUE(settings.Load());
    kreWindowSettings::Placement placement;
    placement.normal = QRect(10, 20, 640, 550);
    settings.SetPlacement(placement);
    settings.Save("/opt/quillon");
    kreWindowSettings again;
    ASSERT_TRUE(again.Load());
    ASSERT_TRUE(again.HasPlacement());
    EXPECT_EQ(again.WindowPlacement().normal, placement.normal);
    clRegistryKey options;
    ASSERT_TRUE(options.OpenRead(kreWindowSettings::kOptionsKey));
    std::string path;
    ASSERT_TRUE(options.ReadString("path", path));
    EXPECT_EQ(path, "/opt/quillon");
}

} // namespace
