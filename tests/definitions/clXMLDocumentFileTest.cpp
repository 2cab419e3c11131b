// Load, Decrypt and Save of clXMLDocument against real files.
#include "clXMLDocument.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::filesystem::path kData = std::filesystem::path(QUILLON_TEST_DATA) / "xml";

std::string ReadBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Compress(const std::string &text)
{
    uLongf size = compressBound(text.size());
    std::string out(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                  reinterpret_cast<const Bytef *>(text.data()), text.size(), Z_BEST_SPEED),
        Z_OK);
    out.resize(size);
    return out;
}

// One element whose text is padded with blanks to exactly size bytes.
std::string PaddedText(std::size_t size)
{
    std::string text = "<BRINDLE>x";
    text.resize(size - std::string("</BRINDLE>").size(), ' ');
    return text + "</BRINDLE>";
}

class XMLFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path()
            / ("quillon-xml-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

TEST_F(XMLFileTest, LoadsAGroupsFileAndWritesItBackCompact)
{
    clXMLDocument document;
    ASSERT_TRUE(document.Load((kData / "groups.xml").c_str()));
    ASSERT_TRUE(document.FindElement("BRINDLE"));
    EXPECT_EQ(document.CountElements("GROUP"), 2);
    ASSERT_TRUE(document.FindElement("GROUP"));
    ASSERT_TRUE(document.FindElement("GAME"));
    ASSERT_TRUE(document.FindNextElement("GAME"));
    int code = 0;
    EXPECT_TRUE(document.GetInteger("code", code));
    EXPECT_EQ(code, 16);

    const auto target = m_folder / "groups.xml";
    ASSERT_TRUE(document.Save(target.c_str()));
    EXPECT_EQ(ReadBytes(target),
        "<?xml version=&quot;1.0&quot;?><!-- game groups of one player --><BRINDLE>\r\n"
        "<GROUP name=\"Favourites\" expanded=\"true\">\r\n"
        "<GAME code=\"1\" />\r\n"
        "<GAME code=\"0x10\" />\r\n"
        "</GROUP>\r\n"
        "<GROUP name=\"Two &amp; more\">Notes on the group</GROUP>\r\n"
        "</BRINDLE>\r\n");
    EXPECT_STREQ(document.GetName(), "GAME");
}

TEST_F(XMLFileTest, UnterminatedCommentKeepsEverythingBeforeIt)
{
    clXMLDocument document;
    ASSERT_TRUE(document.Load((kData / "unterminated-comment.xml").c_str()));
    ASSERT_TRUE(document.FindElement("BRINDLE"));
    ASSERT_TRUE(document.FindElement("GAME"));
    EXPECT_STREQ(document.GetAttribute("name"), "Klondike");
}

TEST_F(XMLFileTest, LoadOfAMissingFileFailsAndLeavesTheDocumentEmpty)
{
    clXMLDocument document;
    ASSERT_TRUE(document.Load((kData / "groups.xml").c_str()));
    EXPECT_FALSE(document.Load((m_folder / "missing.xml").c_str()));
    EXPECT_FALSE(document.Load(m_folder.c_str())); // a folder
    EXPECT_EQ(document.CountElements(nullptr), 0);
    EXPECT_EQ(document.GetCursor(), document.GetDocumentNode());
}

TEST_F(XMLFileTest, DecryptsACompressedFileLargerThanTheFirstBuffer)
{
    std::string text = "<BRINDLE>";
    int games = 0;
    for (; text.size() < 3u << 20; ++games)
        text += "<GAME name=\"Game " + std::to_string(games) + "\"><CARDS decks=\"2\"/></GAME>\r\n";
    text += "</BRINDLE>";
    const auto path = m_folder / "vorta.kregames";
    WriteBytes(path, Compress(text));

    clXMLDocument document;
    ASSERT_TRUE(document.Decrypt(path.c_str()));
    ASSERT_TRUE(document.FindElement("BRINDLE"));
    EXPECT_EQ(document.CountElements("GAME"), games);
    clXMLDocument plain;
    ASSERT_TRUE(plain.LoadText(text.data(), text.size()));
    EXPECT_EQ(document.SaveText(), plain.SaveText());
}

TEST_F(XMLFileTest, DecryptTakesATextOfExactly64MiBAndRefusesOneByteMore)
{
    constexpr std::size_t kLimit = std::size_t{64} << 20;
    clXMLDocument document;
    const std::string fits = Compress(PaddedText(kLimit));
    ASSERT_TRUE(document.DecryptBlock(fits.data(), fits.size()));
    EXPECT_TRUE(document.FindElement("BRINDLE"));
    EXPECT_STREQ(document.GetValue(), "x");

    const std::string tooLarge = Compress(PaddedText(kLimit + 1));
    EXPECT_FALSE(document.DecryptBlock(tooLarge.data(), tooLarge.size()));
    EXPECT_EQ(document.CountElements(nullptr), 0);
    EXPECT_EQ(document.GetCursor(), document.GetDocumentNode());
}

TEST_F(XMLFileTest, DecryptRefusesBrokenData)
{
    const std::string good = Compress("<BRINDLE><GAME name=\"Klondike\"/></BRINDLE>");
    std::string badCheck = good;
    badCheck.back() ^= 1;
    const std::string cases[] = {
        "",
        "<BRINDLE/>",                     // plain text
        good.substr(0, good.size() - 1), // cut short
        badCheck,                         // Adler-32 check wrong
        good.substr(2),                   // raw deflate without the zlib header
    };
    for (const std::string &data : cases) {
        clXMLDocument document;
        ASSERT_TRUE(document.DecryptBlock(good.data(), good.size()));
        EXPECT_FALSE(document.DecryptBlock(data.data(), data.size())) << data.size();
        EXPECT_EQ(document.CountElements(nullptr), 0);
    }
    clXMLDocument document;
    EXPECT_FALSE(document.Decrypt((m_folder / "missing.kregames").c_str()));
    const auto plain = m_folder / "plain.kregames";
    WriteBytes(plain, "<BRINDLE/>");
    EXPECT_FALSE(document.Decrypt(plain.c_str()));
}

TEST_F(XMLFileTest, SaveReplacesTheFileWholeAndFailsInAMissingFolder)
{
    const auto target = m_folder / "groups.xml";
    WriteBytes(target, std::string(10000, 'x'));
    clXMLDocument document;
    document.AddElement("BRINDLE");
    ASSERT_TRUE(document.Save(target.c_str()));
    EXPECT_EQ(ReadBytes(target), "<BRINDLE />\r\n");
    EXPECT_FALSE(document.Save((m_folder / "missing" / "groups.xml").c_str()));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "missing"));
}

} // namespace
