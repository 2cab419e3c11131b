#pragma once
// The seven pages of the options sheet (kreOptionsSheet.h), each a property page with the
// controls of its resource number. Every page compares its controls with the settings after
// each change (Differs) and marks the sheet changed while anything differs.

#include "clAudio.h"
#include "clPropertyPage.h"
#include "kreOptionsSheet.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class kreOptionsPageBase : public clPropertyPage {
public:
    kreOptionsPageBase(int resource, const char *title, Template layout, kreOptionsHost &host);
    bool Command(QWidget *page, int notification, int id, QWidget *control) override;
    bool CheckChanges(QWidget *page) override;
    // Whether the controls differ from the settings.
    virtual bool Differs(QWidget *page) const = 0;

protected:
    // Re-checks the page after a change of its controls.
    void Changed();
    // Connects the page's lists once per sheet.
    virtual void Connect(QWidget *) {}
    void ConnectOnce(QWidget *page);
    static void Call(const std::function<void()> &hook)
    {
        if (hook)
            hook();
    }

    kreOptionsHost &m_host;

private:
    QWidget *m_connected = nullptr;
};

// General (150).
class kreOptionsPage : public kreOptionsPageBase {
public:
    static constexpr int kAutoSave = 1039, kPrompt = 1040, kConfirm = 1041, kPlayed = 1042, kRecent = 1043,
                         kKeyboard = 1044;
    // Our own: New Game deals only numbers the solver proves winnable.
    static constexpr int kWinnable = 1240;
    explicit kreOptionsPage(kreOptionsHost &host);
    void Initialize(QWidget *page) override;
    bool Apply(QWidget *page) override;
    bool Differs(QWidget *page) const override;
    // A count field: a number, negative or unreadable giving 0.
    static std::int32_t ReadCount(QWidget *page, int id);
};

// Interface (151).
class kreInterfacePage : public kreOptionsPageBase {
public:
    static constexpr int kToolBar = 1045, kListLabels = 1046, kGameLabels = 1000, kStatusBar = 1047,
                         kShowTimer = 1048, kDateTime = 1049, kAutoScroll = 1050, kTaskbarIcon = 1051;
    explicit kreInterfacePage(kreOptionsHost &host);
    void Initialize(QWidget *page) override;
    bool Command(QWidget *page, int notification, int id, QWidget *control) override;
    bool Apply(QWidget *page) override;
    bool Differs(QWidget *page) const override;
};

// Graphics (152).
class kreGraphicsPage : public kreOptionsPageBase {
public:
    static constexpr int kCardSet = 1033, kCardSize = 1036, kSelectBack = 1052, kShading = 1053, kShadeColour = 1054,
                         kDownload = 1055, kAnimation = 1056, kDealAnimation = 1057, kUndoAnimation = 1058;
    static constexpr int kCustomItem = 6;
    explicit kreGraphicsPage(kreOptionsHost &host);
    void Initialize(QWidget *page) override;
    bool Command(QWidget *page, int notification, int id, QWidget *control) override;
    bool Apply(QWidget *page) override;
    bool Differs(QWidget *page) const override;
    std::int32_t ShadeColour() const { return m_shade; }
    void SetShadeColour(std::int32_t colour) { m_shade = colour; }

private:
    void Connect(QWidget *page) override;
    void PaintSwatch(QWidget *page);

    std::int32_t m_minSize = 0;
    std::int32_t m_maxSize = 0;
    std::int32_t m_shade = 0x808080;
};

// Background (153).
class kreBackgroundPage : public kreOptionsPageBase {
public:
    static constexpr int kUseGlobal = 1059, kGlobalLabel = 1000, kSolid = 1028, kFaded = 1060, kStretched = 1061,
                         kTiled = 1062, kColour = 1063, kSwatch = 1068, kImage = 1064, kBrowse = 1065, kReset = 1066,
                         kCopyGlobal = 1067;
    explicit kreBackgroundPage(kreOptionsHost &host);
    void Initialize(QWidget *page) override;
    bool Command(QWidget *page, int notification, int id, QWidget *control) override;
    bool Apply(QWidget *page) override;
    bool Differs(QWidget *page) const override;
    // The background the page edits, as stored.
    kreGameBackground Stored() const;
    const kreGameBackground &Chosen() const { return m_chosen; }
    void SetColour(QWidget *page, std::int32_t colour);
    // The pictures the list offers from the data folder.
    static std::vector<std::string> PictureFiles(const QString &dataFolder);

private:
    void Connect(QWidget *page) override;
    void Show(QWidget *page, const kreGameBackground &background);
    void EnableMode(QWidget *page);
    void ReadChoice(QWidget *page);
    void ResetAllGames(bool toGlobal);

    kreGameBackground m_chosen;
};

// Audio (154).
class kreAudioPage : public kreOptionsPageBase {
public:
    static constexpr int kSounds = 1069, kType = 1002, kPlayThis = 1070, kFile = 1071, kPreview = 1027, kBrowse = 1065,
                         kReset = 1059, kResetAll = 1066;
    static constexpr const char *kNote = "Note: Any changes to audio options apply to all players.";
    explicit kreAudioPage(kreOptionsHost &host);
    void Initialize(QWidget *page) override;
    bool Command(QWidget *page, int notification, int id, QWidget *control) override;
    bool Apply(QWidget *page) override;
    bool Differs(QWidget *page) const override;
    // What the page holds for a slot.
    const std::string &File(int slot) const { return m_files[static_cast<std::size_t>(slot)]; }
    bool IsOn(int slot) const { return m_on[static_cast<std::size_t>(slot)]; }
    void SetFile(QWidget *page, const std::string &file);

private:
    void Connect(QWidget *page) override;
    void ShowSlot(QWidget *page);
    void EnableAll(QWidget *page);

    std::array<std::string, clAudio::kSlotCount> m_files;
    std::array<bool, clAudio::kSlotCount> m_changed = {};
    std::array<bool, clAudio::kSlotCount> m_on = {};
    int m_slot = 0;
};

// Players (155).
class krePlayersPage : public kreOptionsPageBase {
public:
    static constexpr int kList = 1001, kAdd = 1072, kDelete = 1073, kName = 1002, kLocation = 1007, kEmail = 1008,
                         kTimeout = 1074;
    static constexpr std::int32_t kDefaultTimeout = 15;
    explicit krePlayersPage(kreOptionsHost &host);
    void Initialize(QWidget *page) override;
    bool Command(QWidget *page, int notification, int id, QWidget *control) override;
    bool Apply(QWidget *page) override;
    bool Differs(QWidget *page) const override;
    // The timeout field: values below 1 or unreadable give 15.
    static std::int32_t ReadTimeout(QWidget *page);

private:
    struct Online {
        std::string name, location, email;
        std::int32_t timeout = kDefaultTimeout;
    };
    void Connect(QWidget *page) override;
    std::string Selected(QWidget *page) const;
    void ShowPlayer(QWidget *page, const std::string &player);
    Online ReadOnline(const std::string &player) const;
    void SwitchTo(QWidget *page, const std::string &player);

    Online m_loaded;
};

// Favorites (156).
class kreFavoritesPage : public kreOptionsPageBase {
public:
    static constexpr int kList = 1075, kAdd = 1072, kDelete = 1073, kDefaults = 1059, kEditGroups = 1233;
    explicit kreFavoritesPage(kreOptionsHost &host);
    void Initialize(QWidget *page) override;
    bool Command(QWidget *page, int notification, int id, QWidget *control) override;
    bool Apply(QWidget *page) override;
    bool Differs(QWidget *) const override { return m_modified; }
    // Whether the player's records mark the game a favourite (a popular game without a key is).
    bool IsFavourite(int entry) const;
    const std::vector<bool> &Favourites() const { return m_favourite; }

private:
    void Connect(QWidget *page) override;
    void Fill(QWidget *page);

    std::vector<bool> m_favourite; // by catalogue entry
    bool m_modified = false;
};
