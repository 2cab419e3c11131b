#!/bin/sh
# Builds Quillon and starts it.
set -e
cd "$(dirname "$0")/.."
./tools/build.sh
exec ./build/bin/quillon-cli show klondike 1
