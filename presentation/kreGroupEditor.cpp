/*
 * Runs the game groups dialog on a kreGroupDocument. Run registers the widget template on first
 * use and builds an editor; it returns true only when OK saved a change. Initialize lists the
 * editable groups and shows the first. ShowGroup sets m_shown only to a group the document has,
 * and ShowGames refills the games list and enables the buttons from m_shown. Before reading or
 * changing games, the commands call FindGroup with m_shown, and the following document calls work
 * on that group. Every edit sets m_changed, which OK uses to decide whether to save.
 */
#include "kreGroupEditor.h"

#include "clCheckBox.h"
#include "clMultiSelectListBox.h"
#include "kreAddGameDialog.h"
#include "kreCatalogue.h"
#include "kreDialogParts.h"
#include "kreGameGroups.h"
#include "kreGroupDocument.h"
#include "krePromptDialog.h"
#include "kreResourceIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The combo box is looked up by id on each call, since the template, not the editor, creates the
// widgets.
QComboBox *GroupBox(QWidget *dialog) { return qobject_cast<QComboBox *>(clWindow::FindItem(dialog, kreGroupEditor::kGroup)); }

} // namespace

kreGroupEditor::kreGroupEditor(kreGroupDocument &document, kreGameGroups &groups, const kreCatalogue &catalogue)
    : m_document(document), m_groups(groups), m_catalogue(catalogue)
{
}

void kreGroupEditor::RegisterTemplate()
{
    // The lambda only builds widgets; Initialize and Command find them again through the ids given
    // here.
    clDialog::RegisterTemplate(kreResource::kGroupEditorDialog, [](clDialogWindow &dialog) {
        dialog.setWindowTitle(QStringLiteral("Game Groups"));
        auto *layout = new QVBoxLayout(&dialog);
        auto *top = new QGridLayout;
        QComboBox *group = kreDialogParts::Combo(&dialog, kGroup, true);
        // NoInsert keeps a typed name in the edit field for Create and Remove to read, instead of
        // adding it as an item.
        group->setInsertPolicy(QComboBox::NoInsert);
        group->setMinimumWidth(220);
        top->addWidget(kreDialogParts::Label(&dialog, QStringLiteral("&Group:"), group), 0, 0);
        top->addWidget(group, 0, 1);
        top->addWidget(kreDialogParts::Button(&dialog, kCreate, QStringLiteral("&Create New Group")), 0, 2);
        top->addWidget(kreDialogParts::Button(&dialog, kRemove, QStringLiteral("&Remove Group")), 1, 2);
        top->addWidget(kreDialogParts::CheckBox(&dialog, kEnabled, QStringLiteral("&Enable Group")), 1, 1);
        layout->addLayout(top);
        auto *middle = new QHBoxLayout;
        QListWidget *games = kreDialogParts::List(&dialog, kGames, true);
        games->setMinimumSize(240, 260);
        auto *left = new QVBoxLayout;
        left->addWidget(kreDialogParts::Label(&dialog, QStringLiteral("Ga&mes in this group:"), games));
        left->addWidget(games);
        middle->addLayout(left, 1);
        auto *side = new QVBoxLayout;
        side->addStretch(1);
        side->addWidget(kreDialogParts::Button(&dialog, kAddGames, QStringLiteral("&Add Games...")));
        side->addWidget(kreDialogParts::Button(&dialog, kDeleteGames, QStringLiteral("&Delete Games")));
        side->addWidget(kreDialogParts::Button(&dialog, kResetDefaults, QStringLiteral("Reset De&faults")));
        middle->addLayout(side);
        layout->addLayout(middle);
        kreDialogParts::AddOkCancel(dialog, layout);
    });
}

bool kreGroupEditor::Run(QWidget *owner, kreGroupDocument &document, kreGameGroups &groups, const kreCatalogue &catalogue)
{
    if (!HasTemplate(kreResource::kGroupEditorDialog))
        RegisterTemplate();
    kreGroupEditor editor(document, groups, catalogue);
    // An OK with no change closes the dialog but returns false, because nothing was saved.
    return editor.clDialog::Run(kreResource::kGroupEditorDialog, owner) && editor.Saved();
}

void kreGroupEditor::Initialize(QWidget *dialog)
{
    QComboBox *box = GroupBox(dialog);
    for (int index = 0; index < m_groups.Count(); ++index) {
        const kreGameGroup *group = m_groups.Group(index);
        // A group is listed only when the document also has it, and groups of the favourite kind
        // are never listed.
        if (group->GetKind() != kreGameGroup::kFavorite && m_document.FindGroup(group->Name().c_str()))
            box->addItem(QString::fromStdString(group->Name()));
    }
    // activated comes only from the user's choice, not from ShowGroup's setCurrentIndex, so
    // showing a group does not re-enter ShowGroup.
    QObject::connect(box, &QComboBox::activated, dialog, [this, dialog, box](int index) { ShowGroup(dialog, box->itemText(index)); });
    QListWidget *games = qobject_cast<QListWidget *>(clWindow::FindItem(dialog, kGames));
    QWidget *remove = clWindow::FindItem(dialog, kDeleteGames);
    // Delete Games is enabled only while some game is selected; ShowGames disables it after each
    // refill.
    QObject::connect(games, &QListWidget::itemSelectionChanged, dialog,
                     [games, remove] { remove->setEnabled(!games->selectedItems().isEmpty()); });
    // With no groups, the empty name clears the box and disables the group buttons.
    ShowGroup(dialog, box->count() > 0 ? box->itemText(0) : QString());
    box->setFocus();
}

QString kreGroupEditor::CurrentName(QWidget *dialog) const { return GroupBox(dialog)->currentText().trimmed(); }

void kreGroupEditor::ShowGroup(QWidget *dialog, const QString &name)
{
    QComboBox *box = GroupBox(dialog);
    // MatchFixedString matches whole names without regard to case, so "card games" selects "Card
    // Games".
    const int index = box->findText(name, Qt::MatchFixedString);
    box->setCurrentIndex(index);
    // Index -1 leaves no item chosen, and the edit text is cleared as well.
    if (index < 0)
        box->setEditText(QString());
    // m_shown takes the box's spelling of the name, not the typed one, and stays empty when the
    // document lacks the group.
    m_shown = index >= 0 && m_document.FindGroup(name.toStdString().c_str()) ? box->itemText(index) : QString();
    ShowGames(dialog);
}

void kreGroupEditor::ShowGames(QWidget *dialog)
{
    clMultiSelectListBox games;
    games.Initialize(dialog, kGames);
    games.Clear();
    const bool any = !m_shown.isEmpty();
    clCheckBox enabled;
    enabled.Initialize(dialog, kEnabled);
    if (any) {
        // Selects the shown group in the document before reading its games and enabled flag.
        m_document.FindGroup(m_shown.toStdString().c_str());
        for (int index = 0; index < m_document.GameCount(); ++index)
            games.AddString(m_document.GameName(index));
        enabled.Check(m_document.IsEnabled());
    } else {
        enabled.Check(false);
    }
    // These buttons follow whether a group is shown; Reset Defaults is then narrowed further
    // below.
    for (const int id : {kEnabled, kRemove, kAddGames, kResetDefaults})
        clWindow::FindItem(dialog, id)->setEnabled(any);
    const int reset = m_groups.IndexOf(m_shown.toStdString().c_str());
    // Reset is offered only for a group that kreGameGroups lists with the automatic kind.
    if (reset < 0 || m_groups.Group(reset)->GetKind() != kreGameGroup::kAutomatic)
        clWindow::FindItem(dialog, kResetDefaults)->setEnabled(false);
    clWindow::FindItem(dialog, kDeleteGames)->setEnabled(false);
}

std::string kreGroupEditor::DeleteQuestion(const std::vector<std::string> &games, std::string &title)
{
    // A single game is named in the question. If its name could not be read, it is empty and a
    // general wording is used.
    if (games.size() == 1) {
        title = "Remove Game";
        if (!games.front().empty())
            return "Are you sure that you want to delete '" + games.front() + "' from this group?";
        return "Are you sure you want to delete this game from the group?";
    }
    title = "Remove Games";
    return "Are you sure that you want to delete these games from this group?";
}

// Unknown ids return false so the base dialog handles them. Every handled id returns true, even
// when it changed nothing.
bool kreGroupEditor::Command(QWidget *dialog, int, int id, QWidget *)
{
    QComboBox *box = GroupBox(dialog);
    switch (id) {
    case kEnabled:
        // Copies the box's new state into the shown group, as long as the document still has it.
        if (!m_shown.isEmpty() && m_document.FindGroup(m_shown.toStdString().c_str())) {
            clCheckBox enabled;
            enabled.Initialize(dialog, kEnabled);
            m_document.SetEnabled(enabled.IsChecked());
            m_changed = true;
        }
        return true;
    case kCreate: {
        const QString name = CurrentName(dialog);
        if (name.isEmpty())
            return true;
        // A name already in the box or the document adds nothing, but that group is still shown.
        if (box->findText(name, Qt::MatchFixedString) < 0 && !m_document.FindGroup(name.toStdString().c_str())) {
            m_document.AddGroup(name.toStdString().c_str());
            box->addItem(name);
            m_changed = true;
        }
        ShowGroup(dialog, name);
        return true;
    }
    case kRemove: {
        const QString name = CurrentName(dialog);
        const int index = box->findText(name, Qt::MatchFixedString);
        // The box item goes only when the document removed the group. Either way, the first
        // remaining group is shown next.
        if (index >= 0 && m_document.RemoveGroup(name.toStdString().c_str())) {
            box->removeItem(index);
            m_changed = true;
        }
        ShowGroup(dialog, box->count() > 0 ? box->itemText(0) : QString());
        return true;
    }
    case kAddGames: {
        if (m_shown.isEmpty())
            return true;
        std::vector<std::string> all;
        // The Add Games dialog gets every catalogue name, together with the names already in the
        // group.
        for (int index = 0; index < m_catalogue.Count(); ++index)
            all.push_back(m_catalogue.Entry(index)->Name());
        m_document.FindGroup(m_shown.toStdString().c_str());
        std::vector<std::string> present;
        for (int index = 0; index < m_document.GameCount(); ++index)
            present.emplace_back(m_document.GameName(index));
        std::vector<std::string> chosen;
        if (kreAddGameDialog::Run(dialog, all, present, chosen) && !chosen.empty()) {
            // The shown group is found again before the chosen games are added.
            m_document.FindGroup(m_shown.toStdString().c_str());
            for (const std::string &name : chosen)
                m_document.AddGame(name.c_str());
            m_changed = true;
            ShowGames(dialog);
        }
        return true;
    }
    case kDeleteGames: {
        clMultiSelectListBox games;
        games.Initialize(dialog, kGames);
        std::vector<std::string> names;
        for (const int row : games.SelectedIndices()) {
            // Each name is read into a 128-byte buffer; a failed read gives an empty name.
            char name[128] = {};
            names.emplace_back(games.ItemText(row, name, sizeof name) ? name : "");
        }
        if (names.empty() || m_shown.isEmpty())
            return true;
        std::string title;
        const std::string question = DeleteQuestion(names, title);
        // Answering no leaves the group unchanged.
        if (!krePromptDialog::Ask(dialog, question, title))
            return true;
        m_document.FindGroup(m_shown.toStdString().c_str());
        for (const std::string &name : names)
            m_document.RemoveGame(name.c_str());
        m_changed = true;
        ShowGames(dialog);
        return true;
    }
    case kResetDefaults: {
        // This is the same rule as the button: only a group of the automatic kind can be refilled.
        const int group = m_groups.IndexOf(m_shown.toStdString().c_str());
        if (group < 0 || m_groups.Group(group)->GetKind() != kreGameGroup::kAutomatic)
            return true;
        m_document.FindGroup(m_shown.toStdString().c_str());
        // The group is emptied and then refilled with every catalogue entry that passes the
        // group's test. Games added by hand are dropped unless they pass that test.
        m_document.RemoveAllGames();
        for (int index = 0; index < m_catalogue.Count(); ++index)
            if (m_groups.PassesCatalogueTest(group, *m_catalogue.Entry(index)))
                m_document.AddGame(m_catalogue.Entry(index)->Name().c_str());
        m_changed = true;
        ShowGames(dialog);
        return true;
    }
    default:
        return false;
    }
}

bool kreGroupEditor::OK(QWidget *dialog)
{
    // With nothing changed, OK closes without writing, and Run then returns false.
    if (!m_changed)
        return true;
    // A failed save shows the document's message, and returning false keeps the dialog open.
    if (!m_document.Save(m_groups, m_catalogue)) {
        QMessageBox::warning(dialog, QStringLiteral("Game Groups"), QString::fromStdString(m_document.LastMessage()));
        return false;
    }
    m_saved = true;
    return true;
}
