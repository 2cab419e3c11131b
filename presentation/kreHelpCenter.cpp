/*
 * Shows the Help Center: a fixed-size dialog whose background is the help interface picture, with
 * link hot spots, a show-at-start check box and a Play button. HelpFace paints the picture and
 * shows a hand cursor over a hot spot. A left click, or Space or Enter on the focused spot, passes
 * the spot's action string to RunAction, which hands it to the caller's callback. OK and Cancel
 * both read the check box, so Run reports its state however the dialog closes. RunHelpCenter turns
 * action strings into a mail link, help pages or web pages, and writes the setting only when it
 * changed.
 */
#include "kreHelpCenter.h"

#include "clImage.h"
#include "clWindow.h"
#include "kreHelpWindow.h"
#include "kreIfaceLayout.h"
#include "kreInterface.h"
#include "kreMainWindow.h"
#include "kreSettings.h"
#include "kreInterfacePictures.h"
#include "kreResourceIds.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <cstring>

namespace {

using kreIfaceLayout::HotSpot;

// A hot spot's right and bottom edges lie outside it, as in ActionAt. For example, left 10 and
// right 20 give a QRect spanning x 10 to 19.
QRect RectOf(const HotSpot &spot) { return QRect(QPoint(spot.left, spot.top), QPoint(spot.right - 1, spot.bottom - 1)); }

// The picture with its hot spots: hand cursor, clicks, and keyboard focus on each spot.
class HelpFace : public QWidget {
public:
    HelpFace(QWidget *parent, kreHelpCenter &object) : QWidget(parent), m_object(object)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::TabFocus);
        setAccessibleName(QStringLiteral("Help Center links"));
    }

protected:
    // Without a picture, the face is filled with the window colour. While the face has focus, a
    // dotted rectangle marks the spot Tab has reached.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (!m_object.Picture().isNull())
            painter.drawImage(0, 0, m_object.Picture());
        else
            painter.fillRect(rect(), palette().window());
        if (hasFocus()) {
            painter.setPen(QPen(palette().highlight(), 1, Qt::DotLine));
            painter.drawRect(RectOf(kreIfaceLayout::kHelpHotSpots[m_focus]));
        }
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        setCursor(kreHelpCenter::ActionAt(at.x(), at.y()) != nullptr ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        if (event->button() == Qt::LeftButton)
            if (const char *action = kreHelpCenter::ActionAt(at.x(), at.y()))
                m_object.RunAction(action);
    }
    // Returning true keeps focus inside the face. Past either end, the base class moves focus on,
    // to the check box after the last spot.
    bool focusNextPrevChild(bool next) override
    {
        // Tab walks the hot spots before leaving the picture.
        const int count = static_cast<int>(std::size(kreIfaceLayout::kHelpHotSpots));
        const int step = next ? 1 : -1;
        if (m_focus + step >= 0 && m_focus + step < count) {
            m_focus += step;
            update();
            return true;
        }
        return QWidget::focusNextPrevChild(next);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        // Shift+Tab enters on the last spot and Tab on the first; other reasons, such as a click,
        // keep the spot focused before.
        if (event->reason() == Qt::BacktabFocusReason)
            m_focus = static_cast<int>(std::size(kreIfaceLayout::kHelpHotSpots)) - 1;
        else if (event->reason() == Qt::TabFocusReason)
            m_focus = 0;
        update();
    }
    void focusOutEvent(QFocusEvent *) override { update(); }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Space, Return and Enter act on the focused spot; every other key goes to the base class.
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            m_object.RunAction(kreIfaceLayout::kHelpHotSpots[m_focus].action);
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    kreHelpCenter &m_object;
    int m_focus = 0;
};

} // namespace

// A missing or unreadable help.iface leaves m_picture null, and the face is painted plain.
kreHelpCenter::kreHelpCenter(const QString &dataFolder, bool showAtStart, Action action)
    : m_showAtStart(showAtStart), m_action(std::move(action))
{
    clImage picture;
    if (LoadInterfacePicture(QDir(dataFolder).filePath(QStringLiteral("help.iface")), picture))
        m_picture = ToQImage(picture);
}

// Returns the first spot whose rectangle holds the point, or null between spots.
const char *kreHelpCenter::ActionAt(int x, int y)
{
    for (const HotSpot &spot : kreIfaceLayout::kHelpHotSpots)
        if (x >= spot.left && x < spot.right && y >= spot.top && y < spot.bottom)
            return spot.action;
    return nullptr;
}

void kreHelpCenter::RegisterTemplate()
{
    clDialog::RegisterTemplate(kreResource::kHelpCenterDialog, [](clDialogWindow &dialog) {
        dialog.setWindowTitle(QString::fromLatin1(kCaption));
        auto *box = new QCheckBox(&dialog);
        clWindow::SetId(box, kShowAtStart);
        box->setAccessibleName(QStringLiteral("Show the Help Center at start"));
        const kreIfaceLayout::Region place = kreIfaceLayout::kHelpShowAtStart;
        box->setGeometry(place.x, place.y, place.width, place.height);
        auto *play = new QPushButton(QStringLiteral("&Play"), &dialog);
        clWindow::SetId(play, kOk);
        play->setDefault(true);
        const kreIfaceLayout::Region button = kreIfaceLayout::kHelpPlay;
        play->setGeometry(button.x, button.y, button.width, button.height);
        dialog.setFixedSize(kreIfaceLayout::kHelpWidth, kreIfaceLayout::kHelpHeight);
    });
}

bool kreHelpCenter::Run(QWidget *owner, const QString &dataFolder, bool &showAtStart, Action action)
{
    if (!HasTemplate(kreResource::kHelpCenterDialog))
        RegisterTemplate();
    kreHelpCenter dialog(dataFolder, showAtStart, std::move(action));
    const bool ok = dialog.clDialog::Run(kreResource::kHelpCenterDialog, owner);
    // Read back after either OK or Cancel, since both keep the box's state.
    showAtStart = dialog.ShowAtStart();
    return ok;
}

void kreHelpCenter::Initialize(QWidget *dialog)
{
    auto *face = new HelpFace(dialog, *this);
    face->setGeometry(0, 0, kreIfaceLayout::kHelpWidth, kreIfaceLayout::kHelpHeight);
    // lower keeps the face beneath the check box and Play, which sit on top of the picture.
    face->lower();
    face->show();
    auto *box = qobject_cast<QCheckBox *>(clWindow::FindItem(dialog, kShowAtStart));
    box->setChecked(m_showAtStart);
    // Tab order: the links, the check box, Play.
    QWidget::setTabOrder(face, box);
    QWidget::setTabOrder(box, clWindow::FindItem(dialog, kOk));
    dialog->setFixedSize(kreIfaceLayout::kHelpWidth, kreIfaceLayout::kHelpHeight);
    clWindow::CenterOver(dialog, dialog->parentWidget());
    // Play starts with focus and is the default button, so Enter starts playing at once.
    clWindow::FindItem(dialog, kOk)->setFocus();
}

void kreHelpCenter::RunAction(const char *action) const
{
    // An action is ignored when no callback was given.
    if (m_action && action != nullptr)
        m_action(action);
}

void kreHelpCenter::Keep(QWidget *dialog)
{
    if (auto *box = qobject_cast<QCheckBox *>(clWindow::FindItem(dialog, kShowAtStart)))
        m_showAtStart = box->isChecked();
}

bool kreHelpCenter::OK(QWidget *dialog)
{
    Keep(dialog);
    return true;
}

bool kreHelpCenter::Cancel(QWidget *dialog)
{
    Keep(dialog);
    return true;
}

bool RunHelpCenter(kreInterface &window)
{
    kreSettings &settings = window.Settings();
    bool showAtStart = settings.Program().help;
    const bool ok = kreHelpCenter::Run(window.Window(), window.DataFolder(), showAtStart, [&window](const char *action) {
        // "mail" opens a mail link. "help:contents" opens the contents, and any other "help:"
        // action passes the text after its five-character prefix as the page. Anything else is
        // opened as a web page.
        if (std::strcmp(action, "mail") == 0)
            QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kreHelpCenter::kSupportAddress)));
        else if (std::strcmp(action, "help:contents") == 0)
            window.OpenHelp(kreHelpWindow::kContents);
        else if (std::strncmp(action, "help:", 5) == 0)
            window.OpenHelp(action + 5);
        else
            window.OpenWebPage(action);
    });
    // The settings file is written only when the box's state differs from the stored one.
    if (showAtStart != settings.Program().help) {
        settings.Program().help = showAtStart;
        settings.WriteProgramValues();
    }
    return ok;
}
