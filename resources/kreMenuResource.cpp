#include "kreMenuResource.h"

#include "kreResourceIds.h"

#include <cstring>

namespace {

using K = kreMenuItemKind;
using namespace kreCommand;

constexpr kreMenuItem Popup(int depth, const char *text) { return {depth, K::Popup, 0, text}; }
constexpr kreMenuItem Item(int depth, int command, const char *text) { return {depth, K::Command, command, text}; }
constexpr kreMenuItem Gray(int depth, int command, const char *text) { return {depth, K::Command, command, text, true}; }
constexpr kreMenuItem Separator(int depth) { return {depth, K::Separator, 0, ""}; }

constexpr kreMenuItem kListMenu[] = {
    Popup(0, "&Game"),
    Item(1, kNewGame, "&Play"),
    Item(1, kRandom, "&Random"),
    Separator(1),
    Item(1, kStatistics, "St&atistics"),
    Item(1, kHighScores, "&High Scores..."),
    Separator(1),
    Item(1, kBackupStatistics, "&Backup Statistics..."),
    Item(1, kRestoreStatistics, "Restore Statistics..."),
    Separator(1),
    Item(1, kExit, "E&xit\tCtrl+X"),
    Popup(0, "&Action"),
    Item(1, kHint, "&Rules"),
    Item(1, kClimbMode, "&Climb Mode"),
    Popup(0, "&Options"),
    Item(1, kOptions, "&Options..."),
    Item(1, kGameSaving, "Game &Saving"),
    Item(1, kCardBacks, "Card &Backs..."),
    Separator(1),
    Popup(1, "&View"),
    Item(2, kViewReset, "Reset"),
    Separator(2),
    Item(2, kViewLargeIcons, "Large Icons"),
    Item(2, kViewSmallIcons, "Small Icons"),
    Item(2, kViewList, "List"),
    Item(2, kViewDetails, "Details"),
    Popup(0, "&Internet"),
    Item(1, kWebSite, "Quillon on the Web"),
    Item(1, kLatestVersion, "Download Latest Version"),
    Item(1, kCardSetsPageInternet, "Download Additional Card Sets"),
    Item(1, kListingPage, "View High Scores"),
    Separator(1),
    Item(1, kNewsletter, "Free Email Newsletter"),
    Item(1, kCustomerService, "Customer Service"),
    Item(1, kForum, "Discussion Forum"),
    Separator(1),
    Popup(1, "&Games"),
    Item(2, kVelmora, "Velmora"),
    Item(2, kTessaly, "Tessaly"),
    Item(2, kRushmere, "Rushmere"),
    Popup(0, "&Help"),
    Item(1, kRules, "&Games\tF1"),
    Item(1, kHelpCenter, "&Help Center\tF2"),
    Separator(1),
    Item(1, kAbout, "&About\tF3"),
};

constexpr kreMenuItem kGameMenu[] = {
    Popup(0, "&Game"),
    Item(1, kNewGame, "&New\tCtrl+N"),
    Item(1, kSelectGame, "S&elect...\tCtrl+S"),
    Item(1, kNextGame, "Nex&t\tF11"),
    Item(1, kPreviousGame, "&Previous\tF12"),
    Item(1, kRestartGame, "&Restart\tCtrl+G"),
    Item(1, kWinnable, "Is this deal &winnable?"),
    Separator(1),
    Item(1, kOpenGame, "&Open...\tF5"),
    Item(1, kSaveGame, "&Save...\tF6"),
    Separator(1),
    Item(1, kFavorite, "Include in &Favorites"),
    Item(1, kShortcut, "&Create Desktop Shortcut"),
    Item(1, kStatistics, "St&atistics"),
    Separator(1),
    Item(1, kExit, "E&xit\tCtrl+X"),
    Popup(0, "&Action"),
    Item(1, kHint, "&Hint\tCtrl+H"),
    Item(1, kUndo, "&Undo\tCtrl+Z"),
    Item(1, kRedo, "&Redo\tCtrl+Y"),
    Separator(1),
    Item(1, kTakeSnapshot, "&Take Snapshot\tCtrl+P"),
    Item(1, kBackToSnapshot, "&Back to Snapshot\tCtrl+Q"),
    Separator(1),
    Gray(1, kAutoMove, "&AutoMove\tCtrl+M"),
    Item(1, kPause, "&Pause\tEsc"),
    Popup(0, "&Options"),
    Item(1, kOptions, "&Options..."),
    Item(1, kGameSaving, "Game &Saving"),
    Item(1, kAutoPlay, "&AutoPlay"),
    Separator(1),
    Popup(1, "Card Set"),
    Separator(2),
    Item(2, kCardSetsPage, "Download Additional Card Sets"),
    Popup(1, "Card Size"),
    Item(2, kCardSizeAutomatic, "Automatic"),
    Item(2, kCardSizeAutomatic + 1, "Huge"),
    Item(2, kCardSizeAutomatic + 2, "Large"),
    Item(2, kCardSizeAutomatic + 3, "Medium"),
    Item(2, kCardSizeAutomatic + 4, "Small"),
    Item(2, kCardSizeTiny, "Tiny"),
    Separator(2),
    Item(2, kCardSizeCustom, "Custom..."),
    Item(1, kCardBacks, "Card &Backs..."),
    Popup(0, "&Internet"),
    Item(1, kWebSite, "Quillon on the Web"),
    Item(1, kLatestVersion, "Download Latest Version"),
    Item(1, kCardSetsPageInternet, "Download Additional Card Sets"),
    Item(1, kGameScorePage, "View High Scores"),
    Separator(1),
    Item(1, kNewsletter, "Free Email Newsletter"),
    Item(1, kCustomerService, "Customer Service"),
    Item(1, kForum, "Discussion Forum"),
    Separator(1),
    Popup(1, "&Games"),
    Item(2, kVelmora, "Velmora"),
    Item(2, kTessaly, "Tessaly"),
    Item(2, kRushmere, "Rushmere"),
    Popup(0, "&Help"),
    Item(1, kRules, "&Rules\tF1"),
    Item(1, kHelpCenter, "&Help Center\tF2"),
    Separator(1),
    Item(1, kAbout, "&About\tF3"),
};

// The tray menu's first item is shown with the product's name as its text.
constexpr kreMenuItem kTrayMenu[] = {
    Popup(0, "Tray"),
    Item(1, kLeaveTrayIcon, "Play"),
    Separator(1),
    Item(1, kExit, "Exit"),
};

constexpr kreMenuItem kListContextMenu[] = {
    Popup(0, "List"),
    Item(1, kNewGame, "&Play"),
    Item(1, kHint, "&Rules"),
    Item(1, kStatisticsButton, "Statistics"),
    Separator(1),
    Item(1, kViewReset, "Reset"),
    Separator(1),
    Item(1, kViewLargeIcons, "Large Icons"),
    Item(1, kViewSmallIcons, "Small Icons"),
    Item(1, kViewList, "List"),
    Item(1, kViewDetails, "Details"),
};

} // namespace

std::span<const kreMenuItem> MenuResource(int resource)
{
    switch (resource) {
    case kreResource::kListMenu:
        return kListMenu;
    case kreResource::kGameMenu:
        return kGameMenu;
    case kreResource::kTrayMenu:
        return kTrayMenu;
    case kreResource::kListContextMenu:
        return kListContextMenu;
    default:
        return {};
    }
}

const char *MenuText(int resource, int command)
{
    for (const kreMenuItem &item : MenuResource(resource)) {
        if (item.kind == kreMenuItemKind::Command && item.command == command)
            return item.text;
    }
    return nullptr;
}
