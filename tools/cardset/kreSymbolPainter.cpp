#include "kreSymbolPainter.h"

#include "kreDeckArt.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace kreSymbolPainter {

using namespace kreDeckArt;

namespace {

const QColor kMark(255, 255, 255, 170);

// The marks are built as one outline and filled once, so that where strokes cross the
// see-through white does not add up.
QPainterPath Stroked(const QPainterPath &path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    return stroker.createStroke(path);
}

void PaintNoDeal(QPainter &painter, double width, double height)
{
    const QPointF centre(width / 2, height / 2);
    const double r = width * 0.26;
    const double d = r * std::sqrt(0.5);
    QPainterPath marks;
    marks.addEllipse(centre, r, r);
    marks.moveTo(centre.x() - d, centre.y() - d);
    marks.lineTo(centre.x() + d, centre.y() + d);
    painter.fillPath(Stroked(marks, std::max(2.0, width * 0.07)).simplified(), kMark);
}

void PaintRedeal(QPainter &painter, double width, double height)
{
    const QPointF centre(width / 2, height / 2);
    const double r = width * 0.25;
    const double weight = std::max(2.0, width * 0.07);
    // Most of a circle, clockwise from the top, with an arrow head at its end that points on
    // round the circle.
    const double sweep = 290.0;
    QPainterPath arc;
    arc.arcMoveTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 90);
    arc.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 90, -sweep);
    const double end = (90.0 - sweep) * M_PI / 180.0;
    const QPointF tip(centre.x() + r * std::cos(end), centre.y() - r * std::sin(end));
    const QPointF along(std::sin(end), std::cos(end)); // clockwise on the screen
    const QPointF across(-along.y(), along.x());
    const double head = weight * 1.5;
    QPainterPath arrow;
    arrow.moveTo(tip + across * head);
    arrow.lineTo(tip + along * head * 1.6);
    arrow.lineTo(tip - across * head);
    arrow.closeSubpath();
    painter.fillPath(Stroked(arc, weight).united(arrow).simplified(), kMark);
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
