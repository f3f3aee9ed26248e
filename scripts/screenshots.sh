#!/bin/sh
# Makes a PNG picture of every page and every dialog of the real window, offscreen, connected to brevant-sim serving
# a fresh copy of the demo workshop:
#     sh scripts/screenshots.sh [--lang CODE] [FOLDER]    (default build/screenshots, or build/screenshots-CODE)
# --lang shows the window in that language (de, pl, zh_CN...), as farolin --lang does. Builds what is missing first.
set -eu
cd "$(dirname "$0")/.."
lang=
if [ "${1:-}" = --lang ]; then
    lang=${2:?--lang needs a language code}
    shift 2
fi
out="${1:-build/screenshots${lang:+-$lang}}"
if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --target farolin-screenshots brevant-sim farolin_translations

log="$(mktemp)"
. scripts/simulator.sh
remove_log() {
    stop_simulator
    rm -f "$log"
}
start_simulator "$log"
trap remove_log EXIT

QT_QPA_PLATFORM=offscreen ./build/tests/farolin-screenshots "$out" "$port" ${lang:+--lang "$lang"}
