#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs each
# for a bounded time from its seed corpus, then prints the executions, the corpus it grew and the findings.
# A finding is kept under BUILD_DIR/findings/TARGET/ (crash-*, timeout-*, oom-*, leak-*); replay one with
# BUILD_DIR/fuzz/fuzz_TARGET FILE, and once fixed, copy it into tests/fuzz/corpus/TARGET/ so the suite
# replays it from then on.
#
# Usage: bench/fuzz.sh [BUILD_DIR]      (default: build-fuzz)
# SECONDS_EACH=n runs each target n seconds (default 60); TARGETS="numbers inifile" runs only those.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${SECONDS_EACH:-60}
read -r -a targets <<< "${TARGETS:-numbers inifile profile listfile progress commandline plan}"

bash "$root/scripts/bootstrap.sh" --test
mkdir -p "$build"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINDLECUT_FUZZ=ON \
    > "$build/configure.log" 2>&1 || { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}" > "$build/build.log" 2>&1 ||
    { tail -50 "$build/build.log" >&2; exit 1; }

export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The targets write their files into a temporary folder; in memory, the commit's sync costs nothing.
[ -d /dev/shm ] && export TMPDIR=/dev/shm

printf '%-12s %8s %12s %10s %8s %8s  %s\n' target seconds executions "exec/s" corpus findings "finding files"
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    findings=$build/findings/$target
    # Findings are this run's own; the grown corpus carries over to the next run.
    rm -rf "$findings"
    mkdir -p "$corpus" "$findings"
    log=$build/fuzz-$target.log
    # -timeout: an input that takes longer than 10 s is a hang; -rss_limit_mb: one that takes 2 GiB a leak.
    # Each run goes on after a finding, so one pass counts all it finds.
    "$build/fuzz/fuzz_$target" "$corpus" "$root/tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
        -artifact_prefix="$findings/" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
        > "$log" 2>&1 || true
    # The last status line counts the executions of all the forked runs.
    executions=$(grep -a -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
    executions=${executions:-0}
    found=$(find "$findings" -type f | wc -l)
    names=$(find "$findings" -type f -printf '%f ' | cut -c1-80)
    printf '%-12s %8s %12s %10s %8s %8s  %s\n' "$target" "$seconds" "$executions" "$((executions / seconds))" \
        "$(find "$corpus" -type f | wc -l)" "$found" "$names"
done
