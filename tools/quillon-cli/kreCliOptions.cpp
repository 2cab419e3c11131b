#include "kreCliOptions.h"

namespace {

// The options that take a value, and where the value goes.
struct ValueOption {
    const char *name;
    unsigned option;
    const char *what;
    std::string kreCliOptions::*value;
};

} // namespace

bool kreCliOptions::Parse(int argc, char **argv, int first, unsigned allowed, std::string &error)
{
    static const ValueOption kValueOptions[] = {
        {"--defs", kreCliOption::kDefs, "a file name", &kreCliOptions::m_defs},
        {"--save", kreCliOption::kSave, "a file name", &kreCliOptions::m_save},
        {"--player", kreCliOption::kPlayer, "a player's name", &kreCliOptions::m_player},
    };
    for (int i = first; i < argc; ++i) {
        const std::string word = argv[i];
        const ValueOption *valued = nullptr;
        for (const ValueOption &option : kValueOptions) {
            if (word == option.name && (allowed & option.option) != 0)
                valued = &option;
        }
        if (valued != nullptr) {
            if (i + 1 >= argc) {
                error = word + " needs " + valued->what;
                return false;
            }
            this->*(valued->value) = argv[++i];
        } else if (word == "--autoplay" && (allowed & kreCliOption::kAutoplay) != 0) {
            m_autoplay = true;
        } else if (word == "--list" && (allowed & kreCliOption::kList) != 0) {
            m_list = true;
        } else if (word.size() > 1 && word[0] == '-') {
            error = "unknown option '" + word + "'";
            return false;
        } else {
            m_words.push_back(word);
        }
    }
    return true;
}
