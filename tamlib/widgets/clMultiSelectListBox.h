#pragma once
// A list of texts in which several items can be selected.

#include "clListBox.h"

#include <vector>

class clMultiSelectListBox : public clListBox {
public:
    int SelectedCount() const;
    // The rows of the selected items, in list order.
    std::vector<int> SelectedIndices() const;
};
