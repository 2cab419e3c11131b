/*
 * Reads the selection of a multi-select list as a count or as sorted row numbers.
 */
#include "clMultiSelectListBox.h"

#include <QListWidget>

#include <algorithm>

int clMultiSelectListBox::SelectedCount() const
{
    const QListWidget *list = List();
    return list != nullptr ? static_cast<int>(list->selectedItems().size()) : 0;
}

std::vector<int> clMultiSelectListBox::SelectedIndices() const
{
    std::vector<int> rows;
    if (const QListWidget *list = List()) {
        for (const QListWidgetItem *item : list->selectedItems())
            rows.push_back(list->row(item));
    }
    // selectedItems follows selection order, not row order, so the rows are sorted.
    std::sort(rows.begin(), rows.end());
    return rows;
}
