#pragma once
// What the dialog tests share: a settings store of their own in a temporary folder with the
// player Ann, the fixture catalogue of the group tests, and a way to act on the modal dialog
// that opens next (the test schedules its steps, then runs the dialog).

#include "clRegistryKey.h"
#include "clWindow.h"
#include "kreCatalogue.h"
#include "kreSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace dialogtest {

inline const std::filesystem::path kGroupsData = std::filesystem::path(QUILLON_TEST_DATA) / "groups";

// Parameterised cases are named by their name field.
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case> &info) const
    {
        return info.param.name;
    }
};

// Runs steps on the modal dialog that is open once the event loop runs; a dialog that never
// opens fails the test instead of hanging it.
inline void WhenOpen(std::function<void(QWidget *dialog)> steps)
{
    QTimer::singleShot(0, [steps = std::move(steps)] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) {
            ADD_FAILURE() << "no dialog open";
            return;
        }
        steps(dialog);
    });
}

inline void Click(QWidget *dialog, int id)
{
    auto *button = qobject_cast<QAbstractButton *>(clWindow::FindItem(dialog, id));
    ASSERT_NE(button, nullptr) << "no button " << id;
    button->click();
}

// Answers the question that the next step asks (prompt 130) and notes its text and title.
inline void AnswerPrompt(bool yes, std::string *question = nullptr, std::string *title = nullptr)
{
    WhenOpen([=](QWidget *prompt) {
        if (question != nullptr)
            *question = clWindow::FindItem(prompt, 1000)->property("text").toString().toStdString();
        if (title != nullptr)
            *title = prompt->windowTitle().toStdString();
        Click(prompt, yes ? 1 : 2);
    });
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        clRegistryKey::UseStoreFile(m_folder.filePath("store.ini").toStdString());
        ASSERT_TRUE(kreSettings::AddPlayer("Ann"));
        ASSERT_TRUE(m_settings.ChooseStartPlayer());
        ASSERT_TRUE(m_catalogue.Load((kGroupsData / "catalogue.xml").c_str(), nullptr)) << m_catalogue.LastError();
    }
    void TearDown() override { clRegistryKey::UseStoreFile(""); }

    // The value as the store holds it for the player.
    static std::int32_t StoredNumber(const std::string &player, const char *name, std::int32_t fallback = -1)
    {
        clRegistryKey key;
        std::int32_t value = fallback;
        if (key.OpenRead(std::string(kreSettings::kPlayersKey) + "\\" + player))
            key.ReadNumber(name, value);
        return value;
    }
    static std::string StoredText(const std::string &player, const char *name)
    {
        clRegistryKey key;
        std::string value;
        if (key.OpenRead(std::string(kreSettings::kPlayersKey) + "\\" + player))
            key.ReadString(name, value);
        return value;
    }

    QTemporaryDir m_folder;
    kreSettings m_settings;
    kreCatalogue m_catalogue;
};

} // namespace dialogtest
