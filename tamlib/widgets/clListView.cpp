/*
 * Drives a QTreeWidget as a flat list view. Each row keeps the caller's number in column 0 under a
 * user role and its picture index in column 1. SetViewStyle uses that index to swap icons between
 * the large and small picture lists. Columns are added through the header item, and their
 * on-screen order goes through the QHeaderView. Sort takes all rows out and re-adds them in the
 * order the caller's comparison gives.
 */
#include "clListView.h"

#include "clError.h"
#include "clImage.h"

#include <QHeaderView>
#include <QImage>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int kDataRole = Qt::UserRole;

} // namespace

void clListView::Initialize(QWidget *dialog, int id)
{
    m_widget = qobject_cast<QTreeWidget *>(FindItem(dialog, id));
    if (m_widget == nullptr)
        throw clError("clListView::Initialize");
}

void clListView::Create(QWidget *parent, int id, const QRect &rect)
{
    if (parent == nullptr)
        throw clError("clListView::Create");
    // Owned by parent through Qt's parent-child tree. Column count 0 leaves the columns to
    // InsertColumn.
    auto *tree = new QTreeWidget(parent);
    SetId(tree, id);
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setColumnCount(0);
    tree->setGeometry(rect);
    tree->show();
    m_widget = tree;
}

QList<QPixmap> clListView::MakeImageList(const clImage &strip, int size)
{
    QList<QPixmap> pictures;
    if (strip.IsEmpty() || size <= 0)
        return pictures;
    // The QImage only wraps the strip's memory; copy() detaches it so the transparency writes
    // below leave the strip untouched.
    QImage image(strip.Bits(), strip.Width(), strip.Height(), strip.Stride(), QImage::Format_ARGB32);
    image = image.copy();
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is ignored in the test, so any magenta pixel becomes fully transparent black.
            if ((row[x] & 0xFFFFFFu) == 0xFF00FFu)
                row[x] = 0;
        }
    }
    // Cuts whole squares only. For a 100-pixel-wide strip and size 32, pictures start at x = 0, 32
    // and 64, and the last 4 columns are dropped.
    for (int x = 0; x + size <= image.width(); x += size)
        pictures.push_back(QPixmap::fromImage(image.copy(x, 0, size, std::min(size, image.height()))));
    return pictures;
}

void clListView::SetImageLists(const QList<QPixmap> &large, const QList<QPixmap> &small)
{
    m_large = large;
    m_small = small;
    // Reapplies the current style so existing rows take their icons from the new lists.
    SetViewStyle(m_style);
}

void clListView::InsertColumn(int index, int width, const char *text)
{
    QTreeWidget *tree = Tree();
    if (tree == nullptr)
        return;
    QTreeWidgetItem *header = tree->headerItem();
    const int count = tree->columnCount();
    // An index out of range appends or prepends. With 2 columns, index 9 becomes 2.
    index = std::clamp(index, 0, count);
    tree->setColumnCount(count + 1);
    // Shifts header texts right from the end. Inserting at 1 into "A","B" gives "A",new,"B". Only
    // header texts move; row cell texts keep their column numbers.
    for (int column = count; column > index; --column)
        header->setText(column, header->text(column - 1));
    header->setText(index, QString::fromUtf8(text).left(kMaxColumnText));
    header->setTextAlignment(index, Qt::AlignLeft | Qt::AlignVCenter);
    tree->setColumnWidth(index, width);
}

int clListView::InsertItem(const char *text, int image, std::intptr_t data)
{
    QTreeWidget *tree = Tree();
    if (tree == nullptr)
        return -1;
    auto *item = new QTreeWidgetItem(tree);
    item->setText(0, QString::fromUtf8(text));
    // Stored as qlonglong so Sort can read the full pointer-sized value back.
    item->setData(0, kDataRole, QVariant::fromValue<qlonglong>(data));
    const QList<QPixmap> &pictures = m_style == clListViewStyle::Icon ? m_large : m_small;
    if (image >= 0 && image < pictures.size())
        item->setIcon(0, QIcon(pictures[image]));
    // Keeps the picture index so a later style change can pick the picture from the other list.
    item->setData(1, kDataRole, image);
    // The row was appended, so this is the last index.
    return tree->indexOfTopLevelItem(item);
}

void clListView::SetItemText(int row, int column, const char *text)
{
    QTreeWidget *tree = Tree();
    QTreeWidgetItem *item = tree != nullptr ? tree->topLevelItem(row) : nullptr;
    if (item != nullptr)
        item->setText(column, QString::fromUtf8(text));
}

void clListView::SetItemSelected(int row, bool selected)
{
    QTreeWidget *tree = Tree();
    QTreeWidgetItem *item = tree != nullptr ? tree->topLevelItem(row) : nullptr;
    if (item != nullptr)
        item->setSelected(selected);
}

int clListView::ItemCount() const
{
    const QTreeWidget *tree = Tree();
    return tree != nullptr ? tree->topLevelItemCount() : 0;
}

void clListView::Clear()
{
    if (QTreeWidget *tree = Tree())
        tree->clear();
}

void clListView::SetColumnWidth(int column, int width)
{
    if (QTreeWidget *tree = Tree())
        tree->setColumnWidth(column, width);
}

int clListView::ColumnWidth(int column) const
{
    const QTreeWidget *tree = Tree();
    return tree != nullptr ? tree->columnWidth(column) : 0;
}

void clListView::SetColumnOrder(const std::vector<int> &order)
{
    QTreeWidget *tree = Tree();
    if (tree == nullptr)
        return;
    QHeaderView *header = tree->header();
    for (int position = 0; position < static_cast<int>(order.size()); ++position) {
        const int column = order[static_cast<std::size_t>(position)];
        if (column < 0 || column >= header->count())
            continue;
        // Moves the section to each position in turn. For {2,0,1}, column 2 goes to the front,
        // then 0 and 1 already sit at positions 1 and 2. Unknown column numbers are skipped.
        header->moveSection(header->visualIndex(column), position);
    }
}

std::vector<int> clListView::ColumnOrder() const
{
    std::vector<int> order;
    if (const QTreeWidget *tree = Tree()) {
        const QHeaderView *header = tree->header();
        for (int position = 0; position < header->count(); ++position)
            order.push_back(header->logicalIndex(position));
    }
    return order;
}

void clListView::SetViewStyle(clListViewStyle style)
{
    m_style = style;
    QTreeWidget *tree = Tree();
    if (tree == nullptr)
        return;
    const bool report = style == clListViewStyle::Report;
    // Only Report shows the header and the columns after the first.
    tree->setHeaderHidden(!report);
    for (int column = 1; column < tree->columnCount(); ++column)
        tree->setColumnHidden(column, !report);
    const QList<QPixmap> &pictures = style == clListViewStyle::Icon ? m_large : m_small;
    // Icon style uses the large list at 32 pixels; the other styles use the small list at 24.
    const int size = style == clListViewStyle::Icon ? 32 : 24;
    tree->setIconSize(QSize(size, size));
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = tree->topLevelItem(row);
        const int image = item->data(1, kDataRole).toInt();
        // An index out of range of the chosen list clears the icon.
        item->setIcon(0, image >= 0 && image < pictures.size() ? QIcon(pictures[image]) : QIcon());
    }
}

void clListView::Sort(const std::function<int(std::intptr_t, std::intptr_t)> &compare)
{
    QTreeWidget *tree = Tree();
    if (tree == nullptr)
        return;
    QList<QTreeWidgetItem *> items;
    while (tree->topLevelItemCount() > 0)
        items.push_back(tree->takeTopLevelItem(0));
    // Stable, so rows whose data compare equal keep their previous order.
    std::stable_sort(items.begin(), items.end(), [&compare](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        return compare(static_cast<std::intptr_t>(a->data(0, kDataRole).toLongLong()),
                       static_cast<std::intptr_t>(b->data(0, kDataRole).toLongLong())) < 0;
    });
    tree->addTopLevelItems(items);
}

void clListView::SetGridLines(bool on)
{
    if (QTreeWidget *tree = Tree())
        tree->setAlternatingRowColors(on);
}

void clListView::SetHeaderDragDrop(bool on)
{
    if (QTreeWidget *tree = Tree())
        tree->header()->setSectionsMovable(on);
}

QTreeWidget *clListView::Tree() const { return qobject_cast<QTreeWidget *>(m_widget); }
