#include "kreGameListPanes.h"

#include <QPainter>

namespace {

const QColor kNoTileColour(0x00, 0xFF, 0x00);

} // namespace

kreGameListPanes::kreGameListPanes(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("gamelistpanes"));
}

void kreGameListPanes::SetPanes(QWidget *groups, QWidget *games)
{
    m_groups = groups;
    m_games = games;
    LayOut();
}

int kreGameListPanes::SplitPoint(int width)
{
    const int left = 0;
    const int right = width;
    if (right - left >= 2 * kSplit)
        return left + kSplit;
    return left + kSplit - (left + 2 * kSplit - right) / 2;
}

QRect kreGameListPanes::GroupsRect(const QSize &area)
{
    const int split = SplitPoint(area.width());
    return QRect(QPoint(kMargin, kMargin), QPoint(split - 1, area.height() - kMargin - 1));
}

QRect kreGameListPanes::GamesRect(const QSize &area)
{
    const int split = SplitPoint(area.width());
    return QRect(QPoint(split + kMargin, kMargin), QPoint(area.width() - kMargin - 1, area.height() - kMargin - 1));
}

void kreGameListPanes::LayOut()
{
    if (m_groups != nullptr)
        m_groups->setGeometry(GroupsRect(size()));
    if (m_games != nullptr)
        m_games->setGeometry(GamesRect(size()));
}

void kreGameListPanes::resizeEvent(QResizeEvent *) { LayOut(); }

void kreGameListPanes::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_tile.isNull())
        painter.fillRect(rect(), kNoTileColour);
    else
        painter.drawTiledPixmap(rect(), m_tile);
}
