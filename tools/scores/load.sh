#!/bin/sh
# Load check of the score service: starts quillon-scores on a loopback port with an SQLite file,
# then with a PostgreSQL server of its own, sends 10,000 submissions from 8 concurrent clients
# to each (quillon-scores-load), prints submissions a second and the latency percentiles, and
# checks that every submission is in the database. Everything runs in a temporary folder and
# is stopped at the end.
#   tools/scores/load.sh [BUILD_DIR] [COUNT] [CLIENTS]
# QUILLON_SCORES_OPTIONS adds options to the service's command line (e.g. "--threads 1").
# The machine's load average is printed before each run: the figures mean little on a busy
# machine.
# PostgreSQL runs as the user "nobody" when this script runs as root (the server refuses root);
# without the PostgreSQL programs that half is skipped with a message.
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
count=${2:-10000}
clients=${3:-8}
bin="$build/bin"
for program in quillon-scores quillon-scores-load; do
    if [ ! -x "$bin/$program" ]; then
        echo "$0: build $program first: cmake --build $build --target quillon-scores quillon-scores-load" >&2
        exit 1
    fi
done
work=$(mktemp -d /tmp/quillon-scores-load.XXXXXX)
chmod 711 "$work"
service=""
pgbin=""
pgdata=""
runas=""
cleanup() {
    [ -n "$service" ] && kill "$service" 2>/dev/null && wait "$service" 2>/dev/null || true
    [ -n "$pgdata" ] && $runas "$pgbin/pg_ctl" -D "$pgdata" -m fast -w stop >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

run_load() { # database URL
    port=$(free_port)
    # shellcheck disable=SC2086 # the options are words
    "$bin/quillon-scores" --db "$1" --listen "127.0.0.1:$port" --rate-limit 0 ${QUILLON_SCORES_OPTIONS:-} \
        >"$work/service.log" 2>&1 &
    service=$!
    for _ in $(seq 50); do
        grep -q listening "$work/service.log" && break
        sleep 0.1
    done
    if ! grep -q listening "$work/service.log"; then
        cat "$work/service.log" >&2
        exit 1
    fi
    sed -n 's/^quillon-scores: //p' "$work/service.log"
    echo "load average before the run: $(cut -d ' ' -f 1-3 /proc/loadavg)"
    "$bin/quillon-scores-load" --address "http://127.0.0.1:$port" --db "$1" --count "$count" --clients "$clients"
    kill "$service"
    wait "$service" 2>/dev/null || true
    service=""
}

echo "SQLite:"
run_load "$work/scores.sqlite"

pgbin=${QUILLON_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
if [ -z "$pgbin" ] || [ ! -x "$pgbin/initdb" ]; then
    echo "PostgreSQL: skipped, no initdb and pg_ctl (install the postgresql package or set QUILLON_PG_BIN)"
    exit 0
fi
mkdir -p "$work/pg"
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$work/pg"
    chmod 700 "$work/pg"
    runas="runuser -u nobody --"
fi
pgport=$(free_port)
$runas "$pgbin/initdb" -D "$work/pg/data" -A trust -U quillon --no-sync -E UTF8 >/dev/null
pgdata="$work/pg/data"
$runas "$pgbin/pg_ctl" -D "$pgdata" -o "-p $pgport -h 127.0.0.1 -k $work/pg" -l "$work/pg/log" -w start >/dev/null
$runas "$pgbin/createdb" -h 127.0.0.1 -p "$pgport" -U quillon scores
echo "PostgreSQL:"
run_load "postgresql://quillon@127.0.0.1:$pgport/scores"
