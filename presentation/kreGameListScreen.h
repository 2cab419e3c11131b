#pragma once
// The screen the window opens on and returns to: the game groups on the left, the games of the
// chosen group on the right with the player's figures for each, and the player chooser in the
// tool bar. The player starts a game from here (double click, Enter, Play, Random, a name on
// the command line); the window then replaces this screen by the game's and makes a new list
// when the game closes, which selects the game last played.
//
// What the rows hold, which rows a group shows, their order and the status text are the
// records' (kreGameListRows, kreGameGroups); this class puts them on the screen and turns the
// player's clicks into those calls. Commands whose dialogs do not exist yet are greyed.

#include "clListView.h"
#include "game/kreGame.h"
#include "kreGameGroups.h"
#include "kreGameListRows.h"

#include <QPointer>

#include <string>
#include <vector>

class QComboBox;
class QPoint;
class QTreeWidget;
class kreGameListPanes;
class kreInterface;

class kreGameListScreen : public kreGame {
public:
    enum View { kLargeIcons = 0, kSmallIcons = 1, kList = 2, kDetails = 3 };
    // The default column widths, in column order.
    static constexpr int kDefaultWidths[kreGameListRows::kColumnCount] = {200, 112, 52, 52, 56, 56,
                                                                          56,  140, 76, 52, 56};
    // Group pictures after the twenty game pictures.
    static constexpr int kAllGamesPicture = 20;
    static constexpr int kOtherGroupPicture = 25;

    explicit kreGameListScreen(kreInterface &owner);
    ~kreGameListScreen() override;

    bool Initialize() override;
    void Shutdown() override;
    void NewGame() override;
    void RandomGame() override;
    void RestartGame() override;
    void ShowRules() override;
    void Hint() override;
    void ShowStatistics() override;
    bool CommandHook(int command) override;
    void PlaySelected() override;
    void ToggleFavorite() override;
    void OptionsChanged() override;
    const char *GetToolTip(int command) const override;
    void PlayerChanged(const char *player) override;
    bool IsGameList() const override { return true; }
    bool StartGameByName(const char *name) override;
    bool OpenGameFile(const char *path) override;
    void ViewReset() override;
    void ViewLargeIcons() override { SetView(kLargeIcons); }
    void ViewSmallIcons() override { SetView(kSmallIcons); }
    void ViewList() override { SetView(kList); }
    void ViewDetails() override { SetView(kDetails); }
    void UpdateTitle() override;

    // What tests and the benchmark look at.
    QTreeWidget *List() const;
    QTreeWidget *GroupsPane() const;
    QComboBox *PlayerChooser() const;
    kreGameListPanes *Panes() const;
    int CurrentGroup() const { return m_group; }
    const kreGameListRows &Rows() const { return m_rows; }
    // Makes the group of that index current, as a click on it does.
    void SelectGroup(int group);
    // Sorts by a column as a click on its header does.
    void ClickColumn(int column);
    // Reads the rows again and shows those the current group admits.
    void Refill();
    // The names of the shown games, top to bottom.
    std::vector<std::string> ShownGames() const;
    // The row index of the selected game; -1 without a selection.
    int SelectedRow() const;
    // Selects the shown game of that name; false when the group does not show it.
    bool SelectShownGame(const std::string &name);

private:
    bool CreatePanes();
    void LoadGroups();
    void BuildToolBar();
    void RemoveToolBarButtons();
    void FillPlayerChooser();
    void ChoosePlayer(const QString &name);
    void FillGroupsPane();
    void HighlightGroup();
    int StoredGroup() const;
    void ApplyColumns();
    void StoreColumns();
    void ApplyView();
    void SetView(int view);
    void SortRows();
    void WriteStatus();
    void UpdateCommands();
    void ShowContextMenu(const QPoint &position);
    void StartRow(int row);
    void LoadPictures();

    kreInterface &m_owner;
    kreGameGroups m_groups;
    kreGameListRows m_rows;
    clListView m_games;
    clListView m_groupsPane;
    QPointer<kreGameListPanes> m_panes;
    QPointer<QComboBox> m_chooser;
    int m_group = 0;
    int m_view = kLargeIcons;
    int m_sort = 0;
    int m_shownCount = 0;
    int m_played = 0;
    int m_recent = 0;
    bool m_labels = true;
    bool m_toolBarBuilt = false;
    bool m_initialized = false;
    bool m_filling = false;
};
