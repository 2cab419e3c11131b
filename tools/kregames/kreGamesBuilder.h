#pragma once
// Builds a game definitions file from sources that each hold one GAME element: the file is the
// document <BRINDLE> with the GAME elements in the order they were added, compressed as one zlib
// stream, the form the catalogue reads.
//
// Every source is checked before it is taken: it must be well-formed, hold exactly one element
// at its top level, that element must be a GAME with a "name", and no two games may share a name
// (the game list finds games by name, so the second would never be reached). The elements'
// contents are copied as written; whether they make a playable game is for the definition checker.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

class kreGamesBuilder {
public:
    // The program's reader inflates into at most 64 MiB, its terminating NUL included.
    static constexpr std::size_t kMaxDocumentSize = 64u * 1024u * 1024u - 1u;

    // Reads and checks one source; false with Error() naming the file and the fault.
    bool AddSource(const std::filesystem::path &path);

    // Checks a source given as text; name is used in messages.
    bool AddText(const std::string &name, const std::string &text);

    std::size_t GameCount() const { return m_names.size(); }

    // The uncompressed document.
    std::string Document() const;

    // Compresses the document and writes it through a temporary file, so a failure leaves an
    // older file whole. False with Error() set.
    bool Write(const std::filesystem::path &out);

    const std::string &Error() const { return m_error; }

private:
    bool Fail(const std::string &where, const std::string &message);

    std::vector<std::string> m_games; // the GAME elements as written
    std::vector<std::string> m_names; // their names, for the duplicate test
    std::vector<std::string> m_origins;
    std::string m_error;
};
