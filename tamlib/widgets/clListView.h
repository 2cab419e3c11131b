#pragma once
// A list of rows with columns, pictures and a view style (large icons, small icons, list,
// report), as the game list and the statistics dialogs use it. Each row carries a number of the
// caller's (the item data) that sorting compares.

#include "clWindow.h"

#include <QList>
#include <QPixmap>

#include <cstdint>
#include <functional>
#include <vector>

class clImage;
class QTreeWidget;

enum class clListViewStyle { Icon, SmallIcon, List, Report };

class clListView : public clWindow {
public:
    static constexpr int kMaxColumnText = 64;

    clListView() = default;
    // Throws clError("clListView::Initialize") when the dialog has no list view of that id.
    void Initialize(QWidget *dialog, int id);
    // A report-style child of parent at rect with the id; throws clError("clListView::Create")
    // without a parent.
    void Create(QWidget *parent, int id, const QRect &rect);

    // Pictures of size x size cut side by side from a strip; magenta (0xFF00FF) is transparent.
    static QList<QPixmap> MakeImageList(const clImage &strip, int size);
    void SetImageLists(const QList<QPixmap> &large, const QList<QPixmap> &small);

    // Left-aligned column with a width and a text (up to 64 characters).
    void InsertColumn(int index, int width, const char *text);
    // Appends a row; answers its index.
    int InsertItem(const char *text, int image, std::intptr_t data);
    void SetItemText(int row, int column, const char *text);
    void SetItemSelected(int row, bool selected);
    int ItemCount() const;
    void Clear();
    void SetColumnWidth(int column, int width);
    int ColumnWidth(int column) const;
    // Which column shows at each position, left to right.
    void SetColumnOrder(const std::vector<int> &order);
    std::vector<int> ColumnOrder() const;
    void SetViewStyle(clListViewStyle style);
    clListViewStyle ViewStyle() const { return m_style; }
    // Sorts the rows by their item data with compare(a, b) < 0 meaning a first.
    void Sort(const std::function<int(std::intptr_t, std::intptr_t)> &compare);
    void SetGridLines(bool on);
    void SetHeaderDragDrop(bool on);
    QTreeWidget *Tree() const;

private:
    QList<QPixmap> m_large;
    QList<QPixmap> m_small;
    clListViewStyle m_style = clListViewStyle::Report;
};
