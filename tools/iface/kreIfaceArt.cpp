/*
 * Shared drawing helpers for the interface pictures. They provide a transparent picture to draw
 * into, a single call that sets the painter's smoothing, and cards, backs and pips sized from
 * their rectangles. Save hands the finished picture to clImage, which writes it as a PNG.
 */
#include "kreIfaceArt.h"

#include "clImage.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstring>

namespace kreIfaceArt {

QImage NewPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // The picture is premultiplied ARGB filled with transparent, so anything left undrawn keeps
    // alpha 0.
    picture.fill(Qt::transparent);
    return picture;
}

void Prepare(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void DrawCard(QPainter &painter, const QRectF &rect, int suit, double pipSize)
{
    // Corner radius and edge width scale with the card: a 9-wide card gets radius 1.5 (12% would
    // be only 1.08) and a 1-unit edge.
    const double radius = std::max(1.5, rect.width() * 0.12);
    painter.save();
    painter.setPen(QPen(QColor(90, 94, 104), std::max(1.0, rect.width() / 24.0)));
    painter.setBrush(Colour::kCream);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
    // The pip comes after the restore, and a negative suit leaves the card blank. The pip's square
    // box is pipSize × width, centred on the card.
    if (suit >= 0) {
        const double size = rect.width() * pipSize;
        DrawPip(painter, suit, QRectF(rect.center().x() - size / 2, rect.center().y() - size / 2, size, size));
    }
}

void DrawBack(QPainter &painter, const QRectF &rect)
{
    const double radius = std::max(1.5, rect.width() * 0.12);
    painter.save();
    painter.setPen(QPen(QColor(200, 210, 230), std::max(1.0, rect.width() / 16.0)));
    painter.setBrush(Colour::kNavy);
    painter.drawRoundedRect(rect, radius, radius);
    // The inner frame is inset 22% of the width on every side, with corners half as round.
    const double inset = rect.width() * 0.22;
    painter.setPen(QPen(QColor(120, 150, 210), std::max(0.8, rect.width() / 28.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius / 2, radius / 2);
    painter.restore();
}

void DrawPip(QPainter &painter, int suit, const QRectF &box)
{
    const auto s = static_cast<kreDeckArt::Suit>(suit);
    kreDeckArt::FillPip(painter, s, box, kreDeckArt::SuitColour(s));
}

bool Save(const QImage &picture, const QString &path)
{
    // Straight (not premultiplied) blue-green-red-alpha bytes are exactly the library's pixels.
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    // Copies row by row, width × 4 bytes each, from the straight image into clImage's rows.
    clImage image(straight.width(), straight.height());
    for (int y = 0; y < straight.height(); ++y)
        std::memcpy(image.Row(y), straight.constScanLine(y), static_cast<std::size_t>(straight.width()) * 4);
    return image.SavePng(path.toLocal8Bit().constData(), true);
}

} // namespace kreIfaceArt
