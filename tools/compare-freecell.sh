#!/bin/sh
# quillon-solve against fc-solve (Debian's freecell-solver-bin, an outside solver installed for
# this comparison only) on FreeCell deals FIRST..LAST, side by side:
#
#   tools/compare-freecell.sh [FIRST] [LAST] [SECONDS] [SOLVER]
#
# Both solve the same deals: the classic numbered deals, which make-microsoft-freecell-board
# writes in fc-solve's format and quillon-cli deals as "freecell N" (the script checks that the
# two boards agree before it times anything). Each run is timed from start to exit, program
# start included, and stopped after SECONDS (default 10). The script prints each solver's
# count of deals solved and the median and 90th percentile of its times, in wall time and in
# processor time (which a machine busy with other work does not inflate).
set -eu
first=${1:-1}
last=${2:-1000}
seconds=${3:-10}
solver=${4:-$(dirname "$0")/../build/bin/quillon-solve}
player=$(dirname "$solver")/quillon-cli
for tool in make-microsoft-freecell-board fc-solve; do
    command -v "$tool" >/dev/null || { echo "compare-freecell: $tool is missing (apt-get install freecell-solver-bin)" >&2; exit 2; }
done
export FREECELL_SOLVER_QUIET=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The board of deal N as quillon-cli shows it, in fc-solve's notation: the tableau rows alone.
ours() {
    "$player" show freecell "$1" | sed -n 's/^t[0-7]: //p' | sed 's/T/10/g'
}

now() { date +%s%N; }

# The processor time (user and system, in ms) of every program this script has run and waited
# for so far, into cpu_ms: the shell's own count (read in this shell, not a subshell), which a
# machine busy with other work does not inflate.
cpu() {
    times > "$work/cpu"
    cpu_ms=$(awk 'NR == 2 {
        ms = 0
        for (i = 1; i <= 2; ++i) { split($i, p, "m"); sub("s", "", p[2]); ms += p[1] * 60000 + p[2] * 1000 }
        printf "%d\n", ms
    }' "$work/cpu")
}

n=$first
while [ "$n" -le "$last" ]; do
    make-microsoft-freecell-board "$n" > "$work/board"
    if [ "$(ours "$n")" != "$(cat "$work/board")" ]; then
        echo "compare-freecell: deal $n differs between the two deal generators" >&2
        exit 1
    fi
    start=$(now)
    cpu; cpu0=$cpu_ms
    timeout "$seconds" fc-solve "$work/board" > "$work/fc" 2>/dev/null || true
    middle=$(now)
    cpu; cpu1=$cpu_ms
    if grep -q "This game is solveable" "$work/fc"; then fc=1; else fc=0; fi
    if timeout "$seconds" "$solver" freecell "$n" >/dev/null 2>&1; then qs=1; else qs=0; fi
    end=$(now)
    cpu; cpu2=$cpu_ms
    echo "$n $fc $(( (middle - start) / 1000000 )) $qs $(( (end - middle) / 1000000 )) $((cpu1 - cpu0)) $((cpu2 - cpu1))" >> "$work/times"
    n=$((n + 1))
done

# Solved count, median and 90th percentile of the times (in ms) in column $1 and $2.
summary() {
    solved=$(awk -v c="$1" '{ s += $c } END { print s }' "$work/times")
    sort -n -k "$2" "$work/times" | awk -v c="$2" -v name="$3" -v solved="$solved" '
        { t[NR] = $c }
        END {
            m = t[int((NR + 1) / 2)]; p = t[int(NR * 0.9 + 0.999)]
            printf "%-14s solved %4d of %d   median %6d ms   90th percentile %6d ms\n", name, solved, NR, m, p
        }'
}

echo "FreeCell deals $first-$last, at most $seconds s each; wall time:"
summary 2 3 fc-solve
summary 4 5 quillon-solve
echo "processor time:"
summary 2 6 fc-solve
summary 4 7 quillon-solve
both=$(awk '$2 == 1 && $4 == 0 { printf "%s ", $1 }' "$work/times")
[ -z "$both" ] || echo "solved by fc-solve only: $both"
only=$(awk '$2 == 0 && $4 == 1 { printf "%s ", $1 }' "$work/times")
[ -z "$only" ] || echo "solved by quillon-solve only: $only"
