#pragma once
// Where each picture lies in the interface picture files the build draws ("vorta.iface",
// "splash.iface", "about.iface", "help.iface"), and the places on the screen pictures that the
// program draws or puts controls on. The drawing tool and the program both read them from
// here, so a picture and its reader cannot drift apart.

namespace kreIfaceLayout {

struct Region {
    int x;
    int y;
    int width;
    int height;
};

// "vorta.iface": strips of same-sized pictures side by side, with alpha.
inline constexpr int kInterfaceWidth = 1120;
inline constexpr int kInterfaceHeight = 144;

// Tool-bar pictures 0..21, 32 x 32: help, exit, random, options, web site, high scores,
// players, rules, close, new game, restart, select, undo, redo, snapshot, back to snapshot,
// AutoMove, statistics, save, climb mode on, climb mode off, next game.
inline constexpr int kToolCount = 22;
inline constexpr Region kToolStrip = {0, 0, 32 * kToolCount, 32};
// Game and group pictures 0..25: the twenty catalogue icons, then All Games, Favorites, Most
// Popular, Most Played, Most Recent and any other group; 32 x 32 and 24 x 24.
inline constexpr int kIconCount = 26;
inline constexpr Region kLargeIcons = {0, 40, 32 * kIconCount, 32};
inline constexpr Region kSmallIcons = {0, 80, 24 * kIconCount, 24};
// Result pictures of the statistics history, 17 x 17: lost (0), won (1).
inline constexpr Region kResultIcons = {640, 80, 34, 17};
// The up and down arrows of the game-number boxes, 16 x 16 each, up first.
inline constexpr Region kArrowIcons = {688, 80, 32, 16};
// Keyboard labels, 24 x 24 cells: digits at 24 x digit, letters at 240 + 24 x (letter - 'A'),
// Tab at 864 and 48 wide.
inline constexpr Region kKeyGlyphs = {0, 120, 912, 24};
// The game list's background, tiled seamlessly.
inline constexpr Region kListTile = {1056, 80, 64, 64};

// "splash.iface": the program writes its version in white on the band at (24, 104), 20 high.
inline constexpr int kSplashWidth = 480;
inline constexpr int kSplashHeight = 300;
inline constexpr Region kSplashVersion = {24, 104, kSplashWidth - 24, 20};

// "about.iface": the version line at (48, 36), 20 high, and the OK button.
inline constexpr int kAboutWidth = 500;
inline constexpr int kAboutHeight = 312;
inline constexpr Region kAboutVersion = {48, 36, kAboutWidth - 48, 20};
inline constexpr Region kAboutOk = {404, 276, 80, 24};

// "help.iface": the Help Center's face; its buttons and hot spots.
inline constexpr int kHelpWidth = 784;
inline constexpr int kHelpHeight = 544;
inline constexpr Region kHelpPlay = {704, 512, 72, 24};
inline constexpr Region kHelpShowAtStart = {184, 520, 12, 12};

// A hot spot as left, top, right, bottom in picture pixels, and what a click on it opens:
// a web page key, a help topic number ("help:1000"), the help contents ("help:contents") or
// the support mail address ("mail").
struct HotSpot {
    int left;
    int top;
    int right;
    int bottom;
    const char *action;
};

inline constexpr HotSpot kHelpHotSpots[] = {
    {8, 16, 169, 128, "logo"},          {176, 148, 264, 168, "index"},       {352, 148, 488, 168, "cardsets"},
    {504, 148, 568, 168, "regusers"},   {672, 148, 752, 168, "contact"},     {184, 440, 276, 460, "contact"},
    {23, 233, 154, 314, "vlm"},         {24, 339, 154, 420, "tsly"},         {23, 445, 154, 526, "rushmere"},
    {296, 460, 432, 476, "mail"},       {184, 188, 340, 208, "help:contents"}, {186, 214, 306, 227, "help:1000"},
    {318, 214, 398, 227, "help:930"},   {636, 485, 720, 498, "help:912"},    {184, 248, 396, 268, "latest"},
    {184, 308, 364, 328, "newsletter"},
};

} // namespace kreIfaceLayout
