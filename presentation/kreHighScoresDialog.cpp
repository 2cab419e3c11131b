#include "kreHighScoresDialog.h"

#include "clListView.h"
#include "clWindow.h"
#include "kreSettings.h"
#include "kreStatistics.h"
#include "kreStatisticsText.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <strings.h>

namespace {

QColor Colour(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

constexpr struct {
    const char *text;
    int width;
} kColumns[kreHighScoresDialog::kColumnCount] = {
    {"Game", 140}, {"Type", 75}, {"Wins", 50}, {"Losses", 50}, {"Rank", 90}, {"Time", 60}, {"Rank", 90},
};

QPushButton *Button(QWidget *parent, const char *text, int id)
{
    auto *button = new QPushButton(QString::fromLatin1(text), parent);
    clWindow::SetId(button, id);
    button->setAutoDefault(false);
    return button;
}

bool Ranked(const kreHighScoresDialog::Row &row, bool bestGame)
{
    const std::int32_t rank = bestGame ? row.record.bestRank : row.record.overallRank;
    const std::int32_t total = bestGame ? row.record.bestTotal : row.record.overallTotal;
    return row.answered && rank > 0 && total > 0;
}

// Ranked before unranked, the smaller rank first, equal ranks by the larger total.
int CompareRanks(const kreHighScoresDialog::Row &a, const kreHighScoresDialog::Row &b, bool bestGame)
{
    const bool rankedA = Ranked(a, bestGame);
    const bool rankedB = Ranked(b, bestGame);
    if (rankedA != rankedB)
        return rankedA ? -1 : 1;
    if (!rankedA)
        return 0;
    const std::int32_t rankA = bestGame ? a.record.bestRank : a.record.overallRank;
    const std::int32_t rankB = bestGame ? b.record.bestRank : b.record.overallRank;
    if (rankA != rankB)
        return rankA < rankB ? -1 : 1;
    const std::int32_t totalA = bestGame ? a.record.bestTotal : a.record.overallTotal;
    const std::int32_t totalB = bestGame ? b.record.bestTotal : b.record.overallTotal;
    return totalA == totalB ? 0 : totalA > totalB ? -1 : 1;
}

// The system's palette with every colour set, so that a child given it keeps it instead of
// taking the dialog's purple.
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

int Descending(std::int32_t a, std::int32_t b) { return a == b ? 0 : a > b ? -1 : 1; }

} // namespace

void kreHighScoresDialog::Build(clDialogWindow &dialog)
{
    dialog.setWindowTitle(QString::fromLatin1(kCaption));
    auto *layout = new QVBoxLayout(&dialog);

    auto *list = new QTreeWidget(&dialog);
    clWindow::SetId(list, kList);
    list->setRootIsDecorated(false);
    list->setColumnCount(0);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(list, 1);

    auto *grid = new QGridLayout;
    const struct {
        int id;
        const char *label;
    } fields[] = {{kreOnlineArea::kName, "Na&me:"},
                  {kreOnlineArea::kLocation, "C&ity, State and Country:"},
                  {kreOnlineArea::kEmail, "E-m&ail:"}};
    int row = 0;
    for (const auto &field : fields) {
        auto *edit = new QLineEdit(&dialog);
        clWindow::SetId(edit, field.id);
        edit->setMaxLength(63);
        auto *label = new QLabel(QString::fromLatin1(field.label), &dialog);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto *notice = new QLabel(&dialog);
    clWindow::SetId(notice, kreOnlineArea::kNotice);
    notice->setWordWrap(true);
    layout->addWidget(notice);

    auto *buttons = new QHBoxLayout;
    QPushButton *submit = Button(&dialog, "&Submit High Score Data", kreOnlineArea::kSubmit);
    QPushButton *view = Button(&dialog, "&View High Scores", kreOnlineArea::kView);
    QPushButton *ok = Button(&dialog, "OK", clDialog::kOk);
    ok->setDefault(true);
    buttons->addWidget(submit);
    buttons->addWidget(view);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    // Purple with yellow text; the controls with an identifier in a larger bold face. The list
    // and the boxes keep the system's colours so their text stays readable.
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, Colour(kBackground));
    palette.setColor(QPalette::WindowText, Colour(kTextColour));
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
    QFont bold = QApplication::font();
    bold.setBold(true);
    if (bold.pointSizeF() > 0)
        bold.setPointSizeF(bold.pointSizeF() * 16.0 / 13.0);
    else if (bold.pixelSize() > 0)
        bold.setPixelSize(bold.pixelSize() * 16 / 13);
    const QPalette system = SystemPalette();
    for (QWidget *child : dialog.findChildren<QWidget *>()) {
        if (child->objectName().toInt() != 0)
            child->setFont(bold);
        if (qobject_cast<QLabel *>(child) == nullptr)
            child->setPalette(system);
    }
    int width = 0;
    for (const auto &column : kColumns)
        width += column.width;
    list->setMinimumSize(width + 24, 240);
}

void kreHighScoresDialog::RegisterTemplate() { clDialog::RegisterTemplate(kResource, Build); }

std::vector<kreHighScoresDialog::Row> kreHighScoresDialog::LoadRows(const std::string &player,
                                                                    const std::vector<Game> &games)
{
    std::vector<Row> rows;
    kreStatistics statistics;
    for (const Game &game : games) {
        if (!statistics.Load(player, game.fileName, game.name, false))
            continue;
        for (const std::int32_t type : {0, 1}) {
            const kreResultHistory &history =
                statistics.History(type == 0 ? kreStatistics::Which::kNormal : kreStatistics::Which::kClimb);
            if (history.Wins() <= 0 && history.Losses() <= 0)
                continue;
            Row row;
            row.game = game.name;
            row.type = type;
            row.wins = history.Wins();
            row.losses = history.Losses();
            row.bestTime = history.Best().time;
            row.hasRecord = kreHighScores::BuildRecord(history, type, game.fileName, game.code, row.record);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<std::string> kreHighScoresDialog::CellTexts(const Row &row)
{
    const kreScoreRecord &record = row.record;
    return {row.game,
            row.type == 1 ? kreStatisticsText::kClimbTab : kreStatisticsText::kNormalTab,
            std::to_string(row.wins),
            std::to_string(row.losses),
            kreHighScores::RankCell(record.overallRank, record.overallTotal, row.answered),
            row.wins > 0 ? kreStatisticsText::Time(row.bestTime) : std::string(),
            kreHighScores::RankCell(record.bestRank, record.bestTotal, row.answered)};
}

int kreHighScoresDialog::Compare(const Row &a, const Row &b, Column column)
{
    switch (column) {
    case kGame: {
        const int order = strcasecmp(a.game.c_str(), b.game.c_str());
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    case kType:
        return a.type == b.type ? 0 : a.type < b.type ? -1 : 1;
    case kWins:
        return Descending(a.wins, b.wins);
    case kLosses:
        return Descending(a.losses, b.losses);
    case kRank:
        return CompareRanks(a, b, false);
    case kTime: {
        const bool timedA = a.wins > 0;
        const bool timedB = b.wins > 0;
        if (timedA != timedB)
            return timedA ? -1 : 1;
        if (!timedA || a.bestTime == b.bestTime)
            return 0;
        return a.bestTime < b.bestTime ? -1 : 1;
    }
    case kBestRank:
        return CompareRanks(a, b, true);
    }
    return 0;
}

void kreHighScoresDialog::SortRows(std::vector<Row> &rows, Column column, bool reversed)
{
    std::stable_sort(rows.begin(), rows.end(), [column, reversed](const Row &a, const Row &b) {
        return reversed ? Compare(b, a, column) < 0 : Compare(a, b, column) < 0;
    });
}

void kreHighScoresDialog::Run(QWidget *parent, kreSettings &settings, const std::vector<Game> &games,
                              kreSoundSink *sounds)
{
    if (!HasTemplate(kResource))
        RegisterTemplate();
    kreHighScoresDialog dialog(settings, LoadRows(settings.PlayerName(), games), sounds);
    dialog.clDialog::Run(kResource, parent);
}

kreHighScoresDialog::kreHighScoresDialog(kreSettings &settings, std::vector<Row> rows, kreSoundSink *sounds)
    : m_settings(settings), m_rows(std::move(rows)), m_sounds(sounds)
{
    m_order.resize(m_rows.size());
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
}

void kreHighScoresDialog::Initialize(QWidget *dialog)
{
    m_dialog = dialog;
    clListView list;
    list.Initialize(dialog, kList);
    for (int column = 0; column < kColumnCount; ++column)
        list.InsertColumn(column, kColumns[column].width, kColumns[column].text);
    list.SetGridLines(true);
    QHeaderView *header = list.Tree()->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    QObject::connect(header, &QHeaderView::sectionClicked, dialog, [this](int column) { HeaderClicked(column); });
    Fill();
    FitColumns();
    // The dialog was sized before its rows were in: it grows to show every column, and stays
    // centred over its owner.
    QWidget *window = dialog->window();
    if (window->layout() != nullptr)
        window->layout()->activate();
    if (window->width() < window->minimumSizeHint().width()) {
        window->resize(window->minimumSizeHint().width(), window->height());
        clWindow::CenterOver(window, window->parentWidget());
    }

    kreOnlineArea::Hooks hooks;
    hooks.records = [this] { return Records(); };
    hooks.hasGames = [this] { return !m_rows.empty(); };
    hooks.answered = [this](const std::vector<kreScoreRecord> &records) { Answered(records); };
    hooks.view = [this] { kreOnlineScores::OpenListing(m_dialog, m_settings); };
    m_online.Attach(dialog, m_settings, m_sounds, std::move(hooks));
    if (QWidget *ok = clWindow::FindItem(dialog, clDialog::kOk))
        ok->setFocus();
}

bool kreHighScoresDialog::Command(QWidget *, int notification, int id, QWidget *)
{
    return m_online.Command(notification, id);
}

void kreHighScoresDialog::Fill()
{
    clListView list;
    list.Initialize(m_dialog, kList);
    QTreeWidget *tree = list.Tree();
    tree->setUpdatesEnabled(false);
    list.Clear();
    for (const std::size_t index : m_order) {
        const std::vector<std::string> texts = CellTexts(m_rows[index]);
        const int item = list.InsertItem(texts[0].c_str(), -1, static_cast<std::intptr_t>(index));
        for (int column = 1; column < kColumnCount; ++column)
            list.SetItemText(item, column, texts[static_cast<std::size_t>(column)].c_str());
    }
    tree->setUpdatesEnabled(true);
}

void kreHighScoresDialog::FitColumns()
{
    clListView list;
    list.Initialize(m_dialog, kList);
    QTreeWidget *tree = list.Tree();
    const QFontMetrics metrics(tree->font());
    // The rank columns have room for the answers still to come.
    const int rankRoom = std::max(metrics.horizontalAdvance(QStringLiteral("[unranked]")),
                                  metrics.horizontalAdvance(QStringLiteral("9999th of 99999"))) + 12;
    int total = 0;
    for (int column = 0; column < kColumnCount; ++column) {
        int width = std::max({kColumns[column].width, static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(column) + 12,
                              tree->header()->sectionSizeHint(column)});
        if (column == kRank || column == kBestRank)
            width = std::max(width, rankRoom);
        list.SetColumnWidth(column, width);
        total += width;
    }
    tree->setMinimumWidth(total + 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width());
}

void kreHighScoresDialog::HeaderClicked(int column)
{
    if (column < 0 || column >= kColumnCount)
        return;
    // The same header again turns the order round; a third click sorts forward again.
    m_reversed = m_sortColumn == column ? !m_reversed : false;
    m_sortColumn = column;
    const auto by = static_cast<Column>(column);
    const bool reversed = m_reversed;
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
    std::stable_sort(m_order.begin(), m_order.end(), [this, by, reversed](std::size_t a, std::size_t b) {
        return reversed ? Compare(m_rows[b], m_rows[a], by) < 0 : Compare(m_rows[a], m_rows[b], by) < 0;
    });
    Fill();
}

std::vector<kreScoreRecord> kreHighScoresDialog::Records()
{
    // A history that gives no record (a negative average score) stays unsent; the others go.
    std::vector<kreScoreRecord> records;
    m_sent.clear();
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        if (!m_rows[index].hasRecord)
            continue;
        records.push_back(m_rows[index].record);
        m_sent.push_back(index);
    }
    return records;
}

void kreHighScoresDialog::Answered(const std::vector<kreScoreRecord> &records)
{
    for (std::size_t sent = 0; sent < m_sent.size() && sent < records.size(); ++sent) {
        Row &row = m_rows[m_sent[sent]];
        row.record = records[sent];
        row.answered = true;
    }
    m_sent.clear();
    if (m_sortColumn >= 0) {
        // The rank columns changed: sort by the chosen column again, in the chosen direction.
        const int column = m_sortColumn;
        const bool reversed = m_reversed;
        m_sortColumn = -1;
        HeaderClicked(column);
        if (reversed)
            HeaderClicked(column);
    } else {
        Fill();
    }
    FitColumns();
}
