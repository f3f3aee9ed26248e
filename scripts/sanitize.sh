#!/bin/sh
# Builds the whole program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and runs
# the test suite there. Any sanitizer report fails the run.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-asan"

# Line tables are enough for the sanitizers' stack traces and compile much faster than full debug information. No
# test runs the benchmark, the soak driver or the screenshot maker; the normal build compiles them.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DFAROLIN_SANITIZE=ON \
    -DFAROLIN_BUILD_TOOLS=OFF
cmake --build "$build" -j 2

# Undefined behaviour aborts at its first report (the build says -fno-sanitize-recover); leaks are checked at exit.
ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:abort_on_error=1"
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS UBSAN_OPTIONS

# As in the plain run, twice as many tests as processors: most of their time is waiting.
# The checks of files alone (label "files": the layers, the translations, the desktop files, the package) give the same
# outcome as in the plain run.
ctest --test-dir "$build" --output-on-failure --timeout 300 -j"$(($(nproc) * 2))" -LE files
