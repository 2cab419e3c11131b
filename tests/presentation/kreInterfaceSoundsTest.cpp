// The window's sounds: at start the slots are loaded from the data folder and follow the
// player's "sounds" setting; playing them needs no audio device (this machine has none).

#include "WindowTestSupport.h"
#include "clAudio.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A window started on a data folder holding the shipped sounds.
class WindowSoundsTest : public WindowTest {
protected:
    void Restart(bool soundsOn)
    {
        const QString shipped = QStringLiteral(QUILLON_BUILD_DIR "/bin/sounds");
        ASSERT_TRUE(QDir(m_folder.path()).mkpath("sounds"));
        for (const QString &name : QDir(shipped).entryList({"*.wav"}, QDir::Files))
            QFile::copy(shipped + "/" + name, m_folder.filePath("sounds/" + name));
        m_window.reset();
        m_settings.Player().sounds = soundsOn;
        m_window = std::make_unique<kreInterface>(m_settings, m_catalogue, m_folder.path());
        std::string failure;
        ASSERT_TRUE(m_window->Initialize(failure)) << failure;
    }
};

TEST_F(WindowSoundsTest, StartLoadsEverySlotAndPlaysWithoutAnAudioDevice)
{
    Restart(true);
    clAudio *audio = m_window->Audio();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->IsEnabled());
    for (int slot = 1; slot < clAudio::kSlotCount; ++slot) {
        EXPECT_TRUE(audio->HasSound(slot)) << clAudio::ValueName(slot);
        audio->Play(slot);
    }
}

TEST_F(WindowSoundsTest, PlayersSoundsSettingSilencesTheSlots)
{
    Restart(false);
    ASSERT_NE(m_window->Audio(), nullptr);
    EXPECT_FALSE(m_window->Audio()->IsEnabled());
}

} // namespace
