#!/bin/sh
# Installs what is missing, builds everything and runs every test: the suite, the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz harness for a short while.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
# Most tests spend their time waiting on timers, sockets and child processes, so twice as many as there are processors
# run at once.
ctest --test-dir build --output-on-failure -j"$(($(nproc) * 2))"
sh scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
sh scripts/sanitize.sh
