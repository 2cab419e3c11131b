/*
 * Paints the splash, About and Help Center pictures from shared pieces. These are a felt
 * background, a fan of four aces and the shadowed stroke-font title. Dark bands and panels are
 * left plain for the program's own text and controls. On the Help Center, links and product tiles
 * are laid over the hot spots listed in kreIfaceLayout. Spot finds a hot spot by its action name,
 * and Rect turns its edges into the rectangle that Link and Product fill, so the picture lines up
 * with where the program reacts to clicks.
 */
#include "kreScreens.h"

#include "kreIfaceArt.h"
#include "kreIfaceLayout.h"
#include "kreStrokeFont.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kreScreens {

namespace {

using namespace kreIfaceArt;
using kreIfaceLayout::HotSpot;
using kreIfaceLayout::Region;

void Felt(QPainter &p, const QRectF &area)
{
    // The felt is lightest at the centre and darkens to the dark green at 0.7 of the area's width
    // from it, staying dark beyond that.
    QRadialGradient glow(area.center(), area.width() * 0.7);
    glow.setColorAt(0.0, Colour::kFeltLight);
    glow.setColorAt(1.0, Colour::kFeltDark);
    p.fillRect(area, glow);
}

// Four aces fanned from a point below their centre.
void AceFan(QPainter &p, QPointF pivot, double cardWidth, double spread)
{
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(pivot);
        // The four cards turn by −1.5, −0.5, 0.5 and 1.5 times spread, symmetric about the
        // vertical: spread 16 gives −24, −8, 8 and 24 degrees.
        p.rotate(-1.5 * spread + spread * i);
        // Each card is 1.33 times as tall as it is wide, with its bottom half a card width above
        // the pivot.
        const QRectF card(-cardWidth / 2, -cardWidth * 1.33 - cardWidth * 0.5, cardWidth, cardWidth * 1.33);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        // A shadow 2 units down and to the right goes under each card, and the suits come in the
        // order 3, 0, 1, 2.
        p.drawRoundedRect(card.translated(2, 2), cardWidth * 0.12, cardWidth * 0.12);
        DrawCard(p, card, (i + 3) % 4, 0.5);
        p.restore();
    }
}

void Title(QPainter &p, double centreX, double top, double height)
{
    const double weight = height / 6.0;
    // The shadow is drawn first, offset by 0.35 of the stroke weight: at height 52 the weight is
    // about 8.7 and the offset about 3.
    kreStrokeFont::DrawCentred(p, "QUILLON", centreX + weight * 0.35, top + weight * 0.35, height, weight,
                               QColor(0, 0, 0, 110));
    kreStrokeFont::DrawCentred(p, "QUILLON", centreX, top, height, weight, Colour::kGold);
}

// A plain band for text the program writes, darker than the felt so white reads well on it.
void Band(QPainter &p, const Region &r)
{
    // The band reaches 6 units left of the region and 3 units above and below it, with its right
    // edge on the region's right edge.
    p.fillRect(QRectF(r.x - 6, r.y - 3, r.width + 6, r.height + 6), QColor(10, 58, 28));
}

QRectF Rect(const HotSpot &h) { return QRectF(h.left, h.top, h.right - h.left, h.bottom - h.top); }

const HotSpot &Spot(const char *action, int nth = 0)
{
    // Searches in list order. Because nth-- only runs when the action matches, nth = 1 returns the
    // second hot spot with that action. If nothing matches, the first hot spot in the list is
    // returned.
    for (const HotSpot &h : kreIfaceLayout::kHelpHotSpots)
        if (QString::fromLatin1(h.action) == QString::fromLatin1(action) && nth-- == 0)
            return h;
    return kreIfaceLayout::kHelpHotSpots[0];
}

// A link: its text centred in the hot spot, underlined.
void Link(QPainter &p, const HotSpot &h, const QString &text, const QColor &colour, double height)
{
    const QRectF r = Rect(h);
    // The text is centred vertically but starts 2 units in from the hot spot's left edge. The
    // underline runs 3 units below the text, for its measured width.
    const double top = r.center().y() - height / 2 - 1;
    const double width = kreStrokeFont::Width(text, height);
    const double left = r.left() + 2;
    kreStrokeFont::Draw(p, text, QPointF(left, top), height, 1.6, colour);
    p.setPen(QPen(colour, 1));
    p.drawLine(QPointF(left, top + height + 3), QPointF(left + width, top + height + 3));
}

void Product(QPainter &p, const HotSpot &h, const QString &name, int suit, const QColor &colour)
{
    const QRectF r = Rect(h).adjusted(2, 2, -2, -2);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
    p.setBrush(colour);
    p.drawRoundedRect(r, 8, 8);
    // The card sits near the top of the panel, and the name near its bottom.
    DrawCard(p, QRectF(r.center().x() - 13, r.top() + 8, 26, 35), suit, 0.55);
    kreStrokeFont::DrawCentred(p, name, r.center().x(), r.bottom() - 20, 11, 1.8, Colour::kWhite);
}

} // namespace

QImage Splash()
{
    QImage picture = NewPicture(kreIfaceLayout::kSplashWidth, kreIfaceLayout::kSplashHeight);
    QPainter p(&picture);
    Prepare(p);
    Felt(p, picture.rect());
    p.setPen(QPen(Colour::kGold, 3));
    p.setBrush(Qt::NoBrush);
    // An inset of 1.5 with a 3-wide pen keeps the whole gold frame inside the picture.
    p.drawRect(QRectF(1.5, 1.5, picture.width() - 3, picture.height() - 3));
    Title(p, 240, 30, 52);
    Band(p, kreIfaceLayout::kSplashVersion);
    AceFan(p, QPointF(240, 330), 70, 16);
    kreStrokeFont::DrawCentred(p, "PATIENCE GAMES", 240, 140, 11, 1.8, QColor(230, 240, 230));
    return picture;
}

QImage About()
{
    QImage picture = NewPicture(kreIfaceLayout::kAboutWidth, kreIfaceLayout::kAboutHeight);
    QPainter p(&picture);
    Prepare(p);
    Felt(p, picture.rect());
    Band(p, kreIfaceLayout::kAboutVersion);
    Title(p, 250, 80, 40);
    kreStrokeFont::DrawCentred(p, "A COLLECTION OF PATIENCE GAMES", 250, 140, 11, 1.8, Colour::kWhite);
    kreStrokeFont::DrawCentred(p, "BY BRINDLE", 250, 162, 9, 1.5, QColor(220, 235, 220));
    AceFan(p, QPointF(110, 330), 46, 14);
    // The OK button sits on a plain panel at the lower right.
    const Region ok = kreIfaceLayout::kAboutOk;
    // A translucent black panel extends 8 units past the OK region on every side.
    p.fillRect(QRectF(ok.x - 8, ok.y - 8, ok.width + 16, ok.height + 16), QColor(0, 0, 0, 50));
    return picture;
}

QImage HelpCenter()
{
    QImage picture = NewPicture(kreIfaceLayout::kHelpWidth, kreIfaceLayout::kHelpHeight);
    QPainter p(&picture);
    Prepare(p);
    p.fillRect(picture.rect(), QColor(236, 240, 232));
    // The left column: logo and the sibling products on felt.
    Felt(p, QRectF(0, 0, 176, picture.height()));
    // The logo (a hot spot: the maker's page).
    const QRectF logo = Rect(Spot("logo"));
    // The fan's pivot sits 6 units below the logo hot spot, so the cards stand inside the spot's
    // lower part, under the title drawn next.
    AceFan(p, QPointF(logo.center().x(), logo.bottom() + 6), 34, 14);
    Title(p, logo.center().x(), logo.top() + 4, 22);
    // The top band with the web links.
    QLinearGradient band(0, 138, 0, 178);
    band.setColorAt(0, Colour::kNavy);
    band.setColorAt(1, QColor(18, 34, 80));
    // The gradient spans y = 138 to 178, exactly the band it fills, to the right of the 176-wide
    // felt column.
    p.fillRect(QRectF(176, 138, picture.width() - 176, 40), band);
    const QColor light(235, 240, 255);
    Link(p, Spot("index"), "HOME PAGE", light, 10);
    Link(p, Spot("cardsets"), "MORE CARD SETS", light, 10);
    Link(p, Spot("regusers"), "MEMBERS", light, 9);
    Link(p, Spot("contact"), "CONTACT", light, 10);
    // The heading above the band.
    kreStrokeFont::Draw(p, "HELP CENTER", QPointF(196, 40), 30, 4, Colour::kNavy);
    kreStrokeFont::Draw(p, "WELCOME TO QUILLON", QPointF(198, 92), 12, 1.8, Colour::kInk);
    // The help links.
    const QColor link = Colour::kNavy;
    Link(p, Spot("help:contents"), "HELP CONTENTS", link, 12);
    Link(p, Spot("help:1000"), "GAME RULES", link, 9);
    Link(p, Spot("help:930"), "PLAYING", link, 9);
    Link(p, Spot("latest"), "GET THE LATEST VERSION", link, 10);
    Link(p, Spot("newsletter"), "FREE NEWSLETTER", link, 11);
    const QColor note(96, 104, 96);
    kreStrokeFont::Draw(p, "NEW GAMES, CARD SETS AND FIXES", QPointF(186, 276), 8, 1.2, note);
    kreStrokeFont::Draw(p, "NEWS AND TIPS BY E-MAIL", QPointF(186, 336), 8, 1.2, note);
    kreStrokeFont::Draw(p, "QUESTIONS? WE ARE GLAD TO HELP.", QPointF(186, 420), 8, 1.2, note);
    AceFan(p, QPointF(640, 440), 80, 14);
    // nth = 1 picks the second "contact" hot spot.
    Link(p, Spot("contact", 1), "CONTACT US", link, 9);
    Link(p, Spot("mail"), "E-MAIL SUPPORT", link, 9);
    Link(p, Spot("help:912"), "SHORTCUTS", link, 9);
    // The sibling products.
    Product(p, Spot("vlm"), "VELMORA", 3, QColor(120, 40, 60));
    Product(p, Spot("tsly"), "TESSALY", 1, QColor(40, 70, 130));
    Product(p, Spot("rushmere"), "RUSHMERE", 0, QColor(90, 70, 30));
    // The label of the check box and the room for the Play button.
    const Region box = kreIfaceLayout::kHelpShowAtStart;
    // The label starts 8 units right of the check box region.
    kreStrokeFont::Draw(p, "SHOW THIS AT START", QPointF(box.x + box.width + 8, box.y + 1.5), 9, 1.5, Colour::kInk);
    const Region play = kreIfaceLayout::kHelpPlay;
    // A light panel extends 6 units past the Play region on every side.
    p.fillRect(QRectF(play.x - 6, play.y - 6, play.width + 12, play.height + 12), QColor(210, 216, 206));
    return picture;
}

} // namespace kreScreens
