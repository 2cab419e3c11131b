#include "clBmpReader.h"
#include "clImage.h"

#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using imagetest::BmpFile;
using imagetest::MessageCatcher;

constexpr clPixel kBlack{0, 0, 0, 255};
constexpr clPixel kWhite{255, 255, 255, 255};
constexpr clPixel kRed{0, 0, 255, 255};
constexpr clPixel kClearGrey{128, 128, 128, 0};

struct DepthCase {
    const char *name;
    BmpFile file;
    std::vector<clPixel> expected; // top row first
};

std::string DepthName(const ::testing::TestParamInfo<DepthCase> &info)
{
    return info.param.name;
}

DepthCase OneBit()
{
    BmpFile file;
    file.bits = 1;
    file.width = 10;
    file.height = 2;
    file.palette = {kBlack, kRed};
    // Most significant bit first; the row crosses into a second byte.
    file.rows = {{0b01111111, 0b10000000}, {0b10000000, 0b01000000}};
    const clPixel B = kBlack, R = kRed;
    return {"OneBit", file, {R, B, B, B, B, B, B, B, B, R, B, R, R, R, R, R, R, R, R, B}};
}

DepthCase FourBits()
{
    BmpFile file;
    file.bits = 4;
    file.width = 3;
    for (int i = 0; i < 16; ++i)
        file.palette.push_back(clPixel{static_cast<std::uint8_t>(i * 16), 1, 2, 0});
    file.rows = {{0x12, 0xF0}}; // high nibble first
    return {"FourBits", file, {{16, 1, 2, 255}, {32, 1, 2, 255}, {240, 1, 2, 255}}};
}

DepthCase EightBits()
{
    BmpFile file;
    file.bits = 8;
    file.width = 5;
    file.height = 2;
    file.coloursUsed = 3;
    file.palette = {kBlack, kWhite, {10, 20, 30, 0}};
    file.rows = {{0, 1, 2, 1, 0}, {2, 2, 2, 2, 2}};
    const clPixel K = kBlack, W = kWhite, C{10, 20, 30, 255};
    // Every pixel is opaque, whatever the palette's fourth byte says.
    return {"EightBits", file, {C, C, C, C, C, K, W, C, W, K}};
}

DepthCase SixteenBits()
{
    BmpFile file;
    file.bits = 16;
    file.width = 3;
    file.rows = {{0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00}}; // 5-5-5: red, green, blue
    return {"SixteenBits", file, {{0, 0, 248, 255}, {0, 248, 0, 255}, {248, 0, 0, 255}}};
}

DepthCase MagentaCorners()
{
    BmpFile file;
    file.bits = 24;
    file.width = 3;
    file.height = 3;
    const std::vector<std::uint8_t> edge{255, 0, 255, 255, 255, 255, 255, 0, 255};
    file.rows = {edge, {255, 255, 255, 254, 0, 255, 255, 255, 255}, edge};
    const clPixel M = kClearGrey, W = kWhite, N{254, 0, 255, 255};
    // Only pure magenta turns transparent; a near miss stays an opaque colour.
    return {"MagentaCorners24", file, {M, W, M, W, N, W, M, W, M}};
}

DepthCase ThirtyTwoBits()
{
    BmpFile file;
    file.bits = 32;
    file.width = 2;
    file.height = 2;
    file.rows = {{255, 0, 255, 200, 1, 2, 3, 0}, {4, 5, 6, 77, 7, 8, 9, 255}};
    // The fourth byte is the alpha as it stands, magenta included.
    return {"ThirtyTwoBits", file, {{4, 5, 6, 77}, {7, 8, 9, 255}, {255, 0, 255, 200}, {1, 2, 3, 0}}};
}

class BmpDepthTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(BmpDepthTest, DecodesEveryPixelTopRowFirst)
{
    const DepthCase &c = GetParam();
    const std::vector<std::uint8_t> bytes = c.file.Bytes();
    clImage image;
    ASSERT_TRUE(image.LoadBitmap(bytes.data(), bytes.size()));
    ASSERT_EQ(image.Width(), c.file.width);
    ASSERT_EQ(image.Height(), c.file.height);
    EXPECT_FALSE(image.IsView());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            EXPECT_EQ(image.GetPixel(x, y), c.expected[static_cast<std::size_t>(y * image.Width() + x)])
                << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpDepthTest,
                         ::testing::Values(OneBit(), FourBits(), EightBits(), SixteenBits(), MagentaCorners(),
                                           ThirtyTwoBits()),
                         DepthName);

struct BrokenCase {
    const char *name;
    std::function<void(BmpFile &)> spoil;
    std::size_t cut = 0; // bytes taken off the end of the file
};

std::string BrokenName(const ::testing::TestParamInfo<BrokenCase> &info)
{
    return info.param.name;
}

// A sound 4 x 2 eight-bit file with a two-colour palette; each case spoils one thing.
BmpFile SoundEightBitFile()
{
    BmpFile file;
    file.bits = 8;
    file.width = 4;
    file.height = 2;
    file.coloursUsed = 2;
    file.palette = {kBlack, kWhite};
    file.rows = {{0, 1, 0, 1}, {1, 0, 1, 0}};
    return file;
}

class BmpBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BmpBrokenTest, IsRefusedAndLeavesTheImageAlone)
{
    BmpFile file = SoundEightBitFile();
    GetParam().spoil(file);
    std::vector<std::uint8_t> bytes = file.Bytes();
    bytes.resize(bytes.size() - GetParam().cut);
    clImage image(1, 1);
    image.SetPixel(0, 0, kRed);
    MessageCatcher catcher;
    EXPECT_FALSE(image.LoadBitmap(bytes.data(), bytes.size()));
    EXPECT_EQ(catcher.Messages(), std::vector<std::string>{"Invalid bitmap file data."});
    EXPECT_EQ(image.Width(), 1);
    EXPECT_EQ(image.GetPixel(0, 0), kRed);
}

INSTANTIATE_TEST_SUITE_P(
    Defects, BmpBrokenTest,
    ::testing::Values(
        BrokenCase{"TruncatedPixels", [](BmpFile &) {}, 1},
        BrokenCase{"ShorterThanHeaders", [](BmpFile &f) { f.rows.clear(); f.palette.clear(); }, 1},
        BrokenCase{"TopDown", [](BmpFile &f) { f.height = -2; }}, BrokenCase{"ZeroHeight", [](BmpFile &f) { f.height = 0; }},
        BrokenCase{"ZeroWidth", [](BmpFile &f) { f.width = 0; }},
        BrokenCase{"NegativeWidth", [](BmpFile &f) { f.width = -4; }},
        BrokenCase{"TwoPlanes", [](BmpFile &f) { f.planes = 2; }},
        BrokenCase{"Compressed", [](BmpFile &f) { f.compression = 1; }},
        BrokenCase{"LargerInfoHeader", [](BmpFile &f) { f.infoSize = 108; }},
        BrokenCase{"TwoBitsAPixel", [](BmpFile &f) { f.bits = 2; }},
        BrokenCase{"IndexPastPalette", [](BmpFile &f) { f.rows[0][3] = 2; }},
        BrokenCase{"PaletteLargerThanDepthAllows", [](BmpFile &f) { f.coloursUsed = 257; }},
        BrokenCase{"PaletteRunsPastTheFile", [](BmpFile &f) {
                       f.coloursUsed = 256;
                       f.palette.resize(2);
                   }},
        BrokenCase{"PixelOffsetPastTheFile", [](BmpFile &f) {
                       f.pixelOffset = 1000;
                       f.placeRowsAtOffset = false;
                   }},
        BrokenCase{"PixelOffsetInsideHeader", [](BmpFile &f) { f.pixelOffset = 20; }},
        BrokenCase{"HeightMoreThanTheData", [](BmpFile &f) { f.height = 3; }},
        // Sizes whose products overflow 32 bits (and, for the row bytes, 64-bit pixel counts).
        BrokenCase{"HugeWidthAndHeight", [](BmpFile &f) { f.width = f.height = 0x7FFFFFFF; }},
        BrokenCase{"RowBytesTimesHeightOverflow", [](BmpFile &f) {
                       f.bits = 32;
                       f.width = 0x40000000;
                       f.height = 4;
                   }},
        BrokenCase{"NoPixelData", [](BmpFile &f) { f.rows.clear(); }}),
    BrokenName);

TEST(BmpTest, RefusesAFileWithoutTheBitmapSignature)
{
    std::vector<std::uint8_t> bytes = SoundEightBitFile().Bytes();
    clImage image;
    ASSERT_TRUE(clBmpReader::Decode(bytes.data(), bytes.size(), image));
    bytes[0] = 'P';
    clImage other;
    EXPECT_FALSE(clBmpReader::Decode(bytes.data(), bytes.size(), other));
    EXPECT_TRUE(other.IsEmpty());
}

} // namespace
