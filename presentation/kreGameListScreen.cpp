#include "kreGameListScreen.h"

#include "kreHighScoresDialog.h"
#include "kreStatisticsDialog.h"

#include "clAudio.h"
#include "clImage.h"
#include "kreCatalogue.h"
#include "kreGameListPanes.h"
#include "kreHelpWindow.h"
#include "kreIfaceLayout.h"
#include "kreInterface.h"
#include "kreInterfacePictures.h"
#include "kreMainWindow.h"
#include "kreResourceIds.h"
#include "kreSettings.h"
#include "kreGameResult.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <strings.h>

namespace {

using namespace kreCommand;

constexpr const char *kHeaders[kreGameListRows::kColumnCount] = {
    "Name", "Category", "Games", "Wins", "Rate", "Best", "Mean", "Last Played", "Score", "Level", "Time",
};
constexpr int kChooserId = 1001;
constexpr int kChooserWidth = 160;
constexpr int kClimbOnPicture = 19;
constexpr int kClimbOffPicture = 20;
constexpr int kRulesTopic = 1000;
// The table size card-size groups measure against until the area has a size of its own.
constexpr int kDefaultTableWidth = 640;
constexpr int kDefaultTableHeight = 480;

// The picture of a group without its own: the five built-in groups have theirs.
int GroupPicture(const kreGameGroup &group)
{
    if (group.Icon() > 0)
        return group.Icon() - 1;
    static const char *const kBuiltIn[] = {"All Games", "Favorites", "Most Popular", "Most Played", "Most Recent"};
    for (int i = 0; i < 5; ++i) {
        if (strcasecmp(group.Name().c_str(), kBuiltIn[i]) == 0)
            return kreGameListScreen::kAllGamesPicture + i;
    }
    return kreGameListScreen::kOtherGroupPicture;
}

clListViewStyle StyleOf(int view)
{
    switch (view) {
    case kreGameListScreen::kLargeIcons:
        return clListViewStyle::Icon;
    case kreGameListScreen::kSmallIcons:
        return clListViewStyle::SmallIcon;
    case kreGameListScreen::kList:
        return clListViewStyle::List;
    default:
        return clListViewStyle::Report;
    }
}

int RowOf(const QTreeWidgetItem *item)
{
    return item != nullptr ? static_cast<int>(item->data(0, Qt::UserRole).toLongLong()) : -1;
}

std::vector<int> ColumnOrderOf(const std::vector<std::uint8_t> &bytes)
{
    std::vector<int> order;
    if (bytes.size() != 4 * kreGameListRows::kColumnCount)
        return order;
    std::vector<bool> seen(kreGameListRows::kColumnCount, false);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t column = bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | std::uint32_t(bytes[i + 3]) << 24;
        if (column >= seen.size() || seen[column])
            return {}; // not an order of the eleven columns: the default order
        seen[column] = true;
        order.push_back(static_cast<int>(column));
    }
    return order;
}

std::vector<std::uint8_t> BytesOf(const std::vector<int> &order)
{
    std::vector<std::uint8_t> bytes;
    for (int column : order) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(column) >> shift));
    }
    return bytes;
}

} // namespace

kreGameListScreen::kreGameListScreen(kreInterface &owner) : m_owner(owner) {}

kreGameListScreen::~kreGameListScreen() { Shutdown(); }

bool kreGameListScreen::Initialize()
{
    const krePlayerValues &player = m_owner.Settings().Player();
    m_view = player.view >= kLargeIcons && player.view <= kDetails ? player.view : kLargeIcons;
    m_sort = player.sort;
    m_labels = player.listlabels;
    // The program does not start without its games (the start-up says so); a window given an
    // empty catalogue still shows an empty list rather than a message in the middle of a build.
    if (m_owner.Catalogue().Count() > 0)
        LoadGroups();
    m_owner.SetMenu(kreResource::kListMenu);
    m_owner.CheckCommand(kClimbMode, player.climbmode);
    BuildToolBar();
    m_owner.StatusBar().Reset();
    m_owner.StatusBar().AddPart("");
    m_owner.StatusBar().SetParts();
    if (!CreatePanes())
        return false;
    m_initialized = true;
    FillGroupsPane();
    ApplyColumns();
    m_group = StoredGroup();
    HighlightGroup();
    ApplyView();
    Refill();
    if (!m_owner.LastGame().empty())
        SelectShownGame(m_owner.LastGame());
    UpdateTitle();
    WriteStatus();
    m_owner.ShowScreenWidget(m_panes);
    List()->setFocus();
    return true;
}

void kreGameListScreen::LoadGroups()
{
    const std::string path = kreGameGroups::DefaultPath();
    m_groups.LoadOrCreate(path.c_str(), m_owner.Catalogue());
    const std::vector<std::string> messages = m_groups.TakeMessages();
    if (messages.empty() || m_owner.Window() == nullptr)
        return;
    // Told once the window is up, not in the middle of building the screen.
    QWidget *window = m_owner.Window();
    QTimer::singleShot(0, window, [window, messages] {
        for (const std::string &text : messages)
            QMessageBox::warning(window, QString::fromLatin1(kProductName), QString::fromStdString(text));
    });
}

bool kreGameListScreen::CreatePanes()
{
    m_panes = new kreGameListPanes();
    clImage tile;
    const kreIfaceLayout::Region &place = kreIfaceLayout::kListTile;
    if (m_owner.GetImage(place.x, place.y, place.width, place.height, tile))
        m_panes->SetTile(QPixmap::fromImage(ToQImage(tile)));
    try {
        m_groupsPane.Create(m_panes, 0, QRect());
        m_games.Create(m_panes, 0, QRect());
    } catch (const std::exception &) {
        delete m_panes;
        return false;
    }
    QTreeWidget *groups = m_groupsPane.Tree();
    groups->setObjectName(QStringLiteral("gamegroups"));
    m_groupsPane.InsertColumn(0, kreGameListPanes::kSplit, "Game Groups");
    groups->header()->setStretchLastSection(true);
    groups->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    groups->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(groups, &QTreeWidget::itemSelectionChanged, groups, [this] {
        if (m_filling || !m_initialized)
            return;
        const QList<QTreeWidgetItem *> chosen = m_groupsPane.Tree()->selectedItems();
        if (!chosen.isEmpty())
            SelectGroup(RowOf(chosen.front()));
    });

    QTreeWidget *games = m_games.Tree();
    games->setObjectName(QStringLiteral("gamelist"));
    for (int column = 0; column < kreGameListRows::kColumnCount; ++column)
        m_games.InsertColumn(column, kDefaultWidths[column], kHeaders[column]);
    m_games.SetGridLines(true);
    m_games.SetHeaderDragDrop(true);
    games->setSelectionMode(QAbstractItemView::SingleSelection);
    games->setContextMenuPolicy(Qt::CustomContextMenu);
    games->header()->setSectionsClickable(true);
    games->header()->setStretchLastSection(false);
    QObject::connect(games->header(), &QHeaderView::sectionClicked, games, [this](int column) { ClickColumn(column); });
    QObject::connect(games->header(), &QHeaderView::sectionDoubleClicked, games, [this](int) {
        m_sort = 0;
        m_owner.Settings().Player().sort = 0;
        Refill();
    });
    QObject::connect(games, &QTreeWidget::itemSelectionChanged, games, [this] {
        if (!m_filling) {
            WriteStatus();
            UpdateCommands();
        }
    });
    QObject::connect(games, &QTreeWidget::itemClicked, games, [this] { WriteStatus(); });
    QObject::connect(games, &QTreeWidget::itemDoubleClicked, games,
                     [this](QTreeWidgetItem *item) { StartRow(RowOf(item)); });
    QObject::connect(games, &QWidget::customContextMenuRequested, games,
                     [this](const QPoint &position) { ShowContextMenu(position); });
    LoadPictures();
    m_panes->SetPanes(groups, games);
    return true;
}

void kreGameListScreen::LoadPictures()
{
    const kreIfaceLayout::Region &large = kreIfaceLayout::kLargeIcons;
    const kreIfaceLayout::Region &small = kreIfaceLayout::kSmallIcons;
    clImage largeStrip;
    clImage smallStrip;
    QList<QPixmap> largePictures;
    QList<QPixmap> smallPictures;
    if (m_owner.GetImage(large.x, large.y, large.width, large.height, largeStrip))
        largePictures = clListView::MakeImageList(largeStrip, large.height);
    if (m_owner.GetImage(small.x, small.y, small.width, small.height, smallStrip))
        smallPictures = clListView::MakeImageList(smallStrip, small.height);
    m_games.SetImageLists(largePictures, smallPictures);
    m_groupsPane.SetImageLists(smallPictures, smallPictures);
}

void kreGameListScreen::Shutdown()
{
    if (!m_initialized)
        return;
    StoreColumns();
    RemoveToolBarButtons();
    m_initialized = false;
    if (m_panes) {
        // The screen may be leaving from one of its own lists' signals (a double click that
        // started a game): the widgets go once the event loop runs again.
        m_owner.RemoveScreenWidget(m_panes);
        m_panes->hide();
        m_panes->deleteLater();
    }
}

// The tool bar -----------------------------------------------------------------------------

void kreGameListScreen::BuildToolBar()
{
    clToolBar &bar = m_owner.ToolBar();
    if (!bar.IsValid())
        return;
    m_toolBarBuilt = false;
    RemoveToolBarButtons();
    m_labels = m_owner.Settings().Player().listlabels;
    auto label = [this](const char *text) { return m_labels ? text : ""; };
    auto *chooser = new QComboBox();
    chooser->setObjectName(QString::number(kChooserId));
    chooser->setEditable(true);
    chooser->setInsertPolicy(QComboBox::NoInsert);
    chooser->setToolTip(QStringLiteral("Player"));
    m_chooser = chooser;
    bar.AddSeparator(chooser, kChooserWidth);
    QObject::connect(chooser, &QComboBox::textActivated, chooser, [this](const QString &name) { ChoosePlayer(name); });
    QObject::connect(chooser->lineEdit(), &QLineEdit::returnPressed, chooser, [this] {
        if (m_chooser)
            ChoosePlayer(m_chooser->currentText());
    });
    FillPlayerChooser();
    const bool climb = m_owner.Settings().Player().climbmode;
    bar.AddSeparator();
    bar.AddButton(2, kRandom, label(" Random "));
    bar.AddSeparator();
    bar.AddButton(3, kOptions, label(" Options "));
    bar.AddSeparator();
    bar.AddButton(4, kWebSite, label(" Web Site "));
    bar.AddSeparator();
    bar.AddButton(5, kHighScores, label(" High Scores "));
    bar.AddSeparator();
    bar.AddButton(climb ? kClimbOnPicture : kClimbOffPicture, kClimbMode, label(" Climb Mode "));
    bar.AddSeparator();
    bar.AddButton(0, kHelpButton, label(" Help "));
    bar.AddSeparator();
    bar.AddButton(1, kExit, label(" Exit "));
    for (QAction *action : bar.Bar()->actions()) {
        if (const char *tip = GetToolTip(action->data().toInt()))
            action->setToolTip(QString::fromLatin1(tip));
    }
    m_toolBarBuilt = true;
}

void kreGameListScreen::RemoveToolBarButtons()
{
    clToolBar &bar = m_owner.ToolBar();
    if (!bar.IsValid())
        return;
    // Removed now, freed later: a button may be the one whose press got us here.
    QToolBar *tools = bar.Bar();
    for (QAction *action : tools->actions()) {
        tools->removeAction(action);
        if (action->parent() == tools)
            action->deleteLater();
    }
    if (!m_toolBarBuilt)
        return;
    // What the window's bar holds without a screen's buttons.
    bar.AddSeparator();
    bar.AddButton(0, kHelpButton, " Help ");
    bar.AddSeparator();
    bar.AddButton(1, kExit, " Exit ");
    m_toolBarBuilt = false;
}

void kreGameListScreen::FillPlayerChooser()
{
    if (!m_chooser)
        return;
    const QSignalBlocker quiet(m_chooser);
    m_chooser->clear();
    for (const std::string &name : kreSettings::ListPlayers())
        m_chooser->addItem(QString::fromStdString(name));
    const int current = m_chooser->findText(QString::fromStdString(m_owner.Settings().PlayerName()));
    m_chooser->setCurrentIndex(current);
    if (current < 0)
        m_chooser->setEditText(QString::fromStdString(m_owner.Settings().PlayerName()));
}

void kreGameListScreen::ChoosePlayer(const QString &text)
{
    const std::string name = text.trimmed().toStdString();
    if (name.empty() || name == m_owner.Settings().PlayerName()) {
        FillPlayerChooser();
        return;
    }
    StoreColumns();
    if (!m_owner.SwitchPlayer(name)) {
        // A name that cannot be a player (a folder name): the chooser shows the player again.
        FillPlayerChooser();
        m_owner.StatusBar().SetText(0, " That name cannot be used for a player.");
        return;
    }
    if (m_owner.Audio() != nullptr)
        m_owner.Audio()->SetEnabled(m_owner.Settings().Player().sounds);
    PlayerChanged(name.c_str());
    m_owner.LayoutBars();
}

// Groups and rows ----------------------------------------------------------------------------

void kreGameListScreen::FillGroupsPane()
{
    m_filling = true;
    m_groupsPane.Clear();
    for (int index = 0; index < m_groups.Count(); ++index) {
        const kreGameGroup &group = *m_groups.Group(index);
        if (group.IsEnabled())
            m_groupsPane.InsertItem(group.Name().c_str(), GroupPicture(group), index);
    }
    m_filling = false;
}

int kreGameListScreen::StoredGroup() const
{
    const int stored = m_owner.Settings().Player().filter;
    const kreGameGroup *group = m_groups.Group(stored);
    if (group != nullptr && group->IsEnabled())
        return stored;
    for (int index = 0; index < m_groups.Count(); ++index) {
        if (m_groups.Group(index)->IsEnabled())
            return index;
    }
    return 0;
}

void kreGameListScreen::HighlightGroup()
{
    QTreeWidget *groups = GroupsPane();
    if (groups == nullptr)
        return;
    m_filling = true;
    for (int row = 0; row < groups->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = groups->topLevelItem(row);
        if (RowOf(item) == m_group) {
            groups->setCurrentItem(item);
            groups->scrollToItem(item);
        }
    }
    m_filling = false;
}

void kreGameListScreen::SelectGroup(int group)
{
    const kreGameGroup *chosen = m_groups.Group(group);
    if (chosen == nullptr || !chosen->IsEnabled())
        return;
    m_group = group;
    m_owner.Settings().Player().filter = group;
    HighlightGroup();
    Refill();
}

void kreGameListScreen::Refill()
{
    QTreeWidget *games = List();
    if (games == nullptr)
        return;
    const kreSettings &settings = m_owner.Settings();
    m_rows.Load(settings, m_owner.Catalogue(), kreDate::Now().FileTime());
    m_played = settings.Player().played;
    m_recent = settings.Player().recent;
    const QSize area = m_panes->size();
    m_groups.SetTableSize(area.width() > 0 ? area.width() : kDefaultTableWidth,
                          area.height() > 0 ? area.height() : kDefaultTableHeight);
    const int selected = SelectedRow();
    const std::string keep = selected >= 0 ? m_rows.Row(selected).entry->Name() : std::string();

    m_filling = true;
    games->setUpdatesEnabled(false);
    m_games.Clear();
    m_shownCount = 0;
    for (int index = 0; index < m_rows.Count(); ++index) {
        const kreGameRow &row = m_rows.Row(index);
        if (!m_groups.ShowsGame(m_group, *row.entry, kreGameListRows::Figures(row)))
            continue;
        const int item = m_games.InsertItem(row.entry->Name().c_str(), row.entry->Icon(), index);
        for (int column = 1; column < kreGameListRows::kColumnCount; ++column)
            m_games.SetItemText(item, column, kreGameListRows::CellText(row, column).c_str());
        ++m_shownCount;
    }
    ApplyView();
    SortRows();
    games->setUpdatesEnabled(true);
    m_filling = false;
    if (!keep.empty())
        SelectShownGame(keep);
    WriteStatus();
    UpdateCommands();
}

void kreGameListScreen::SortRows()
{
    QTreeWidget *games = List();
    if (games == nullptr)
        return;
    int code = 0;
    const kreGameGroup *group = m_groups.Group(m_group);
    if (m_view == kDetails)
        code = m_sort;
    else if (group != nullptr && group->GetFilter() == kreGameGroup::kMostPlayed)
        code = kreGameListRows::kGames + 1;
    else if (group != nullptr && group->GetFilter() == kreGameGroup::kMostRecent)
        code = kreGameListRows::kLastPlayed + 1;
    const int column = kreGameListRows::SortColumn(code);
    games->header()->setSortIndicatorShown(m_view == kDetails && column >= 0);
    if (column >= 0)
        games->header()->setSortIndicator(column, code > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (code == 0)
        return;
    const bool wasFilling = std::exchange(m_filling, true);
    m_games.Sort([this, code](std::intptr_t a, std::intptr_t b) {
        return kreGameListRows::Compare(m_rows.Row(static_cast<int>(a)), m_rows.Row(static_cast<int>(b)), code);
    });
    m_filling = wasFilling;
}

void kreGameListScreen::ClickColumn(int column)
{
    if (column < 0 || column >= kreGameListRows::kColumnCount || List() == nullptr)
        return;
    m_sort = kreGameListRows::ClickedSortCode(m_sort, column);
    m_owner.Settings().Player().sort = m_sort;
    const int selected = SelectedRow();
    SortRows();
    if (selected >= 0)
        SelectShownGame(m_rows.Row(selected).entry->Name());
    WriteStatus();
}

std::vector<std::string> kreGameListScreen::ShownGames() const
{
    std::vector<std::string> names;
    if (QTreeWidget *games = List()) {
        for (int item = 0; item < games->topLevelItemCount(); ++item)
            names.push_back(m_rows.Row(RowOf(games->topLevelItem(item))).entry->Name());
    }
    return names;
}

int kreGameListScreen::SelectedRow() const
{
    QTreeWidget *games = List();
    if (games == nullptr || m_rows.Count() == 0)
        return -1;
    const QList<QTreeWidgetItem *> chosen = games->selectedItems();
    const int row = chosen.isEmpty() ? -1 : RowOf(chosen.front());
    return row >= 0 && row < m_rows.Count() ? row : -1;
}

bool kreGameListScreen::SelectShownGame(const std::string &name)
{
    QTreeWidget *games = List();
    if (games == nullptr)
        return false;
    for (int item = 0; item < games->topLevelItemCount(); ++item) {
        QTreeWidgetItem *entry = games->topLevelItem(item);
        if (m_rows.Row(RowOf(entry)).entry->Name() == name) {
            games->setCurrentItem(entry);
            games->scrollToItem(entry);
            return true;
        }
    }
    return false;
}

// Columns and views --------------------------------------------------------------------------

void kreGameListScreen::ApplyColumns()
{
    const krePlayerValues &player = m_owner.Settings().Player();
    for (int column = 0; column < kreGameListRows::kColumnCount; ++column) {
        const int stored = player.columns[static_cast<std::size_t>(column)];
        m_games.SetColumnWidth(column, stored > 0 ? stored : kDefaultWidths[column]);
    }
    std::vector<int> order = ColumnOrderOf(player.columnorder);
    if (order.empty()) {
        for (int column = 0; column < kreGameListRows::kColumnCount; ++column)
            order.push_back(column);
    }
    m_games.SetColumnOrder(order);
}

void kreGameListScreen::StoreColumns()
{
    if (!m_initialized || m_view != kDetails || List() == nullptr)
        return;
    krePlayerValues &player = m_owner.Settings().Player();
    for (int column = 0; column < kreGameListRows::kColumnCount; ++column)
        player.columns[static_cast<std::size_t>(column)] = m_games.ColumnWidth(column);
    player.columnorder = BytesOf(m_games.ColumnOrder());
}

void kreGameListScreen::ApplyView()
{
    m_games.SetViewStyle(StyleOf(m_view));
    for (int view = kLargeIcons; view <= kDetails; ++view)
        m_owner.CheckCommand(kViewLargeIcons + view, view == m_view);
    m_owner.EnableCommand(kViewReset, m_view == kDetails);
}

void kreGameListScreen::SetView(int view)
{
    if (!m_initialized)
        return;
    if (view != m_view)
        StoreColumns();
    m_view = view;
    m_owner.Settings().Player().view = view;
    const int selected = SelectedRow();
    ApplyView();
    SortRows();
    if (selected >= 0)
        SelectShownGame(m_rows.Row(selected).entry->Name());
    WriteStatus();
}

void kreGameListScreen::ViewReset()
{
    if (!m_initialized)
        return;
    krePlayerValues &player = m_owner.Settings().Player();
    player.columns.fill(0);
    player.columnorder.clear();
    ApplyColumns();
    Refill();
}

// Status and commands ------------------------------------------------------------------------

void kreGameListScreen::WriteStatus()
{
    if (!m_initialized)
        return;
    const int row = SelectedRow();
    const std::string text = kreGameListRows::StatusText(row >= 0 ? &m_rows.Row(row) : nullptr,
                                                         m_owner.Settings().Player().climbmode, m_shownCount);
    m_owner.StatusBar().SetText(0, text.c_str());
}

void kreGameListScreen::UpdateCommands()
{
    const bool selected = SelectedRow() >= 0;
    m_owner.EnableCommand(kNewGame, selected);
    m_owner.EnableCommand(kHint, selected);
}

void kreGameListScreen::ShowContextMenu(const QPoint &position)
{
    WriteStatus();
    QMenu *menu = m_owner.PopupMenu(kreResource::kListContextMenu);
    QTreeWidget *games = List();
    if (menu == nullptr || games == nullptr)
        return;
    const bool selected = SelectedRow() >= 0;
    for (QAction *action : menu->actions()) {
        const int command = action->data().toInt();
        if (command == kNewGame || command == kHint)
            action->setEnabled(selected);
        else if (command == kStatisticsButton)
            action->setEnabled(selected);
        else if (command == kViewReset)
            action->setEnabled(m_view == kDetails);
        else if (command >= kViewLargeIcons && command <= kViewDetails) {
            action->setCheckable(true);
            action->setChecked(command - kViewLargeIcons == m_view);
        }
    }
    menu->popup(games->viewport()->mapToGlobal(position));
}

// Starting games -----------------------------------------------------------------------------

void kreGameListScreen::StartRow(int row)
{
    if (row < 0 || row >= m_rows.Count())
        return;
    // On success this screen is shut down by the time StartGame answers.
    m_owner.StartGame(m_rows.Row(row).entry->Name());
}

void kreGameListScreen::NewGame() { StartRow(SelectedRow()); }

void kreGameListScreen::PlaySelected()
{
    // Enter in the player chooser names a player, not a game.
    if (m_chooser && m_chooser->isAncestorOf(QApplication::focusWidget())) {
        ChoosePlayer(m_chooser->currentText());
        return;
    }
    StartRow(SelectedRow());
}

void kreGameListScreen::RandomGame()
{
    QTreeWidget *games = List();
    if (games == nullptr || games->topLevelItemCount() == 0)
        return;
    const int item = static_cast<int>(QRandomGenerator::global()->bounded(games->topLevelItemCount()));
    StartRow(RowOf(games->topLevelItem(item)));
}

bool kreGameListScreen::StartGameByName(const char *name)
{
    const kreCatalogue &catalogue = m_owner.Catalogue();
    for (int index = 0; name != nullptr && index < catalogue.Count(); ++index) {
        const kreGameInfo &entry = *catalogue.Entry(index);
        if (strcasecmp(entry.Name().c_str(), name) == 0 || strcasecmp(entry.FileName().c_str(), name) == 0)
            return m_owner.StartGame(entry.Name());
    }
    OptionsChanged();
    return false;
}

bool kreGameListScreen::OpenGameFile(const char *path)
{
    return path != nullptr && m_owner.OpenSavedGame(path);
}

void kreGameListScreen::RestartGame()
{
    if (!m_initialized)
        return;
    const kreGameGroup *current = m_groups.Group(m_group);
    const std::string name = current != nullptr ? current->Name() : std::string();
    LoadGroups();
    FillGroupsPane();
    const int again = m_groups.IndexOf(name.c_str());
    m_group = again >= 0 && m_groups.Group(again)->IsEnabled() ? again : 0;
    m_owner.Settings().Player().filter = m_group;
    HighlightGroup();
    Refill();
}

void kreGameListScreen::ShowRules() { m_owner.OpenHelp(std::to_string(kRulesTopic).c_str()); }

void kreGameListScreen::Hint()
{
    const int row = SelectedRow();
    const int topic = row >= 0 ? m_rows.Row(row).entry->HelpId() : kRulesTopic;
    m_owner.OpenHelp(std::to_string(topic).c_str());
}

void kreGameListScreen::ShowStatistics()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const kreGameInfo &entry = *m_rows.Row(row).entry;
    kreStatistics statistics;
    if (!statistics.Load(m_owner.Settings().PlayerName(), entry.FileName(), entry.Name(), false))
        return;
    kreStatisticsDialog::Run(m_owner.Window(), statistics, m_owner.Settings(), kreStatisticsDialog::Origin::kGameList,
                             {entry.FileName(), entry.Code(), m_owner.Audio()});
    Refill();
}

bool kreGameListScreen::CommandHook(int command)
{
    if (command != kHighScores || List() == nullptr)
        return false;
    // The games the current group shows, as the list shows them.
    std::vector<kreHighScoresDialog::Game> games;
    for (int item = 0; item < List()->topLevelItemCount(); ++item) {
        const kreGameInfo &entry = *m_rows.Row(RowOf(List()->topLevelItem(item))).entry;
        games.push_back({entry.Name(), entry.FileName(), entry.Code()});
    }
    kreHighScoresDialog::Run(m_owner.Window(), m_owner.Settings(), games, m_owner.Audio());
    return true;
}

void kreGameListScreen::ToggleFavorite()
{
    const kreGameGroup *group = m_groups.Group(m_group);
    if (m_initialized && group != nullptr && group->GetKind() == kreGameGroup::kFavorite)
        Refill();
}

void kreGameListScreen::OptionsChanged()
{
    if (!m_initialized)
        return;
    m_panes->LayOut();
    const krePlayerValues &player = m_owner.Settings().Player();
    if (player.listlabels != m_labels) {
        BuildToolBar();
        m_owner.ToolBar().AutoSize();
    }
    const kreGameGroup *group = m_groups.Group(m_group);
    const int filter = group != nullptr ? group->GetFilter() : kreGameGroup::kNone;
    if ((filter == kreGameGroup::kMostPlayed && player.played != m_played) ||
        (filter == kreGameGroup::kMostRecent && player.recent != m_recent))
        Refill();
}

const char *kreGameListScreen::GetToolTip(int command) const
{
    switch (command) {
    case kExit:
        return "Exit";
    case kRandom:
        return "Random";
    case kOptions:
        return "Options";
    case kHighScores:
        return "High Scores";
    case kClimbMode:
        return "Climb Mode";
    case kWebSite:
        return "Web Site";
    case kHelpButton:
        return "Help";
    default:
        return nullptr;
    }
}

void kreGameListScreen::PlayerChanged(const char *)
{
    UpdateTitle();
    if (!m_initialized)
        return;
    FillPlayerChooser();
    const krePlayerValues &player = m_owner.Settings().Player();
    m_view = player.view >= kLargeIcons && player.view <= kDetails ? player.view : kLargeIcons;
    m_sort = player.sort;
    m_owner.CheckCommand(kClimbMode, player.climbmode);
    m_owner.ToolBar().SetPicture(kClimbMode, player.climbmode ? kClimbOnPicture : kClimbOffPicture);
    ApplyColumns();
    m_group = StoredGroup();
    HighlightGroup();
    Refill();
    OptionsChanged();
}

void kreGameListScreen::UpdateTitle()
{
    m_owner.SetTitle(QStringLiteral("%1 [%2]").arg(QString::fromLatin1(kProductName),
                                                   QString::fromStdString(m_owner.Settings().PlayerName())));
}

QTreeWidget *kreGameListScreen::List() const { return m_panes ? m_games.Tree() : nullptr; }

QTreeWidget *kreGameListScreen::GroupsPane() const { return m_panes ? m_groupsPane.Tree() : nullptr; }

QComboBox *kreGameListScreen::PlayerChooser() const { return m_chooser; }

kreGameListPanes *kreGameListScreen::Panes() const { return m_panes; }
