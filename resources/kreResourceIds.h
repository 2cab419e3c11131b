#pragma once
// The numbers the window, its menus, bars and dialogs are known by: command numbers (menus,
// accelerators and tool-bar buttons send them), menu and accelerator resources, control ids and
// pictures. Tests, settings and later screens address everything by these numbers, so they never
// change.

namespace kreCommand {
enum : int {
    kExit = 40000,
    kRandom = 40003,
    kBackupStatistics = 40005,
    kRestoreStatistics = 40006,
    kNewGame = 40010,
    kSelectGame = 40011,
    kNextGame = 40012,
    kPreviousGame = 40013,
    kRestartGame = 40014,
    kOpenGame = 40015,
    kSaveGame = 40016,
    kFavorite = 40017,
    kShortcut = 40018,
    kStatistics = 40019,
    kAbout = 40020,
    kHelpCenter = 40021,
    kRules = 40023,
    kHint = 40030,
    kUndo = 40031,
    kRedo = 40032,
    kTakeSnapshot = 40033,
    kBackToSnapshot = 40034,
    kPlaySelected = 40035,
    kAutoMove = 40036,
    kPause = 40037,
    kOptions = 40040,
    kReserved = 40041,
    kStatisticsButton = 40042,
    kHighScores = 40043,
    kClimbMode = 40044,
    kGameSaving = 40045,
    kAutoPlay = 40046,
    kCardBacks = 40047,
    kCardSetsPage = 40048,
    kViewReset = 40050,
    kViewLargeIcons = 40051,
    kViewSmallIcons = 40052,
    kViewList = 40053,
    kViewDetails = 40054,
    kCardSizeAutomatic = 40060,
    kCardSizeTiny = 40065,
    kCardSizeCustom = 40066,
    kWebSite = 40070,
    kLatestVersion = 40071,
    kCardSetsPageInternet = 40072,
    kListingPage = 40073,
    kGameScorePage = 40074,
    kNewsletter = 40075,
    kCustomerService = 40076,
    kForum = 40077,
    kVelmora = 40080,
    kTessaly = 40081,
    kRushmere = 40082,
    kHelpButton = 40090,
    kMinimize = 40095,
    kLeaveTrayIcon = 40096,
    // Commands of our own, beyond the original menus; their numbers start at 40110.
    kWinnable = 40110, // "Is this deal winnable?": the solver searches the running game
    // Card-set entries of the Card Set sub-menu: kFirstCardSet + the entry's index.
    kFirstCardSet = 9000,
    kLastCardSet = 9999,
};
} // namespace kreCommand

namespace kreResource {
enum : int {
    kProgramIcon = 100,
    kAccelerators = 110,
    kListMenu = 111,
    kGameMenu = 112,
    kTrayMenu = 114,
    kListContextMenu = 115,
    kToolBarPictures = 120,
    kUpArrow = 121,
    kDownArrow = 122,
    kHandCursor = 125,
    kPromptDialog = 130,
    kNameDialog = 131,
    kHelpCenterDialog = 133,
    kSelectGameDialog = 142,
    kSelectBackDialog = 144,
    kAddPlayerDialog = 145,
    kAddGamesDialog = 146,
    kCustomSizeDialog = 147,
    kGeneralPage = 150,
    kInterfacePage = 151,
    kGraphicsPage = 152,
    kBackgroundPage = 153,
    kAudioPage = 154,
    kPlayersPage = 155,
    kFavoritesPage = 156,
    kGroupEditorDialog = 164,
    // Dialogs of our own; their numbers start at 180.
    kWinnableDialog = 180, // the solver's search: progress, answer and the winning moves
    kToolBar = 10000,
    kStatusBar = 10001,
    kTrayIconId = 100,
};
} // namespace kreResource

// Where the tool-bar pictures lie in the interface picture "vorta.iface": one row of
// kToolBarPictureCount squares of kToolBarPictureSize pixels from the top-left corner.
inline constexpr int kToolBarPictureSize = 32;
inline constexpr int kToolBarPictureCount = 22;
inline constexpr int kToolBarStripX = 0;
inline constexpr int kToolBarStripY = 0;

// The program's name and version as the window, the splash and the web pages show them.
inline constexpr const char *kProductName = "Quillon";
inline constexpr const char *kProductVersion = "2.40";
inline constexpr const char *kProductBuild = "240";
