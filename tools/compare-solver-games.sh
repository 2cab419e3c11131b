#!/bin/sh
# Share of deals 1..N of twenty games that quillon-solve wins within a time bound each, for two
# builds of it side by side (an older one and this one, say), as a table:
#
#   tools/compare-solver-games.sh OLD_SOLVER NEW_SOLVER [DEALS] [SECONDS] [DEFS]
#
# Each run may use SECONDS of processor time (default 2, a whole number: ulimit -t), so that a
# machine busy with other work slows the table down but does not change it; a run is also
# stopped after thirty times as long in wall time. A deal counts as won when the solver printed
# a script and exited with status 0. DEFS is the games file both read (default: the one built
# next to NEW_SOLVER). GAMES in the environment replaces the list of games.
set -eu
old=$1
new=$2
deals=${3:-100}
seconds=${4:-2}
defs=${5:-$(dirname "$new")/vorta.kregames}
games=${GAMES:-"klondike spider yukon fortythieves golf pyramid canfield bakersdozen eightoff fan scorpion acesup
seatowers beleagueredcastle spiderette whitehead westcliff alaska fortress streetsandalleys"}

wins() {
    solver=$1
    game=$2
    won=0
    n=1
    while [ "$n" -le "$deals" ]; do
        if (ulimit -t "$seconds" && exec timeout $((seconds * 30)) "$solver" "$game" "$n" --defs "$defs") >/dev/null 2>&1; then
            won=$((won + 1))
        fi
        n=$((n + 1))
    done
    echo "$won"
}

printf '%-20s %8s %8s   (deals 1-%s, %s s of processor time each)\n' game before after "$deals" "$seconds"
for game in $games; do
    before=$(wins "$old" "$game" 2>/dev/null)
    after=$(wins "$new" "$game" 2>/dev/null)
    printf '%-20s %5s/%-3s %5s/%-3s\n' "$game" "$before" "$deals" "$after" "$deals"
done
