#!/bin/sh
# Builds Quillon and runs the whole test suite.
set -e
cd "$(dirname "$0")/.."
./tools/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
