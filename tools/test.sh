#!/bin/sh
# Builds Quillon in the Release build the player gets from tools/run.sh and runs the whole test
# suite on it.
set -e
cd "$(dirname "$0")/.."
./tools/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
