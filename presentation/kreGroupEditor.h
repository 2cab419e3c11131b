#pragma once
// The game groups editor, on the groups file opened as a kreGroupDocument. The editable list
// 1233 names the groups that can be edited (all but the favourites' kind), list 1100 shows the
// chosen group's games, 1070 its enabled flag. Groups are created (1019) and removed (1203),
// games added (1072, the Add Games dialog) and deleted (1073, after a question), and a group
// of the automatic kind can be refilled from the catalogue (1059). OK saves the file when
// anything changed, which reloads the groups; a failed save is reported and keeps the dialog
// open. Cancel drops the changes (the document is the caller's copy; the file is untouched).

#include "clDialog.h"

#include <string>
#include <vector>

class QWidget;
class kreCatalogue;
class kreGameGroups;
class kreGroupDocument;

class kreGroupEditor : public clDialog {
public:
    static constexpr int kGroup = 1233;
    static constexpr int kGames = 1100;
    static constexpr int kEnabled = 1070;
    static constexpr int kCreate = 1019;
    static constexpr int kRemove = 1203;
    static constexpr int kAddGames = 1072;
    static constexpr int kDeleteGames = 1073;
    static constexpr int kResetDefaults = 1059;

    kreGroupEditor(kreGroupDocument &document, kreGameGroups &groups, const kreCatalogue &catalogue);
    static void RegisterTemplate();
    // True when OK saved a change (the groups are then reloaded and the caller's list should
    // read them again).
    static bool Run(QWidget *owner, kreGroupDocument &document, kreGameGroups &groups, const kreCatalogue &catalogue);

    void Initialize(QWidget *dialog) override;
    bool Command(QWidget *dialog, int notification, int id, QWidget *control) override;
    bool OK(QWidget *dialog) override;
    bool Changed() const { return m_changed; }
    bool Saved() const { return m_saved; }

    // The question asked before deleting games from a group, and its title.
    static std::string DeleteQuestion(const std::vector<std::string> &games, std::string &title);

private:
    void ShowGroup(QWidget *dialog, const QString &name);
    void ShowGames(QWidget *dialog);
    QString CurrentName(QWidget *dialog) const;

    kreGroupDocument &m_document;
    kreGameGroups &m_groups;
    const kreCatalogue &m_catalogue;
    QString m_shown;
    bool m_changed = false;
    bool m_saved = false;
};
