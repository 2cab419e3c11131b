#include "kreAddGameDialog.h"

#include "clMultiSelectListBox.h"
#include "kreDialogParts.h"
#include "kreResourceIds.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

void kreAddGameDialog::RegisterTemplate()
{
    clDialog::RegisterTemplate(kreResource::kAddGamesDialog, [](clDialogWindow &dialog) {
        dialog.setWindowTitle(QStringLiteral("Add Games"));
        auto *layout = new QVBoxLayout(&dialog);
        QListWidget *list = kreDialogParts::List(&dialog, kGames, true);
        list->setMinimumSize(260, 280);
        layout->addWidget(kreDialogParts::Label(&dialog, QStringLiteral("&Select game(s) to add to favorites."), list));
        layout->addWidget(list);
        kreDialogParts::AddOkCancel(dialog, layout);
    });
}

bool kreAddGameDialog::Run(QWidget *owner, const std::vector<std::string> &catalogue,
                           const std::vector<std::string> &present, std::vector<std::string> &chosen)
{
    if (!HasTemplate(kreResource::kAddGamesDialog))
        RegisterTemplate();
    std::vector<std::string> candidates;
    for (const std::string &name : catalogue) {
        const bool listed = std::any_of(present.begin(), present.end(), [&name](const std::string &other) {
            return QString::fromStdString(other).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0;
        });
        if (!listed)
            candidates.push_back(name);
    }
    kreAddGameDialog dialog(std::move(candidates));
    if (!dialog.clDialog::Run(kreResource::kAddGamesDialog, owner))
        return false;
    chosen = dialog.Chosen();
    return true;
}

void kreAddGameDialog::Initialize(QWidget *dialog)
{
    clMultiSelectListBox list;
    list.Initialize(dialog, kGames);
    for (const std::string &name : m_candidates)
        list.AddString(name.c_str());
    QWidget *ok = clWindow::FindItem(dialog, kOk);
    ok->setEnabled(false);
    QObject::connect(list.List(), &QListWidget::itemSelectionChanged, dialog,
                     [ok, widget = list.List()] { ok->setEnabled(!widget->selectedItems().isEmpty()); });
    list.Widget()->setFocus();
}

bool kreAddGameDialog::OK(QWidget *dialog)
{
    clMultiSelectListBox list;
    list.Initialize(dialog, kGames);
    const std::vector<int> rows = list.SelectedIndices();
    if (rows.empty())
        return false;
    m_chosen.clear();
    for (const int row : rows)
        m_chosen.push_back(m_candidates[static_cast<std::size_t>(row)]);
    return true;
}
