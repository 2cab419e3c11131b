#pragma once
// The screen the window opens on and returns to: the list of games. This one shows the list's
// columns over an empty table area with the list's title, menu and tool tips; choosing and
// starting games comes with the full list screen.

#include "game/kreGame.h"

class QTreeWidget;
class kreInterface;

class kreGameListScreen : public kreGame {
public:
    explicit kreGameListScreen(kreInterface &owner);
    ~kreGameListScreen() override;

    bool Initialize() override;
    void Shutdown() override;
    void ShowRules() override;
    const char *GetToolTip(int command) const override;
    void PlayerChanged(const char *player) override;
    bool IsGameList() const override { return true; }
    void UpdateTitle() override;
    bool StartGameByName(const char *name) override;
    bool OpenGameFile(const char *path) override;

    QTreeWidget *List() const { return m_list; }

private:
    kreInterface &m_owner;
    QTreeWidget *m_list = nullptr;
};
