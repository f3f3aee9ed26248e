#!/bin/sh
# Soak run: sends COMMANDS commands (default 10000) through the window, offscreen, to a brevant-sim started for the
# run, going round status, folders, downlevel, uplevel and view. It prints the resident memory (VmRSS) at the start,
# after every 1,000 commands and at the end, with the time each 1,000 took, then every status line seen and the number
# of failed commands. The memory should stay flat once the first round has loaded what it needs.
#
#   sh scripts/soak.sh [COMMANDS]
#
# Builds the driver and the simulator in build/ first. Fails when any command fails. The simulator's request log is
# kept in a temporary folder and removed at the end.
set -eu

commands=${1:-10000}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja
fi
cmake --build "$build" --target soak brevant-sim -j 2

work=$(mktemp -d)
sim_pid=""
cleanup() {
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Sends and receives are not part of the round, but a fast line keeps any stray one short.
"$build/sim/brevant-sim" --port 0 --speed 1000 >"$work/sim.log" 2>&1 &
sim_pid=$!
port=""
tries=0
while [ -z "$port" ]; do
    port=$(sed -n '1s/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/sim.log")
    if [ -z "$port" ]; then
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || ! kill -0 "$sim_pid" 2>/dev/null; then
            echo "brevant-sim did not start:" >&2
            cat "$work/sim.log" >&2
            exit 1
        fi
        sleep 0.1
    fi
done

echo "== soak: $commands commands against brevant-sim on 127.0.0.1:$port"
QT_QPA_PLATFORM=offscreen "$build/bench/soak" "$port" "$commands"
