#include "clImage.h"
#include "kreIfaceLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using kreIfaceLayout::Region;

const std::string kDataFolder = QUILLON_BUILD_DIR "/bin/";

clImage Load(const std::string &name)
{
    clImage image;
    EXPECT_TRUE(image.LoadFile((kDataFolder + name).c_str())) << name;
    return image;
}

// The number of pixels of the rectangle that are not fully transparent.
int Inked(const clImage &image, const Region &r)
{
    int count = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            count += image.GetPixel(x, y).a != 0;
    return count;
}

// The largest difference of any colour channel between two pixels of the rectangle.
int Spread(const clImage &image, const Region &r)
{
    int low = 255 * 3, high = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) {
            const clPixel p = image.GetPixel(x, y);
            const int sum = p.r + p.g + p.b;
            low = std::min(low, sum);
            high = std::max(high, sum);
        }
    return high - low;
}

std::vector<std::uint8_t> Cell(const clImage &image, const Region &r)
{
    std::vector<std::uint8_t> bytes;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) {
            const clPixel p = image.GetPixel(x, y);
            bytes.insert(bytes.end(), {p.b, p.g, p.r, p.a});
        }
    return bytes;
}

bool IsOpaque(const clImage &image)
{
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.GetPixel(x, y).a != 255)
                return false;
    return true;
}

// Every picture of a strip is drawn and differs from its neighbours.
void ExpectStrip(const clImage &sheet, const Region &strip, int size, int count)
{
    ASSERT_EQ(strip.width, size * count);
    // Compared byte by byte: GCC 12 at -O3 wrongly warns about the memcmp inside comparing
    // two byte vectors (-Wstringop-overread).
    std::vector<std::vector<std::uint8_t>> seen;
    for (int i = 0; i < count; ++i) {
        const Region cell{strip.x + size * i, strip.y, size, size};
        EXPECT_GT(Inked(sheet, cell), size * size / 10) << "picture " << i;
        std::vector<std::uint8_t> bytes = Cell(sheet, cell);
        for (std::size_t j = 0; j < seen.size(); ++j) {
            bool same = seen[j].size() == bytes.size();
            for (std::size_t k = 0; same && k < bytes.size(); ++k)
                same = seen[j][k] == bytes[k];
            EXPECT_FALSE(same) << "picture " << i << " repeats picture " << j;
        }
        seen.push_back(std::move(bytes));
    }
}

TEST(InterfacePicturesTest, TheInterfaceSheetHoldsEveryStripAtItsPlace)
{
    const clImage sheet = Load("vorta.iface");
    ASSERT_EQ(sheet.Width(), kreIfaceLayout::kInterfaceWidth);
    ASSERT_EQ(sheet.Height(), kreIfaceLayout::kInterfaceHeight);
    ExpectStrip(sheet, kreIfaceLayout::kToolStrip, 32, kreIfaceLayout::kToolCount);
    ExpectStrip(sheet, kreIfaceLayout::kLargeIcons, 32, kreIfaceLayout::kIconCount);
    ExpectStrip(sheet, kreIfaceLayout::kSmallIcons, 24, kreIfaceLayout::kIconCount);
    ExpectStrip(sheet, kreIfaceLayout::kResultIcons, 17, 2);
    EXPECT_GT(Inked(sheet, {688, 80, 16, 16}), 20);
    EXPECT_GT(Inked(sheet, {704, 80, 16, 16}), 20);
    // The gaps between the strips stay clear, so a cut-out never catches its neighbour.
    EXPECT_EQ(Inked(sheet, {0, 32, 1056, 8}), 0);
    EXPECT_EQ(Inked(sheet, {0, 72, 1056, 8}), 0);
    EXPECT_EQ(Inked(sheet, {0, 104, 1056, 16}), 0);
}

TEST(InterfacePicturesTest, EveryKeyHasItsOwnGlyphAndTabIsTwoCellsWide)
{
    const clImage sheet = Load("vorta.iface");
    const Region strip = kreIfaceLayout::kKeyGlyphs;
    ASSERT_EQ(strip.x, 0);
    ASSERT_EQ(strip.y, 120);
    ASSERT_EQ(strip.width, 912);
    ASSERT_EQ(strip.height, 24);
    // Digits at 24 x digit, letters at 240 + 24 x (letter - 'A'): 36 cells, all different.
    ExpectStrip(sheet, {strip.x, strip.y, 24 * 36, 24}, 24, 36);
    const Region tab{strip.x + 864, strip.y, 48, 24};
    EXPECT_GT(Inked(sheet, tab), 48 * 24 / 2);
    EXPECT_GT(Inked(sheet, {tab.x + 40, tab.y, 8, 24}), 20); // the badge reaches the cell's right end
}

TEST(InterfacePicturesTest, TheListTileIsOpaqueAndRepeatsWithoutSeams)
{
    const clImage sheet = Load("vorta.iface");
    const Region r = kreIfaceLayout::kListTile;
    ASSERT_EQ(r.x, 1056);
    ASSERT_EQ(r.y, 80);
    ASSERT_EQ(r.width, 64);
    ASSERT_EQ(r.height, 64);
    clImage tile;
    ASSERT_TRUE(tile.CreateCopy(sheet));
    clImage view;
    ASSERT_TRUE(view.CreateView(tile, r.x, r.y, r.width, r.height));
    EXPECT_TRUE(IsOpaque(view));
    // Across each edge the next pixel is the one at the other side: neighbours that far apart
    // in a seamless pattern differ no more than neighbours inside it.
    int worst = 0;
    for (int i = 0; i < 64; ++i) {
        const clPixel a = view.GetPixel(63, i), b = view.GetPixel(0, i);
        const clPixel c = view.GetPixel(i, 63), d = view.GetPixel(i, 0);
        worst = std::max({worst, std::abs(a.g - b.g), std::abs(c.g - d.g)});
    }
    EXPECT_LT(worst, 12);
}

struct ScreenCase {
    const char *name;
    const char *file;
    int width;
    int height;
    Region plain; // where the program writes text or puts a control
};

class ScreenPictureTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenPictureTest, HasItsSizeAndLeavesThePlainRoomThePlayerSees)
{
    const ScreenCase &c = GetParam();
    const clImage picture = Load(c.file);
    ASSERT_EQ(picture.Width(), c.width);
    ASSERT_EQ(picture.Height(), c.height);
    EXPECT_TRUE(IsOpaque(picture));
    EXPECT_LT(Spread(picture, c.plain), 60);
    EXPECT_GT(Spread(picture, {0, 0, c.width, c.height}), 300);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenPictureTest,
    ::testing::Values(ScreenCase{"Splash", "splash.iface", 480, 300, {24, 104, 440, 20}},
                      ScreenCase{"AboutVersion", "about.iface", 500, 312, {48, 36, 452, 20}},
                      ScreenCase{"AboutOk", "about.iface", 500, 312, {404, 276, 80, 24}},
                      ScreenCase{"HelpPlay", "help.iface", 784, 544, {704, 512, 72, 24}},
                      ScreenCase{"HelpCheckBox", "help.iface", 784, 544, {184, 520, 12, 12}}),
    [](const ::testing::TestParamInfo<ScreenCase> &c) { return std::string(c.param.name); });

TEST(InterfacePicturesTest, EveryHelpCenterHotSpotShowsWhatItOpens)
{
    const clImage picture = Load("help.iface");
    for (const kreIfaceLayout::HotSpot &h : kreIfaceLayout::kHelpHotSpots) {
        const Region r{h.left, h.top, h.right - h.left, h.bottom - h.top};
        EXPECT_GT(Spread(picture, r), 200) << h.action;
    }
}

class ProgramIconTest : public ::testing::TestWithParam<int> {};

TEST_P(ProgramIconTest, IsASquareWithSeeThroughCornersAndAnOpaqueMiddle)
{
    const int size = GetParam();
    const std::string name = "icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/quillon.png";
    const clImage icon = Load(name);
    ASSERT_EQ(icon.Width(), size);
    ASSERT_EQ(icon.Height(), size);
    EXPECT_EQ(icon.GetPixel(size - 1, size - 1).a, 0);
    EXPECT_EQ(icon.GetPixel(0, 0).a, 0);
    EXPECT_EQ(icon.GetPixel(size / 2, size / 2).a, 255);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIconTest, ::testing::Values(16, 22, 24, 32, 48, 64, 128, 256),
                         [](const ::testing::TestParamInfo<int> &c) { return "Size" + std::to_string(c.param); });

} // namespace
