#pragma once
// The words of a quillon-cli command line after the command itself: the positional words and
// the options a command takes ("--defs FILE", "--autoplay", "--list", "--save FILE",
// "--player NAME"), in any order.

#include <string>
#include <vector>

namespace kreCliOption {
enum : unsigned { kDefs = 1, kAutoplay = 2, kList = 4, kSave = 8, kPlayer = 16 };
} // namespace kreCliOption

class kreCliOptions {
public:
    // Reads argv[first..argc-1]; allowed is the set of kreCliOption the command takes. False,
    // with error saying why, for an option the command does not take or one missing its value.
    bool Parse(int argc, char **argv, int first, unsigned allowed, std::string &error);

    const std::vector<std::string> &Words() const { return m_words; }
    // The definitions file given with --defs; empty for the installed one.
    const std::string &Defs() const { return m_defs; }
    bool Autoplay() const { return m_autoplay; }
    bool List() const { return m_list; }
    // The file given with --save; empty when the game is not to be saved.
    const std::string &Save() const { return m_save; }
    // The player given with --player; empty for the settings' current player.
    const std::string &Player() const { return m_player; }

private:
    std::vector<std::string> m_words;
    std::string m_defs;
    bool m_autoplay = false;
    bool m_list = false;
    std::string m_save;
    std::string m_player;
};
