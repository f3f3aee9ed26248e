#!/bin/sh
# Installs what is missing, builds, and starts Farolin against brevant-sim, the workshop simulator, on 127.0.0.1.
# Farolin gets a settings folder of its own under build/run, so the settings of a real installation stay untouched.
# Closing Farolin stops the simulator.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target farolin brevant-sim

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: Farolin shows a window and needs a screen for it." >&2
    echo "To run the same on a virtual screen, start it under Xvfb:" >&2
    echo "    xvfb-run -a sh scripts/run.sh" >&2
    exit 1
fi

run="$PWD/build/run"
config="$run/config"
log="$run/brevant-sim.log"
mkdir -p "$config/Kelvarn/Farolin"

sim_pid=""
stop_simulator() {
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
        sim_pid=""
    fi
}
trap stop_simulator EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Without --root the simulator serves a fresh copy of the demo workshop and removes it when it stops, so the demo in
# sim/demo stays as shipped. Port 0 lets it take a free port, which its first line names.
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
sed -n 2p "$log"
echo "brevant-sim listens on 127.0.0.1:$port; its request log is $log"

printf '[Farolin]\nIPAddress=127.0.0.1\nPort=%s\nFileMask=*\n' "$port" >"$config/Kelvarn/Farolin/Farolin.ini"

status=0
XDG_CONFIG_HOME="$config" ./build/farolin || status=$?
exit "$status"
