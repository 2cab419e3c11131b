#include "kreCatalogue.h"
#include "kreGameInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kHelp = QUILLON_BUILD_DIR "/bin/help";

std::string ReadText(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// topics.txt: one "topic page[#place]" a line, '#' at the start of a line for a comment.
std::map<std::string, std::string> Topics()
{
    std::map<std::string, std::string> topics;
    std::istringstream lines(ReadText(kHelp / "topics.txt"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t blank = line.find(' ');
        topics[line.substr(0, blank)] = line.substr(blank + 1);
    }
    return topics;
}

// The page exists and, with a "#place", holds that place.
void ExpectTarget(const std::string &topic, const std::string &target)
{
    const std::size_t hash = target.find('#');
    const std::string page = target.substr(0, hash);
    ASSERT_TRUE(fs::is_regular_file(kHelp / page)) << topic << " -> " << page;
    if (hash != std::string::npos) {
        EXPECT_NE(ReadText(kHelp / page).find("name=\"" + target.substr(hash + 1) + "\""), std::string::npos)
            << topic << " -> " << target;
    }
}

TEST(HelpPagesTest, TheTopicsTheProgramOpensLeadToTheirPages)
{
    const auto topics = Topics();
    const std::map<std::string, std::string> fixed = {
        {"contents", "index.html"}, {"1000", "games.html"}, {"930", "playing.html"}, {"912", "keys.html"}};
    for (const auto &[topic, page] : fixed) {
        ASSERT_TRUE(topics.count(topic)) << topic;
        EXPECT_EQ(topics.at(topic), page);
        ExpectTarget(topic, page);
    }
}

TEST(HelpPagesTest, EveryGameHasATopicOnItsFamilyPageWithItsSummary)
{
    kreCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(QUILLON_BUILD_DIR "/bin/vorta.kregames", nullptr)) << catalogue.LastError();
    const auto topics = Topics();
    const std::string all = ReadText(kHelp / "games.html");
    for (int i = 0; i < catalogue.Count(); ++i) {
        const kreGameInfo &game = *catalogue.Entry(i);
        const std::string topic = std::to_string(game.HelpId());
        ASSERT_TRUE(topics.count(topic)) << game.Name();
        ExpectTarget(topic, topics.at(topic));
        EXPECT_NE(all.find("#" + game.FileName() + "\""), std::string::npos) << game.Name();
        // The game's section carries a description, not just its name.
        const std::string page = ReadText(kHelp / topics.at(topic).substr(0, topics.at(topic).find('#')));
        const std::size_t section = page.find("name=\"" + game.FileName() + "\"");
        ASSERT_NE(section, std::string::npos);
        const std::size_t text = page.find("<p>", section);
        const std::size_t next = page.find("<h2", section + 1);
        EXPECT_TRUE(text != std::string::npos && (next == std::string::npos || text < next)) << game.Name();
    }
}

TEST(HelpPagesTest, TheKeysPageListsTheShortcuts)
{
    const std::string keys = ReadText(kHelp / "keys.html");
    for (const char *key : {"Ctrl+N", "Ctrl+S", "F11", "F12", "Ctrl+G", "F5", "F6", "Ctrl+X", "Ctrl+Z", "Ctrl+Y",
                            "Ctrl+P", "Ctrl+Q", "Ctrl+H", "Ctrl+M", "Esc", "F1", "F2", "F3", "Backspace", "Space",
                            "Ctrl+Delete"})
        EXPECT_NE(keys.find(key), std::string::npos) << key;
}

} // namespace
