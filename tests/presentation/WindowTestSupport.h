#pragma once
// A main window for tests: its own settings store in a temporary folder with one player, an
// empty catalogue, and a recording screen standing in for the game list (or a running game)
// that logs every operation the window calls.

#include "clRegistryKey.h"
#include "game/kreGame.h"
#include "kreCatalogue.h"
#include "kreInterface.h"
#include "kreSettings.h"
#include "table/kreTableGeometry.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class RecordingScreen : public kreGame {
public:
    RecordingScreen(std::vector<std::string> &log, bool gameList) : m_log(log), m_gameList(gameList) {}

    bool Initialize() override { return Note("Initialize"), m_starts; }
    void FailInitialize() { m_starts = false; }
    void Shutdown() override { Note("Shutdown"); }
    void NewGame() override { Note("NewGame"); }
    void SelectGame() override { Note("SelectGame"); }
    void NextGame() override { Note("NextGame"); }
    void PreviousGame() override { Note("PreviousGame"); }
    void RestartGame() override { Note("RestartGame"); }
    void RandomGame() override { Note("RandomGame"); }
    void OpenGame() override { Note("OpenGame"); }
    void SaveGame() override { Note("SaveGame"); }
    void Undo() override { Note("Undo"); }
    void Redo() override { Note("Redo"); }
    void TakeSnapshot() override { Note("TakeSnapshot"); }
    void BackToSnapshot() override { Note("BackToSnapshot"); }
    void ShowRules() override { Note("ShowRules"); }
    void Hint() override { Note("Hint"); }
    void PlaySelected() override { Note("PlaySelected"); }
    void AutoMove() override { Note("AutoMove"); }
    void Pause() override
    {
        Note("Pause");
        m_paused = !m_paused;
    }
    bool IsPaused() const override { return m_paused; }
    void ReservedCommand() override { Note("ReservedCommand"); }
    void ShowStatistics() override { Note("ShowStatistics"); }
    void ToggleFavorite() override { Note("ToggleFavorite"); }
    void ToggleGameSaving() override { Note("ToggleGameSaving"); }
    void ToggleAutoPlay() override { Note("ToggleAutoPlay"); }
    void CreateShortcut() override { Note("CreateShortcut"); }
    void ButtonDown(const kreTablePoint &point, int keys) override { NotePoint("ButtonDown", point, keys); }
    void ButtonUp(const kreTablePoint &point, int keys) override { NotePoint("ButtonUp", point, keys); }
    void RightButton(const kreTablePoint &point, int keys, bool right) override
    {
        NotePoint(right ? "RightButton" : "RightButton(left)", point, keys);
    }
    void PointerMove(const kreTablePoint &point, int keys) override { NotePoint("PointerMove", point, keys); }
    void DragMove(const kreTablePoint &point, int keys) override { NotePoint("DragMove", point, keys); }
    void DoubleClick(const kreTablePoint &point, int keys) override { NotePoint("DoubleClick", point, keys); }
    void Character(int key, int keys) override
    {
        Note("Character " + std::to_string(key) + " keys " + std::to_string(keys));
    }
    void PlayerChanged(const char *player) override { Note(std::string("PlayerChanged ") + player); }
    bool IsGameList() const override { return m_gameList; }
    bool StartGameByName(const char *name) override { return Note(std::string("StartGameByName ") + name), false; }
    bool OpenGameFile(const char *path) override { return Note(std::string("OpenGameFile ") + path), false; }
    void ViewReset() override { Note("ViewReset"); }
    void ViewLargeIcons() override { Note("ViewLargeIcons"); }
    void ViewSmallIcons() override { Note("ViewSmallIcons"); }
    void ViewList() override { Note("ViewList"); }
    void ViewDetails() override { Note("ViewDetails"); }
    bool CommandHook(int command) override { return command == m_claimed; }

    void Claim(int command) { m_claimed = command; }

private:
    void Note(const std::string &what) { m_log.push_back(what); }
    void NotePoint(const char *what, const kreTablePoint &point, int keys)
    {
        Note(std::string(what) + " " + std::to_string(point.x) + "," + std::to_string(point.y) + " keys " +
             std::to_string(keys));
    }

    std::vector<std::string> &m_log;
    bool m_gameList;
    bool m_paused = false;
    bool m_starts = true;
    int m_claimed = 0;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        clRegistryKey::UseStoreFile(m_folder.filePath("store.ini").toStdString());
        clRegistryKey player;
        ASSERT_TRUE(player.OpenWrite(std::string(kreSettings::kPlayersKey) + "\\Ann"));
        player.WriteBool("toolbar", true);
        player.Close();
        ASSERT_TRUE(m_settings.ChooseStartPlayer());
        m_window = std::make_unique<kreInterface>(m_settings, m_catalogue, m_folder.path());
        m_window->SetGameListFactory([this](kreInterface &) {
            auto screen = std::make_unique<RecordingScreen>(m_log, true);
            m_list = screen.get();
            return screen;
        });
        std::string failure;
        ASSERT_TRUE(m_window->Initialize(failure)) << failure;
        m_log.clear();
    }

    void TearDown() override
    {
        m_window.reset();
        clRegistryKey::UseStoreFile("");
    }

    // Makes a recording game screen current, as the list does when a game starts.
    RecordingScreen *StartGame()
    {
        auto screen = std::make_unique<RecordingScreen>(m_log, false);
        RecordingScreen *game = screen.get();
        m_window->SetScreen(std::move(screen));
        m_log.clear();
        return game;
    }

    QTemporaryDir m_folder;
    kreSettings m_settings;
    kreCatalogue m_catalogue;
    std::unique_ptr<kreInterface> m_window;
    std::vector<std::string> m_log;
    RecordingScreen *m_list = nullptr;
};
