#include "kreStatisticsPanel.h"

#include "clListView.h"
#include "clWindow.h"
#include "kreResultsChart.h"
#include "kreSettings.h"
#include "kreWebPages.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int kPictureSize = 17;

// The row pictures of the history list: 0 a loss, 1 a win.
QList<QPixmap> ResultPictures()
{
    QList<QPixmap> pictures;
    for (const bool won : {false, true}) {
        QPixmap picture(kPictureSize, kPictureSize);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(won ? QColor(0x2E, 0xA0, 0x43) : QColor(0xC8, 0x3C, 0x32));
        painter.drawEllipse(QRectF(1.5, 1.5, 14, 14));
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (won) {
            const QPointF tick[] = {{5, 9}, {7.5, 11.5}, {12, 6}};
            painter.drawPolyline(tick, 3);
        } else {
            painter.drawLine(QPointF(6, 6), QPointF(11, 11));
            painter.drawLine(QPointF(11, 6), QPointF(6, 11));
        }
        pictures.push_back(picture);
    }
    return pictures;
}

QTreeWidget *MakeList(QWidget *parent, int id)
{
    auto *list = new QTreeWidget(parent);
    clWindow::SetId(list, id);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setColumnCount(0);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

QLabel *Label(QWidget *parent, const char *text, QWidget *buddy)
{
    auto *label = new QLabel(QString::fromLatin1(text), parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

void kreStatisticsPanel::BuildUpper(QWidget *dialog, QBoxLayout *layout)
{
    auto *tabs = new QTabBar(dialog);
    clWindow::SetId(tabs, kTabs);
    tabs->setExpanding(false);
    tabs->setDrawBase(true);
    tabs->setFocusPolicy(Qt::StrongFocus);
    // The first tab is named after the game when the dialog opens; the row needs its tabs now
    // so that the dialog's size has room for it.
    for (const char *name : {"", kreStatisticsText::kClimbTab, kreStatisticsText::kNormalTab})
        tabs->addTab(QString::fromLatin1(name));
    layout->addWidget(tabs);

    auto *frame = new QFrame(dialog);
    clWindow::SetId(frame, kUpperFrame);
    frame->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(frame);
    QTreeWidget *history = MakeList(frame, kHistoryList);
    QTreeWidget *summary = MakeList(frame, kSummaryList);
    summary->setSelectionMode(QAbstractItemView::NoSelection);
    summary->setHeaderHidden(true);
    grid->addWidget(Label(frame, "&Games:", history), 0, 0);
    grid->addWidget(Label(frame, "S&ummary:", summary), 0, 1);
    grid->addWidget(history, 1, 0);
    grid->addWidget(summary, 1, 1);
    history->setMinimumSize(kScoreWidth + kTimeWidth + kGameWidth + kDateWidth + 24, 200);
    summary->setMinimumSize(300, 200);
    auto *chart = new kreResultsChart(frame);
    clWindow::SetId(chart, kChart);
    grid->addWidget(chart, 2, 0, 1, 2);
    layout->addWidget(frame, 1);
}

void kreStatisticsPanel::BuildOnline(QWidget *dialog, QBoxLayout *layout)
{
    auto *area = new QGroupBox(QStringLiteral("High Scores"), dialog);
    clWindow::SetId(area, kOnlineArea);
    auto *grid = new QGridLayout(area);
    const struct {
        int id;
        const char *label;
    } fields[] = {{kName, "Na&me:"}, {kLocation, "C&ity, State and Country:"}, {kEmail, "E-m&ail:"}};
    int row = 0;
    for (const auto &field : fields) {
        auto *edit = new QLineEdit(area);
        clWindow::SetId(edit, field.id);
        edit->setMaxLength(63);
        grid->addWidget(Label(area, field.label, edit), row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    auto *view = new QPushButton(QStringLiteral("&View High Scores"), area);
    clWindow::SetId(view, kViewHighScores);
    auto *submit = new QPushButton(QStringLiteral("&Submit Statistics"), area);
    clWindow::SetId(submit, kSubmit);
    grid->addWidget(view, 0, 2);
    grid->addWidget(submit, 1, 2);
    for (const int id : {kOverallRank, kBestGameRank}) {
        auto *rank = new QLabel(area);
        clWindow::SetId(rank, id);
        rank->hide();
        grid->addWidget(rank, row++, 0, 1, 3);
    }
    auto *notice = new QLabel(QString::fromLatin1(kreStatisticsText::kNoService), area);
    clWindow::SetId(notice, kNoService);
    notice->setWordWrap(true);
    grid->addWidget(notice, row, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    layout->addWidget(area);
}

void kreStatisticsPanel::Attach(QWidget *dialog, kreStatistics &statistics, kreSettings &settings, int tab,
                                const kreOnlineGame &game)
{
    m_dialog = dialog;
    m_statistics = &statistics;
    m_settings = &settings;
    m_withDate = settings.Player().datetime;
    m_climbModeOn = settings.Player().climbmode;

    auto *tabs = qobject_cast<QTabBar *>(clWindow::FindItem(dialog, kTabs));
    tabs->setTabText(0, QString::fromStdString(statistics.GameName()));
    tabs->setCurrentIndex(tab);
    QObject::connect(tabs, &QTabBar::currentChanged, dialog, [this] {
        Refill();
        m_online.UpdateSubmit();
    });

    clListView history;
    history.Initialize(dialog, kHistoryList);
    history.InsertColumn(0, kScoreWidth, "Score");
    history.InsertColumn(1, kTimeWidth, "Time");
    history.InsertColumn(2, kGameWidth, "Game #");
    if (m_withDate)
        history.InsertColumn(3, kDateWidth, "Date Played");
    history.SetGridLines(true);
    const QList<QPixmap> pictures = ResultPictures();
    history.SetImageLists(pictures, pictures);
    history.Tree()->setIconSize(QSize(kPictureSize, kPictureSize));
    QHeaderView *header = history.Tree()->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    QObject::connect(header, &QHeaderView::sectionClicked, dialog, [this](int column) { HeaderClicked(column); });

    clListView summary;
    summary.Initialize(dialog, kSummaryList);
    summary.InsertColumn(0, kSummaryWidth, "");

    // The online area: the current tab's records go to the player's score service.
    m_game = game;
    kreOnlineArea::Hooks hooks;
    hooks.records = [this] {
        return kreOnlineScores::TabRecords(*m_statistics, static_cast<kreHighScores::Tab>(CurrentTab()), m_game);
    };
    hooks.hasGames = [this] {
        return kreOnlineScores::TabHasGames(*m_statistics, static_cast<kreHighScores::Tab>(CurrentTab()));
    };
    hooks.answered = [this](const std::vector<kreScoreRecord> &records) {
        const kreHighScores::RankTexts texts = kreHighScores::RankTextsOf(records);
        if (texts.shown)
            ShowRankLines(texts.overall, texts.best);
    };
    hooks.view = [this] {
        const std::string page = kreHighScores::ScorePage(m_settings->ScorePagesAddress(), m_game.fileName,
                                                          static_cast<kreHighScores::Tab>(CurrentTab()));
        OpenWebAddress(QUrl(QString::fromStdString(page)));
    };
    m_online.Attach(dialog, settings, game.sounds, std::move(hooks));
    // Dialogs open offline when the player switched the online area off.
    if (!settings.Player().online)
        SetOnline(false);
    Refill();
}

int kreStatisticsPanel::CurrentTab() const
{
    const auto *tabs = m_dialog != nullptr ? qobject_cast<QTabBar *>(clWindow::FindItem(m_dialog, kTabs)) : nullptr;
    return tabs != nullptr ? tabs->currentIndex() : 0;
}

void kreStatisticsPanel::SelectTab(int tab)
{
    if (auto *tabs = qobject_cast<QTabBar *>(clWindow::FindItem(m_dialog, kTabs)))
        tabs->setCurrentIndex(tab);
}

void kreStatisticsPanel::Refill()
{
    if (m_statistics == nullptr)
        return;
    FillHistory();
    FillSummary();
    FillChart();
}

void kreStatisticsPanel::FillHistory()
{
    clListView list;
    list.Initialize(m_dialog, kHistoryList);
    QTreeWidget *tree = list.Tree();
    tree->setUpdatesEnabled(false);
    list.Clear();
    std::vector<kreStatisticsText::HistoryRow> rows =
        kreStatisticsText::HistoryRows(m_statistics->History(CurrentHistory()), m_withDate);
    if (m_sortColumn)
        kreStatisticsText::SortRows(rows, *m_sortColumn, m_reversed);
    for (const kreStatisticsText::HistoryRow &row : rows) {
        const int index = list.InsertItem(row.score.c_str(), row.result.won ? 1 : 0, row.result.gameNumber);
        list.SetItemText(index, 1, row.time.c_str());
        list.SetItemText(index, 2, row.game.c_str());
        if (m_withDate)
            list.SetItemText(index, 3, row.date.c_str());
    }
    tree->setUpdatesEnabled(true);
    if (!m_sortColumn)
        tree->scrollToBottom();
}

void kreStatisticsPanel::FillSummary()
{
    clListView list;
    list.Initialize(m_dialog, kSummaryList);
    list.Clear();
    const kreStatistics::Which which = CurrentHistory();
    for (const std::string &row : kreStatisticsText::SummaryRows(m_statistics->History(which), which, m_climbModeOn))
        list.InsertItem(row.c_str(), -1, 0);
}

void kreStatisticsPanel::FillChart()
{
    if (auto *chart = dynamic_cast<kreResultsChart *>(clWindow::FindItem(m_dialog, kChart)))
        chart->SetPoints(kreStatisticsText::ChartPoints(m_statistics->History(CurrentHistory())));
}

void kreStatisticsPanel::HeaderClicked(int column)
{
    const auto clicked = static_cast<kreStatisticsText::Column>(column);
    // The same header again turns the order round; a third click sorts forward again.
    m_reversed = m_sortColumn == clicked ? !m_reversed : false;
    m_sortColumn = clicked;
    FillHistory();
}

bool kreStatisticsPanel::SelectResult(const kreGameResult &result)
{
    clListView list;
    list.Initialize(m_dialog, kHistoryList);
    QTreeWidget *tree = list.Tree();
    const std::string score = std::to_string(result.score);
    const QString time = QString::fromStdString(kreStatisticsText::Time(result.time));
    // The newest matching row: the list runs oldest first unless it was sorted.
    for (int row = tree->topLevelItemCount() - 1; row >= 0; --row) {
        QTreeWidgetItem *item = tree->topLevelItem(row);
        if (item->data(0, Qt::UserRole).toLongLong() == result.gameNumber && item->text(0).toStdString() == score &&
            item->text(1) == time) {
            tree->setCurrentItem(item);
            tree->scrollToItem(item);
            return true;
        }
    }
    return false;
}

void kreStatisticsPanel::ShowRanks(std::int32_t overall, std::int32_t overallTotal, bool overallClimb,
                                   std::int32_t bestGame, std::int32_t bestGameTotal, bool bestGameClimb)
{
    if (overallTotal == 0 && bestGameTotal == 0)
        return;
    using kreStatisticsText::Rank;
    ShowRankLines(kreStatisticsText::RankLine(Rank::kOverall, overall, overallTotal, overallClimb),
                  kreStatisticsText::RankLine(Rank::kBestGame, bestGame, bestGameTotal, bestGameClimb));
}

void kreStatisticsPanel::ShowRankLines(const std::string &overall, const std::string &best)
{
    auto *overallLine = qobject_cast<QLabel *>(clWindow::FindItem(m_dialog, kOverallRank));
    auto *bestLine = qobject_cast<QLabel *>(clWindow::FindItem(m_dialog, kBestGameRank));
    if (overallLine == nullptr || bestLine == nullptr)
        return;
    overallLine->setText(QString::fromStdString(overall));
    bestLine->setText(QString::fromStdString(best));
    overallLine->show();
    bestLine->show();
    clWindow(m_dialog, kSubmit).Show(clShow::Hidden);
}

bool kreStatisticsPanel::Command(int notification, int id)
{
    if (id == kOffline && notification == 0) {
        const bool online = !m_settings->Player().online;
        m_settings->Player().online = online;
        m_settings->WritePlayerValues();
        SetOnline(online);
        return true;
    }
    return m_online.Command(notification, id);
}

void kreStatisticsPanel::StatisticsChanged() { m_online.UpdateSubmit(); }

void kreStatisticsPanel::SetOnline(bool online)
{
    QWidget *area = clWindow::FindItem(m_dialog, kOnlineArea);
    if (auto *button = qobject_cast<QPushButton *>(clWindow::FindItem(m_dialog, kOffline)))
        button->setText(online ? QStringLiteral("&Offline") : QStringLiteral("&Online"));
    if (area == nullptr || area->isHidden() == !online)
        return;
    QWidget *window = m_dialog->window();
    const int spacing = window->layout() != nullptr ? std::max(window->layout()->spacing(), 0) : 0;
    // The dialog loses, or gets back, the area's height; the lists keep theirs.
    // The layout takes the change at once, so the dialog's minimum size follows it.
    if (online) {
        area->show();
        if (window->layout() != nullptr)
            window->layout()->activate();
        window->resize(window->width(), window->height() + area->sizeHint().height() + spacing);
    } else {
        const int lost = area->height() + spacing;
        area->hide();
        if (window->layout() != nullptr)
            window->layout()->activate();
        window->resize(window->width(), std::max(window->height() - lost, window->minimumSizeHint().height()));
    }
}
