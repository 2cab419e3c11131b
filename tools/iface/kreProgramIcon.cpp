#include "kreProgramIcon.h"

#include "kreIfaceArt.h"

#include <QPainter>
#include <QPainterPath>

namespace kreProgramIcon {

using namespace kreIfaceArt;

QImage Draw(int size)
{
    QImage picture = NewPicture(size, size);
    QPainter p(&picture);
    Prepare(p);
    p.scale(size / 256.0, size / 256.0);
    // At 16 pixels a card edge of 1 pixel is all the outline there is room for.
    const bool small = size < 32;
    p.save();
    p.translate(128, 136);
    p.rotate(-14);
    DrawBack(p, QRectF(-104, -112, 150, 210));
    p.restore();
    p.save();
    p.translate(128, 136);
    p.rotate(8);
    DrawCard(p, QRectF(-60, -104, 150, 210), 2, small ? 0.7 : 0.5);
    p.restore();
    // The quill: a feather from the lower left to the upper right, its nib at the lower left.
    QPainterPath vane;
    vane.moveTo(40, 232);
    vane.cubicTo(90, 150, 170, 60, 236, 18);
    vane.cubicTo(210, 80, 150, 170, 52, 236);
    vane.closeSubpath();
    p.setPen(QPen(Colour::kGoldDark, small ? 10 : 4));
    p.setBrush(Colour::kGold);
    p.drawPath(vane);
    p.setPen(QPen(Colour::kGoldDark, small ? 8 : 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(26, 250), QPointF(200, 60));
    if (!small) {
        p.setPen(QPen(QColor(255, 236, 170), 3, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 6; ++i) {
            const double t = 0.3 + i * 0.1;
            const QPointF on(26 + (200 - 26) * t, 250 + (60 - 250) * t);
            p.drawLine(on, on + QPointF(18, 10));
        }
    }
    return picture;
}

} // namespace kreProgramIcon
