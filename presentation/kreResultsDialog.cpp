#include "kreResultsDialog.h"

#include "clWindow.h"
#include "kreCelebration.h"
#include "kreSettings.h"
#include "kreStatisticsText.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QColor Colour(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The system's palette with every colour set, so that a child given it keeps it instead of
// taking its parent's green.
QPalette SystemPalette()
{
    QPalette palette = QApplication::palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, colourRole, palette.color(group, colourRole));
    }
    return palette;
}

QPushButton *Button(QWidget *parent, const char *text, int id)
{
    auto *button = new QPushButton(QString::fromLatin1(text), parent);
    clWindow::SetId(button, id);
    button->setAutoDefault(false);
    return button;
}

// The dark green background and white bold text; the "Select Game" group keeps the system's
// look. The bold text is larger than the system's by the ratio of the 16-pixel bold text to the
// ordinary dialog text it stands beside.
void Colour(clDialogWindow &dialog)
{
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, Colour(kreResultsDialog::kBackground));
    palette.setColor(QPalette::WindowText, Colour(kreResultsDialog::kTextColour));
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
    QFont bold = dialog.font();
    bold.setBold(true);
    if (bold.pointSizeF() > 0)
        bold.setPointSizeF(bold.pointSizeF() * 16.0 / 13.0);
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setFont(bold);
    if (auto *tabs = qobject_cast<QTabBar *>(clWindow::FindItem(&dialog, kreStatisticsPanel::kTabs)))
        tabs->setFont(bold);
    if (QWidget *area = clWindow::FindItem(&dialog, kreStatisticsPanel::kOnlineArea)) {
        area->setFont(bold);
        // Its buttons and fields keep the system's text.
        for (QWidget *child : area->findChildren<QWidget *>())
            if (qobject_cast<QLabel *>(child) == nullptr)
                child->setFont(QApplication::font());
    }
    if (QWidget *group = clWindow::FindItem(&dialog, kreResultsDialog::kSelectGame)) {
        group->setPalette(SystemPalette());
        group->setAutoFillBackground(true);
        group->setFont(QApplication::font());
        for (QWidget *child : group->findChildren<QWidget *>()) {
            child->setPalette(SystemPalette());
            child->setFont(QApplication::font());
        }
    }
}

} // namespace

void kreResultsDialog::Build(clDialogWindow &dialog, bool climb)
{
    dialog.setWindowTitle(QString::fromLatin1(kCaption));
    auto *layout = new QVBoxLayout(&dialog);
    kreStatisticsPanel::BuildUpper(&dialog, layout);

    // The next game: "Select Game" with its number box, and the buttons.
    auto *row = new QHBoxLayout;
    auto *select = new QGroupBox(QStringLiteral("Select Game"), &dialog);
    clWindow::SetId(select, kSelectGame);
    auto *selectRow = new QHBoxLayout(select);
    auto *number = new QLineEdit(select);
    clWindow::SetId(number, kNumber);
    number->setMaxLength(10);
    number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("00000000000")));
    auto *label = new QLabel(QStringLiteral("Game num&ber:"), select);
    label->setBuddy(number);
    auto *up = new QToolButton(select);
    clWindow::SetId(up, kUp);
    up->setArrowType(Qt::UpArrow);
    up->setToolTip(QStringLiteral("Next number"));
    auto *down = new QToolButton(select);
    clWindow::SetId(down, kDown);
    down->setArrowType(Qt::DownArrow);
    down->setToolTip(QStringLiteral("Previous number"));
    QPushButton *play = Button(select, "&Play", kPlay);
    // Wide enough for the largest number.
    play->setMinimumWidth(play->fontMetrics().horizontalAdvance(QStringLiteral("Play #2147483647")) + 24);
    selectRow->addWidget(label);
    selectRow->addWidget(number);
    selectRow->addWidget(up);
    selectRow->addWidget(down);
    selectRow->addWidget(play);
    row->addWidget(select);
    row->addStretch(1);

    auto *buttons = new QVBoxLayout;
    auto *first = new QHBoxLayout;
    QPushButton *newGame = Button(&dialog, "Ne&w", kNew);
    QPushButton *next = Button(&dialog, "&Next", kNext);
    QPushButton *previous = Button(&dialog, "P&revious", kPrevious);
    QPushButton *restart = Button(&dialog, "Res&tart", kRestart);
    QPushButton *exitButton = Button(&dialog, "E&xit", kExit);
    restart->hide();
    first->addWidget(newGame);
    first->addWidget(next);
    first->addWidget(previous);
    first->addWidget(restart);
    first->addWidget(exitButton);
    buttons->addLayout(first);
    row->addLayout(buttons);
    layout->addLayout(row);

    kreStatisticsPanel::BuildOnline(&dialog, layout);
    auto *bottom = new QHBoxLayout;
    QPushButton *offline = Button(&dialog, "&Offline", kreStatisticsPanel::kOffline);
    bottom->addWidget(offline);
    bottom->addStretch(1);
    layout->addLayout(bottom);

    next->setDefault(true);
    if (climb) {
        select->hide();
        newGame->hide();
        previous->hide();
    }
    Colour(dialog);
}

void kreResultsDialog::RegisterTemplates()
{
    clDialog::RegisterTemplate(kResultsResource, [](clDialogWindow &dialog) { Build(dialog, false); });
    clDialog::RegisterTemplate(kVictoryResource, [](clDialogWindow &dialog) { Build(dialog, true); });
}

kreResultsDialog::Outcome kreResultsDialog::Run(QWidget *parent, kreStatistics &statistics, kreSettings &settings,
                                                const kreGameResult &result, kreCelebration *celebration,
                                                const kreOnlineGame &game)
{
    if (!HasTemplate(kResultsResource) || !HasTemplate(kVictoryResource))
        RegisterTemplates();
    kreResultsDialog dialog(statistics, settings, result, game);
    // The celebration plays while the dialog is up and ends with it, however it ends.
    struct Party {
        kreCelebration *playing;
        explicit Party(kreCelebration *given) : playing(given)
        {
            if (playing != nullptr)
                playing->Start();
        }
        ~Party()
        {
            if (playing != nullptr)
                playing->Stop();
        }
        Party(const Party &) = delete;
        Party &operator=(const Party &) = delete;
    } party(celebration);
    dialog.clDialog::Run(settings.Player().climbmode ? kVictoryResource : kResultsResource, parent);
    return dialog.Result();
}

std::int32_t kreResultsDialog::NumberBefore(std::int32_t number) { return kreStatisticsText::NumberDown(number); }

kreResultsDialog::kreResultsDialog(kreStatistics &statistics, kreSettings &settings, const kreGameResult &result,
                                   const kreOnlineGame &game)
    : m_statistics(statistics), m_settings(settings), m_result(result), m_game(game)
{
}

void kreResultsDialog::Initialize(QWidget *dialog)
{
    const bool climbMode = m_settings.Player().climbmode;
    m_panel.Attach(dialog, m_statistics, m_settings, kreStatisticsText::OpeningTab(false, climbMode), m_game);
    m_panel.SelectResult(m_result);
    SetNumber(dialog, m_result.gameNumber);
    if (QWidget *next = clWindow::FindItem(dialog, kNext))
        next->setFocus();
}

bool kreResultsDialog::Command(QWidget *dialog, int notification, int id, QWidget *)
{
    if (m_panel.Command(notification, id))
        return true;
    if (notification == kEditChange && id == kNumber) {
        NumberChanged(dialog);
        return true;
    }
    if (notification != kClicked)
        return false;
    switch (id) {
    case kNew:
        Choose(dialog, Choice::kNew);
        return true;
    case kNext:
        Choose(dialog, Choice::kNext);
        return true;
    case kPrevious:
        Choose(dialog, Choice::kPrevious);
        return true;
    case kUp:
        SetNumber(dialog, kreStatisticsText::NumberUp(Number(dialog)));
        return true;
    case kDown:
        SetNumber(dialog, kreStatisticsText::NumberDown(Number(dialog)));
        return true;
    case kPlay:
        if (const std::int32_t number = Number(dialog); number > 0)
            Choose(dialog, Choice::kPlay, number);
        return true;
    default:
        return false;
    }
}

bool kreResultsDialog::Cancel(QWidget *)
{
    m_outcome = Outcome{Choice::kExit, 0};
    return true;
}

void kreResultsDialog::Choose(QWidget *, Choice choice, std::int32_t number)
{
    m_outcome = Outcome{choice, number};
    if (auto *window = Window())
        window->done(QDialog::Accepted);
}

std::int32_t kreResultsDialog::Number(QWidget *dialog) const
{
    const auto *box = qobject_cast<QLineEdit *>(clWindow::FindItem(dialog, kNumber));
    return box != nullptr ? kreStatisticsText::ReadNumber(box->text().toStdString()) : 0;
}

void kreResultsDialog::SetNumber(QWidget *dialog, std::int32_t number)
{
    if (auto *box = qobject_cast<QLineEdit *>(clWindow::FindItem(dialog, kNumber)))
        box->setText(QString::number(number));
    NumberChanged(dialog);
}

void kreResultsDialog::NumberChanged(QWidget *dialog)
{
    const std::int32_t number = Number(dialog);
    auto *play = qobject_cast<QPushButton *>(clWindow::FindItem(dialog, kPlay));
    if (play == nullptr)
        return;
    // The mnemonic stays on the first letter of either text.
    const std::string text = kreStatisticsText::PlayText(number);
    play->setText(QString::fromLatin1("&") + QString::fromStdString(text));
    play->setEnabled(number > 0);
}

bool kreResultsDialog::MessageHook(QWidget *dialog, QEvent *event)
{
    // Enter in the number box plays the number typed (elsewhere it takes the default "Next").
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || dialog->focusWidget() == nullptr ||
        dialog->focusWidget() != clWindow::FindItem(dialog, kNumber))
        return false;
    if (const std::int32_t number = Number(dialog); number > 0)
        Choose(dialog, Choice::kPlay, number);
    return true;
}
