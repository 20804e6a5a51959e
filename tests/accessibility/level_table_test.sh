#!/usr/bin/env bash
# The level view read as a screen reader reads it: the editor on a display of
# its own (Xvfb) with a private session bus and the desktop's accessibility
# bus (at-spi2-core), checked through AT-SPI by level_table.py while
# xdotool presses keys.
#
#   level_table_test.sh RUNTIME_DIR
#
# RUNTIME_DIR: the build's bin folder (brickyard, its Data and demo.nes).
# Exits 77, which CTest counts as skipped, when a program it needs is
# missing; scripts/test installs them. Every wait is bounded, and the whole
# run ends after at most two minutes.
set -euo pipefail

here="$(cd "${BASH_SOURCE[0]%/*}" && pwd)"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIPPED: $* (scripts/test installs it: xvfb xdotool dbus at-spi2-core python3-pyatspi)"
    exit 77
}

find_bus_launcher() {
    local candidate
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        if [ -x "$candidate" ]; then
            echo "$candidate"
            return 0
        fi
    done
    return 1
}

# Inside the private session bus: everything started here is ended here,
# the last started first.
work=""
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        wait "${pids[i]}" 2>/dev/null || true
    done
    [ -z "$work" ] || rm -rf "$work"
}

show_logs() {
    local log
    for log in "$work"/*.log; do
        if [ -s "$log" ]; then
            echo "--- $(basename "$log")"
            tail -n 30 "$log"
        fi
    done >&2
}

in_session() {
    local runtime="$1"
    local python="$2"
    work="$(mktemp -d)"
    trap cleanup EXIT

    # A portable folder of the test's own: the editor keeps its settings
    # and recent files beside itself, and the build's folder stays as it is.
    mkdir -p "$work/program" "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    cp "$runtime/brickyard" "$work/program/"
    cp -r "$runtime/Data" "$work/program/"
    if [ -d "$runtime/Palettes" ]; then
        cp -r "$runtime/Palettes" "$work/program/"
    fi
    cp "$runtime/demo.nes" "$work/level.nes"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" \
        XDG_RUNTIME_DIR="$work/runtime"
    # English texts, whatever the machine's language.
    export LC_ALL=C.UTF-8 LANG=C.UTF-8
    unset LANGUAGE

    # The display: Xvfb picks a free number and writes it once it serves.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    local tries=0
    until [ -s "$work/display" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || ! kill -0 "${pids[0]}" 2>/dev/null; then
            show_logs
            fail "Xvfb did not start within 10 s"
        fi
        sleep 0.1
    done
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY

    # The accessibility bus, started here rather than by D-Bus activation so
    # that this script ends it.
    "$(find_bus_launcher)" --launch-immediately >"$work/bus-launcher.log" 2>&1 &
    pids+=($!)

    # Under AddressSanitizer: libxkbcommon-x11 reads the X server's atom
    # names, which have a length and no closing NUL, with strndup, and ASan's
    # strict string checks (scripts/test sets them) then look for a NUL past
    # the buffer as the X connection starts. strndup itself reads no further
    # than the length, so its check is off here; every other check stays.
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        export ASAN_OPTIONS="$ASAN_OPTIONS:intercept_strndup=0"
    fi

    # The check starts the editor on the demo image once it listens; the
    # editor's accessibility bridge is on whether or not the desktop asks
    # for it.
    local status=0
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
        timeout --kill-after=5 60 "$python" "$here/level_table.py" --seconds 45 \
        --log "$work/editor.log" -- "$work/program/brickyard" "$work/level.nes" || status=$?
    if [ "$status" -ne 0 ]; then
        show_logs
        fail "the level view did not read as expected through AT-SPI (exit $status)"
    fi
    echo "The level view reads as a table of 8 rows and 12 columns through AT-SPI."
}

if [ "${1:-}" = "--in-session" ]; then
    in_session "$2" "$3"
    exit 0
fi

[ $# -eq 1 ] || {
    echo "usage: level_table_test.sh RUNTIME_DIR" >&2
    exit 2
}
runtime="$(cd "$1" && pwd)"
for program in Xvfb xdotool dbus-run-session dbus-daemon timeout python3; do
    command -v "$program" >/dev/null 2>&1 || skip "$program is missing"
done
find_bus_launcher >/dev/null || skip "at-spi-bus-launcher is missing (package at-spi2-core)"
# Debian's pyatspi serves Debian's Python, which may not be the first
# python3 on the path.
python=""
for candidate in /usr/bin/python3 "$(command -v python3)"; do
    if [ -x "$candidate" ] && "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
        python="$candidate"
        break
    fi
done
[ -n "$python" ] || skip "the Python module pyatspi is missing"
for file in brickyard demo.nes Data; do
    [ -e "$runtime/$file" ] || fail "$runtime/$file is missing: build the editor first"
done

# A session bus of the test's own, ended with it; the time limit covers every
# process the run starts, stragglers included.
exec timeout --kill-after=5 120 dbus-run-session -- bash "$0" --in-session "$runtime" "$python"
