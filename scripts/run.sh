#!/bin/sh
# Installs what is missing, builds, and starts Farolin.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target farolin
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
    echo "No display found. To run Farolin without a screen, start it under a virtual one:"
    echo "    xvfb-run -a sh scripts/run.sh"
    exit 1
fi
exec ./build/farolin
