#pragma once
// Everything the program remembers between runs apart from the per-player files: the current
// player's values, the program-wide values and the state of the running game that the screens
// share (game number, game-over flag, the current game's background and flags).
//
// The values live in the settings store (clRegistryKey) below
//   software\Brindle\Quillon\1.0\options                 program-wide values
//   software\Brindle\Quillon\1.0\players\<player>        one key per player
//   software\Brindle\Quillon\1.0\players\<player>\<game> one key per game the player touched
//   software\Brindle\Quillon\1.0\sounds                  sound files (read by the sounds)
// A value missing from the store keeps what the record holds: the defaults below at start, the
// previous player's value after a switch. Store errors are not reported: a value that cannot
// be read keeps its default, one that cannot be written is lost.
//
// A player's name becomes a key of the store and the name of the player's folder, so every
// name that comes in (the store, a dialog, the command line) must pass IsValidFolderName.
//
// The window placement ("position") is a portable block, not a system structure:
//   offset 0 block length (24), 4 flags (1 maximised, 2 minimised), 8 left, 12 top, 16 width,
//   20 height of the normal (restored) rectangle; 32-bit little-endian numbers.

#include "kreScoreDefaults.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clRegistryKey;

// The window's placement, written on exit and read at start.
struct kreWindowPlacement {
    static constexpr std::int32_t kBlockSize = 24;
    bool valid = false; // false until read from the store or set by the window
    bool maximised = false;
    bool minimised = false;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    std::vector<std::uint8_t> ToBlock() const;
    // False (nothing changed) for a block of another length or a rectangle without area.
    bool FromBlock(const std::vector<std::uint8_t> &block);
};

// The values of the options key.
struct kreProgramValues {
    static constexpr int kColourCount = 16;
    static const std::array<std::uint32_t, kColourCount> kStandardColours;

    std::string player;                                        // "player"
    bool help = true;                                          // "help": the Help Center at start
    bool quick = true;                                         // "quick": kept and written back
    std::array<std::uint32_t, kColourCount> colours = kStandardColours; // "colors", 0x00BBGGRR
    kreWindowPlacement position;                               // "position"
    std::string path;                                          // "path": folder of the data files
    std::string source;                                        // "source": read only
    // "website": the product's web site, ending in "/"; read only, so a club or a distributor
    // can point the web-page commands elsewhere.
    std::string website = kDefaultWebSite;

    static constexpr const char *kDefaultWebSite = "https://www.brindle-games.example/";
    // The online high-score service: its address ("scoreservice", empty: none chosen), a file
    // of certificate authorities for "https" ("scorecafile", empty: the system's), and the
    // scramble table and check multiplier the service expects ("scorekey", 128 hexadecimal
    // digits; "scoremultiplier"). All read only; missing values keep the shared defaults.
    std::string scoreservice;
    std::string scorecafile;
    std::string scorekey;
    std::uint32_t scoremultiplier = 0; // 0: the default
};

// Background kinds, global and per game.
namespace kreBackgroundKind {
enum Code : std::int32_t { kGlobal = 0, kSolid = 1, kFaded = 2, kStretched = 3, kTiled = 4 };
} // namespace kreBackgroundKind

// The values of a player key, with the defaults a new player gets.
struct krePlayerValues {
    static constexpr int kColumnCount = 11;

    bool sounds = true;
    bool toolbar = true;
    bool statusbar = true;
    bool taskbaricon = false;
    bool showtimer = true;
    bool datetime = true;
    bool keyboard = false;
    bool autoscroll = true;
    bool listlabels = true;
    bool gamelabels = true;
    bool autosave = true;
    bool prompt = false;
    bool confirm = false;
    // "winnable": New Game deals only numbers the solver proves winnable.
    bool winnable = false;
    bool shading = true;
    std::int32_t shadecolor = 0x808080;
    bool animation = true;
    bool dealanimation = false;
    bool undoanimation = false;
    bool climbmode = false;
    bool forcevirtual = false;
    std::int32_t virtualwidth = 640;
    std::int32_t virtualheight = 480;
    std::int32_t background = kreBackgroundKind::kFaded;
    std::int32_t color = 0x00FF00;
    std::string image = "vorta.png";
    std::int32_t minsize = 0;
    std::int32_t maxsize = 0;
    std::int32_t view = 0; // game list: 0 large icons, 1 small icons, 2 list, 3 details
    std::int32_t filter = 0;
    std::int32_t sort = 0;
    std::int32_t played = 5;
    std::int32_t recent = 5;
    bool online = true;
    std::string name;     // online high scores
    std::string location; // online high scores
    std::string email;    // online high scores
    std::int32_t timeout = 15; // network time-out, seconds
    std::string cardset = "vorta.cards";
    std::string backs = "vorta.cards";
    std::string symbols = "vorta.cards";
    std::int32_t cardback = 0;
    // "column0".."column10": game list column widths; 0 means none stored (the list's own).
    std::array<std::int32_t, kColumnCount> columns = {};
    std::vector<std::uint8_t> columnorder; // "columnorder"; empty means none stored
};

// A game's background: kind, colour and picture.
struct kreGameBackground {
    std::int32_t kind = kreBackgroundKind::kGlobal;
    std::int32_t color = 0;
    std::string image;
};

class kreSettings {
public:
    static constexpr const char *kRootKey = "software\\Brindle\\Quillon\\1.0";
    static constexpr const char *kOptionsKey = "software\\Brindle\\Quillon\\1.0\\options";
    static constexpr const char *kPlayersKey = "software\\Brindle\\Quillon\\1.0\\players";
    static constexpr const char *kSoundsKey = "software\\Brindle\\Quillon\\1.0\\sounds";
    static constexpr std::size_t kMaxAddress = 239;
    // Below this screen width the tool-bar labels do not fit and are switched off.
    static constexpr int kNarrowScreen = 800;

    // The values, read and changed directly by the screens and options pages.
    kreProgramValues &Program() { return m_program; }
    const kreProgramValues &Program() const { return m_program; }
    krePlayerValues &Player() { return m_player; }
    const krePlayerValues &Player() const { return m_player; }
    const std::string &PlayerName() const { return m_program.player; }

    // The options key: the standard colours first, then what is stored.
    void ReadProgramValues();
    // "player", "help", "quick", "colors" and "position".
    void WriteProgramValues() const;
    // "path": written at start when the data files were found in the current folder.
    void WriteDataPath(const std::string &folder);

    // Reads the current player's key. False when there is no current player or no key for it
    // (the values then stay as they are). The card-set names are then resolved to indices of
    // the installed card sets, and on a screen narrower than kNarrowScreen both tool-bar label
    // options are switched off; screenWidth 0 means unknown.
    bool ReadPlayerValues(int screenWidth = 0);
    // Writes every player value into the current player's key, creating it.
    bool WritePlayerValues() const;

    // Start-up: the program values, then the player named by "player", else the first player
    // of the store. False when the store holds no player: the window then asks for a name and
    // calls AddPlayer and SelectPlayer.
    bool ChooseStartPlayer(int screenWidth = 0);
    // The end of the start-up choice when the store held no player and the player named one:
    // the player is made with the defaults, becomes current, and the program values are
    // written. The caller then rebuilds the statistics summaries (kreStatistics::RebuildAll).
    bool StartWithNewPlayer(const std::string &name, int screenWidth = 0);
    // Creates the player's key with every value at its default. False for a name that cannot
    // be a folder name (IsValidFolderName) or a store that cannot be written.
    static bool AddPlayer(const std::string &name);
    // Deletes the player's key with every per-game key below it.
    static bool RemovePlayer(const std::string &name);
    // The players of the store, in the store's order.
    static std::vector<std::string> ListPlayers();
    static bool PlayerExists(const std::string &name);
    // Switching player: writes the current player's values, takes the new name and reads the
    // new player's values over the old ones. False (nothing changed) for a name that is not a
    // valid folder name or a player the store does not hold.
    bool SelectPlayer(const std::string &name, int screenWidth = 0);

    // Opens players\<current player>\<game name>, creating it when asked. False without a
    // current player or for a game name that cannot be a key.
    bool OpenGameKey(const std::string &gameName, bool create, clRegistryKey &key) const;
    // The current game's values: "Deal", "Favorite", "AutoPlay" (for games with automatic play)
    // and the background, which starts from the global one when the game has none of its own
    // (ownBackground.kind 0), else from the definition's; the stored values then override.
    void ReadGameValues(const std::string &gameName, const kreGameBackground &ownBackground, bool hasAutoPlay);
    void WriteGameValues(bool hasAutoPlay) const;

    // The sound file of an event, shared by all players ("sounds" key, value named by the
    // event). False (file unchanged) when none is stored.
    static bool ReadSoundFile(const std::string &event, std::string &file);
    static bool WriteSoundFile(const std::string &event, const std::string &file);

    // The installed card sets (file names) and the ones chosen for faces, backs and symbols.
    void SetInstalledCardSets(const std::vector<std::string> &files);
    const std::vector<std::string> &InstalledCardSets() const { return m_cardSets; }
    int FacesIndex() const { return m_facesIndex; }
    int BacksIndex() const { return m_backsIndex; }
    int SymbolsIndex() const { return m_symbolsIndex; }

    // The running game's state shared by the screens.
    const std::string &GameName() const { return m_gameName; }
    std::int32_t GameNumber() const { return m_gameNumber; }
    void SetGameNumber(std::int32_t number) { m_gameNumber = number; }
    bool IsGameOver() const { return m_gameOver; }
    void SetGameOver(bool over) { m_gameOver = over; }
    bool IsFavourite() const { return m_favourite; }
    void SetFavourite(bool favourite) { m_favourite = favourite; }
    bool IsAutoPlayOn() const { return m_autoPlay; }
    void SetAutoPlayOn(bool on) { m_autoPlay = on; }
    const kreGameBackground &GameBackground() const { return m_gameBackground; }
    void SetGameBackground(const kreGameBackground &background) { m_gameBackground = background; }

    // The online service's addresses, each cut to kMaxAddress characters.
    const std::string &ListingAddress() const { return m_listingAddress; }
    const std::string &ScorePagesAddress() const { return m_scorePagesAddress; }
    const std::string &SubmitAddress() const { return m_submitAddress; }
    void SetAddresses(const std::string &listing, const std::string &scorePages, const std::string &submit);
    // The scramble table and multiplier of submissions: the stored ones where valid, else the
    // shared defaults.
    kreScoreKeys ScoreKeys() const;

private:
    void ResolveCardSets();
    static std::string PlayerKeyPath(const std::string &name);

    kreProgramValues m_program;
    krePlayerValues m_player;
    std::vector<std::string> m_cardSets;
    int m_facesIndex = 0;
    int m_backsIndex = 0;
    int m_symbolsIndex = 0;
    std::string m_gameName;
    std::int32_t m_gameNumber = 0;
    bool m_gameOver = false;
    bool m_favourite = false;
    bool m_autoPlay = true;
    kreGameBackground m_gameBackground;
    std::string m_listingAddress;
    std::string m_scorePagesAddress;
    std::string m_submitAddress;
};
