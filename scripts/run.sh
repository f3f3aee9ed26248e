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

. scripts/simulator.sh
start_simulator "$log"
sed -n 2p "$log"
echo "brevant-sim listens on 127.0.0.1:$port; its request log is $log"

printf '[Farolin]\nIPAddress=127.0.0.1\nPort=%s\nFileMask=*\n' "$port" >"$config/Kelvarn/Farolin/Farolin.ini"

status=0
XDG_CONFIG_HOME="$config" ./build/farolin || status=$?
exit "$status"
