#!/bin/sh
# Installs what is missing, builds everything and runs every test: the suite, the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz harness for a short while.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
sh scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
sh scripts/sanitize.sh
