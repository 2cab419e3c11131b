#include "kreGameListScreen.h"

#include "clListView.h"
#include "kreHelpWindow.h"
#include "kreInterface.h"
#include "kreMainWindow.h"
#include "kreResourceIds.h"
#include "kreSettings.h"

#include <QTreeWidget>

namespace {

struct Column {
    const char *header;
    int width;
};

constexpr Column kColumns[] = {
    {"Name", 200}, {"Category", 112}, {"Games", 52},       {"Wins", 52},  {"Rate", 56}, {"Best", 56},
    {"Mean", 56},  {"Last Played", 140}, {"Score", 76}, {"Level", 52}, {"Time", 56},
};

} // namespace

kreGameListScreen::kreGameListScreen(kreInterface &owner) : m_owner(owner) {}

kreGameListScreen::~kreGameListScreen() { Shutdown(); }

bool kreGameListScreen::Initialize()
{
    m_owner.SetMenu(kreResource::kListMenu);
    clListView view;
    view.Create(m_owner.Window(), 0, QRect());
    m_list = view.Tree();
    m_list->setObjectName(QStringLiteral("gamelist"));
    for (int index = 0; index < static_cast<int>(std::size(kColumns)); ++index)
        view.InsertColumn(index, kColumns[index].width, kColumns[index].header);
    view.SetViewStyle(clListViewStyle::Report);
    m_owner.ShowScreenWidget(m_list);
    UpdateTitle();
    return true;
}

void kreGameListScreen::Shutdown()
{
    if (m_list == nullptr)
        return;
    m_owner.RemoveScreenWidget(m_list);
    delete m_list;
    m_list = nullptr;
}

void kreGameListScreen::ShowRules() { m_owner.OpenHelp(kreHelpWindow::kContents); }

const char *kreGameListScreen::GetToolTip(int command) const
{
    switch (command) {
    case kreCommand::kExit:
        return "Exit";
    case kreCommand::kRandom:
        return "Random";
    case kreCommand::kOptions:
        return "Options";
    case kreCommand::kHighScores:
        return "High Scores";
    case kreCommand::kClimbMode:
        return "Climb Mode";
    case kreCommand::kWebSite:
        return "Web Site";
    case kreCommand::kHelpButton:
        return "Help";
    default:
        return nullptr;
    }
}

void kreGameListScreen::PlayerChanged(const char *) { UpdateTitle(); }

void kreGameListScreen::UpdateTitle()
{
    m_owner.SetTitle(QStringLiteral("%1 [%2]").arg(QString::fromLatin1(kProductName),
                                                   QString::fromStdString(m_owner.Settings().PlayerName())));
}

bool kreGameListScreen::StartGameByName(const char *name) { return m_owner.StartGame(name); }

bool kreGameListScreen::OpenGameFile(const char *path) { return m_owner.OpenSavedGame(path); }
