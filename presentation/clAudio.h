#pragma once
// The program's sounds: ten slots, one per game event, each playing a short WAV file. Slots 1
// to 9 hold their whole file in memory from the start, so playing one reads nothing from disk;
// the startup sound (slot 0) is read from its file once, when the program starts.
//
// The slot files are shared by all players and stored as string values of the key
// "software\Brindle\Quillon\1.0\sounds", named after the slot ("startup", "error", ...): a
// missing value means the slot's default file, an empty string switches the slot off, anything
// else is the file's path. Default files, and stored paths that are not absolute, are found in
// the program's data folder. Whether sounds play at all is the current player's "sounds"
// setting, which the caller hands in with SetEnabled.
//
// There is one voice. "shuffle" and "card" are dropped while another sound plays (a deal asks
// for dozens of them in a row); every other slot cuts a playing sound. A file that cannot be
// read or is not a plain WAV sound leaves its slot silent without a message.

#include "clAudioOutput.h"
#include "clWave.h"
#include "game/kreSoundSink.h"

#include <array>
#include <memory>
#include <string>

class clAudio : public kreSoundSink {
public:
    static constexpr int kSlotCount = 10;
    static constexpr const char *kRegistryKey = "software\\Brindle\\Quillon\\1.0\\sounds";

    struct SlotSetting {
        std::string file;
        bool on = true;
        bool operator==(const SlotSetting &) const = default;
    };

    // Plays through the given output; none means the system's sound output.
    explicit clAudio(std::unique_ptr<clAudioOutput> output = nullptr);
    ~clAudio() override;
    clAudio(const clAudio &) = delete;
    clAudio &operator=(const clAudio &) = delete;

    // The value name and the default file (relative to the data folder) of a slot 0..9.
    static const char *ValueName(int slot);
    static const char *DefaultFile(int slot);

    // The current player's "sounds" setting; off silences everything, the startup sound too.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }

    // Takes every slot's file from the store, loads slots 1-9 and, when sounds are on, plays
    // the startup sound. It does not fail: a slot whose file is missing stays silent.
    void Initialize(const std::string &dataFolder);

    // Plays slot 1..9 without waiting for it to end.
    void Play(int slot);
    void Play(kreSound sound) override { Play(static_cast<int>(sound)); }

    // The slot's file and whether it is on, as the store has them.
    SlotSetting GetSlot(int slot) const;
    // Gives the slot a new file (stored, and loaded for slots 1-9).
    void SetSlot(int slot, const std::string &file);
    // Switches the slot off (stored as an empty value).
    void ClearSlot(int slot);
    // Plays any file at once, cutting a playing sound, whatever the "sounds" setting: the
    // player asked to hear it.
    void Preview(const std::string &file);

    // Whether slot 1..9 has a sound in memory.
    bool HasSound(int slot) const;

private:
    std::string PathOf(const std::string &file) const;
    bool LoadSlot(int slot, const std::string &file);
    void DropSlot(int slot);
    void PlayFromDisk(const std::string &file);
    void StoreValue(int slot, const std::string &value);

    std::unique_ptr<clAudioOutput> m_output;
    std::array<clWave, kSlotCount> m_sounds;
    // The startup sound or a preview, read from its file when it is played.
    clWave m_loose;
    std::string m_dataFolder;
    bool m_enabled = true;
};
