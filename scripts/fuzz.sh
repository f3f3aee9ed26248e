#!/bin/sh
# Builds the libFuzzer harnesses with clang in build-fuzz and runs each for the given number of seconds. New inputs
# go to build-fuzz/corpus/<harness>, crashing ones to build-fuzz/artifacts/<harness>; the seeds in fuzz/corpus stay
# as they are. Fails when any harness finds a crash, a leak, a broken rule or a hang.
set -eu

if [ $# -ne 1 ]; then
    echo "usage: $0 SECONDS" >&2
    exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

CC=${CC:-clang-14} CXX=${CXX:-clang++-14} cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFAROLIN_FUZZ=ON -DFAROLIN_BUILD_TESTS=OFF
cmake --build "$build" --target fuzzers -j 2

# A small quarantine and no allocation stacks keep the harnesses several times faster; a use after free still shows,
# and running a harness on a saved input without these options gives the full report.
ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=0}
export ASAN_OPTIONS

# One harness runs per processor at a time, so that each still gets its whole time on one processor.
fuzz_one() {
    harness=$1
    corpus="$build/corpus/$harness"
    artifacts="$build/artifacts/$harness"
    mkdir -p "$corpus" "$artifacts"
    set -- -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/"
    if [ -f "$root/fuzz/$harness.dict" ]; then
        set -- "$@" -dict="$root/fuzz/$harness.dict"
    fi
    # libFuzzer reports every new input; the log keeps that, the run shows the totals, or the end of a finding.
    log="$build/logs/fuzz_$harness.log"
    if "$build/fuzz/fuzz_$harness" "$@" "$corpus" "$root/fuzz/corpus/$harness" >"$log" 2>&1; then
        echo "fuzz_$harness: $(grep -E '^Done [0-9]+ runs' "$log")"
    else
        echo "fuzz_$harness: FAILED, see $log"
        tail -n 40 "$log"
        touch "$build/logs/fuzz_$harness.failed"
    fi
}

mkdir -p "$build/logs"
rm -f "$build"/logs/*.failed
processors=$(nproc)
running=0
for harness in reply view urlencode mask settings gcode; do
    fuzz_one "$harness" &
    running=$((running + 1))
    if [ "$running" -ge "$processors" ]; then
        wait
        running=0
    fi
done
wait

failed=""
for harness in reply view urlencode mask settings gcode; do
    if [ -e "$build/logs/fuzz_$harness.failed" ]; then
        failed="$failed $harness"
    fi
done

if [ -n "$failed" ]; then
    echo "Findings in:$failed (inputs in $build/artifacts)" >&2
    exit 1
fi
