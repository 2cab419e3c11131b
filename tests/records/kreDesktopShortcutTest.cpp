// The desktop shortcut: the entry's file name and text, names quoted so that a launcher reads
// back exactly the player and the game, and names that could leave the folder refused.

#include "kreDesktopShortcut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kProgram = "/opt/quillon/bin/quillon";

// What a launcher does with an Exec value, by the desktop-entry rules: the string escapes
// first, then the words, quoted ones with their backslash escapes, then "%%" as one '%'.
std::vector<std::string> LauncherWords(const std::string &value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            text += next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next == 's' ? ' ' : next;
        } else {
            text += value[i];
        }
    }
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::string word;
        if (text[at] == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                if (text[at] == '\\' && at + 1 < text.size())
                    ++at;
                word += text[at];
            }
            ++at;
        } else {
            while (at < text.size() && text[at] != ' ')
                word += text[at++];
        }
        std::string unpercent;
        for (std::size_t i = 0; i < word.size(); ++i) {
            unpercent += word[i];
            if (word[i] == '%' && i + 1 < word.size() && word[i + 1] == '%')
                ++i;
        }
        words.push_back(unpercent);
    }
    return words;
}

std::string ExecValue(const std::string &entry)
{
    const std::size_t start = entry.find("\nExec=");
    if (start == std::string::npos)
        return "";
    const std::size_t end = entry.find('\n', start + 1);
    return entry.substr(start + 6, end - start - 6);
}

std::string ReadText(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(DesktopShortcutTest, EntryForAnnsKlondike)
{
    EXPECT_EQ(kreDesktopShortcut::Title("Ann", "Klondike"), "Ann's Klondike");
    EXPECT_EQ(kreDesktopShortcut::EntryText("Ann", "Klondike", kProgram, "/home/ann"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Version=1.0\n"
              "Name=Ann's Klondike\n"
              "Comment=Quillon\n"
              "Exec=\"/opt/quillon/bin/quillon\" /p \"Ann\" \"Klondike\"\n"
              "Path=/home/ann\n"
              "Icon=quillon\n"
              "Terminal=false\n"
              "Categories=Game;CardGame;\n");
}

TEST(DesktopShortcutTest, AQuoteAndADollarSignAreEscaped)
{
    const std::string entry = kreDesktopShortcut::EntryText("Jo \"$HOME\"", "Spider", kProgram, "");
    EXPECT_EQ(ExecValue(entry), "\"/opt/quillon/bin/quillon\" /p \"Jo \\\\\"\\\\$HOME\\\\\"\" \"Spider\"");
    EXPECT_NE(entry.find("\nName=Jo \"$HOME\"'s Spider\n"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("\nPath="), std::string::npos);
}

struct QuotedName {
    const char *label;
    const char *player;
    const char *game;
};

const QuotedName kQuotedNames[] = {
    {"Plain", "Ann", "Klondike"},
    {"QuoteAndDollar", "Jo \"$HOME\"", "Spider"},
    {"Backquote", "`reboot`", "Golf"},
    {"FieldCode", "Ann %f", "100% Free %%Cell"},
    {"WordsAfterAQuote", "Ann\" \"--evil", "Klondike\" ; rm -rf ~ \""},
    {"Apostrophes", "O'Brien", "Miss Milligan's"},
};

class QuotedNameTest : public ::testing::TestWithParam<QuotedName> {};

TEST_P(QuotedNameTest, TheLauncherReadsBackExactlyThePlayerAndTheGame)
{
    const std::string entry = kreDesktopShortcut::EntryText(GetParam().player, GetParam().game, kProgram, "");
    EXPECT_EQ(LauncherWords(ExecValue(entry)),
              (std::vector<std::string>{kProgram, "/p", GetParam().player, GetParam().game}))
        << entry;
}

INSTANTIATE_TEST_SUITE_P(Names, QuotedNameTest, ::testing::ValuesIn(kQuotedNames),
                         [](const ::testing::TestParamInfo<QuotedName> &testCase) {
                             return std::string(testCase.param.label);
                         });

class DesktopFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("quillon-shortcut-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    fs::path m_folder;
};

TEST_F(DesktopFolderTest, WritesAnExecutableEntryNamedByPlayerAndGame)
{
    std::string path;
    ASSERT_TRUE(kreDesktopShortcut::Write(m_folder.string(), "Ann", "Klondike", kProgram, "/home/ann", path));
    EXPECT_EQ(path, (m_folder / "Ann's Klondike.desktop").string());
    EXPECT_EQ(ReadText(path), kreDesktopShortcut::EntryText("Ann", "Klondike", kProgram, "/home/ann"));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_NE(status.st_mode & S_IXUSR, 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

TEST_F(DesktopFolderTest, NamesWithAPathSeparatorAreRefused)
{
    for (const auto &[player, game] : std::vector<std::pair<std::string, std::string>>{
             {"../Ann", "Klondike"}, {"Ann", "../../.bashrc"}, {"Ann/x", "Klondike"}, {"Ann", "a\\b"}, {"", "Klondike"}}) {
        std::string path = "unchanged";
        EXPECT_FALSE(kreDesktopShortcut::Write(m_folder.string(), player, game, kProgram, "", path)) << player << game;
        EXPECT_TRUE(path.empty());
    }
    EXPECT_FALSE(fs::exists(m_folder) && !fs::is_empty(m_folder));
}

TEST_F(DesktopFolderTest, AFolderThatCannotBeMadeFails)
{
    std::ofstream(m_folder.string() + "-file") << "a file";
    std::string path;
    EXPECT_FALSE(kreDesktopShortcut::Write(m_folder.string() + "-file/Desktop", "Ann", "Klondike", kProgram, "", path));
    fs::remove(m_folder.string() + "-file");
}

} // namespace
