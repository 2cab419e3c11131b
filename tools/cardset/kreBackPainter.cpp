#include "kreBackPainter.h"

#include "kreDeckArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kreBackPainter {

using namespace kreDeckArt;

namespace {

// A pattern fills the panel; unit is one hundredth of the card's width.
using Pattern = void (*)(QPainter &, const QRectF &panel, double unit);

void Lattice(QPainter &painter, const QRectF &panel, double unit, const QColor &ground)
{
    painter.fillRect(panel, ground);
    const double cell = std::max(4.0, unit * 8.0);
    const QColor line(255, 255, 255, 120);
    painter.setPen(QPen(line, std::max(0.6, unit * 0.7)));
    const double span = panel.width() + panel.height();
    for (double d = -span; d < span; d += cell) {
        painter.drawLine(QPointF(panel.left() + d, panel.top()), QPointF(panel.left() + d + panel.height(), panel.bottom()));
        painter.drawLine(QPointF(panel.left() + d, panel.bottom()), QPointF(panel.left() + d + panel.height(), panel.top()));
    }
    // A small lozenge where the lines cross, and a medallion in the middle.
    painter.setPen(Qt::NoPen);
    const double r = std::max(1.0, cell * 0.16);
    for (double y = panel.top(); y <= panel.bottom() + cell; y += cell / 2) {
        const int row = static_cast<int>(std::lround((y - panel.top()) / (cell / 2)));
        for (double x = panel.left() + (row % 2) * cell / 2; x <= panel.right() + cell; x += cell) {
            QPolygonF dot({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}});
            painter.setBrush(QColor(255, 255, 255, 170));
            painter.drawPolygon(dot);
        }
    }
    const QPointF centre = panel.center();
    const double rx = panel.width() * 0.3;
    const double ry = panel.height() * 0.22;
    painter.setBrush(ground);
    painter.setPen(QPen(QColor(255, 255, 255, 200), std::max(0.8, unit * 1.0)));
    painter.drawEllipse(centre, rx, ry);
    painter.setPen(QPen(QColor(255, 255, 255, 140), std::max(0.6, unit * 0.5)));
    painter.drawEllipse(centre, rx * 0.82, ry * 0.82);
    const double pip = std::min(rx, ry) * 0.75;
    FillPip(painter, Suit::Spades, QRectF(centre.x() - pip / 2, centre.y() - pip / 2, pip, pip), QColor(255, 255, 255, 210));
}

void BlueLattice(QPainter &painter, const QRectF &panel, double unit) { Lattice(painter, panel, unit, QColor(28, 72, 152)); }

void RedLattice(QPainter &painter, const QRectF &panel, double unit) { Lattice(painter, panel, unit, QColor(164, 22, 40)); }

void Rosette(QPainter &painter, const QRectF &panel, double unit)
{
    QRadialGradient ground(panel.center(), panel.height() * 0.7);
    ground.setColorAt(0, QColor(30, 110, 70));
    ground.setColorAt(1, QColor(10, 56, 36));
    painter.fillRect(panel, ground);
    // A guilloché rosette: circles whose centres walk round a smaller circle.
    const QPointF centre = panel.center();
    const double r0 = panel.width() * 0.16;
    const double r = panel.width() * 0.26;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(236, 200, 90, 170), std::max(0.5, unit * 0.45)));
    for (int i = 0; i < 30; ++i) {
        const double a = i * 2 * M_PI / 30;
        painter.drawEllipse(QPointF(centre.x() + r0 * std::cos(a), centre.y() + r0 * std::sin(a)), r, r);
    }
    // Corner rosettes, smaller, in the same spirit.
    const double rc = panel.width() * 0.1;
    for (QPointF corner : {panel.topLeft(), panel.topRight(), panel.bottomLeft(), panel.bottomRight()}) {
        for (int i = 0; i < 16; ++i) {
            const double a = i * 2 * M_PI / 16;
            painter.drawEllipse(QPointF(corner.x() + rc * 0.6 * std::cos(a), corner.y() + rc * 0.6 * std::sin(a)), rc, rc);
        }
    }
    painter.setPen(QPen(QColor(236, 200, 90, 220), std::max(0.7, unit * 0.8)));
    painter.drawRect(panel.adjusted(unit * 3, unit * 3, -unit * 3, -unit * 3));
}

void Tartan(QPainter &painter, const QRectF &panel, double unit)
{
    painter.fillRect(panel, QColor(24, 70, 44));
    const double sett = std::max(12.0, unit * 24.0);
    painter.setPen(Qt::NoPen);
    struct Band {
        double offset, width;
        QColor colour;
    };
    const Band bands[] = {{0.0, 0.34, QColor(16, 30, 76, 150)},
                          {0.5, 0.08, QColor(190, 30, 36, 190)},
                          {0.75, 0.03, QColor(240, 220, 120, 170)},
                          {0.25, 0.03, QColor(240, 240, 240, 110)}};
    for (const Band &band : bands) {
        painter.setBrush(band.colour);
        for (double x = panel.left() - sett; x < panel.right(); x += sett)
            painter.drawRect(QRectF(x + band.offset * sett, panel.top(), band.width * sett, panel.height()));
        for (double y = panel.top() - sett; y < panel.bottom(); y += sett)
            painter.drawRect(QRectF(panel.left(), y + band.offset * sett, panel.width(), band.width * sett));
    }
}

void Scales(QPainter &painter, const QRectF &panel, double unit)
{
    QLinearGradient ground(panel.topLeft(), panel.bottomLeft());
    ground.setColorAt(0, QColor(24, 128, 140));
    ground.setColorAt(1, QColor(12, 72, 96));
    painter.fillRect(panel, ground);
    const double r = std::max(3.0, unit * 6.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(220, 250, 250, 150), std::max(0.6, unit * 0.6)));
    int row = 0;
    for (double y = panel.top() - r; y < panel.bottom() + r; y += r * 0.5, ++row) {
        const double shift = (row % 2) * r;
        for (double x = panel.left() - 2 * r + shift; x < panel.right() + r; x += 2 * r)
            painter.drawArc(QRectF(x, y, 2 * r, 2 * r), 180 * 16, 180 * 16);
    }
}

void NightSky(QPainter &painter, const QRectF &panel, double unit)
{
    QLinearGradient ground(panel.topLeft(), panel.bottomLeft());
    ground.setColorAt(0, QColor(14, 20, 60));
    ground.setColorAt(1, QColor(54, 28, 86));
    painter.fillRect(panel, ground);
    // Stars from a fixed little generator, so every build draws the same sky.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xFFFF) / 65535.0;
    };
    painter.setPen(Qt::NoPen);
    const int stars = 70;
    for (int i = 0; i < stars; ++i) {
        const QPointF p(panel.left() + next() * panel.width(), panel.top() + next() * panel.height());
        const double size = std::max(0.6, unit * (0.4 + next() * 1.1));
        painter.setBrush(QColor(255, 250, 220, 120 + static_cast<int>(next() * 130)));
        painter.drawEllipse(p, size, size);
    }
    // A crescent moon.
    const QPointF moon(panel.left() + panel.width() * 0.62, panel.top() + panel.height() * 0.32);
    const double r = panel.width() * 0.2;
    QPainterPath disc;
    disc.addEllipse(moon, r, r);
    QPainterPath bite;
    bite.addEllipse(QPointF(moon.x() + r * 0.45, moon.y() - r * 0.2), r * 0.88, r * 0.88);
    painter.fillPath(disc.subtracted(bite), QColor(250, 232, 160));
}

void Argyle(QPainter &painter, const QRectF &panel, double unit)
{
    painter.fillRect(panel, QColor(86, 40, 112));
    const double w = std::max(8.0, unit * 20.0);
    const double h = w * 1.4;
    painter.setPen(Qt::NoPen);
    int row = 0;
    for (double y = panel.top() - h; y < panel.bottom() + h; y += h / 2, ++row) {
        for (double x = panel.left() - w + (row % 2) * w / 2; x < panel.right() + w; x += w) {
            painter.setBrush(row % 4 < 2 ? QColor(140, 84, 170) : QColor(118, 60, 150));
            painter.drawPolygon(QPolygonF({{x, y - h / 2}, {x + w / 2, y}, {x, y + h / 2}, {x - w / 2, y}}));
        }
    }
    QPen stitch(QColor(236, 220, 150, 200), std::max(0.5, unit * 0.45), Qt::DashLine);
    painter.setPen(stitch);
    const double span = panel.width() + panel.height();
    const double slope = h / w;
    for (double d = -span; d < span; d += w) {
        painter.drawLine(QPointF(panel.left() + d, panel.top()), QPointF(panel.left() + d + panel.height() / slope, panel.bottom()));
        painter.drawLine(QPointF(panel.left() + d, panel.bottom()), QPointF(panel.left() + d + panel.height() / slope, panel.top()));
    }
}

void Sunburst(QPainter &painter, const QRectF &panel, double unit)
{
    painter.fillRect(panel, QColor(224, 120, 20));
    const QPointF centre = panel.center();
    const double reach = panel.width() + panel.height();
    const int rays = 24;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(244, 170, 40));
    for (int i = 0; i < rays; i += 2) {
        const double a0 = i * 2 * M_PI / rays;
        const double a1 = (i + 1) * 2 * M_PI / rays;
        painter.drawPolygon(QPolygonF({centre, QPointF(centre.x() + reach * std::cos(a0), centre.y() + reach * std::sin(a0)),
                                       QPointF(centre.x() + reach * std::cos(a1), centre.y() + reach * std::sin(a1))}));
    }
    const double r = panel.width() * 0.22;
    QRadialGradient disc(centre, r);
    disc.setColorAt(0, QColor(255, 236, 150));
    disc.setColorAt(1, QColor(240, 180, 50));
    painter.setBrush(disc);
    painter.setPen(QPen(QColor(150, 60, 10), std::max(0.7, unit * 0.8)));
    painter.drawEllipse(centre, r, r);
    const double pip = r * 0.9;
    FillPip(painter, Suit::Hearts, QRectF(centre.x() - pip / 2, centre.y() - pip / 2, pip, pip), QColor(190, 40, 20));
}

constexpr Pattern kPatterns[kCount] = {BlueLattice, RedLattice, Rosette, Tartan, Scales, NightSky, Argyle, Sunburst};

} // namespace

QImage Back(int number, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = size.width();
    const double height = size.height();
    const double unit = width / 100.0;
    const double pen = std::max(1.0, width / 120.0);
    painter.setPen(Qt::NoPen);
    painter.fillPath(CardOutline(width, height), Colour::kEdge);
    painter.fillPath(CardOutline(width, height, pen), Colour::kPaper);
    const double border = std::max(2.5, width * 0.06);
    const QPainterPath panelShape = CardOutline(width, height, border);
    painter.setClipPath(panelShape);
    kPatterns[number % kCount](painter, panelShape.boundingRect(), unit);
    return image;
}

} // namespace kreBackPainter
