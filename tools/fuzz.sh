#!/bin/sh
# Builds one libFuzzer target (tests/fuzz/fuzz_<name>.cpp) with clang in ./fuzz-build and runs it
# for the given number of seconds.
#   tools/fuzz.sh fuzz_package 60
# The corpus grows in fuzz-build/corpus/<target>/ and starts from the seeds in
# tests/fuzz/seeds/<target>/ when there are any; crashing inputs land in fuzz-build/crashes/.
# Each crash found becomes a regression test in tests/.
set -e
if [ $# -ne 2 ]; then
    echo "usage: $0 TARGET SECONDS   (TARGET: fuzz_package, fuzz_bmp, ...)" >&2
    exit 2
fi
target=$1
seconds=$2
case $seconds in
    ''|*[!0-9]*) echo "$0: SECONDS must be a whole number" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
if [ ! -f "tests/fuzz/$target.cpp" ]; then
    echo "$0: no tests/fuzz/$target.cpp" >&2
    exit 2
fi
if ! command -v clang >/dev/null 2>&1 || ! command -v clang++ >/dev/null 2>&1; then
    echo "$0: the fuzz targets need clang and clang++" >&2
    exit 1
fi
dir=${QUILLON_FUZZ_BUILD:-fuzz-build}
# The card-set and saved-game readers live in libraries that need Qt.
gui=OFF
case $target in fuzz_cardset|fuzz_savedgame|fuzz_scorebody) gui=ON ;; esac
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLON_FUZZ=ON -DQUILLON_GUI=$gui -DQUILLON_BENCH=OFF >/dev/null
cmake --build "$dir" --target "$target"
corpus="$dir/corpus/$target"
mkdir -p "$corpus" "$dir/crashes"
seeds="tests/fuzz/seeds/$target"
if [ -d "$seeds" ]; then
    set -- "$corpus" "$seeds"
else
    set -- "$corpus"
fi
exec "$dir/bin/$target" -max_total_time="$seconds" -artifact_prefix="$dir/crashes/$target-" \
    -print_final_stats=1 "$@"
