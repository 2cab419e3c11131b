#!/bin/sh
# Configures and builds Quillon in ./build (or $QUILLON_BUILD), installing missing packages first.
# The build type is Release, the one a player runs and the tests check (tools/run.sh, tools/test.sh).
set -e
cd "$(dirname "$0")/.."
./tools/setup-deps.sh
dir=${QUILLON_BUILD:-build}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
