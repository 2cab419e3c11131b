#include "kreSymbolPainter.h"

#include "kreDeckArt.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace kreSymbolPainter {

using namespace kreDeckArt;

namespace {

const QColor kMark(255, 255, 255, 170);

void PaintNoDeal(QPainter &painter, double width, double height)
{
    const QPointF centre(width / 2, height / 2);
    const double r = width * 0.26;
    painter.setPen(QPen(kMark, std::max(2.0, width * 0.07), Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, r, r);
    const double d = r * std::sqrt(0.5);
    painter.drawLine(QPointF(centre.x() - d, centre.y() - d), QPointF(centre.x() + d, centre.y() + d));
}

void PaintRedeal(QPainter &painter, double width, double height)
{
    const QPointF centre(width / 2, height / 2);
    const double r = width * 0.25;
    const double weight = std::max(2.0, width * 0.07);
    painter.setPen(QPen(kMark, weight, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    // Three quarters of a circle, clockwise from the top, with an arrow head at its end.
    const QRectF ring(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    painter.drawArc(ring, 90 * 16, -280 * 16);
    const double end = (90 - 280) * M_PI / 180;
    const QPointF tip(centre.x() + r * std::cos(end), centre.y() - r * std::sin(end));
    const double head = weight * 1.6;
    QPolygonF arrow({QPointF(tip.x() - head, tip.y() - head * 0.2), QPointF(tip.x() + head, tip.y() - head * 0.2),
                     QPointF(tip.x() + head * 0.1, tip.y() + head * 1.3)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMark);
    painter.drawPolygon(arrow);
}

void PaintRank(QPainter &painter, double width, double height, int rank)
{
    const double glyphHeight = height * 0.34;
    const QRectF box((width - glyphHeight * 0.9) / 2, (height - glyphHeight) / 2, glyphHeight * 0.9, glyphHeight);
    FillGlyph(painter, RankGlyph(rank, 18.0), box, kMark);
}

} // namespace

QImage Symbol(int code, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = size.width();
    const double height = size.height();
    const double pen = std::max(1.0, width / 50.0);
    painter.setPen(Qt::NoPen);
    painter.fillPath(CardOutline(width, height), QColor(255, 255, 255, 150));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillPath(CardOutline(width, height, pen), QColor(0, 0, 0, 40));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (code == 0)
        PaintNoDeal(painter, width, height);
    else if (code == 1)
        PaintRedeal(painter, width, height);
    else if (code >= 3 && code <= 15)
        PaintRank(painter, width, height, code - 2);
    return image;
}

} // namespace kreSymbolPainter
