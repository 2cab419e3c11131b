#include "clAudio.h"
#include "clAudioSinkOutput.h"
#include "clMemory.h"
#include "clRegistryKey.h"
#include "clWave.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum Slot { kStartup, kError, kWarning, kShuffle, kCard, kMove, kUndo, kSelect, kVictory, kLoss };

void Put16(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void Put32(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(std::vector<std::uint8_t> &out, const char *tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

struct WaveShape {
    int code = 1;
    int channels = 1;
    int rate = 8000;
    int bits = 16;
    std::uint32_t frames = 80;
};

// A WAV file image: RIFF header, a "fmt " chunk, an odd-sized chunk to skip, the samples.
std::vector<std::uint8_t> MakeWave(const WaveShape &shape)
{
    std::vector<std::uint8_t> out;
    const std::uint32_t frameBytes = std::uint32_t(shape.channels * shape.bits / 8);
    const std::uint32_t dataBytes = shape.frames * frameBytes;
    PutTag(out, "RIFF");
    Put32(out, 0);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, std::uint32_t(shape.code));
    Put16(out, std::uint32_t(shape.channels));
    Put32(out, std::uint32_t(shape.rate));
    Put32(out, std::uint32_t(shape.rate) * frameBytes);
    Put16(out, frameBytes);
    Put16(out, std::uint32_t(shape.bits));
    PutTag(out, "LIST");
    Put32(out, 3);
    PutTag(out, "abc");
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::uint32_t i = 0; i < dataBytes; ++i)
        out.push_back(std::uint8_t(i * 7));
    const std::uint32_t riffSize = std::uint32_t(out.size() - 8);
    std::memcpy(out.data() + 4, &riffSize, 4);
    return out;
}

void WriteFile(const fs::path &path, const std::vector<std::uint8_t> &bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Stands in for the sound card: records what was started and stopped; a test says whether
// the voice is still busy.
class RecordingOutput : public clAudioOutput {
public:
    struct Log {
        std::vector<std::int64_t> played; // the duration of each wave started, in ms
        int stops = 0;
        bool busy = false;
    };
    explicit RecordingOutput(Log &log) : m_log(log) {}
    void Play(const clWave &wave) override { m_log.played.push_back(wave.DurationMs()); }
    void Stop() override { ++m_log.stops; }
    bool IsPlaying() const override { return m_log.busy; }

private:
    Log &m_log;
};

// Every slot's default file exists in a temp data folder; slot n's sound lasts 10 × (n + 1)
// ms, so a recorded duration says which slot played.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_folder = fs::temp_directory_path() / ("quillon-audio-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        clRegistryKey::UseStoreFile((m_folder / "store.conf").string());
        for (int slot = 0; slot < clAudio::kSlotCount; ++slot)
            WriteFile(m_folder / clAudio::DefaultFile(slot), MakeWave({.frames = 80u * std::uint32_t(slot + 1)}));
    }
    void TearDown() override
    {
        clRegistryKey::UseStoreFile("");
        fs::remove_all(m_folder);
    }

    static std::int64_t DurationOf(int slot) { return 10 * (slot + 1); }

    void Store(int slot, const std::string &value)
    {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenWrite(clAudio::kRegistryKey));
        ASSERT_TRUE(key.WriteString(clAudio::ValueName(slot), value));
    }
    std::string Stored(int slot)
    {
        std::string value = "(none)";
        clRegistryKey key;
        if (key.OpenRead(clAudio::kRegistryKey))
            key.ReadString(clAudio::ValueName(slot), value);
        return value;
    }

    std::unique_ptr<clAudio> Start(bool soundsOn)
    {
        auto audio = std::make_unique<clAudio>(std::make_unique<RecordingOutput>(m_log));
        audio->SetEnabled(soundsOn);
        audio->Initialize(m_folder.string());
        return audio;
    }

    fs::path m_folder;
    RecordingOutput::Log m_log;
};

TEST_F(AudioTest, SoundsOnPlaysTheStartupSoundOnceAndLoadsEveryOtherSlot)
{
    auto audio = Start(true);
    EXPECT_EQ(m_log.played, (std::vector<std::int64_t>{DurationOf(kStartup)}));
    for (int slot = 1; slot < clAudio::kSlotCount; ++slot)
        EXPECT_TRUE(audio->HasSound(slot)) << clAudio::ValueName(slot);
    EXPECT_FALSE(audio->HasSound(kStartup));
}

TEST_F(AudioTest, SoundsOffPlaysNothingNotEvenAtStart)
{
    auto audio = Start(false);
    for (int slot = 0; slot < clAudio::kSlotCount; ++slot)
        audio->Play(slot);
    audio->Play(kreSound::Victory);
    EXPECT_TRUE(m_log.played.empty());
    // The sounds stay loaded, so switching them on needs no new start.
    audio->SetEnabled(true);
    audio->Play(kreSound::Victory);
    EXPECT_EQ(m_log.played, (std::vector<std::int64_t>{DurationOf(kVictory)}));
}

TEST_F(AudioTest, EachSlotPlaysItsOwnSound)
{
    auto audio = Start(false);
    audio->SetEnabled(true);
    for (int slot = 1; slot < clAudio::kSlotCount; ++slot)
        audio->Play(static_cast<kreSound>(slot));
    std::vector<std::int64_t> expected;
    for (int slot = 1; slot < clAudio::kSlotCount; ++slot)
        expected.push_back(DurationOf(slot));
    EXPECT_EQ(m_log.played, expected);
}

TEST_F(AudioTest, ShuffleAndCardAreDroppedWhileASoundPlaysEveryOtherSlotCutsIt)
{
    auto audio = Start(false);
    audio->SetEnabled(true);
    m_log.busy = true;
    std::vector<std::int64_t> expected;
    for (int slot = 1; slot < clAudio::kSlotCount; ++slot) {
        audio->Play(slot);
        if (slot != kShuffle && slot != kCard)
            expected.push_back(DurationOf(slot));
    }
    EXPECT_EQ(m_log.played, expected);
}

TEST_F(AudioTest, ASecondCardWhileTheFirstPlaysIsDroppedAndAMoveCutsIt)
{
    auto audio = Start(false);
    audio->SetEnabled(true);
    audio->Play(kreSound::Card);
    m_log.busy = true;
    audio->Play(kreSound::Card);
    audio->Play(kreSound::Move);
    EXPECT_EQ(m_log.played, (std::vector<std::int64_t>{DurationOf(kCard), DurationOf(kMove)}));
}

TEST_F(AudioTest, AnEmptyStoredValueSilencesTheSlotAndReadsAsTheDefaultSwitchedOff)
{
    Store(kUndo, "");
    auto audio = Start(true);
    EXPECT_FALSE(audio->HasSound(kUndo));
    audio->Play(kreSound::Undo);
    EXPECT_EQ(m_log.played.size(), 1u); // the startup sound only
    EXPECT_EQ(audio->GetSlot(kUndo), (clAudio::SlotSetting{"sounds/undo.wav", false}));
}

TEST_F(AudioTest, AnEmptyStartupValueKeepsTheStartQuiet)
{
    Store(kStartup, "");
    auto audio = Start(true);
    EXPECT_TRUE(m_log.played.empty());
}

TEST_F(AudioTest, GetSlotReadsMissingEmptyAndStoredValues)
{
    Store(kError, "");
    Store(kMove, "/usr/share/sounds/move-mine.wav");
    clAudio audio(std::make_unique<RecordingOutput>(m_log));
    EXPECT_EQ(audio.GetSlot(kWarning), (clAudio::SlotSetting{"sounds/warning.wav", true}));
    EXPECT_EQ(audio.GetSlot(kStartup), (clAudio::SlotSetting{"vorta.wav", true}));
    EXPECT_EQ(audio.GetSlot(kError), (clAudio::SlotSetting{"sounds/error.wav", false}));
    EXPECT_EQ(audio.GetSlot(kMove), (clAudio::SlotSetting{"/usr/share/sounds/move-mine.wav", true}));
}

TEST_F(AudioTest, AStoredPathReplacesTheDefaultFile)
{
    WriteFile(m_folder / "mine" / "loud.wav", MakeWave({.frames = 8000}));
    Store(kSelect, (m_folder / "mine" / "loud.wav").string());
    Store(kVictory, "mine/loud.wav"); // relative paths start in the data folder
    auto audio = Start(false);
    audio->SetEnabled(true);
    audio->Play(kreSound::Select);
    audio->Play(kreSound::Victory);
    EXPECT_EQ(m_log.played, (std::vector<std::int64_t>{1000, 1000}));
}

TEST_F(AudioTest, MissingOrBrokenFilesLeaveTheirSlotsSilent)
{
    Store(kCard, (m_folder / "nowhere.wav").string());
    WriteFile(m_folder / "text.wav", {'h', 'e', 'l', 'l', 'o'});
    Store(kMove, (m_folder / "text.wav").string());
    fs::remove(m_folder / clAudio::DefaultFile(kStartup));
    auto audio = Start(true);
    EXPECT_FALSE(audio->HasSound(kCard));
    EXPECT_FALSE(audio->HasSound(kMove));
    EXPECT_TRUE(audio->HasSound(kUndo));
    audio->Play(kreSound::Card);
    audio->Play(kreSound::Move);
    EXPECT_TRUE(m_log.played.empty());
}

TEST_F(AudioTest, SetSlotStoresThePathAndLoadsItStoppingThePlayingSoundFirst)
{
    WriteFile(m_folder / "other.wav", MakeWave({.frames = 4000}));
    auto audio = Start(false);
    audio->SetEnabled(true);
    const int stopsBefore = m_log.stops;
    audio->SetSlot(kLoss, (m_folder / "other.wav").string());
    EXPECT_GT(m_log.stops, stopsBefore);
    EXPECT_EQ(Stored(kLoss), (m_folder / "other.wav").string());
    audio->Play(kreSound::Loss);
    EXPECT_EQ(m_log.played, (std::vector<std::int64_t>{500}));
    EXPECT_EQ(audio->GetSlot(kLoss), (clAudio::SlotSetting{(m_folder / "other.wav").string(), true}));
}

TEST_F(AudioTest, ClearSlotStoresAnEmptyValueAndSilencesTheSlot)
{
    auto audio = Start(false);
    audio->SetEnabled(true);
    const int stopsBefore = m_log.stops;
    audio->ClearSlot(kShuffle);
    EXPECT_GT(m_log.stops, stopsBefore);
    EXPECT_EQ(Stored(kShuffle), "");
    audio->Play(kreSound::Shuffle);
    EXPECT_TRUE(m_log.played.empty());
    EXPECT_EQ(audio->GetSlot(kShuffle), (clAudio::SlotSetting{"sounds/shuffle.wav", false}));
}

TEST_F(AudioTest, PreviewPlaysAFileEvenWithSoundsOff)
{
    WriteFile(m_folder / "try.wav", MakeWave({.frames = 1600}));
    auto audio = Start(false);
    m_log.busy = true;
    audio->Preview((m_folder / "try.wav").string());
    audio->Preview((m_folder / "absent.wav").string());
    EXPECT_EQ(m_log.played, (std::vector<std::int64_t>{200}));
}

// The system output on a machine without a sound device (the test machines have none): the
// whole round of start, plays and changes runs through without a message, a crash or a wait.
TEST_F(AudioTest, TheSystemOutputWithoutADeviceStaysQuiet)
{
    int argc = 1;
    char name[] = "test_presentation";
    char *argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    clAudio audio;
    audio.SetEnabled(true);
    audio.Initialize(m_folder.string());
    for (int round = 0; round < 3; ++round)
        for (int slot = 1; slot < clAudio::kSlotCount; ++slot)
            audio.Play(slot);
    audio.Preview((m_folder / clAudio::DefaultFile(kVictory)).string());
    audio.ClearSlot(kVictory);
    EXPECT_FALSE(audio.HasSound(kVictory));
}

struct WaveCase {
    const char *name;
    WaveShape shape;
    bool accepted;
    std::int64_t durationMs;
};

class WaveParseTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveParseTest, TakesPlainSoundsAndRefusesTheRest)
{
    const std::vector<std::uint8_t> bytes = MakeWave(GetParam().shape);
    auto block = std::make_unique<clMemory>(static_cast<std::int32_t>(bytes.size()));
    block->Copy(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    clWave wave;
    ASSERT_EQ(wave.Parse(std::move(block), bytes.size()), GetParam().accepted);
    EXPECT_EQ(wave.IsEmpty(), !GetParam().accepted);
    EXPECT_EQ(wave.DurationMs(), GetParam().durationMs);
    if (GetParam().accepted) {
        EXPECT_EQ(wave.SampleBytes(), GetParam().shape.frames * std::uint32_t(wave.Format().BytesPerFrame()));
        EXPECT_EQ(wave.Samples()[1], 7);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Waves, WaveParseTest,
    ::testing::Values(WaveCase{"Mono16", {}, true, 10},
                      WaveCase{"Stereo8", {.channels = 2, .rate = 22050, .bits = 8, .frames = 22050}, true, 1000},
                      WaveCase{"Float32", {.code = 3, .rate = 44100, .bits = 32, .frames = 441}, true, 10},
                      WaveCase{"Compressed", {.code = 2, .bits = 4}, false, 0},
                      WaveCase{"NoChannels", {.channels = 0}, false, 0},
                      WaveCase{"Bits24", {.bits = 24}, false, 0},
                      WaveCase{"NoSamples", {.frames = 0}, false, 0}),
    [](const ::testing::TestParamInfo<WaveCase> &c) { return std::string(c.param.name); });

TEST(WaveFileTest, ACutShortDataChunkKeepsWhatArrivedAndOtherFilesAreRefused)
{
    std::vector<std::uint8_t> bytes = MakeWave({.frames = 80});
    bytes.resize(bytes.size() - 61); // 99 sample bytes left: 49 whole frames
    auto block = std::make_unique<clMemory>(static_cast<std::int32_t>(bytes.size()));
    block->Copy(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    clWave wave;
    ASSERT_TRUE(wave.Parse(std::move(block), bytes.size()));
    EXPECT_EQ(wave.SampleBytes(), 98u);

    const std::string others[] = {std::string("RIFF\x04\0\0\0WAVE", 12), std::string("RIFX\0\0\0\0WAVEfmt ", 16),
                                  "short"};
    for (const std::string &s : others) {
        auto other = std::make_unique<clMemory>(static_cast<std::int32_t>(s.size()));
        other->Copy(s.data(), static_cast<std::int32_t>(s.size()));
        EXPECT_FALSE(wave.Parse(std::move(other), s.size())) << s;
        EXPECT_TRUE(wave.IsEmpty());
    }
    EXPECT_FALSE(wave.Load("/nonexistent/quillon.wav"));
}

} // namespace
