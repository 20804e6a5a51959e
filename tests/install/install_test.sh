#!/usr/bin/env bash
# Installs the build into a fresh prefix, as `cmake --install` does for a
# user, and checks the installed program from there: the files where a Linux
# desktop looks for them, brickyard-cli finding its description in
# share/brickyard, the desktop entry and AppStream metadata valid, the manual
# naming every command, the copyright file naming the licence, both programs
# naming version and licence, and the editor starting.
#
#   install_test.sh CMAKE BUILD_DIR VERSION
set -euo pipefail

cmake_command="$1"
build="$(cd "$2" && pwd)"
version="$3"

work="$(mktemp -d)"
editor_pid=""
cleanup() {
    if [ -n "$editor_pid" ]; then
        kill "$editor_pid" 2>/dev/null || true
        wait "$editor_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix="$work/prefix"
"$cmake_command" --install "$build" --prefix "$prefix" >"$work/install.log" ||
    fail "cmake --install failed: $(cat "$work/install.log")"

app_id=io.github.brickyard.Brickyard
data="$prefix/share/brickyard"
expected=(
    bin/brickyard-cli
    share/brickyard/Data/WreckingCrewJUE.ini
    share/brickyard/Palettes/pal.dat
    share/brickyard/demo.nes
    share/brickyard/README.md
    share/man/man1/brickyard-cli.1.gz
    share/doc/brickyard/copyright
    share/doc/brickyard/changelog.Debian.gz
)
editor=no
if [ -e "$build/bin/brickyard" ]; then
    editor=yes
    expected+=(
        bin/brickyard
        "share/applications/$app_id.desktop"
        "share/metainfo/$app_id.metainfo.xml"
        "share/icons/hicolor/scalable/apps/$app_id.svg"
        share/man/man1/brickyard.1.gz
    )
fi
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
# The editor's user guide with its pictures, and its translations.
if [ "$editor" = yes ]; then
    for file in docs/guide.md docs/images/editor.png translations/brickyard_{de,es,fr,ja}.qm; do
        [ -f "$data/$file" ] || fail "not installed: share/brickyard/$file"
    done
fi
for program in brickyard-cli brickyard; do
    if [ -e "$prefix/bin/$program" ] && [ ! -x "$prefix/bin/$program" ]; then
        fail "bin/$program is not executable"
    fi
done
# Nothing but the programs in bin/: their data belongs in share/.
extra="$(find "$prefix/bin" -mindepth 1 ! -name brickyard ! -name brickyard-cli)"
[ -z "$extra" ] || fail "unexpected files in bin/: $extra"

# Each PNG icon is the size its folder names (width and height in its IHDR).
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }'
}
if [ "$editor" = yes ]; then
    for size in 16 22 24 32 48 64 128 256; do
        icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        [ -f "$icon" ] || fail "icon missing: ${size}x${size}"
        [ "$(png_size "$icon")" = "${size}x${size}" ] ||
            fail "icon ${size}x${size} is $(png_size "$icon")"
    done
fi

# brickyard-cli, started from elsewhere, finds the description in
# share/brickyard and draws what the build folder's copy draws.
mkdir "$work/scratch"
cd "$work/scratch"
"$prefix/bin/brickyard-cli" render "$data/demo.nes" -o installed.png ||
    fail "the installed brickyard-cli could not render the installed demo image"
"$build/bin/brickyard-cli" render "$build/bin/demo.nes" -o portable.png
cmp -s installed.png portable.png ||
    fail "the installed and the portable brickyard-cli draw phase 1 differently"
[ "$(png_size installed.png)" = "192x256" ] || fail "render wrote $(png_size installed.png)"
[ "$("$prefix/bin/brickyard-cli" check "$data/demo.nes")" = OK ] ||
    fail "the installed description does not fit the installed demo image"

grep -qx "License: GPL-3+" "$prefix/share/doc/brickyard/copyright" ||
    fail "the copyright file names no licence"
gzip -dc "$prefix/share/doc/brickyard/changelog.Debian.gz" | head -n1 | grep -q "^brickyard ($version-" ||
    fail "the changelog's first entry is not version $version"

# The manual describes every command the tool lists.
commands="$("$prefix/bin/brickyard-cli" --help | awk '/^Commands:/ { on = 1; next } on && NF == 0 { exit } on { print $1 }')"
[ -n "$commands" ] || fail "brickyard-cli --help lists no commands"
manual="$(gzip -dc "$prefix/share/man/man1/brickyard-cli.1.gz")"
for command in $commands; do
    grep -Eq "^\.B ${command//-/\\\\-}( |\$)" <<<"$manual" ||
        fail "the manual page misses the command $command"
done

if [ "$editor" = no ]; then
    echo "Installed brickyard-cli checked; the editor is not built."
    exit 0
fi

desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli refused the metainfo file"

# The editor starts from the prefix and keeps running: a second is well past
# its start-up. Its settings go to a config folder of the test's own.
export HOME="$work/home"
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=offscreen
start_editor() {
    "$prefix/bin/brickyard" "$@" >"$work/editor.log" 2>&1 &
    editor_pid=$!
    sleep 1
    kill -0 "$editor_pid" 2>/dev/null ||
        fail "the installed editor ended at start-up: $(cat "$work/editor.log")"
    kill "$editor_pid"
    wait "$editor_pid" 2>/dev/null || true
    editor_pid=""
}
start_editor

# Both programs name the version and the licence.
check_version() {
    local program="$1" first="$2" text
    text="$("$prefix/bin/$program" --version 2>/dev/null)" || fail "$program --version failed"
    [ "$(head -n1 <<<"$text")" = "$first" ] ||
        fail "$program --version begins '$(head -n1 <<<"$text")', not '$first'"
    grep -q "GPL-3.0-or-later" <<<"$text" || fail "$program --version names no licence"
}
check_version brickyard "Brickyard $version"
check_version brickyard-cli "brickyard-cli (Brickyard) $version"

# The editor given the installed demo image, as the desktop entry's
# "brickyard %f" does: it opens it from share/ (the recent list of its
# settings file, in the user's config folder, says so) and writes nothing
# beside the installed program.
check_editor_opens_demo_image() {
    start_editor "$data/demo.nes"
    grep -qx "RecentFile1=$data/demo.nes" "$XDG_CONFIG_HOME/brickyard/options.ini" ||
        fail "the installed editor did not open $data/demo.nes"
    [ ! -e "$prefix/bin/options.ini" ] || fail "the installed editor wrote beside itself"
}
check_editor_opens_demo_image

echo "Installed program checked in $prefix."
