#include "kreOptionsPages.h"

#include "clCheckBox.h"
#include "clComboBox.h"
#include "clEditBox.h"
#include "clListBox.h"
#include "clMultiSelectListBox.h"
#include "clRegistryKey.h"
#include "kreAddGameDialog.h"
#include "kreCatalogue.h"
#include "kreDialogParts.h"
#include "kreNameDialog.h"
#include "krePromptDialog.h"
#include "kreResourceIds.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace kreDialogParts;

namespace {

bool Checked(QWidget *page, int id)
{
    auto *box = qobject_cast<QAbstractButton *>(clWindow::FindItem(page, id));
    return box != nullptr && box->isChecked();
}

void SetChecked(QWidget *page, int id, bool on)
{
    if (auto *box = qobject_cast<QAbstractButton *>(clWindow::FindItem(page, id)))
        box->setChecked(on);
}

QComboBox *ComboOf(QWidget *page, int id) { return qobject_cast<QComboBox *>(clWindow::FindItem(page, id)); }

QColor ColourOf(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

std::int32_t ColourValue(const QColor &colour)
{
    return static_cast<std::int32_t>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

// A button that shows a colour swatch (the shade and background colours).
void PaintColourButton(QPushButton *button, std::int32_t colour)
{
    QPixmap swatch(28, 14);
    swatch.fill(ColourOf(static_cast<std::uint32_t>(colour)));
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
}

// The colour dialog starting at colour, with the program's 16 custom colours; false when cancelled.
bool ChooseColour(QWidget *owner, kreSettings &settings, std::int32_t &colour)
{
    auto &custom = settings.Program().colours;
    for (int index = 0; index < kreProgramValues::kColourCount; ++index)
        QColorDialog::setCustomColor(index, ColourOf(custom[static_cast<std::size_t>(index)]));
    const QColor chosen = QColorDialog::getColor(ColourOf(static_cast<std::uint32_t>(colour)), owner);
    for (int index = 0; index < kreProgramValues::kColourCount; ++index)
        custom[static_cast<std::size_t>(index)] = static_cast<std::uint32_t>(ColourValue(QColorDialog::customColor(index)));
    if (!chosen.isValid())
        return false;
    colour = ColourValue(chosen);
    return true;
}

std::string PlayerKey(const std::string &player) { return std::string(kreSettings::kPlayersKey) + "\\" + player; }

QWidget *Column(QWidget &page)
{
    auto *layout = new QVBoxLayout(&page);
    layout->setAlignment(Qt::AlignTop);
    return &page;
}

void Add(QWidget &page, QWidget *control) { static_cast<QBoxLayout *>(page.layout())->addWidget(control); }

} // namespace

// ---------------------------------------------------------------------------------------------
kreOptionsPageBase::kreOptionsPageBase(int resource, const char *title, Template layout, kreOptionsHost &host)
    : clPropertyPage(resource, title, std::move(layout)), m_host(host)
{
}

bool kreOptionsPageBase::Command(QWidget *, int, int, QWidget *)
{
    Changed();
    return true;
}

bool kreOptionsPageBase::CheckChanges(QWidget *) { return true; }

void kreOptionsPageBase::Changed()
{
    if (Page() != nullptr)
        SetChanged(Differs(Page()));
}

void kreOptionsPageBase::ConnectOnce(QWidget *page)
{
    if (m_connected == page)
        return;
    m_connected = page;
    Connect(page);
}

// --------------------------------------------------------------------------------- General 150
kreOptionsPage::kreOptionsPage(kreOptionsHost &host)
    : kreOptionsPageBase(kreResource::kGeneralPage, "General", [](QWidget &page) {
          Column(page);
          Add(page, CheckBox(&page, kAutoSave, QStringLiteral("&Save games automatically")));
          Add(page, CheckBox(&page, kPrompt, QStringLiteral("Confirm when starting &new games")));
          Add(page, CheckBox(&page, kConfirm, QStringLiteral("Confirm when &restarting a game")));
          Add(page, CheckBox(&page, kWinnable, QStringLiteral("Deal only &winnable deals")));
          auto *grid = new QGridLayout;
          QLineEdit *played = Edit(&page, kPlayed);
          QLineEdit *recent = Edit(&page, kRecent);
          for (QLineEdit *field : {played, recent}) {
              field->setMaxLength(4);
              field->setMaximumWidth(60);
          }
          grid->addWidget(Label(&page, QStringLiteral("Preferred number of games in Most &Played group:"), played), 0, 0);
          grid->addWidget(played, 0, 1);
          grid->addWidget(Label(&page, QStringLiteral("Preferred number of games in Most R&ecent group:"), recent), 1, 0);
          grid->addWidget(recent, 1, 1);
          static_cast<QBoxLayout *>(page.layout())->addLayout(grid);
          Add(page, CheckBox(&page, kKeyboard, QStringLiteral("Display &keyboard shortcuts")));
      }, host)
{
}

std::int32_t kreOptionsPage::ReadCount(QWidget *page, int id)
{
    clEditBox field;
    field.Initialize(page, id);
    int value = 0;
    return field.GetInt(value) && value > 0 ? value : 0;
}

void kreOptionsPage::Initialize(QWidget *page)
{
    const krePlayerValues &values = m_host.settings.Player();
    SetChecked(page, kAutoSave, values.autosave);
    SetChecked(page, kPrompt, values.prompt);
    SetChecked(page, kConfirm, values.confirm);
    SetChecked(page, kWinnable, values.winnable);
    SetChecked(page, kKeyboard, values.keyboard);
    clEditBox played;
    played.Initialize(page, kPlayed);
    played.SetInt(values.played);
    clEditBox recent;
    recent.Initialize(page, kRecent);
    recent.SetInt(values.recent);
    SetChanged(false);
}

bool kreOptionsPage::Differs(QWidget *page) const
{
    const krePlayerValues &values = m_host.settings.Player();
    return Checked(page, kAutoSave) != values.autosave || Checked(page, kPrompt) != values.prompt ||
           Checked(page, kConfirm) != values.confirm || Checked(page, kWinnable) != values.winnable ||
           Checked(page, kKeyboard) != values.keyboard ||
           ReadCount(page, kPlayed) != values.played || ReadCount(page, kRecent) != values.recent;
}

bool kreOptionsPage::Apply(QWidget *page)
{
    if (!Differs(page))
        return true;
    krePlayerValues &values = m_host.settings.Player();
    const bool keyboard = values.keyboard != Checked(page, kKeyboard);
    values.autosave = Checked(page, kAutoSave);
    values.prompt = Checked(page, kPrompt);
    values.confirm = Checked(page, kConfirm);
    values.winnable = Checked(page, kWinnable);
    values.keyboard = Checked(page, kKeyboard);
    values.played = ReadCount(page, kPlayed);
    values.recent = ReadCount(page, kRecent);
    m_host.settings.WritePlayerValues();
    if (keyboard)
        Call(m_host.refreshScreen);
    return true;
}

// ------------------------------------------------------------------------------- Interface 151
kreInterfacePage::kreInterfacePage(kreOptionsHost &host)
    : kreOptionsPageBase(kreResource::kInterfacePage, "Interface", [](QWidget &page) {
          Column(page);
          Add(page, CheckBox(&page, kToolBar, QStringLiteral("Display game &tool bar")));
          QCheckBox *list = CheckBox(&page, kListLabels, QStringLiteral("Show text &labels on toolbar"));
          QCheckBox *game = CheckBox(&page, kGameLabels, QStringLiteral("Show text labels &within games"));
          // The label options belong to the tool bar: set in under it.
          for (QCheckBox *box : {list, game}) {
              auto *row = new QHBoxLayout;
              row->addSpacing(20);
              row->addWidget(box);
              static_cast<QBoxLayout *>(page.layout())->addLayout(row);
          }
          Add(page, CheckBox(&page, kStatusBar, QStringLiteral("Display game &status bar")));
          Add(page, CheckBox(&page, kShowTimer, QStringLiteral("Display ti&mer on status bar")));
          Add(page, CheckBox(&page, kDateTime, QStringLiteral("Display &date/time in statistics")));
          Add(page, CheckBox(&page, kAutoScroll, QStringLiteral("Enable automatic s&crolling")));
          Add(page, CheckBox(&page, kTaskbarIcon, QStringLiteral("Minimize window to taskbar &icon")));
      }, host)
{
}

void kreInterfacePage::Initialize(QWidget *page)
{
    const krePlayerValues &values = m_host.settings.Player();
    SetChecked(page, kToolBar, values.toolbar);
    SetChecked(page, kListLabels, values.listlabels);
    SetChecked(page, kGameLabels, values.gamelabels);
    SetChecked(page, kStatusBar, values.statusbar);
    SetChecked(page, kShowTimer, values.showtimer);
    SetChecked(page, kDateTime, values.datetime);
    SetChecked(page, kAutoScroll, values.autoscroll);
    SetChecked(page, kTaskbarIcon, values.taskbaricon);
    clWindow(page, kListLabels).Enable(values.toolbar);
    clWindow(page, kGameLabels).Enable(values.toolbar);
    SetChanged(false);
}

bool kreInterfacePage::Command(QWidget *page, int notification, int id, QWidget *control)
{
    // The label options belong to the tool bar: they follow its box.
    if (id == kToolBar) {
        clWindow(page, kListLabels).Enable(Checked(page, kToolBar));
        clWindow(page, kGameLabels).Enable(Checked(page, kToolBar));
    }
    return kreOptionsPageBase::Command(page, notification, id, control);
}

bool kreInterfacePage::Differs(QWidget *page) const
{
    const krePlayerValues &values = m_host.settings.Player();
    return Checked(page, kToolBar) != values.toolbar || Checked(page, kListLabels) != values.listlabels ||
           Checked(page, kGameLabels) != values.gamelabels || Checked(page, kStatusBar) != values.statusbar ||
           Checked(page, kShowTimer) != values.showtimer || Checked(page, kDateTime) != values.datetime ||
           Checked(page, kAutoScroll) != values.autoscroll || Checked(page, kTaskbarIcon) != values.taskbaricon;
}

bool kreInterfacePage::Apply(QWidget *page)
{
    if (!Differs(page))
        return true;
    krePlayerValues &values = m_host.settings.Player();
    const bool barsChanged = values.toolbar != Checked(page, kToolBar) || values.statusbar != Checked(page, kStatusBar);
    const bool timerOff = values.showtimer && !Checked(page, kShowTimer);
    values.toolbar = Checked(page, kToolBar);
    values.listlabels = Checked(page, kListLabels);
    values.gamelabels = Checked(page, kGameLabels);
    values.statusbar = Checked(page, kStatusBar);
    values.showtimer = Checked(page, kShowTimer);
    values.datetime = Checked(page, kDateTime);
    values.autoscroll = Checked(page, kAutoScroll);
    values.taskbaricon = Checked(page, kTaskbarIcon);
    m_host.settings.WritePlayerValues();
    if (timerOff)
        Call(m_host.timerHidden);
    // The table area changed: the card size is chosen again for it.
    if (barsChanged)
        Call(m_host.cardsChanged);
    Call(m_host.layoutBars);
    return true;
}

// -------------------------------------------------------------------------------- Graphics 152
kreGraphicsPage::kreGraphicsPage(kreOptionsHost &host)
    : kreOptionsPageBase(kreResource::kGraphicsPage, "Graphics", [](QWidget &page) {
          Column(page);
          auto *grid = new QGridLayout;
          QComboBox *sets = Combo(&page, kCardSet);
          QComboBox *sizes = Combo(&page, kCardSize);
          grid->addWidget(Label(&page, QStringLiteral("Card S&et:"), sets), 0, 0);
          grid->addWidget(sets, 0, 1);
          grid->addWidget(Label(&page, QStringLiteral("Card Si&ze:"), sizes), 1, 0);
          grid->addWidget(sizes, 1, 1);
          grid->addWidget(Button(&page, kSelectBack, QStringLiteral("Select Card &Back...")), 2, 1);
          auto *shadeRow = new QHBoxLayout;
          shadeRow->addWidget(CheckBox(&page, kShading, QStringLiteral("S&hade completed piles")));
          QPushButton *colour = Button(&page, kShadeColour, QStringLiteral("&Color"));
          colour->setAccessibleName(QStringLiteral("Shade color"));
          shadeRow->addWidget(colour);
          shadeRow->addStretch(1);
          auto *layout = static_cast<QBoxLayout *>(page.layout());
          layout->addLayout(grid);
          layout->addLayout(shadeRow);
          Add(page, Button(&page, kDownload, QStringLiteral("&Download Additional Card Sets")));
          Add(page, CheckBox(&page, kAnimation, QStringLiteral("&Animate automatic card movements")));
          Add(page, CheckBox(&page, kDealAnimation, QStringLiteral("Animate card dealing for new &game")));
          Add(page, CheckBox(&page, kUndoAnimation, QStringLiteral("Animate cards when &undoing moves")));
      }, host)
{
}

void kreGraphicsPage::Connect(QWidget *page)
{
    for (const int id : {kCardSet, kCardSize})
        QObject::connect(ComboOf(page, id), &QComboBox::currentIndexChanged, page, [this] { Changed(); });
}

void kreGraphicsPage::Initialize(QWidget *page)
{
    ConnectOnce(page);
    const krePlayerValues &values = m_host.settings.Player();
    m_minSize = values.minsize;
    m_maxSize = values.maxsize;
    m_shade = values.shadecolor;
    const QSignalBlocker blockSets(ComboOf(page, kCardSet));
    const QSignalBlocker blockSizes(ComboOf(page, kCardSize));
    clComboBox sets;
    sets.Initialize(page, kCardSet);
    sets.Clear();
    for (const kreSelectBack::CardSetFile &file : m_host.cardSets)
        sets.AddString(file.name.c_str());
    sets.SelectIndex(m_host.settings.FacesIndex());
    clComboBox sizes;
    sizes.Initialize(page, kCardSize);
    sizes.Clear();
    for (const char *item : {"automatic", "huge", "large", "medium", "small", "tiny"})
        sizes.AddString(item);
    if (m_minSize != m_maxSize) {
        sizes.AddString("custom");
        sizes.SelectIndex(kCustomItem);
    } else {
        sizes.SelectIndex(std::clamp(m_minSize, 0, 5));
    }
    SetChecked(page, kShading, values.shading);
    SetChecked(page, kAnimation, values.animation);
    SetChecked(page, kDealAnimation, values.dealanimation);
    SetChecked(page, kUndoAnimation, values.undoanimation);
    PaintSwatch(page);
    SetChanged(false);
}

void kreGraphicsPage::PaintSwatch(QWidget *page)
{
    PaintColourButton(qobject_cast<QPushButton *>(clWindow::FindItem(page, kShadeColour)), m_shade);
}

bool kreGraphicsPage::Command(QWidget *page, int notification, int id, QWidget *control)
{
    switch (id) {
    case kShadeColour:
        if (ChooseColour(page, m_host.settings, m_shade))
            PaintSwatch(page);
        break;
    case kDownload:
        if (m_host.openWebPage)
            m_host.openWebPage("cardsets");
        return true;
    case kSelectBack: {
        krePlayerValues &values = m_host.settings.Player();
        int file = m_host.settings.BacksIndex();
        int number = values.cardback;
        const int opening = file;
        auto fileChanged = [this](int index) {
            if (index >= 0 && index < static_cast<int>(m_host.cardSets.size())) {
                m_host.settings.Player().backs = m_host.cardSets[static_cast<std::size_t>(index)].path;
                Call(m_host.cardsChanged);
            }
        };
        if (kreSelectBack::Run(page, m_host.cardSets, file, number, m_host.cardSize, fileChanged)) {
            values.cardback = number;
            if (file != opening && file >= 0 && file < static_cast<int>(m_host.cardSets.size()))
                values.backs = m_host.cardSets[static_cast<std::size_t>(file)].path;
            m_host.settings.WritePlayerValues();
            Call(m_host.cardsChanged);
            Call(m_host.refreshScreen);
        }
        return true;
    }
    default:
        break;
    }
    return kreOptionsPageBase::Command(page, notification, id, control);
}

bool kreGraphicsPage::Differs(QWidget *page) const
{
    const krePlayerValues &values = m_host.settings.Player();
    const int size = ComboOf(page, kCardSize)->currentIndex();
    const bool sizeDiffers = size != kCustomItem && !(values.minsize == size && values.maxsize == size);
    const QComboBox *sets = ComboOf(page, kCardSet);
    const bool setDiffers = sets->count() > 0 && sets->currentIndex() != m_host.settings.FacesIndex();
    return setDiffers || sizeDiffers ||
           Checked(page, kShading) != values.shading || m_shade != values.shadecolor ||
           Checked(page, kAnimation) != values.animation || Checked(page, kDealAnimation) != values.dealanimation ||
           Checked(page, kUndoAnimation) != values.undoanimation;
}

bool kreGraphicsPage::Apply(QWidget *page)
{
    if (!Differs(page))
        return true;
    krePlayerValues &values = m_host.settings.Player();
    bool redraw = false;
    const int set = ComboOf(page, kCardSet)->currentIndex();
    if (set >= 0 && set < static_cast<int>(m_host.cardSets.size()) && set != m_host.settings.FacesIndex()) {
        values.cardset = m_host.cardSets[static_cast<std::size_t>(set)].path;
        redraw = true;
    }
    const int size = ComboOf(page, kCardSize)->currentIndex();
    if (size >= 0 && size != kCustomItem && !(values.minsize == size && values.maxsize == size)) {
        values.minsize = size;
        values.maxsize = size;
        redraw = true;
    }
    redraw = redraw || values.shading != Checked(page, kShading) || values.shadecolor != m_shade;
    values.shading = Checked(page, kShading);
    values.shadecolor = m_shade;
    values.animation = Checked(page, kAnimation);
    values.dealanimation = Checked(page, kDealAnimation);
    values.undoanimation = Checked(page, kUndoAnimation);
    m_host.settings.WritePlayerValues();
    m_host.settings.WriteProgramValues(); // the custom colours
    if (redraw) {
        Call(m_host.cardsChanged);
        Call(m_host.refreshScreen);
        Call(m_host.layoutBars);
    }
    return true;
}

// ------------------------------------------------------------------------------ Background 153
kreBackgroundPage::kreBackgroundPage(kreOptionsHost &host)
    : kreOptionsPageBase(kreResource::kBackgroundPage, "Background", [](QWidget &page) {
          Column(page);
          Add(page, Label(&page, QStringLiteral("Set Background for All Games (Global Background)"), nullptr, kGlobalLabel));
          Add(page, Radio(&page, kUseGlobal, QStringLiteral("Use &Global Background")));
          auto *grid = new QGridLayout;
          grid->addWidget(Radio(&page, kSolid, QStringLiteral("&Solid Color")), 0, 0);
          grid->addWidget(Radio(&page, kFaded, QStringLiteral("&Faded Color")), 1, 0);
          auto *colourRow = new QHBoxLayout;
          colourRow->addWidget(Button(&page, kColour, QStringLiteral("C&olor")));
          auto *swatch = new QLabel(&page);
          clWindow::SetId(swatch, kSwatch);
          swatch->setFixedSize(40, 20);
          swatch->setFrameShape(QFrame::Panel);
          swatch->setFrameShadow(QFrame::Sunken);
          swatch->setAutoFillBackground(true);
          colourRow->addWidget(swatch);
          colourRow->addStretch(1);
          grid->addLayout(colourRow, 0, 1, 2, 1);
          grid->addWidget(Radio(&page, kStretched, QStringLiteral("S&tretched Image")), 2, 0);
          grid->addWidget(Radio(&page, kTiled, QStringLiteral("T&iled Image")), 3, 0);
          QComboBox *image = Combo(&page, kImage);
          image->setMinimumWidth(200);
          auto *imageRow = new QHBoxLayout;
          imageRow->addWidget(Label(&page, QStringLiteral("I&mage:"), image));
          imageRow->addWidget(image, 1);
          imageRow->addWidget(Button(&page, kBrowse, QStringLiteral("&Browse")));
          grid->addLayout(imageRow, 2, 1, 2, 1);
          static_cast<QBoxLayout *>(page.layout())->addLayout(grid);
          auto *buttons = new QHBoxLayout;
          buttons->addWidget(Button(&page, kReset, QStringLiteral("&Reset to Default Background")));
          buttons->addWidget(Button(&page, kCopyGlobal, QStringLiteral("&Copy Global Background")));
          static_cast<QBoxLayout *>(page.layout())->addLayout(buttons);
      }, host)
{
}

std::vector<std::string> kreBackgroundPage::PictureFiles(const QString &dataFolder)
{
    std::vector<std::string> files = {"vorta.png"};
    const QDir images(QDir(dataFolder).filePath(QStringLiteral("images")));
    for (const char *pattern : {"*.bmp", "*.jpg", "*.png"})
        for (const QString &name : images.entryList({QString::fromLatin1(pattern)}, QDir::Files, QDir::Name))
            files.push_back("images\\" + name.toStdString());
    return files;
}

kreGameBackground kreBackgroundPage::Stored() const
{
    if (m_host.gameRunning)
        return m_host.settings.GameBackground();
    const krePlayerValues &values = m_host.settings.Player();
    return {values.background, values.color, values.image};
}

void kreBackgroundPage::Connect(QWidget *page)
{
    QObject::connect(ComboOf(page, kImage), &QComboBox::currentIndexChanged, page, [this, page] {
        ReadChoice(page);
        Changed();
    });
    for (const int id : {kUseGlobal, kSolid, kFaded, kStretched, kTiled})
        QObject::connect(qobject_cast<QRadioButton *>(clWindow::FindItem(page, id)), &QRadioButton::toggled, page,
                         [this, page](bool on) {
                             if (!on)
                                 return;
                             ReadChoice(page);
                             EnableMode(page);
                             Changed();
                         });
}

void kreBackgroundPage::Initialize(QWidget *page)
{
    ConnectOnce(page);
    const bool game = m_host.gameRunning;
    clWindow(page, kUseGlobal).Show(game ? clShow::Normal : clShow::Hidden);
    clWindow(page, kGlobalLabel).Show(game ? clShow::Hidden : clShow::Normal);
    SetText(clWindow::FindItem(page, kReset), game ? "&Reset to Default Background" : "&Reset All Games to Default Backgrounds");
    SetText(clWindow::FindItem(page, kCopyGlobal), game ? "&Copy Global Background" : "Set &All Games to Global Background");
    Show(page, Stored());
    SetChanged(false);
}

void kreBackgroundPage::Show(QWidget *page, const kreGameBackground &background)
{
    m_chosen = background;
    if (!m_host.gameRunning && m_chosen.kind == kreBackgroundKind::kGlobal)
        m_chosen.kind = kreBackgroundKind::kFaded;
    QComboBox *images = ComboOf(page, kImage);
    {
        const QSignalBlocker block(images);
        images->clear();
        for (const std::string &file : PictureFiles(m_host.dataFolder))
            images->addItem(QString::fromStdString(file));
        const QString current = QString::fromStdString(m_chosen.image);
        if (!current.isEmpty() && images->findText(current, Qt::MatchFixedString) < 0)
            images->addItem(current);
        images->setCurrentIndex(std::max(0, images->findText(current, Qt::MatchFixedString)));
        if (current.isEmpty())
            m_chosen.image = images->currentText().toStdString();
    }
    static constexpr int kRadio[] = {kUseGlobal, kSolid, kFaded, kStretched, kTiled};
    const int kind = std::clamp(m_chosen.kind, 0, 4);
    for (const int id : kRadio) {
        auto *radio = qobject_cast<QRadioButton *>(clWindow::FindItem(page, id));
        const QSignalBlocker block(radio);
        radio->setChecked(id == kRadio[kind]);
    }
    SetColour(page, m_chosen.color);
    EnableMode(page);
}

void kreBackgroundPage::SetColour(QWidget *page, std::int32_t colour)
{
    m_chosen.color = colour;
    QWidget *swatch = clWindow::FindItem(page, kSwatch);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, ColourOf(static_cast<std::uint32_t>(colour)));
    swatch->setPalette(palette);
}

void kreBackgroundPage::ReadChoice(QWidget *page)
{
    static constexpr int kRadio[] = {kUseGlobal, kSolid, kFaded, kStretched, kTiled};
    for (int kind = 0; kind < 5; ++kind)
        if (Checked(page, kRadio[kind]))
            m_chosen.kind = kind;
    m_chosen.image = ComboOf(page, kImage)->currentText().toStdString();
}

void kreBackgroundPage::EnableMode(QWidget *page)
{
    const bool colour = m_chosen.kind == kreBackgroundKind::kSolid || m_chosen.kind == kreBackgroundKind::kFaded;
    const bool picture = m_chosen.kind == kreBackgroundKind::kStretched || m_chosen.kind == kreBackgroundKind::kTiled;
    clWindow(page, kColour).Enable(colour);
    clWindow(page, kSwatch).Enable(colour);
    clWindow(page, kImage).Enable(picture);
    clWindow(page, kBrowse).Enable(picture);
}

bool kreBackgroundPage::Command(QWidget *page, int notification, int id, QWidget *control)
{
    switch (id) {
    case kColour: {
        std::int32_t colour = m_chosen.color;
        if (ChooseColour(page, m_host.settings, colour))
            SetColour(page, colour);
        break;
    }
    case kBrowse: {
        const QString path = QFileDialog::getOpenFileName(
            page, QStringLiteral("Open"), QString(),
            QStringLiteral("Graphic files (*.bmp *.jpg *.jpeg *.png);;BMP files (*.bmp);;JPEG files (*.jpg *.jpeg);;"
                           "PNG files (*.png);;All files (*)"));
        if (!path.isEmpty()) {
            QComboBox *images = ComboOf(page, kImage);
            if (images->findText(path) < 0)
                images->addItem(path);
            images->setCurrentIndex(images->findText(path));
        }
        break;
    }
    case kReset:
        if (m_host.gameRunning)
            Show(page, m_host.gameDefault);
        else
            ResetAllGames(false);
        break;
    case kCopyGlobal:
        if (m_host.gameRunning) {
            const krePlayerValues &values = m_host.settings.Player();
            Show(page, {values.background, values.color, values.image});
        } else {
            ResetAllGames(true);
        }
        break;
    default:
        break;
    }
    return kreOptionsPageBase::Command(page, notification, id, control);
}

void kreBackgroundPage::ResetAllGames(bool toGlobal)
{
    clRegistryKey player;
    if (!player.OpenRead(PlayerKey(m_host.settings.PlayerName())))
        return;
    std::vector<std::string> games;
    std::string name;
    for (std::int32_t index = 0; player.EnumKey(index, name); ++index)
        games.push_back(name);
    player.Close();
    for (const std::string &game : games) {
        clRegistryKey key;
        if (!m_host.settings.OpenGameKey(game, true, key))
            continue;
        if (toGlobal) {
            std::int32_t kind = 0;
            if (key.ReadNumber("background", kind) && kind != kreBackgroundKind::kGlobal)
                key.WriteNumber("background", std::int32_t(kreBackgroundKind::kGlobal));
            continue;
        }
        const kreGameInfo *entry = m_host.catalogue != nullptr ? m_host.catalogue->Find(game.c_str()) : nullptr;
        if (entry == nullptr || entry->BackgroundKind() == 0)
            continue;
        const std::int32_t kind = entry->BackgroundKind();
        key.WriteNumber("background", kind);
        if (kind == kreBackgroundKind::kSolid || kind == kreBackgroundKind::kFaded)
            key.WriteNumber("color", entry->BackgroundColour());
        else
            key.WriteString("image", entry->BackgroundImage());
    }
}

bool kreBackgroundPage::Differs(QWidget *) const
{
    const kreGameBackground stored = Stored();
    if (m_chosen.kind != stored.kind)
        return true;
    if (m_chosen.kind == kreBackgroundKind::kSolid || m_chosen.kind == kreBackgroundKind::kFaded)
        return m_chosen.color != stored.color;
    if (m_chosen.kind == kreBackgroundKind::kStretched || m_chosen.kind == kreBackgroundKind::kTiled)
        return m_chosen.image != stored.image;
    return false;
}

bool kreBackgroundPage::Apply(QWidget *page)
{
    ReadChoice(page);
    if (!Differs(page))
        return true;
    kreGameBackground stored = Stored();
    stored.kind = m_chosen.kind;
    if (m_chosen.kind == kreBackgroundKind::kSolid || m_chosen.kind == kreBackgroundKind::kFaded)
        stored.color = m_chosen.color;
    else if (m_chosen.kind != kreBackgroundKind::kGlobal)
        stored.image = m_chosen.image;
    if (m_host.gameRunning) {
        m_host.settings.SetGameBackground(stored);
        clRegistryKey key;
        if (m_host.settings.OpenGameKey(m_host.settings.GameName(), true, key)) {
            key.WriteNumber("background", stored.kind);
            if (stored.kind == kreBackgroundKind::kSolid || stored.kind == kreBackgroundKind::kFaded)
                key.WriteNumber("color", stored.color);
            else if (stored.kind != kreBackgroundKind::kGlobal)
                key.WriteString("image", stored.image);
        }
    } else {
        krePlayerValues &values = m_host.settings.Player();
        values.background = stored.kind;
        values.color = stored.color;
        values.image = stored.image;
        m_host.settings.WritePlayerValues();
    }
    m_host.settings.WriteProgramValues(); // the custom colours
    Call(m_host.backgroundChanged);
    Call(m_host.refreshScreen);
    Call(m_host.layoutBars);
    return true;
}

// ----------------------------------------------------------------------------------- Audio 154
kreAudioPage::kreAudioPage(kreOptionsHost &host)
    : kreOptionsPageBase(kreResource::kAudioPage, "Audio", [](QWidget &page) {
          Column(page);
          Add(page, CheckBox(&page, kSounds, QStringLiteral("&Play game sounds")));
          auto *grid = new QGridLayout;
          QComboBox *type = Combo(&page, kType);
          grid->addWidget(Label(&page, QStringLiteral("&Type:"), type), 0, 0);
          grid->addWidget(type, 0, 1);
          grid->addWidget(CheckBox(&page, kPlayThis, QStringLiteral("Play t&his sound")), 1, 1);
          auto *file = new QLabel(&page);
          clWindow::SetId(file, kFile);
          file->setTextFormat(Qt::PlainText);
          file->setFrameShape(QFrame::Panel);
          file->setFrameShadow(QFrame::Sunken);
          file->setMinimumWidth(260);
          grid->addWidget(file, 2, 1);
          auto *row = new QHBoxLayout;
          row->addWidget(Button(&page, kPreview, QStringLiteral("Pre&view")));
          row->addWidget(Button(&page, kBrowse, QStringLiteral("&Browse")));
          row->addWidget(Button(&page, kReset, QStringLiteral("&Reset to Default")));
          row->addStretch(1);
          grid->addLayout(row, 3, 1);
          auto *layout = static_cast<QBoxLayout *>(page.layout());
          layout->addLayout(grid);
          Add(page, Button(&page, kResetAll, QStringLiteral("Reset &All Sounds to Defaults")));
          auto *note = Label(&page, QString::fromLatin1(kNote));
          note->setWordWrap(true);
          Add(page, note);
      }, host)
{
}

void kreAudioPage::Connect(QWidget *page)
{
    QObject::connect(ComboOf(page, kType), &QComboBox::currentIndexChanged, page, [this, page](int index) {
        m_slot = std::clamp(index, 0, clAudio::kSlotCount - 1);
        ShowSlot(page);
    });
}

void kreAudioPage::Initialize(QWidget *page)
{
    ConnectOnce(page);
    for (int slot = 0; slot < clAudio::kSlotCount; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        std::string file = clAudio::DefaultFile(slot);
        if (m_host.audio != nullptr) {
            const clAudio::SlotSetting setting = m_host.audio->GetSlot(slot);
            file = setting.file;
            m_on[index] = setting.on;
        } else {
            m_on[index] = !kreSettings::ReadSoundFile(clAudio::ValueName(slot), file) || !file.empty();
            if (file.empty())
                file = clAudio::DefaultFile(slot);
        }
        m_files[index] = file;
        m_changed[index] = false;
    }
    SetChecked(page, kSounds, m_host.settings.Player().sounds);
    QComboBox *type = ComboOf(page, kType);
    {
        const QSignalBlocker block(type);
        type->clear();
        for (const char *name : {"Startup", "Error", "Warning", "Shuffle", "Card", "Move", "Undo", "Select", "Victory", "Loss"})
            type->addItem(QString::fromLatin1(name));
        type->setCurrentIndex(m_slot);
    }
    ShowSlot(page);
    SetChanged(false);
}

void kreAudioPage::ShowSlot(QWidget *page)
{
    const auto index = static_cast<std::size_t>(m_slot);
    SetChecked(page, kPlayThis, m_on[index]);
    SetText(clWindow::FindItem(page, kFile), m_files[index].c_str());
    EnableAll(page);
}

void kreAudioPage::EnableAll(QWidget *page)
{
    const bool sounds = Checked(page, kSounds);
    const bool slot = sounds && m_on[static_cast<std::size_t>(m_slot)];
    for (const int id : {kType, kPlayThis, kResetAll})
        clWindow(page, id).Enable(sounds);
    for (const int id : {kFile, kPreview, kBrowse, kReset})
        clWindow(page, id).Enable(slot);
}

void kreAudioPage::SetFile(QWidget *page, const std::string &file)
{
    const auto index = static_cast<std::size_t>(m_slot);
    m_files[index] = file;
    m_on[index] = true;
    m_changed[index] = true;
    ShowSlot(page);
    Changed();
}

bool kreAudioPage::Command(QWidget *page, int notification, int id, QWidget *control)
{
    const auto index = static_cast<std::size_t>(m_slot);
    switch (id) {
    case kPlayThis:
        m_on[index] = Checked(page, kPlayThis);
        m_changed[index] = true;
        ShowSlot(page);
        break;
    case kPreview:
        if (m_host.audio != nullptr)
            m_host.audio->Preview(m_files[index]);
        return true;
    case kBrowse: {
        const QString path = QFileDialog::getOpenFileName(page, QStringLiteral("Open"), QString(),
                                                          QStringLiteral("Sound files (*.wav);;WAV files (*.wav);;All files (*)"));
        if (!path.isEmpty())
            SetFile(page, path.toStdString());
        return true;
    }
    case kReset:
        SetFile(page, clAudio::DefaultFile(m_slot));
        return true;
    case kResetAll:
        for (int slot = 0; slot < clAudio::kSlotCount; ++slot) {
            m_files[static_cast<std::size_t>(slot)] = clAudio::DefaultFile(slot);
            m_on[static_cast<std::size_t>(slot)] = true;
            m_changed[static_cast<std::size_t>(slot)] = true;
        }
        ShowSlot(page);
        break;
    case kSounds:
        EnableAll(page);
        break;
    default:
        break;
    }
    return kreOptionsPageBase::Command(page, notification, id, control);
}

bool kreAudioPage::Differs(QWidget *page) const
{
    return Checked(page, kSounds) != m_host.settings.Player().sounds ||
           std::any_of(m_changed.begin(), m_changed.end(), [](bool changed) { return changed; });
}

bool kreAudioPage::Apply(QWidget *page)
{
    if (!Differs(page))
        return true;
    m_host.settings.Player().sounds = Checked(page, kSounds);
    m_host.settings.WritePlayerValues();
    if (m_host.audio != nullptr)
        m_host.audio->SetEnabled(m_host.settings.Player().sounds);
    for (int slot = 0; slot < clAudio::kSlotCount; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        if (!m_changed[index])
            continue;
        if (m_host.audio != nullptr) {
            if (m_on[index])
                m_host.audio->SetSlot(slot, m_files[index]);
            else
                m_host.audio->ClearSlot(slot);
        } else {
            kreSettings::WriteSoundFile(clAudio::ValueName(slot), m_on[index] ? m_files[index] : std::string());
        }
        m_changed[index] = false;
    }
    return true;
}

// --------------------------------------------------------------------------------- Players 155
krePlayersPage::krePlayersPage(kreOptionsHost &host)
    : kreOptionsPageBase(kreResource::kPlayersPage, "Players", [](QWidget &page) {
          auto *layout = new QHBoxLayout(&page);
          QListWidget *list = List(&page, kList, false);
          list->setMinimumWidth(150);
          auto *left = new QVBoxLayout;
          left->addWidget(Label(&page, QStringLiteral("&Players:"), list));
          left->addWidget(list, 1);
          auto *buttons = new QHBoxLayout;
          buttons->addWidget(Button(&page, kAdd, QStringLiteral("&Add...")));
          buttons->addWidget(Button(&page, kDelete, QStringLiteral("&Delete")));
          left->addLayout(buttons);
          layout->addLayout(left);
          auto *right = new QGridLayout;
          QLineEdit *name = Edit(&page, kName);
          QLineEdit *location = Edit(&page, kLocation);
          QLineEdit *email = Edit(&page, kEmail);
          QLineEdit *timeout = Edit(&page, kTimeout);
          name->setMaxLength(63);
          location->setMaxLength(63);
          email->setMaxLength(63);
          timeout->setMaxLength(4);
          timeout->setMaximumWidth(60);
          right->addWidget(Label(&page, QStringLiteral("&Name:"), name), 0, 0);
          right->addWidget(name, 0, 1, 1, 2);
          right->addWidget(Label(&page, QStringLiteral("&City, state, and country:"), location), 1, 0);
          right->addWidget(location, 1, 1, 1, 2);
          right->addWidget(Label(&page, QStringLiteral("&Email address:"), email), 2, 0);
          right->addWidget(email, 2, 1, 1, 2);
          right->addWidget(Label(&page, QStringLiteral("&Timeout:"), timeout), 3, 0);
          right->addWidget(timeout, 3, 1);
          right->addWidget(Label(&page, QStringLiteral("seconds")), 3, 2);
          right->setRowStretch(4, 1);
          layout->addLayout(right, 1);
      }, host)
{
}

std::int32_t krePlayersPage::ReadTimeout(QWidget *page)
{
    clEditBox field;
    field.Initialize(page, kTimeout);
    int value = 0;
    return field.GetInt(value) && value >= 1 ? value : kDefaultTimeout;
}

krePlayersPage::Online krePlayersPage::ReadOnline(const std::string &player) const
{
    if (player == m_host.settings.PlayerName()) {
        const krePlayerValues &values = m_host.settings.Player();
        return {values.name, values.location, values.email, values.timeout};
    }
    Online online;
    clRegistryKey key;
    if (key.OpenRead(PlayerKey(player))) {
        key.ReadString("name", online.name);
        key.ReadString("location", online.location);
        key.ReadString("email", online.email);
        key.ReadNumber("timeout", online.timeout);
    }
    return online;
}

void krePlayersPage::Connect(QWidget *page)
{
    auto *list = qobject_cast<QListWidget *>(clWindow::FindItem(page, kList));
    QObject::connect(list, &QListWidget::currentRowChanged, page, [this, page] {
        ShowPlayer(page, Selected(page));
        Changed();
    });
}

std::string krePlayersPage::Selected(QWidget *page) const
{
    clListBox list;
    list.Initialize(page, kList);
    char name[128] = {};
    return list.CurrentText(name, sizeof name) ? name : "";
}

void krePlayersPage::Initialize(QWidget *page)
{
    ConnectOnce(page);
    auto *widget = qobject_cast<QListWidget *>(clWindow::FindItem(page, kList));
    {
        const QSignalBlocker block(widget);
        widget->clear();
        for (const std::string &player : kreSettings::ListPlayers())
            widget->addItem(QString::fromStdString(player));
        clListBox list;
        list.Initialize(page, kList);
        list.SelectText(m_host.settings.PlayerName().c_str());
    }
    ShowPlayer(page, m_host.settings.PlayerName());
    SetChanged(false);
}

void krePlayersPage::ShowPlayer(QWidget *page, const std::string &player)
{
    m_loaded = ReadOnline(player);
    SetText(clWindow::FindItem(page, kName), m_loaded.name.c_str());
    SetText(clWindow::FindItem(page, kLocation), m_loaded.location.c_str());
    SetText(clWindow::FindItem(page, kEmail), m_loaded.email.c_str());
    clEditBox timeout;
    timeout.Initialize(page, kTimeout);
    timeout.SetInt(m_loaded.timeout);
    clWindow(page, kDelete).Enable(!player.empty() && player != m_host.settings.PlayerName());
}

bool krePlayersPage::Differs(QWidget *page) const
{
    clEditBox name, location, email;
    name.Initialize(page, kName);
    location.Initialize(page, kLocation);
    email.Initialize(page, kEmail);
    char text[128];
    const auto read = [&text](const clEditBox &field) { return std::string(field.GetText(text, sizeof text) ? text : ""); };
    return Selected(page) != m_host.settings.PlayerName() || read(name) != m_loaded.name ||
           read(location) != m_loaded.location || read(email) != m_loaded.email || ReadTimeout(page) != m_loaded.timeout;
}

void krePlayersPage::SwitchTo(QWidget *page, const std::string &player)
{
    // The running game keeps the leaving player's automatic save while the settings still
    // name him; a name that cannot be selected leaves everything as it was.
    if (player != m_host.settings.PlayerName() && kreSettings::PlayerExists(player)) {
        Call(m_host.playerLeaving);
        if (m_host.settings.SelectPlayer(player)) {
            if (m_host.audio != nullptr)
                m_host.audio->SetEnabled(m_host.settings.Player().sounds);
            if (m_host.playerChanged)
                m_host.playerChanged(player);
        }
    }
    QuerySiblings();
    Call(m_host.layoutBars);
    (void)page;
}

bool krePlayersPage::Command(QWidget *page, int notification, int id, QWidget *control)
{
    switch (id) {
    case kAdd: {
        if (!clDialog::HasTemplate(kreResource::kAddPlayerDialog))
            kreNameDialog::RegisterAddPlayerTemplate();
        kreNameDialog dialog;
        if (!dialog.Run(kreResource::kAddPlayerDialog, page))
            return true;
        const std::string name = dialog.Name();
        const bool listed = kreSettings::PlayerExists(name);
        if (!listed && !kreSettings::AddPlayer(name))
            return true;
        if (!listed) {
            SwitchTo(page, name);
        } else {
            clListBox list;
            list.Initialize(page, kList);
            list.SelectText(name.c_str());
        }
        return true;
    }
    case kDelete: {
        const std::string player = Selected(page);
        if (player.empty() || player == m_host.settings.PlayerName())
            return true;
        if (!krePromptDialog::Ask(page, "Are you sure that you want to delete '" + player + "'?", "Delete Player",
                                  m_host.settings.Player().sounds))
            return true;
        kreSettings::RemovePlayer(player);
        Initialize(page);
        return true;
    }
    default:
        break;
    }
    return kreOptionsPageBase::Command(page, notification, id, control);
}

bool krePlayersPage::Apply(QWidget *page)
{
    if (!Differs(page))
        return true;
    const std::string player = Selected(page);
    if (player.empty())
        return true;
    char text[128];
    const auto read = [&text, page](int id) {
        clEditBox field;
        field.Initialize(page, id);
        return std::string(field.GetText(text, sizeof text) ? text : "");
    };
    const Online online = {read(kName), read(kLocation), read(kEmail), ReadTimeout(page)};
    clRegistryKey key;
    if (key.OpenWrite(PlayerKey(player))) {
        key.WriteString("name", online.name);
        key.WriteString("location", online.location);
        key.WriteString("email", online.email);
        key.WriteNumber("timeout", online.timeout);
        key.Close();
    }
    if (player == m_host.settings.PlayerName()) {
        krePlayerValues &values = m_host.settings.Player();
        values.name = online.name;
        values.location = online.location;
        values.email = online.email;
        values.timeout = online.timeout;
    }
    SwitchTo(page, player);
    return true;
}

// ------------------------------------------------------------------------------- Favorites 156
kreFavoritesPage::kreFavoritesPage(kreOptionsHost &host)
    : kreOptionsPageBase(kreResource::kFavoritesPage, "Favorites", [](QWidget &page) {
          auto *layout = new QHBoxLayout(&page);
          QListWidget *list = List(&page, kList, true);
          list->setMinimumSize(220, 220);
          auto *left = new QVBoxLayout;
          left->addWidget(Label(&page, QStringLiteral("&Favorite games:"), list));
          left->addWidget(list, 1);
          layout->addLayout(left, 1);
          auto *right = new QVBoxLayout;
          right->addWidget(Button(&page, kAdd, QStringLiteral("&Add...")));
          right->addWidget(Button(&page, kDelete, QStringLiteral("&Delete")));
          right->addWidget(Button(&page, kDefaults, QStringLiteral("De&faults")));
          right->addStretch(1);
          right->addWidget(Button(&page, kEditGroups, QStringLiteral("&Edit Game Groups")));
          layout->addLayout(right);
      }, host)
{
}

bool kreFavoritesPage::IsFavourite(int entry) const
{
    const kreGameInfo *game = m_host.catalogue->Entry(entry);
    bool favourite = game->IsPopular();
    clRegistryKey key;
    if (m_host.settings.OpenGameKey(game->Name(), false, key))
        key.ReadBool("Favorite", favourite);
    return favourite;
}

void kreFavoritesPage::Connect(QWidget *page)
{
    auto *list = qobject_cast<QListWidget *>(clWindow::FindItem(page, kList));
    QObject::connect(list, &QListWidget::itemSelectionChanged, page,
                     [page, list] { clWindow(page, kDelete).Enable(!list->selectedItems().isEmpty()); });
}

void kreFavoritesPage::Initialize(QWidget *page)
{
    ConnectOnce(page);
    m_favourite.clear();
    const int count = m_host.catalogue != nullptr ? m_host.catalogue->Count() : 0;
    for (int entry = 0; entry < count; ++entry)
        m_favourite.push_back(IsFavourite(entry));
    m_modified = false;
    Fill(page);
    SetChanged(false);
}

void kreFavoritesPage::Fill(QWidget *page)
{
    clListBox list;
    list.Initialize(page, kList);
    list.Clear();
    for (std::size_t entry = 0; entry < m_favourite.size(); ++entry)
        if (m_favourite[entry])
            list.AddString(m_host.catalogue->Entry(static_cast<int>(entry))->Name().c_str());
    clWindow(page, kDelete).Enable(false);
    clWindow(page, kAdd).Enable(m_host.catalogue != nullptr);
    clWindow(page, kDefaults).Enable(m_host.catalogue != nullptr);
    clWindow(page, kEditGroups).Enable(static_cast<bool>(m_host.editGroups));
}

bool kreFavoritesPage::Command(QWidget *page, int, int id, QWidget *)
{
    if (m_host.catalogue == nullptr)
        return true;
    const kreCatalogue &catalogue = *m_host.catalogue;
    switch (id) {
    case kAdd: {
        std::vector<std::string> all, present, chosen;
        for (int entry = 0; entry < catalogue.Count(); ++entry) {
            all.push_back(catalogue.Entry(entry)->Name());
            if (m_favourite[static_cast<std::size_t>(entry)])
                present.push_back(all.back());
        }
        if (!kreAddGameDialog::Run(page, all, present, chosen) || chosen.empty())
            return true;
        for (int entry = 0; entry < catalogue.Count(); ++entry)
            if (std::find(chosen.begin(), chosen.end(), catalogue.Entry(entry)->Name()) != chosen.end())
                m_favourite[static_cast<std::size_t>(entry)] = true;
        break;
    }
    case kDelete: {
        clMultiSelectListBox list;
        list.Initialize(page, kList);
        std::vector<std::string> names;
        for (const int row : list.SelectedIndices()) {
            char name[128] = {};
            if (list.ItemText(row, name, sizeof name))
                names.emplace_back(name);
        }
        if (names.empty())
            return true;
        const bool one = names.size() == 1;
        const std::string question =
            one ? "Are you sure that you want to delete '" + names.front() + "' from your favorites?"
                : std::string("Are you sure that you want to delete these games from your favorites?");
        if (!krePromptDialog::Ask(page, question, one ? "Remove Game" : "Remove Games", m_host.settings.Player().sounds))
            return true;
        for (int entry = 0; entry < catalogue.Count(); ++entry)
            if (std::find(names.begin(), names.end(), catalogue.Entry(entry)->Name()) != names.end())
                m_favourite[static_cast<std::size_t>(entry)] = false;
        break;
    }
    case kDefaults:
        for (int entry = 0; entry < catalogue.Count(); ++entry)
            m_favourite[static_cast<std::size_t>(entry)] = catalogue.Entry(entry)->IsPopular();
        break;
    case kEditGroups:
        if (m_host.editGroups)
            m_host.editGroups(page);
        // The groups may name favourites differently now: read the list again.
        if (!m_modified)
            Initialize(page);
        return true;
    default:
        return true;
    }
    m_modified = true;
    Fill(page);
    Changed();
    return true;
}

bool kreFavoritesPage::Apply(QWidget *)
{
    if (!m_modified || m_host.catalogue == nullptr)
        return true;
    for (int entry = 0; entry < m_host.catalogue->Count(); ++entry) {
        const std::string &name = m_host.catalogue->Entry(entry)->Name();
        const bool favourite = m_favourite[static_cast<std::size_t>(entry)];
        clRegistryKey key;
        if (m_host.settings.OpenGameKey(name, true, key))
            key.WriteBool("Favorite", favourite);
        if (name == m_host.settings.GameName())
            m_host.settings.SetFavourite(favourite);
    }
    m_modified = false;
    Call(m_host.favouritesChanged);
    return true;
}
