#pragma once
// The handful of stored values the main window needs at start and at close: the current player,
// the window's placement, whether the bars and the tray icon are wanted, the web addresses. They
// are read from and written to the settings store under the same keys and value names the
// player records use ("software\Brindle\Quillon\1.0\options" and "...\players\<player>"), so
// this one class is all the window knows of the store.

#include <QRect>

#include <cstdint>
#include <string>
#include <vector>

class kreWindowSettings {
public:
    static constexpr const char *kOptionsKey = "software\\Brindle\\Quillon\\1.0\\options";
    static constexpr const char *kPlayersKey = "software\\Brindle\\Quillon\\1.0\\players";
    // The web site's address when the store names none.
    static constexpr const char *kDefaultWebSite = "https://www.brindle-games.example/";
    static constexpr const char *kDefaultScoreListing =
        "http://www.brindle-games.example/topscores/scores/vlm/listing_kre.html";

    // The window placement record kept as "position": length, flags, show state, minimised and
    // maximised positions and the normal rectangle, 44 bytes of 32-bit little-endian numbers.
    struct Placement {
        static constexpr std::uint32_t kRestoreToMaximized = 2;
        static constexpr std::uint32_t kShowNormal = 1;
        static constexpr std::uint32_t kShowMinimized = 2;
        static constexpr std::uint32_t kShowMaximized = 3;
        std::uint32_t flags = 0;
        std::uint32_t show = kShowNormal;
        QRect normal;

        std::vector<std::uint8_t> ToBytes() const;
        // False when the bytes are not a placement record.
        bool FromBytes(const std::vector<std::uint8_t> &bytes);
    };

    // Reads the program values and the current player's values. The player is the one named by
    // "player" when that player's key exists, else the first stored player; false when there is
    // none (the caller asks for a name and calls CreatePlayer).
    bool Load();
    // Creates a player with the window's values at their defaults and makes it current; false
    // for a name that cannot be a player's folder name.
    bool CreatePlayer(const std::string &name);
    // Makes another player current and reads its values; a player without a key keeps the
    // values already held. False for a name that cannot be a player's.
    bool SwitchPlayer(const std::string &name);
    // Writes "player", "help" and "position", the installation folder as "path" (only written:
    // where the program's files lie is found from the program's own location), and the
    // player's "climbmode".
    void Save(const std::string &installationFolder) const;

    const std::string &Player() const { return m_player; }
    bool ShowHelpAtStart() const { return m_help; }
    bool HasPlacement() const { return m_hasPlacement; }
    const Placement &WindowPlacement() const { return m_placement; }
    void SetPlacement(const Placement &placement)
    {
        m_placement = placement;
        m_hasPlacement = true;
    }
    bool Sounds() const { return m_sounds; }
    bool ToolBar() const { return m_toolBar; }
    bool StatusBar() const { return m_statusBar; }
    bool TaskbarIcon() const { return m_taskbarIcon; }
    void SetSounds(bool on) { m_sounds = on; }
    void SetToolBar(bool on) { m_toolBar = on; }
    void SetStatusBar(bool on) { m_statusBar = on; }
    void SetTaskbarIcon(bool on) { m_taskbarIcon = on; }
    bool ClimbMode() const { return m_climbMode; }
    void SetClimbMode(bool on) { m_climbMode = on; }
    // The value "source": a further query parameter of web addresses when not empty.
    const std::string &Source() const { return m_source; }
    // The web site's address ("website"), ending in "/".
    const std::string &WebSite() const { return m_webSite; }
    // The high-score listing page ("scorelisting").
    const std::string &ScoreListing() const { return m_scoreListing; }

private:
    void ReadProgramValues();
    bool ReadPlayerValues();
    std::string PlayerKey() const;

    std::string m_player;
    bool m_help = true;
    bool m_hasPlacement = false;
    Placement m_placement;
    std::string m_source;
    std::string m_webSite = kDefaultWebSite;
    std::string m_scoreListing = kDefaultScoreListing;
    bool m_sounds = true;
    bool m_toolBar = true;
    bool m_statusBar = true;
    bool m_taskbarIcon = false;
    bool m_climbMode = false;
};
