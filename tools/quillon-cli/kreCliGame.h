#pragma once
// The game the command-line player runs: the catalogue read from a definitions file, one game
// of it read and dealt, without a window. The game gets the headless table view, sounds and
// session host; its gestures work on a table just large enough for the layout at the standard
// card size, so every command reaches the game by table coordinates as a window's would.

#include "kreCatalogue.h"
#include "kreCliOptions.h"
#include "game/kreHeadless.h"
#include "game/kreSolitaireGame.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace kreCliStatus {
// Exit statuses: 2 for input that cannot be used (files, names, numbers, scripts, the command
// line), 3 for a script command the game refuses.
enum : int { kOk = 0, kBadInput = 2, kIllegal = 3 };
} // namespace kreCliStatus

// Prints "quillon-cli: message" on the error stream and answers kBadInput.
int kreCliRefuse(const std::string &message);

class kreCliCatalogue {
public:
    // Reads the definitions file (compressed or plain XML with a BRINDLE root), or the
    // installed vorta.kregames and custom.kregames when path is empty.
    bool Open(const std::string &path, std::string &error);
    const kreCatalogue &Catalogue() const { return m_catalogue; }
    // The entry named name in any case, else the entry of that file name; nullptr for none.
    const kreGameInfo *Find(const std::string &name) const;

private:
    kreCatalogue m_catalogue;
};

// A game number from 1 to 2147483647, written in decimal; false for anything else.
bool kreCliReadGameNumber(const std::string &text, std::int32_t &number);

class kreCliGame {
public:
    static constexpr int kCardWidth = 71;
    static constexpr int kCardHeight = 96;

    // Reads the entry's game and deals number; false with error saying why.
    bool Start(const kreGameInfo &entry, std::int32_t number, std::string &error);
    // A second game read from the same entry, for trying commands out.
    std::unique_ptr<kreSolitaireGame> MakeTwin(std::string &error) const;

    // The catalogue entry of the game started; nullptr before Start.
    const kreGameInfo *Entry() const { return m_entry; }
    kreSolitaireGame &Game() { return *m_game; }
    const kreSolitaireGame &Game() const { return *m_game; }
    // Messages the game shows (a deal refused, ...) are printed to out as well.
    void EchoMessages(std::FILE *out) { m_host.SetMessageEcho(out); }

    // The table, then "status: playing|won|lost score: N moves: N".
    std::string TableText() const;

private:
    static std::unique_ptr<kreSolitaireGame> Read(const kreGameInfo &entry, std::string &error);

    const kreGameInfo *m_entry = nullptr;
    kreHeadlessTableView m_view;
    kreHeadlessSound m_sound;
    kreHeadlessSession m_host;
    std::unique_ptr<kreSolitaireGame> m_game;
};

// The start of show and play: opens the catalogue of options, finds the game of the first word
// and deals the number of the second. False, the reason printed, when any of it fails.
bool kreCliStartGame(const kreCliOptions &options, kreCliCatalogue &catalogue, kreCliGame &game);
