#!/bin/sh
# Share of deals FIRST..LAST of twenty games that quillon-solve proves winnable within a bound of
# processor time each, for two builds of it side by side (an older one and this one, say):
#
#   tools/solver/solver-games-table.sh [options] BEFORE_SOLVER AFTER_SOLVER
#
#   --deals N        deals 1 to N (default 100)
#   --first N        start at deal N instead of 1
#   --seconds S      processor seconds each run may use (default 2, a whole number: ulimit -t)
#   --before-defs F  the games file the first solver reads (default: the one built next to it)
#   --after-defs F   the same for the second
#   --results DIR    keeps each run's result there (default: a new temporary folder); a run whose
#                    result is there already is not made again, so a table stopped half way, or
#                    one column of it, can be finished later
#   --only before|after  runs one column alone (the other shows what DIR holds)
#
# Runs are made one at a time, so that two runs never compete for the processor, deal by deal
# across the games. Each is bounded
# by processor time, so that a machine busy with other work slows the table down but does not
# change it; it is also stopped after sixty times as long in wall time. A deal counts as won when
# the solver printed a script and exited with status 0 (quillon-solve replays its play from the
# deal before it prints it). GAMES in the environment replaces the list of games. Run it under
# nice on a shared machine.
set -eu

deals=100
first=1
seconds=2
beforeDefs=
afterDefs=
results=
only=
while [ $# -gt 2 ]; do
    case $1 in
    --deals) deals=$2 ;;
    --first) first=$2 ;;
    --seconds) seconds=$2 ;;
    --before-defs) beforeDefs=$2 ;;
    --after-defs) afterDefs=$2 ;;
    --results) results=$2 ;;
    --only) only=$2 ;;
    *) echo "solver-games-table.sh: unknown option '$1'" >&2; exit 2 ;;
    esac
    shift 2
done
if [ $# -ne 2 ]; then
    echo "usage: solver-games-table.sh [options] BEFORE_SOLVER AFTER_SOLVER" >&2
    exit 2
fi
before=$1
after=$2
[ -n "$beforeDefs" ] || beforeDefs=$(dirname "$before")/vorta.kregames
[ -n "$afterDefs" ] || afterDefs=$(dirname "$after")/vorta.kregames
[ -n "$results" ] || results=$(mktemp -d)
mkdir -p "$results"
games=${GAMES:-"klondike spider yukon fortythieves golf pyramid freecell acesup canfield eightoff
bakersdozen seatowers beleagueredcastle scorpion spiderette whitehead alaska russiansolitaire fan
labellelucie"}

# Runs SOLVER on deal N of GAME unless COLUMN's result for it is known; the result is a file
# named after the column, game and deal that holds "won" or "not".
solve() {
    column=$1 solver=$2 defs=$3 game=$4 number=$5
    file=$results/$column-$game-$number
    [ -s "$file" ] && return 0
    if (ulimit -t "$seconds" && exec timeout $((seconds * 60)) "$solver" "$game" "$number" --defs "$defs") \
        >/dev/null 2>&1; then
        echo won >"$file.tmp"
    else
        echo not >"$file.tmp"
    fi
    mv "$file.tmp" "$file"
}

# The deals of GAME that COLUMN won, of those whose result is known: "won/known".
count() {
    column=$1 game=$2
    won=0 known=0 n=$first
    while [ "$n" -le "$deals" ]; do
        file=$results/$column-$game-$n
        if [ -s "$file" ]; then
            known=$((known + 1))
            [ "$(cat "$file")" = won ] && won=$((won + 1))
        fi
        n=$((n + 1))
    done
    echo "$won/$known"
}

# Deal by deal across the games, so that a table stopped early has as many deals of each game.
deal=$first
while [ "$deal" -le "$deals" ]; do
    for game in $games; do
        [ "$only" = after ] || solve before "$before" "$beforeDefs" "$game" "$deal" 2>/dev/null
        [ "$only" = before ] || solve after "$after" "$afterDefs" "$game" "$deal" 2>/dev/null
    done
    deal=$((deal + 1))
done

printf '%-20s %9s %9s   (deals %s-%s, %s s of processor time each; results in %s)\n' game before after \
    "$first" "$deals" "$seconds" "$results"
wonBefore=0 wonAfter=0
for game in $games; do
    b=$(count before "$game")
    a=$(count after "$game")
    wonBefore=$((wonBefore + ${b%/*}))
    wonAfter=$((wonAfter + ${a%/*}))
    printf '%-20s %9s %9s\n' "$game" "$b" "$a"
done
printf '%-20s %9s %9s\n' total "$wonBefore" "$wonAfter"
