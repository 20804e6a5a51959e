#!/usr/bin/env bash
# Start-up of the editor against a bare Qt window, side by side: time from
# process start to the first paint (hyperfine) and peak memory
# (/usr/bin/time -v). Usage: bench/startup/measure.sh [BUILD_DIR]
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
cd "$BRICKYARD_ROOT"
ensure_packages "${BRICKYARD_BUILD_PACKAGES[@]}" hyperfine time

build=${1:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target brickyard_startup bare_window brickyard_data brickyard_demo_image
bin="$build/bin"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

# The third run opens the demo image named on its command line and ends when
# the level view has painted the opened phase.
hyperfine -N --warmup 5 --runs 40 "$bin/bare_window" "$bin/brickyard_startup" \
    "$bin/brickyard_startup $bin/demo.nes"
for program in bare_window brickyard_startup "brickyard_startup $bin/demo.nes"; do
    rss=$(/usr/bin/time -v $bin/$program 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {print $2}')
    echo "$program: peak resident memory ${rss} KiB"
done
