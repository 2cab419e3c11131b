#include "kreWindowSettings.h"

#include "clDataFolder.h"
#include "clRegistryKey.h"

namespace {

constexpr std::size_t kPlacementSize = 44;

void PutNumber(std::vector<std::uint8_t> &bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t GetNumber(const std::vector<std::uint8_t> &bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

std::int32_t Signed(std::uint32_t value) { return static_cast<std::int32_t>(value); }

} // namespace

std::vector<std::uint8_t> kreWindowSettings::Placement::ToBytes() const
{
    std::vector<std::uint8_t> bytes;
    PutNumber(bytes, kPlacementSize);
    PutNumber(bytes, flags);
    PutNumber(bytes, show);
    for (int i = 0; i < 4; ++i) // minimised and maximised positions: the system's choice
        PutNumber(bytes, 0xFFFFFFFFu);
    PutNumber(bytes, static_cast<std::uint32_t>(normal.left()));
    PutNumber(bytes, static_cast<std::uint32_t>(normal.top()));
    PutNumber(bytes, static_cast<std::uint32_t>(normal.left() + normal.width()));
    PutNumber(bytes, static_cast<std::uint32_t>(normal.top() + normal.height()));
    return bytes;
}

bool kreWindowSettings::Placement::FromBytes(const std::vector<std::uint8_t> &bytes)
{
    if (bytes.size() != kPlacementSize || GetNumber(bytes, 0) != kPlacementSize)
        return false;
    const int left = Signed(GetNumber(bytes, 28));
    const int top = Signed(GetNumber(bytes, 32));
    const int right = Signed(GetNumber(bytes, 36));
    const int bottom = Signed(GetNumber(bytes, 40));
    if (right <= left || bottom <= top)
        return false;
    flags = GetNumber(bytes, 4);
    show = GetNumber(bytes, 8);
    normal = QRect(left, top, right - left, bottom - top);
    return true;
}

bool kreWindowSettings::Load()
{
    ReadProgramValues();
    if (!m_player.empty() && ReadPlayerValues())
        return true;
    clRegistryKey players;
    std::string first;
    if (players.OpenRead(kPlayersKey) && players.EnumKey(0, first) && IsValidFolderName(first)) {
        m_player = first;
        if (ReadPlayerValues())
            return true;
    }
    m_player.clear();
    return false;
}

bool kreWindowSettings::CreatePlayer(const std::string &name)
{
    if (!IsValidFolderName(name))
        return false;
    m_player = name;
    clRegistryKey key;
    if (!key.OpenWrite(PlayerKey()))
        return false;
    key.WriteBool("sounds", m_sounds);
    key.WriteBool("toolbar", m_toolBar);
    key.WriteBool("statusbar", m_statusBar);
    key.WriteBool("taskbaricon", m_taskbarIcon);
    key.Close();
    clRegistryKey options;
    if (options.OpenWrite(kOptionsKey))
        options.WriteString("player", m_player);
    return true;
}

bool kreWindowSettings::SwitchPlayer(const std::string &name)
{
    if (!IsValidFolderName(name))
        return false;
    m_player = name;
    ReadPlayerValues();
    return true;
}

void kreWindowSettings::Save(const std::string &installationFolder) const
{
    clRegistryKey options;
    if (!options.OpenWrite(kOptionsKey))
        return;
    if (!m_player.empty())
        options.WriteString("player", m_player);
    options.WriteBool("help", m_help);
    if (m_hasPlacement)
        options.WriteBinary("position", m_placement.ToBytes());
    if (!installationFolder.empty())
        options.WriteString("path", installationFolder);
    options.Close();
    clRegistryKey player;
    if (!m_player.empty() && player.OpenWrite(PlayerKey()))
        player.WriteBool("climbmode", m_climbMode);
    player.Close();
    clRegistryKey::Flush();
}

void kreWindowSettings::ReadProgramValues()
{
    clRegistryKey options;
    if (!options.OpenRead(kOptionsKey))
        return;
    std::string player;
    if (options.ReadString("player", player) && IsValidFolderName(player))
        m_player = player;
    options.ReadBool("help", m_help);
    std::vector<std::uint8_t> position;
    if (options.ReadBinary("position", position))
        m_hasPlacement = m_placement.FromBytes(position);
    options.ReadString("source", m_source);
    std::string site;
    if (options.ReadString("website", site) && !site.empty())
        m_webSite = site.back() == '/' ? site : site + "/";
    options.ReadString("scorelisting", m_scoreListing);
}

bool kreWindowSettings::ReadPlayerValues()
{
    clRegistryKey key;
    if (!key.OpenRead(PlayerKey()))
        return false;
    key.ReadBool("sounds", m_sounds);
    key.ReadBool("toolbar", m_toolBar);
    key.ReadBool("statusbar", m_statusBar);
    key.ReadBool("taskbaricon", m_taskbarIcon);
    key.ReadBool("climbmode", m_climbMode);
    return true;
}

std::string kreWindowSettings::PlayerKey() const { return std::string(kPlayersKey) + "\\" + m_player; }
