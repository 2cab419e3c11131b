#!/bin/sh
# Builds Quillon (Release) and starts it: the window opens on the game list. Words after the
# command go to the program (a game name, -p PLAYER, -o SAVED-GAME).
set -e
cd "$(dirname "$0")/.."
./tools/build.sh
program="./${QUILLON_BUILD:-build}/bin/quillon"
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && [ -z "$QT_QPA_PLATFORM" ]; then
    echo "Quillon is built, but there is no display to open its window on (DISPLAY and"
    echo "WAYLAND_DISPLAY are not set). Start it from a desktop session, or under a virtual display:"
    echo "    xvfb-run -a -s '-screen 0 1280x800x24' $program"
    echo "(xvfb-run comes with the xvfb package that tools/setup-deps.sh installs). The command-line"
    echo "player needs no display: ./${QUILLON_BUILD:-build}/bin/quillon-cli show klondike 1"
    exit 1
fi
exec "$program" "$@"
