#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while over its seed
# corpus. Any crash, sanitizer report or failed check ends the script with a
# non-zero status, after printing the report; the input is kept under
# <build>/artifacts.
#
# Usage: fuzz/run.sh [--build DIR] [--no-build] [--seconds N] [--parallel N] [TARGET...]
#   --build DIR    build folder (default build/fuzz)
#   --no-build     run the targets the folder already holds (scripts/test
#                  builds them with the sanitized tests, in one build)
#   --seconds N    time per target (default 20)
#   --parallel N   targets run at the same time (default 1)
#   TARGET         description settings palettes level_data save_state open
#                  fceux_state ips_patch bps_patch region_text (default: all)
#
# New inputs the fuzzer finds go to <build>/corpus/<target>, which later runs
# start from; the committed seeds in fuzz/corpus are only read.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"
seconds=20
parallel=1
configure=true
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build="$(realpath -m "$2")"; shift 2 ;;
    --no-build) configure=false; shift ;;
    --seconds) seconds="$2"; shift 2 ;;
    --parallel) parallel="$2"; shift 2 ;;
    -h | --help) sed -n '2,19p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
    esac
done
if [ ${#targets[@]} -eq 0 ]; then
    targets=(description settings palettes level_data save_state open fceux_state ips_patch
        bps_patch region_text restore_points recovery)
fi

if $configure; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBRICKYARD_BUILD_FUZZ=ON -DBRICKYARD_BUILD_TESTS=OFF -DBRICKYARD_BUILD_BENCH=OFF \
        -DBRICKYARD_BUILD_APP=OFF >/dev/null
    cmake --build "$build" --target brickyard_fuzz -j "$(nproc 2>/dev/null || echo 2)"
fi

# Every report is fatal; leaks are reported too (libFuzzer checks each input).
# A smaller quarantine and malloc context than the defaults roughly double
# the speed; use-after-free of recent blocks is still caught.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:symbolize=1:quarantine_size_mb=16:malloc_context_size=8:max_malloc_fill_size=256"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:symbolize=1"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

dictionary_of() {
    case "$1" in
    description | open) echo "$root/fuzz/dict/description.dict" ;;
    settings) echo "$root/fuzz/dict/settings.dict" ;;
    palettes) echo "$root/fuzz/dict/palettes.dict" ;;
    fceux_state) echo "$root/fuzz/dict/fceux_state.dict" ;;
    ips_patch) echo "$root/fuzz/dict/ips_patch.dict" ;;
    bps_patch) echo "$root/fuzz/dict/bps_patch.dict" ;;
    region_text) echo "$root/fuzz/dict/region_text.dict" ;;
    *) echo "" ;;
    esac
}

max_len_of() {
    case "$1" in
    open) echo 16384 ;;
    # Room for the 2 KiB RAM chunk and the chunks around it.
    fceux_state) echo 8192 ;;
    *) echo 4096 ;;
    esac
}

# Runs one target; its whole output goes to <build>/logs/<target>.log.
run_target() {
    local target="$1"
    local binary="$build/bin/fuzz_$target"
    local corpus="$build/corpus/$target"
    local seeds="$root/fuzz/corpus/$target"
    local log="$build/logs/$target.log"
    local options=(-max_total_time="$seconds" -max_len="$(max_len_of "$target")"
        -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
        -artifact_prefix="$build/artifacts/$target-")
    local dictionary
    dictionary="$(dictionary_of "$target")"
    if [ -n "$dictionary" ]; then
        options+=(-dict="$dictionary")
    fi
    mkdir -p "$corpus" "$build/artifacts" "$build/logs"
    if "$binary" "${options[@]}" "$corpus" "$seeds" >"$log" 2>&1; then
        local done_line
        done_line="$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)"
        echo "fuzz_$target: passed ${seconds}s, $(echo "$done_line" | sed -E 's/^#([0-9]+)[[:space:]]+DONE[[:space:]]+/\1 runs, /')"
        return 0
    fi
    echo "fuzz_$target: FAILED, report:" >&2
    tail -n 60 "$log" >&2
    return 1
}

echo "Fuzzing ${targets[*]} for ${seconds}s each (${parallel} at a time)"
failed=0
running=0
pids=()
for target in "${targets[@]}"; do
    if [ ! -x "$build/bin/fuzz_$target" ]; then
        echo "No such fuzz target: $target" >&2
        exit 2
    fi
    run_target "$target" &
    pids+=($!)
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
        wait "${pids[0]}" || failed=1
        pids=("${pids[@]:1}")
        running=$((running - 1))
    fi
done
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
if [ "$failed" -ne 0 ]; then
    echo "Fuzzing found a problem; inputs are in $build/artifacts" >&2
    exit 1
fi
echo "Fuzzing: ${#targets[@]} passed, 0 failed"
