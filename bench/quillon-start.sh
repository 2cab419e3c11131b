#!/bin/sh
# Start-up of the window: milliseconds from starting the program to the splash on screen and to
# the main window shown, the processor time used up to the window, and the resident memory a
# second after. Runs each start on its own
# virtual display with a fresh home (one stored player, so no name dialog), RUNS times.
#   bench/quillon-start.sh [RUNS]      (default 5; needs Xvfb, and build/bin/quillon built)
set -e
runs=${1:-5}
cd "$(dirname "$0")/.."
program="$(pwd)/${QUILLON_BUILD:-build}/bin/quillon"
[ -x "$program" ] || { echo "$0: build $program first" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "$0: needs Xvfb (apt-get install xvfb)" >&2; exit 2; }
work=$(mktemp -d)
display=:$((90 + $$ % 50))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
echo "run  main_ms  qt_ready_ms  splash_ms  window_ms  cpu_ms  rss_kb"
i=1
while [ "$i" -le "$runs" ]; do
    home="$work/home$i"
    mkdir -p "$home/config/Brindle" "$home/run"
    chmod 700 "$home/run"
    printf '[software]\nBrindle\\Quillon\\1.0\\options\\player=sz:Bench\nBrindle\\Quillon\\1.0\\options\\help=dword:00000000\nBrindle\\Quillon\\1.0\\players\\Bench\\toolbar=dword:00000001\n' \
        > "$home/config/Brindle/Quillon.conf"
    start=$(date +%s%3N)
    DISPLAY=$display HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run \
        QUILLON_TIMING=1 "$program" 2> "$home/err" &
    pid=$!
    n=0
    while ! grep -q "quillon-timing window" "$home/err" 2>/dev/null && [ $n -lt 200 ]; do
        sleep 0.05
        n=$((n + 1))
    done
    # Processor time used up to the window (user + system), which a busy machine does not inflate.
    ticks=$(getconf CLK_TCK)
    cpu=$(awk -v t="$ticks" '{print int(($14 + $15) * 1000 / t)}' /proc/$pid/stat 2>/dev/null || echo "?")
    sleep 1
    rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status 2>/dev/null || echo "?")
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    entered=$(awk '/quillon-timing main/ {print $3}' "$home/err")
    ready=$(awk '/quillon-timing application/ {print $3}' "$home/err")
    splash=$(awk '/quillon-timing splash/ {print $3}' "$home/err")
    window=$(awk '/quillon-timing window/ {print $3}' "$home/err")
    echo "$i  $((entered - start))  $((ready - start))  $((splash - start))  $((window - start))  $cpu  $rss"
    i=$((i + 1))
done
