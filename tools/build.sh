#!/bin/sh
# Configures and builds Quillon in ./build (or $QUILLON_BUILD), installing missing packages first.
set -e
cd "$(dirname "$0")/.."
./tools/setup-deps.sh
dir=${QUILLON_BUILD:-build}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
