// quillon-kregames, run as the build runs it: sources in, one compressed BRINDLE document out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <zlib.h>

namespace {

namespace fs = std::filesystem;

const fs::path kTool = QUILLON_BUILD_DIR "/bin/quillon-kregames";
const fs::path kData = QUILLON_TEST_DATA "/kregames";

std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// One zlib stream, as the program's reader inflates it; empty when it does not inflate.
std::string Inflate(const std::string &packed)
{
    for (uLongf size = 1 << 20; size <= (64u << 20); size *= 2) {
        std::string text(size, '\0');
        uLongf length = size;
        const int result = uncompress(reinterpret_cast<Bytef *>(text.data()), &length,
                                      reinterpret_cast<const Bytef *>(packed.data()), static_cast<uLong>(packed.size()));
        if (result == Z_OK)
            return text.substr(0, length);
        if (result != Z_BUF_ERROR)
            break;
    }
    return std::string();
}

std::string Quoted(const fs::path &path)
{
    return "'" + path.string() + "'";
}

class KregamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(kTool)) << "build the quillon-kregames target first";
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        m_folder = fs::temp_directory_path() / ("quillon-kregames-" + std::regex_replace(name, std::regex("[^A-Za-z0-9]"), "_"));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_out = m_folder / "out.kregames";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Runs the tool; its exit status, with what it wrote to stderr in m_errors.
    int Run(const std::string &mode, const fs::path &input)
    {
        const fs::path errors = m_folder / "stderr.txt";
        const std::string command = Quoted(kTool) + " " + mode + " " + Quoted(input) + " " + Quoted(m_out) +
                                    " >/dev/null 2>" + Quoted(errors);
        const int status = std::system(command.c_str());
        m_errors = ReadFile(errors);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path m_folder;
    fs::path m_out;
    std::string m_errors;
};

constexpr const char *kTwoGames = "<BRINDLE>\n"
                                  "<GAME name='Beta &amp; Co' code=\"8\"><CARDS decks=\"2\"/></GAME>\n"
                                  "<GAME name=\"Alpha\" code=\"7\">\n"
                                  "  <!-- comments inside the game are kept -->\n"
                                  "  <HELP icon=\"klondike\"/>\n"
                                  "  <LAYOUT width=\"8\" height=\"5\"/>\n"
                                  "</GAME>\n"
                                  "</BRINDLE>\n";

TEST_F(KregamesTest, BuildWrapsTheGamesInTheOrderFilesOrder)
{
    ASSERT_EQ(Run("build", kData / "order.txt"), 0) << m_errors;
    EXPECT_EQ(Inflate(ReadFile(m_out)), kTwoGames);
}

TEST_F(KregamesTest, CustomTakesEveryXmlFileOfTheFolderByName)
{
    const fs::path folder = m_folder / "mine";
    fs::create_directory(folder);
    fs::copy_file(kData / "beta.xml", folder / "a-first.XML");
    fs::copy_file(kData / "alpha.xml", folder / "b-second.xml");
    WriteFile(folder / "notes.txt", "not a game");
    ASSERT_EQ(Run("custom", folder), 0) << m_errors;
    EXPECT_EQ(Inflate(ReadFile(m_out)), kTwoGames);
}

TEST_F(KregamesTest, AnEmptyFolderIsRefused)
{
    fs::create_directory(m_folder / "empty");
    EXPECT_EQ(Run("custom", m_folder / "empty"), 1);
    EXPECT_NE(m_errors.find("no .xml game source"), std::string::npos) << m_errors;
    EXPECT_FALSE(fs::exists(m_out));
}

TEST_F(KregamesTest, AWrongCommandLineShowsTheUsage)
{
    const std::string command = Quoted(kTool) + " pack 2>/dev/null >/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

struct BrokenSource {
    const char *file;
    const char *message;
};

class KregamesRefusalTest : public KregamesTest, public ::testing::WithParamInterface<BrokenSource> {};

// A good game comes first, so a refusal must stop the whole build and keep the old file.
TEST_P(KregamesRefusalTest, NamesTheFileAndKeepsTheOldOutput)
{
    const fs::path broken = kData / "broken" / GetParam().file;
    WriteFile(m_folder / "order.txt", (kData / "alpha.xml").string() + "\n" + broken.string() + "\n");
    WriteFile(m_out, "old file");
    EXPECT_EQ(Run("build", m_folder / "order.txt"), 1);
    EXPECT_NE(m_errors.find(broken.string() + ": "), std::string::npos) << m_errors;
    EXPECT_NE(m_errors.find(GetParam().message), std::string::npos) << m_errors;
    EXPECT_EQ(ReadFile(m_out), "old file");
}

INSTANTIATE_TEST_SUITE_P(
    Sources, KregamesRefusalTest,
    ::testing::Values(BrokenSource{"no-game.xml", "holds no GAME element"},
                      BrokenSource{"two-games.xml", "(line 2); a source holds exactly one GAME element"},
                      BrokenSource{"lower-case-root.xml", "line 1: the element is <game>, not <GAME>"},
                      BrokenSource{"mismatched-end-tag.xml", "line 4: end tag </LAYOUT> does not match <TABLEAU>"},
                      BrokenSource{"unclosed-element.xml", "line 2: element <LAYOUT> is never closed"},
                      BrokenSource{"unquoted-value.xml", "line 2: attribute values must be in quotes"},
                      BrokenSource{"no-name.xml", "the GAME element has no \"name\""},
                      BrokenSource{"gt-in-value.xml", "line 2: '>' in an attribute value"},
                      BrokenSource{"unknown-entity.xml", "unknown entity '&#233;'"},
                      BrokenSource{"text-after-game.xml", "line 2: text after the root element"},
                      BrokenSource{"duplicate-name.xml", "\"alpha\" is already used by"},
                      BrokenSource{"missing.xml", "cannot be read"}),
    [](const auto &testInfo) { return std::regex_replace(testInfo.param.file, std::regex("[^A-Za-z]"), ""); });

// The shipped file is built with the programs: every game of the order file, Klondike, FreeCell
// and Spider among them, under their fixed numbers.
TEST(KregamesShipped, HoldsEveryGameOfTheOrderFile)
{
    const std::string document = Inflate(ReadFile(QUILLON_BUILD_DIR "/bin/vorta.kregames"));
    ASSERT_EQ(document.rfind("<BRINDLE>\n", 0), 0u);
    std::ifstream order(QUILLON_TEST_DATA "/../../data/games/order.txt");
    std::size_t listed = 0;
    for (std::string line; std::getline(order, line);) {
        line = line.substr(0, line.find('#'));
        listed += line.find_first_not_of(" \t\r") != std::string::npos;
    }
    const std::regex game("<GAME ");
    const auto games = std::distance(std::sregex_iterator(document.begin(), document.end(), game), std::sregex_iterator());
    EXPECT_EQ(static_cast<std::size_t>(games), listed);
    for (const char *header : {"<GAME name=\"Klondike\" code=\"1\"", "<GAME name=\"FreeCell\" code=\"11\"",
                               "<GAME name=\"Spider\" code=\"22\""})
        EXPECT_NE(document.find(header), std::string::npos) << header;
}

} // namespace
