#!/bin/sh
# Makes a PNG picture of every page and every dialog of the real window, offscreen, connected to brevant-sim serving
# a fresh copy of the demo workshop:
#     sh scripts/screenshots.sh [FOLDER]        (default build/screenshots)
# Builds what is missing first.
set -eu
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --target farolin-screenshots brevant-sim

log="$(mktemp)"
sim_pid=""
stop_simulator() {
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
    fi
    rm -f "$log"
}
trap stop_simulator EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

./build/sim/brevant-sim --port 0 >"$log" 2>&1 &
sim_pid=$!
port=""
waited=0
while [ -z "$port" ]; do
    if ! kill -0 "$sim_pid" 2>/dev/null || [ "$waited" -ge 100 ]; then
        echo "brevant-sim did not start:" >&2
        cat "$log" >&2
        exit 1
    fi
    port=$(sed -n '1s/^listening on 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$log")
    if [ -z "$port" ]; then
        sleep 0.1
        waited=$((waited + 1))
    fi
done

QT_QPA_PLATFORM=offscreen ./build/tests/farolin-screenshots "$out" "$port"
