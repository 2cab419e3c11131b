#include "clAudio.h"
#include "clRegistryKey.h"
#include "clWave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

const std::string kDataFolder = QUILLON_BUILD_DIR "/bin";

// The loudest sample of a 16-bit sound, as a fraction of full scale.
double Peak(const clWave &wave)
{
    int loudest = 0;
    const std::size_t count = wave.SampleBytes() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        std::int16_t sample = 0;
        std::memcpy(&sample, wave.Samples() + 2 * i, 2);
        loudest = std::max(loudest, std::abs(int(sample)));
    }
    return loudest / 32768.0;
}

class ShippedSoundTest : public ::testing::TestWithParam<int> {};

// Every default slot file the build makes is a short, audible, unclipped sound the player reads.
TEST_P(ShippedSoundTest, IsAShortAudibleWaveThePlayerReads)
{
    const std::string path = kDataFolder + "/" + clAudio::DefaultFile(GetParam());
    clWave wave;
    ASSERT_TRUE(wave.Load(path)) << path;
    EXPECT_EQ(wave.Format(), (clWaveFormat{1, 22050, 16, false}));
    EXPECT_GE(wave.DurationMs(), 50);
    EXPECT_LE(wave.DurationMs(), 1500);
    const double peak = Peak(wave);
    EXPECT_GT(peak, 0.25);
    EXPECT_LT(peak, 0.9);
    EXPECT_LE(std::filesystem::file_size(path), 64u * 1024u);
}

INSTANTIATE_TEST_SUITE_P(Slots, ShippedSoundTest, ::testing::Range(0, clAudio::kSlotCount),
                         [](const ::testing::TestParamInfo<int> &c) { return std::string(clAudio::ValueName(c.param)); });

// Sounds as a fresh installation has them: no stored values, every slot found and loaded.
TEST(ShippedSoundsTest, AFreshInstallationLoadsEverySlot)
{
    const std::string store =
        (std::filesystem::temp_directory_path() / ("quillon-sounds-" + std::to_string(::getpid()) + ".conf")).string();
    clRegistryKey::UseStoreFile(store);
    {
        class Silent : public clAudioOutput {
            void Play(const clWave &) override {}
            void Stop() override {}
            bool IsPlaying() const override { return false; }
        };
        clAudio audio(std::make_unique<Silent>());
        audio.SetEnabled(false);
        audio.Initialize(kDataFolder);
        for (int slot = 1; slot < clAudio::kSlotCount; ++slot)
            EXPECT_TRUE(audio.HasSound(slot)) << clAudio::ValueName(slot);
    }
    clRegistryKey::UseStoreFile("");
    std::filesystem::remove(store);
}

} // namespace
