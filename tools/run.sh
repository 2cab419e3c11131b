#!/bin/sh
# Builds Quillon (Release) and starts it: the command-line player deals Klondike game 1.
set -e
cd "$(dirname "$0")/.."
./tools/build.sh
exec "./${QUILLON_BUILD:-build}/bin/quillon-cli" show klondike 1
