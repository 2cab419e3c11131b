#pragma once
// The player-name dialog: asked at the first start, when no player exists yet. The field starts
// with the user's login name; "OK" is taken only with a name that can be a player's (not empty,
// at most 63 characters, no path separators).

#include "clDialog.h"

#include <string>

class kreNameDialog : public clDialog {
public:
    static constexpr int kNameField = 1001;
    static constexpr const char *kCaption = "Quillon";
    static constexpr const char *kPrompt =
        "Please enter a player name.  Settings, statistics, and games are saved for each player.";

    static constexpr const char *kAddPlayerCaption = "Add Player";
    static constexpr const char *kAddPlayerPrompt = "Please enter a player name.";

    // Registers the dialog's layout under its resource number (once per program).
    static void RegisterTemplate();
    // The same dialog asking for one more player (the Players options page).
    static void RegisterAddPlayerTemplate();

    void Initialize(QWidget *dialog) override;
    bool OK(QWidget *dialog) override;

    const std::string &Name() const { return m_name; }

private:
    static void RegisterLayout(int resource, const char *caption, const char *text);

    std::string m_name;
};
