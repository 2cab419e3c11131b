#include "clImage.h"
#include "clJpegWriter.h"
#include "clPngWriter.h"

#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using imagetest::BmpFile;
using imagetest::MessageCatcher;
using imagetest::Numbered;

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path Fixture(const char *name)
{
    return std::filesystem::path(QUILLON_TEST_DATA) / "images" / name;
}

// A picture with every channel and the alpha varying, so a channel mix-up shows.
clImage Colourful(int width, int height)
{
    clImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y,
                           clPixel{static_cast<std::uint8_t>(x * 255 / width), static_cast<std::uint8_t>(y * 255 / height),
                                   static_cast<std::uint8_t>(200 - x), static_cast<std::uint8_t>(255 - y)});
    return image;
}

class ImageFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillon-images-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string PathOf(const char *name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
    MessageCatcher m_catcher;
};

TEST_F(ImageFileTest, PngRoundTripKeepsEveryChannelUnderBothExtensions)
{
    const clImage original = Colourful(37, 23);
    for (const char *name : {"picture.png", "vorta.IFACE"}) {
        ASSERT_TRUE(original.SavePng(PathOf(name).c_str()));
        clImage loaded;
        ASSERT_TRUE(loaded.LoadFile(PathOf(name).c_str())) << name;
        ASSERT_EQ(loaded.Width(), 37);
        ASSERT_EQ(loaded.Height(), 23);
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x)
                ASSERT_EQ(loaded.GetPixel(x, y), original.GetPixel(x, y)) << name << " " << x << "," << y;
    }
    EXPECT_TRUE(m_catcher.Messages().empty());
}

TEST_F(ImageFileTest, PngWithoutAlphaLoadsOpaque)
{
    const clImage original = Colourful(5, 4);
    ASSERT_TRUE(original.SavePng(PathOf("screen.png").c_str(), false));
    clImage loaded;
    ASSERT_TRUE(loaded.LoadFile(PathOf("screen.png").c_str()));
    const clPixel expected{original.GetPixel(4, 3).b, original.GetPixel(4, 3).g, original.GetPixel(4, 3).r, 255};
    EXPECT_EQ(loaded.GetPixel(4, 3), expected);
}

struct PngCase {
    const char *name;
    const char *file;
    int width;
    std::vector<clPixel> expected; // top row first
};

class PngFormatTest : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngFormatTest, BecomesEightBitBlueGreenRedAlpha)
{
    const std::vector<std::uint8_t> bytes = ReadBytes(Fixture(GetParam().file));
    ASSERT_FALSE(bytes.empty());
    clImage image;
    ASSERT_TRUE(image.LoadPng(bytes.data(), bytes.size()));
    ASSERT_EQ(image.Width(), GetParam().width);
    ASSERT_EQ(static_cast<std::size_t>(image.Width() * image.Height()), GetParam().expected.size());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            EXPECT_EQ(image.GetPixel(x, y), GetParam().expected[static_cast<std::size_t>(y * image.Width() + x)])
                << x << "," << y;
}

constexpr clPixel kOn{255, 255, 255, 255};
constexpr clPixel kOff{0, 0, 0, 255};

INSTANTIATE_TEST_SUITE_P(
    Fixtures, PngFormatTest,
    ::testing::Values(
        PngCase{"Grey", "grey8.png", 3, {{0, 0, 0, 255}, {128, 128, 128, 255}, {255, 255, 255, 255}, {10, 10, 10, 255}, {20, 20, 20, 255}, {30, 30, 30, 255}}},
        PngCase{"GreyAlpha", "grey-alpha.png", 2, {{100, 100, 100, 50}, {200, 200, 200, 255}}},
        PngCase{"OneBitGrey", "grey1.png", 10, {kOn, kOff, kOn, kOff, kOff, kOff, kOff, kOff, kOn, kOn}},
        PngCase{"PaletteWithTransparency", "palette-trns.png", 3, {{0, 0, 255, 0}, {0, 255, 0, 128}, {255, 0, 0, 255}}},
        PngCase{"SixteenBitColour", "rgb16.png", 2, {{0x00, 0xFF, 0x12, 255}, {0, 0, 255, 255}}},
        PngCase{"ColourKey", "rgb-key.png", 2, {{255, 0, 255, 0}, {3, 2, 1, 255}}}),
    [](const ::testing::TestParamInfo<PngCase> &param) { return std::string(param.param.name); });

TEST_F(ImageFileTest, BrokenPngInMemoryFailsQuietlyAndLeavesTheImage)
{
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(clPngWriter::Encode(Colourful(20, 20), true, bytes));
    clImage image = Numbered(2, 2);
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    EXPECT_FALSE(image.LoadPng(cut.data(), cut.size()));
    std::vector<std::uint8_t> spoiled = bytes;
    spoiled[40] ^= 0xFF; // inside the compressed data: the chunk's check sum no longer matches
    EXPECT_FALSE(image.LoadPng(spoiled.data(), spoiled.size()));
    EXPECT_EQ(image.Width(), 2);
    EXPECT_EQ(image.GetPixel(1, 1), imagetest::Spot(1, 1));
    EXPECT_TRUE(m_catcher.Messages().empty());
}

TEST_F(ImageFileTest, PngNameWithoutPngSignatureIsReadAsBitmap)
{
    BmpFile file;
    file.width = 2;
    file.rows = {{255, 0, 255, 1, 2, 3}};
    WriteBytes(m_folder / "really-a-bitmap.png", file.Bytes());
    clImage image;
    ASSERT_TRUE(image.LoadFile(PathOf("really-a-bitmap.png").c_str()));
    EXPECT_EQ(image.GetPixel(0, 0), (clPixel{128, 128, 128, 0}));
    EXPECT_EQ(image.GetPixel(1, 0), (clPixel{1, 2, 3, 255}));
}

TEST_F(ImageFileTest, UnreadablePicturesShowTheirMessages)
{
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(clPngWriter::Encode(Colourful(8, 8), true, png));
    png.resize(png.size() - 20);
    WriteBytes(m_folder / "text.png", {'h', 'e', 'l', 'l', 'o'});
    WriteBytes(m_folder / "broken.png", png);
    WriteBytes(m_folder / "broken.jpg", png);
    std::filesystem::create_directory(m_folder / "folder.png");
    const std::string missing = PathOf("missing.bmp");
    const std::string folder = PathOf("folder.png");

    clImage image;
    for (const char *name : {"text.png", "broken.png", "broken.jpg"})
        EXPECT_FALSE(image.LoadFile(PathOf(name).c_str())) << name;
    EXPECT_FALSE(image.LoadFile(missing.c_str()));
    EXPECT_FALSE(image.LoadFile(folder.c_str()));
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(m_catcher.Messages(),
              (std::vector<std::string>{"Unable to load bitmap file.", "Unable to load bitmap file.",
                                        "Unable to load bitmap file.", "Cannot find '" + missing + "' file.",
                                        "Unable to load '" + folder + "' file."}));
}

TEST_F(ImageFileTest, JpegDecodesColourPicturesOpaque)
{
    clImage original(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            original.SetPixel(x, y, clPixel{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5), 180, 7});
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(clJpegWriter::Encode(original, 95, bytes));
    for (const char *name : {"photo.jpg", "photo.JPEG"}) {
        WriteBytes(m_folder / name, bytes);
        clImage loaded;
        ASSERT_TRUE(loaded.LoadFile(PathOf(name).c_str())) << name;
        ASSERT_EQ(loaded.Width(), 64);
        ASSERT_EQ(loaded.Height(), 48);
        for (const auto &[x, y] : {std::pair{0, 0}, std::pair{63, 0}, std::pair{31, 24}, std::pair{63, 47}}) {
            const clPixel want = original.GetPixel(x, y);
            const clPixel got = loaded.GetPixel(x, y);
            EXPECT_NEAR(got.b, want.b, 8) << x << "," << y;
            EXPECT_NEAR(got.g, want.g, 8) << x << "," << y;
            EXPECT_NEAR(got.r, want.r, 8) << x << "," << y;
            EXPECT_EQ(got.a, 255);
        }
    }
}

TEST_F(ImageFileTest, GreyJpegIsRefused)
{
    const std::vector<std::uint8_t> bytes = ReadBytes(Fixture("grey.jpg"));
    ASSERT_FALSE(bytes.empty());
    clImage image;
    EXPECT_FALSE(image.LoadJpeg(bytes.data(), bytes.size()));
    EXPECT_FALSE(image.LoadFile(Fixture("grey.jpg").string().c_str()));
    EXPECT_EQ(m_catcher.Messages(), std::vector<std::string>{"Unable to load bitmap file."});
}

} // namespace
