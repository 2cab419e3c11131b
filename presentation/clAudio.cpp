/*
 * Links ten sound slots to their stored settings and to waves. Initialize reads each slot's
 * setting, keeps slots 1 to 9 loaded in m_sounds and plays slot 0 from disk through m_loose; Play
 * hands a loaded wave to the single output. The output is stopped before a loaded wave is cleared,
 * and before m_loose is loaded again. SetSlot and ClearSlot write the store and, for slots 1 to 9,
 * change the loaded wave at once.
 */
#include "clAudio.h"

#include "clAudioSinkOutput.h"
#include "clRegistryKey.h"

#include <filesystem>
#include <utility>

namespace {

struct SlotInfo {
    const char *valueName;
    const char *defaultFile;
    bool cuts; // whether the slot cuts a playing sound, or is dropped while one plays
};

// The entry order is the slot number; only the startup default lies at the data folder's top
// level.
constexpr std::array<SlotInfo, clAudio::kSlotCount> kSlots = {{
    {"startup", "vorta.wav", true},
    {"error", "sounds/error.wav", true},
    {"warning", "sounds/warning.wav", true},
    {"shuffle", "sounds/shuffle.wav", false},
    {"card", "sounds/card.wav", false},
    {"move", "sounds/move.wav", true},
    {"undo", "sounds/undo.wav", true},
    {"select", "sounds/select.wav", true},
    {"victory", "sounds/victory.wav", true},
    {"loss", "sounds/loss.wav", true},
}};

// IsSlot covers 0 to 9, every slot with a stored setting; IsLoadedSlot covers 1 to 9, the slots
// kept in memory.
bool IsSlot(int slot) { return slot >= 0 && slot < clAudio::kSlotCount; }
bool IsLoadedSlot(int slot) { return slot >= 1 && slot < clAudio::kSlotCount; }

} // namespace

clAudio::clAudio(std::unique_ptr<clAudioOutput> output) : m_output(std::move(output))
{
    // No output given means the sink output.
    if (!m_output)
        m_output = std::make_unique<clAudioSinkOutput>();
}

// The output may still be reading one of the waves, so it goes quiet before they are freed.
clAudio::~clAudio() { m_output->Stop(); }

// A slot outside 0 to 9 gives an empty string here and in DefaultFile.
const char *clAudio::ValueName(int slot) { return IsSlot(slot) ? kSlots[slot].valueName : ""; }

const char *clAudio::DefaultFile(int slot) { return IsSlot(slot) ? kSlots[slot].defaultFile : ""; }

void clAudio::Initialize(const std::string &dataFolder)
{
    m_dataFolder = dataFolder;
    // Each slot is dropped before loading, so calling Initialize again leaves no stale wave, and a
    // slot that is off ends up empty.
    for (int slot = 1; slot < kSlotCount; ++slot) {
        const SlotSetting setting = GetSlot(slot);
        DropSlot(slot);
        if (setting.on)
            LoadSlot(slot, setting.file);
    }
    const SlotSetting startup = GetSlot(0);
    if (m_enabled && startup.on)
        PlayFromDisk(startup.file);
}

void clAudio::Play(int slot)
{
    if (!m_enabled || !IsLoadedSlot(slot) || m_sounds[slot].IsEmpty())
        return;
    // A slot that does not cut (shuffle, card) is skipped while the output is playing.
    if (!kSlots[slot].cuts && m_output->IsPlaying())
        return;
    m_output->Play(m_sounds[slot]);
}

clAudio::SlotSetting clAudio::GetSlot(int slot) const
{
    if (!IsSlot(slot))
        return {};
    // A value that is not there leaves the preset "*" in place: the slot plays its default.
    std::string value = "*";
    clRegistryKey key;
    if (key.OpenRead(kRegistryKey))
        key.ReadString(kSlots[slot].valueName, value);
    // "*", stored or preset, means the default file, on; an empty value means off but still
    // reports the default file.
    if (value == "*")
        return {kSlots[slot].defaultFile, true};
    if (value.empty())
        return {kSlots[slot].defaultFile, false};
    return {value, true};
}

void clAudio::SetSlot(int slot, const std::string &file)
{
    if (!IsSlot(slot))
        return;
    // Slot 0 is only stored; it is read from disk when played.
    if (IsLoadedSlot(slot)) {
        DropSlot(slot);
        LoadSlot(slot, file);
    }
    // The value is stored even when the file fails to load.
    StoreValue(slot, file);
}

void clAudio::ClearSlot(int slot)
{
    if (!IsSlot(slot))
        return;
    if (IsLoadedSlot(slot))
        DropSlot(slot);
    StoreValue(slot, "");
}

// Ignores m_enabled and goes through m_loose, like the startup sound.
void clAudio::Preview(const std::string &file) { PlayFromDisk(file); }

bool clAudio::HasSound(int slot) const { return IsLoadedSlot(slot) && !m_sounds[slot].IsEmpty(); }

std::string clAudio::PathOf(const std::string &file) const
{
    const std::filesystem::path path(file);
    // Absolute paths, and every path while no data folder is set, are used as given; otherwise
    // "sounds/card.wav" in data folder D becomes D/sounds/card.wav.
    if (path.is_absolute() || m_dataFolder.empty())
        return file;
    return (std::filesystem::path(m_dataFolder) / path).string();
}

bool clAudio::LoadSlot(int slot, const std::string &file) { return m_sounds[slot].Load(PathOf(file)); }

void clAudio::DropSlot(int slot)
{
    // An empty slot returns early and leaves a playing sound alone.
    if (m_sounds[slot].IsEmpty())
        return;
    m_output->Stop();
    m_sounds[slot].Clear();
}

void clAudio::PlayFromDisk(const std::string &file)
{
    // The output is stopped before m_loose is reloaded, since it may be playing it; a file that
    // fails to load plays nothing.
    m_output->Stop();
    if (m_loose.Load(PathOf(file)))
        m_output->Play(m_loose);
}

void clAudio::StoreValue(int slot, const std::string &value)
{
    clRegistryKey key;
    // When the key cannot be opened for writing, the value is not stored and nothing reports it.
    if (key.OpenWrite(kRegistryKey))
        key.WriteString(kSlots[slot].valueName, value);
}
