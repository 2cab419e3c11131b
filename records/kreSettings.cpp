#include "kreSettings.h"

#include "clDataFolder.h"
#include "clRegistryKey.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

const std::array<std::uint32_t, kreProgramValues::kColourCount> kreProgramValues::kStandardColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

namespace {

// The player values by their names in the store; one table drives reading, writing and the
// defaults of a new player, so no value can be forgotten by one of them.
struct BoolValue {
    const char *name;
    bool krePlayerValues::*member;
};
struct NumberValue {
    const char *name;
    std::int32_t krePlayerValues::*member;
};
struct TextValue {
    const char *name;
    std::string krePlayerValues::*member;
};

constexpr BoolValue kBoolValues[] = {
    {"sounds", &krePlayerValues::sounds},
    {"toolbar", &krePlayerValues::toolbar},
    {"statusbar", &krePlayerValues::statusbar},
    {"taskbaricon", &krePlayerValues::taskbaricon},
    {"showtimer", &krePlayerValues::showtimer},
    {"datetime", &krePlayerValues::datetime},
    {"keyboard", &krePlayerValues::keyboard},
    {"autoscroll", &krePlayerValues::autoscroll},
    {"listlabels", &krePlayerValues::listlabels},
    {"gamelabels", &krePlayerValues::gamelabels},
    {"autosave", &krePlayerValues::autosave},
    {"prompt", &krePlayerValues::prompt},
    {"confirm", &krePlayerValues::confirm},
    {"winnable", &krePlayerValues::winnable},
    {"shading", &krePlayerValues::shading},
    {"animation", &krePlayerValues::animation},
    {"dealanimation", &krePlayerValues::dealanimation},
    {"undoanimation", &krePlayerValues::undoanimation},
    {"climbmode", &krePlayerValues::climbmode},
    {"forcevirtual", &krePlayerValues::forcevirtual},
    {"online", &krePlayerValues::online},
};

constexpr NumberValue kNumberValues[] = {
    {"shadecolor", &krePlayerValues::shadecolor},
    {"virtualwidth", &krePlayerValues::virtualwidth},
    {"virtualheight", &krePlayerValues::virtualheight},
    {"background", &krePlayerValues::background},
    {"color", &krePlayerValues::color},
    {"minsize", &krePlayerValues::minsize},
    {"maxsize", &krePlayerValues::maxsize},
    {"view", &krePlayerValues::view},
    {"filter", &krePlayerValues::filter},
    {"sort", &krePlayerValues::sort},
    {"played", &krePlayerValues::played},
    {"recent", &krePlayerValues::recent},
    {"timeout", &krePlayerValues::timeout},
    {"cardback", &krePlayerValues::cardback},
};

constexpr TextValue kTextValues[] = {
    {"image", &krePlayerValues::image},
    {"name", &krePlayerValues::name},
    {"location", &krePlayerValues::location},
    {"email", &krePlayerValues::email},
    {"cardset", &krePlayerValues::cardset},
    {"backs", &krePlayerValues::backs},
    {"symbols", &krePlayerValues::symbols},
};

std::string ColumnName(int index)
{
    char name[16];
    std::snprintf(name, sizeof name, "column%d", index);
    return name;
}

void PutNumber(std::vector<std::uint8_t> &block, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        block.push_back(static_cast<std::uint8_t>(bits >> shift));
}

std::int32_t GetNumber(const std::vector<std::uint8_t> &block, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = bits << 8 | block[offset + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(bits);
}

bool EqualIgnoringCase(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void ReadValues(const clRegistryKey &key, krePlayerValues &values)
{
    for (const BoolValue &value : kBoolValues)
        key.ReadBool(value.name, values.*value.member);
    for (const NumberValue &value : kNumberValues)
        key.ReadNumber(value.name, values.*value.member);
    for (const TextValue &value : kTextValues)
        key.ReadString(value.name, values.*value.member);
    for (int i = 0; i < krePlayerValues::kColumnCount; ++i)
        key.ReadNumber(ColumnName(i), values.columns[static_cast<std::size_t>(i)]);
    key.ReadBinary("columnorder", values.columnorder);
}

void WriteValues(clRegistryKey &key, const krePlayerValues &values)
{
    for (const BoolValue &value : kBoolValues)
        key.WriteBool(value.name, values.*value.member);
    for (const NumberValue &value : kNumberValues)
        key.WriteNumber(value.name, values.*value.member);
    for (const TextValue &value : kTextValues)
        key.WriteString(value.name, values.*value.member);
    // Columns the list never sized and an order it never changed are not stored, so the list
    // keeps its own until the player changes them.
    for (int i = 0; i < krePlayerValues::kColumnCount; ++i) {
        if (values.columns[static_cast<std::size_t>(i)] != 0)
            key.WriteNumber(ColumnName(i), values.columns[static_cast<std::size_t>(i)]);
    }
    if (!values.columnorder.empty())
        key.WriteBinary("columnorder", values.columnorder);
}

} // namespace

std::vector<std::uint8_t> kreWindowPlacement::ToBlock() const
{
    std::vector<std::uint8_t> block;
    PutNumber(block, kBlockSize);
    PutNumber(block, (maximised ? 1 : 0) | (minimised ? 2 : 0));
    PutNumber(block, left);
    PutNumber(block, top);
    PutNumber(block, width);
    PutNumber(block, height);
    return block;
}

bool kreWindowPlacement::FromBlock(const std::vector<std::uint8_t> &block)
{
    if (block.size() != static_cast<std::size_t>(kBlockSize) || GetNumber(block, 0) != kBlockSize)
        return false;
    const std::int32_t flags = GetNumber(block, 4);
    const std::int32_t w = GetNumber(block, 16);
    const std::int32_t h = GetNumber(block, 20);
    if (w <= 0 || h <= 0)
        return false;
    valid = true;
    maximised = (flags & 1) != 0;
    minimised = (flags & 2) != 0;
    left = GetNumber(block, 8);
    top = GetNumber(block, 12);
    width = w;
    height = h;
    return true;
}

std::string kreSettings::PlayerKeyPath(const std::string &name)
{
    return std::string(kPlayersKey) + "\\" + name;
}

void kreSettings::ReadProgramValues()
{
    m_program.colours = kreProgramValues::kStandardColours;
    clRegistryKey key;
    if (!key.OpenRead(kOptionsKey))
        return;
    std::string player;
    if (key.ReadString("player", player))
        m_program.player = IsValidFolderName(player) ? player : std::string();
    key.ReadBool("help", m_program.help);
    key.ReadBool("quick", m_program.quick);
    std::vector<std::uint8_t> block;
    if (key.ReadBinary("colors", block)) {
        const std::size_t stored = std::min<std::size_t>(block.size() / 4, kreProgramValues::kColourCount);
        for (std::size_t i = 0; i < stored; ++i)
            m_program.colours[i] = static_cast<std::uint32_t>(GetNumber(block, i * 4));
    }
    block.clear();
    if (key.ReadBinary("position", block))
        m_program.position.FromBlock(block);
    key.ReadString("path", m_program.path);
    key.ReadString("source", m_program.source);
    std::string site;
    if (key.ReadString("website", site) && !site.empty()) {
        if (site.back() != '/')
            site += '/';
        m_program.website = site;
    }
    key.ReadString("scoreservice", m_program.scoreservice);
    key.ReadString("scorecafile", m_program.scorecafile);
    key.ReadString("scorekey", m_program.scorekey);
    key.ReadNumber("scoremultiplier", m_program.scoremultiplier);
    const kreScoreDefaults::Addresses addresses = kreScoreDefaults::AddressesOf(m_program.scoreservice);
    SetAddresses(addresses.listing, addresses.scorePages, addresses.submit);
}

void kreSettings::WriteProgramValues() const
{
    clRegistryKey key;
    if (!key.OpenWrite(kOptionsKey))
        return;
    key.WriteString("player", m_program.player);
    key.WriteBool("help", m_program.help);
    key.WriteBool("quick", m_program.quick);
    std::vector<std::uint8_t> colours;
    for (std::uint32_t colour : m_program.colours)
        PutNumber(colours, static_cast<std::int32_t>(colour));
    key.WriteBinary("colors", colours);
    if (m_program.position.valid)
        key.WriteBinary("position", m_program.position.ToBlock());
    key.Close();
    clRegistryKey::Flush();
}

void kreSettings::WriteDataPath(const std::string &folder)
{
    m_program.path = folder;
    clRegistryKey key;
    if (!key.OpenWrite(kOptionsKey))
        return;
    key.WriteString("path", folder);
    key.Close();
    clRegistryKey::Flush();
}

bool kreSettings::ReadPlayerValues(int screenWidth)
{
    if (!IsValidFolderName(m_program.player))
        return false;
    clRegistryKey key;
    if (!key.OpenRead(PlayerKeyPath(m_program.player)))
        return false;
    ReadValues(key, m_player);
    ResolveCardSets();
    if (screenWidth > 0 && screenWidth < kNarrowScreen) {
        m_player.listlabels = false;
        m_player.gamelabels = false;
    }
    return true;
}

bool kreSettings::WritePlayerValues() const
{
    if (!IsValidFolderName(m_program.player))
        return false;
    clRegistryKey key;
    if (!key.OpenWrite(PlayerKeyPath(m_program.player)))
        return false;
    WriteValues(key, m_player);
    key.Close();
    return clRegistryKey::Flush();
}

bool kreSettings::ChooseStartPlayer(int screenWidth)
{
    ReadProgramValues();
    if (ReadPlayerValues(screenWidth))
        return true;
    for (const std::string &name : ListPlayers()) {
        m_program.player = name;
        if (ReadPlayerValues(screenWidth))
            return true;
    }
    m_program.player.clear();
    return false;
}

bool kreSettings::StartWithNewPlayer(const std::string &name, int screenWidth)
{
    if (!AddPlayer(name))
        return false;
    m_program.player = name;
    if (!ReadPlayerValues(screenWidth) || !WritePlayerValues())
        return false;
    WriteProgramValues();
    return true;
}

bool kreSettings::AddPlayer(const std::string &name)
{
    if (!IsValidFolderName(name))
        return false;
    clRegistryKey key;
    if (!key.OpenWrite(PlayerKeyPath(name)))
        return false;
    WriteValues(key, krePlayerValues());
    key.Close();
    return clRegistryKey::Flush();
}

bool kreSettings::RemovePlayer(const std::string &name)
{
    if (!IsValidFolderName(name))
        return false;
    clRegistryKey players;
    if (!players.OpenRead(kPlayersKey) || !players.DeleteKey(name))
        return false;
    players.Close();
    return clRegistryKey::Flush();
}

std::vector<std::string> kreSettings::ListPlayers()
{
    std::vector<std::string> names;
    clRegistryKey players;
    if (!players.OpenRead(kPlayersKey))
        return names;
    std::string name;
    for (std::int32_t i = 0; players.EnumKey(i, name); ++i) {
        // A key that cannot be a folder name is no player of this program.
        if (IsValidFolderName(name))
            names.push_back(name);
    }
    return names;
}

bool kreSettings::PlayerExists(const std::string &name)
{
    clRegistryKey key;
    return IsValidFolderName(name) && key.OpenRead(PlayerKeyPath(name));
}

bool kreSettings::SelectPlayer(const std::string &name, int screenWidth)
{
    if (!PlayerExists(name))
        return false;
    if (!m_program.player.empty())
        WritePlayerValues();
    m_program.player = name;
    return ReadPlayerValues(screenWidth);
}

bool kreSettings::OpenGameKey(const std::string &gameName, bool create, clRegistryKey &key) const
{
    if (!IsValidFolderName(m_program.player) || gameName.empty() || gameName.size() > kMaxFolderName ||
        gameName.find_first_of("\\/") != std::string::npos)
        return false;
    const std::string path = PlayerKeyPath(m_program.player) + "\\" + gameName;
    return create ? key.OpenWrite(path) : key.OpenRead(path);
}

void kreSettings::ReadGameValues(const std::string &gameName, const kreGameBackground &ownBackground, bool hasAutoPlay)
{
    m_gameName = gameName;
    m_gameNumber = 0;
    m_gameOver = false;
    m_favourite = false;
    m_autoPlay = true;
    // The game's own background fills in from the global one what its kind does not use.
    kreGameBackground background;
    if (ownBackground.kind == kreBackgroundKind::kGlobal) {
        background = {kreBackgroundKind::kGlobal, m_player.color, m_player.image};
    } else {
        background = ownBackground;
        if (background.kind == kreBackgroundKind::kSolid || background.kind == kreBackgroundKind::kFaded)
            background.image = m_player.image;
        else
            background.color = m_player.color;
    }
    clRegistryKey key;
    if (OpenGameKey(gameName, false, key)) {
        key.ReadNumber("Deal", m_gameNumber);
        key.ReadBool("Favorite", m_favourite);
        if (hasAutoPlay)
            key.ReadBool("AutoPlay", m_autoPlay);
        key.ReadNumber("background", background.kind);
        key.ReadNumber("color", background.color);
        key.ReadString("image", background.image);
    }
    m_gameBackground = background;
}

void kreSettings::WriteGameValues(bool hasAutoPlay) const
{
    clRegistryKey key;
    if (!OpenGameKey(m_gameName, true, key))
        return;
    key.WriteNumber("Deal", m_gameNumber);
    key.WriteBool("Favorite", m_favourite);
    if (hasAutoPlay)
        key.WriteBool("AutoPlay", m_autoPlay);
    key.WriteNumber("background", m_gameBackground.kind);
    if (m_gameBackground.kind == kreBackgroundKind::kSolid || m_gameBackground.kind == kreBackgroundKind::kFaded)
        key.WriteNumber("color", m_gameBackground.color);
    else if (m_gameBackground.kind == kreBackgroundKind::kStretched || m_gameBackground.kind == kreBackgroundKind::kTiled)
        key.WriteString("image", m_gameBackground.image);
    key.Close();
    clRegistryKey::Flush();
}

bool kreSettings::ReadSoundFile(const std::string &event, std::string &file)
{
    clRegistryKey key;
    return key.OpenRead(kSoundsKey) && key.ReadString(event, file);
}

bool kreSettings::WriteSoundFile(const std::string &event, const std::string &file)
{
    clRegistryKey key;
    if (!key.OpenWrite(kSoundsKey) || !key.WriteString(event, file))
        return false;
    key.Close();
    return clRegistryKey::Flush();
}

void kreSettings::SetInstalledCardSets(const std::vector<std::string> &files)
{
    m_cardSets = files;
    ResolveCardSets();
}

void kreSettings::ResolveCardSets()
{
    auto indexOf = [this](const std::string &file) {
        for (std::size_t i = 0; i < m_cardSets.size(); ++i) {
            if (EqualIgnoringCase(m_cardSets[i], file))
                return static_cast<int>(i);
        }
        return 0;
    };
    m_facesIndex = indexOf(m_player.cardset);
    m_backsIndex = indexOf(m_player.backs);
    m_symbolsIndex = indexOf(m_player.symbols);
}

kreScoreKeys kreSettings::ScoreKeys() const
{
    kreScoreKeys keys = kreScoreKeys::Defaults();
    kreScoreKeys::FromHex(m_program.scorekey, keys.scramble);
    if (m_program.scoremultiplier != 0)
        keys.multiplier = m_program.scoremultiplier;
    return keys;
}

void kreSettings::SetAddresses(const std::string &listing, const std::string &scorePages, const std::string &submit)
{
    m_listingAddress = listing.substr(0, kMaxAddress);
    m_scorePagesAddress = scorePages.substr(0, kMaxAddress);
    m_submitAddress = submit.substr(0, kMaxAddress);
}
