#include "kreFacePainter.h"

#include "kreCourtPainter.h"
#include "kreDeckArt.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>

namespace kreFacePainter {

using namespace kreDeckArt;

namespace {

// Where things go on a card of a given size. Small cards get relatively larger indices: the
// rank height is a fixed few pixels plus a share of the card's height.
struct Geometry {
    double width = 0;
    double height = 0;
    double margin = 0;    // left and top edge of the corner index
    double rankHeight = 0;
    double indexWidth = 0;
    double pipHeight = 0; // the small pip under the rank
    QRectF pipArea;       // where the centres' pips of a number card may go

    explicit Geometry(QSize size)
        : width(size.width()), height(size.height())
    {
        rankHeight = 8.0 + 0.085 * height;
        indexWidth = rankHeight * 0.66;
        pipHeight = rankHeight * 0.62;
        margin = std::max(2.0, width * 0.035);
        const double left = margin + indexWidth + std::max(2.5, width * 0.04);
        const double top = std::max(margin + 1.0, height * 0.065);
        pipArea = QRectF(left, top, width - 2 * left, height - 2 * top);
    }

    double StrokeWidth() const { return std::max(1.0, width / 120.0); }
    double GlyphWeight() const { return width < 80 ? 22.0 : 20.0; }
};

QImage NewPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void PaintPaper(QPainter &painter, const Geometry &g, const QColor &paper = Colour::kPaper)
{
    const double pen = g.StrokeWidth();
    painter.fillPath(CardOutline(g.width, g.height), Colour::kEdge);
    painter.fillPath(CardOutline(g.width, g.height, pen), paper);
}

// Rank and pip in the top-left corner, and the same turned round in the bottom-right corner.
void PaintIndex(QPainter &painter, const Geometry &g, int rank, Suit suit)
{
    const QColor colour = SuitColour(suit);
    const QPainterPath glyph = RankGlyph(rank, g.GlyphWeight());
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            painter.translate(g.width, g.height);
            painter.rotate(180);
        }
        const double x = g.margin;
        const double y = std::max(g.margin, g.height * 0.035);
        FillGlyph(painter, glyph, QRectF(x, y, g.indexWidth, g.rankHeight), colour);
        const double gap = g.rankHeight * 0.16;
        FillPip(painter, suit, QRectF(x, y + g.rankHeight + gap, g.indexWidth, g.pipHeight), colour);
        painter.restore();
    }
}

// Classic pip positions: x 0 left, 0.5 middle, 1 right column; y 0 top row to 1 bottom row.
struct Spot {
    double x;
    double y;
};

std::vector<Spot> PipSpots(int rank)
{
    const std::vector<Spot> six = {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    const std::vector<Spot> eight = {{0, 0}, {1, 0}, {0, 1.0 / 3}, {1, 1.0 / 3},
                                     {0, 2.0 / 3}, {1, 2.0 / 3}, {0, 1}, {1, 1}};
    std::vector<Spot> spots;
    switch (rank) {
    case 2:
        return {{0.5, 0}, {0.5, 1}};
    case 3:
        return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4:
        return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    case 5:
        return {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}};
    case 6:
        return six;
    case 7:
        spots = six;
        spots.push_back({0.5, 0.25});
        return spots;
    case 8:
        spots = six;
        spots.push_back({0.5, 0.25});
        spots.push_back({0.5, 0.75});
        return spots;
    case 9:
        spots = eight;
        spots.push_back({0.5, 0.5});
        return spots;
    case 10:
        spots = eight;
        spots.push_back({0.5, 1.0 / 6});
        spots.push_back({0.5, 5.0 / 6});
        return spots;
    default:
        return spots;
    }
}

double PipSize(const Geometry &g)
{
    return std::min({g.pipArea.width() / 3.3, g.pipArea.height() / 7.3, g.width * 0.18});
}

void PaintPips(QPainter &painter, const Geometry &g, int rank, Suit suit)
{
    const double size = PipSize(g);
    // The outer columns stand a little in from the pip area's edges on wide cards.
    const double span = std::min(g.pipArea.width() - size, size * 2.6);
    const double left = g.pipArea.center().x() - span / 2;
    const double top = g.pipArea.top() + size / 2;
    const double rows = g.pipArea.height() - size;
    for (const Spot &spot : PipSpots(rank)) {
        const QPointF centre(left + spot.x * span, top + spot.y * rows);
        const QRectF box(centre.x() - size / 2, centre.y() - size / 2, size, size);
        FillPip(painter, suit, box, SuitColour(suit), spot.y > 0.5);
    }
}

void PaintAce(QPainter &painter, const Geometry &g, Suit suit)
{
    const QPointF centre(g.width / 2, g.height / 2);
    if (suit != Suit::Spades) {
        const double size = std::min(g.width * 0.42, g.pipArea.width() * 0.95);
        FillPip(painter, suit, QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size), SuitColour(suit));
        return;
    }
    // The ace of spades is the deck's signature: a large spade inside a fine double ring.
    const double size = std::min(g.width * 0.5, g.pipArea.width() * 1.05);
    const double ring = size * 0.78;
    if (g.width >= 70) {
        painter.setPen(QPen(Colour::kGoldDark, std::max(1.0, g.width / 110.0)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, ring, ring);
        painter.setPen(QPen(Colour::kBlack, std::max(0.8, g.width / 200.0)));
        painter.drawEllipse(centre, ring * 0.9, ring * 0.9);
        painter.setPen(Qt::NoPen);
    }
    FillPip(painter, suit, QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size), Colour::kBlack);
    if (g.width >= 90) {
        const double star = size * 0.14;
        FillPip(painter, Suit::Diamonds, QRectF(centre.x() - star / 2, centre.y() - star * 0.2, star, star), Colour::kGold);
    }
}

void PaintCourtFrame(QPainter &painter, const Geometry &g, int rank, Suit suit)
{
    const QRectF frame = g.pipArea.adjusted(-g.width * 0.01, 0, g.width * 0.01, 0);
    kreCourtPainter::PaintCourt(painter, rank, suit, frame);
}

void PaintJokerIndex(QPainter &painter, const Geometry &g, const QColor &colour)
{
    const char *word = "JOKER";
    const double letter = (g.height * 0.62 - g.margin) / 5.6;
    const double weight = g.GlyphWeight() + 2;
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            painter.translate(g.width, g.height);
            painter.rotate(180);
        }
        double y = std::max(g.margin, g.height * 0.035);
        for (const char *c = word; *c != '\0'; ++c) {
            FillGlyph(painter, LetterGlyph(*c, weight), QRectF(g.margin, y, g.indexWidth * 0.9, letter), colour);
            y += letter * 1.12;
        }
        painter.restore();
    }
}

void PaintNoCard(QPainter &painter, const Geometry &g)
{
    PaintPaper(painter, g, QColor(236, 236, 232));
    const double pen = g.StrokeWidth();
    const double inset = std::max(3.0, g.width * 0.08);
    QPen dashed(QColor(150, 150, 150), pen, Qt::DashLine);
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(CardOutline(g.width, g.height, inset));
    // A plain "none" sign: a ring with a bar across.
    const QPointF centre(g.width / 2, g.height / 2);
    const double r = g.width * 0.2;
    painter.setPen(QPen(QColor(170, 170, 170), std::max(1.5, g.width * 0.045), Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(centre, r, r);
    const double d = r * std::sqrt(0.5);
    painter.drawLine(QPointF(centre.x() - d, centre.y() + d), QPointF(centre.x() + d, centre.y() - d));
}

} // namespace

QImage Mask(QSize size)
{
    QImage image = NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(CardOutline(size.width(), size.height()), Qt::white);
    return image;
}

QImage Face(int code, QSize size)
{
    QImage image = NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const Geometry g(size);
    if (code == 54) {
        PaintNoCard(painter, g);
        return image;
    }
    PaintPaper(painter, g);
    if (code == 52 || code == 53) {
        const bool red = code == 52;
        kreCourtPainter::PaintJoker(painter, red, g.pipArea.adjusted(-g.width * 0.01, 0, g.width * 0.01, 0));
        PaintJokerIndex(painter, g, red ? Colour::kRed : Colour::kBlack);
        return image;
    }
    const Suit suit = static_cast<Suit>(code / 13);
    const int rank = code % 13 + 1;
    PaintIndex(painter, g, rank, suit);
    if (rank == 1)
        PaintAce(painter, g, suit);
    else if (rank <= 10)
        PaintPips(painter, g, rank, suit);
    else
        PaintCourtFrame(painter, g, rank, suit);
    return image;
}

} // namespace kreFacePainter
