#include "kreCliOptions.h"

bool kreCliOptions::Parse(int argc, char **argv, int first, unsigned allowed, std::string &error)
{
    for (int i = first; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--defs" && (allowed & kreCliOption::kDefs) != 0) {
            if (i + 1 >= argc) {
                error = "--defs needs a file name";
                return false;
            }
            m_defs = argv[++i];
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
