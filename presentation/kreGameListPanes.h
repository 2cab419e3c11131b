#pragma once
// The game list's table area: the groups pane on the left and the games pane on the right over
// the list's background tile (plain green without the tile). The panes lie 4 pixels in from the
// area's edges with a 4-pixel gap at the split, which sits 200 pixels from the left edge, or
// further left by half the shortfall when the area is narrower than 400 pixels.

#include <QPixmap>
#include <QRect>
#include <QWidget>

class kreGameListPanes : public QWidget {
public:
    static constexpr int kMargin = 4;
    static constexpr int kSplit = 200;

    explicit kreGameListPanes(QWidget *parent = nullptr);
    void SetPanes(QWidget *groups, QWidget *games);
    void SetTile(const QPixmap &tile) { m_tile = tile; }
    // Places the panes over the current size.
    void LayOut();

    // The split point and the panes' rectangles for an area of that size.
    static int SplitPoint(int width);
    static QRect GroupsRect(const QSize &area);
    static QRect GamesRect(const QSize &area);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_groups = nullptr;
    QWidget *m_games = nullptr;
    QPixmap m_tile;
};
