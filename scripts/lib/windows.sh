# Shared by scripts/package-windows, scripts/check-windows and scripts/test:
# where the Windows Qt lives and what the Windows build needs. Sourced after
# common.sh, not run.

# The Windows Qt is built from Debian's source of the Qt the Linux build uses.
BRICKYARD_WINDOWS_QT_VERSION=6.4.2
BRICKYARD_WINDOWS_QT_SOURCE_VERSION=6.4.2+dfsg-10

BRICKYARD_WINDOWS_TRIPLE=x86_64-w64-mingw32
BRICKYARD_WINDOWS_TOOLCHAIN="$BRICKYARD_ROOT/cmake/mingw-w64-x86_64.cmake"
BRICKYARD_WINDOWS_BUILD="$BRICKYARD_ROOT/build/windows"
BRICKYARD_WINDOWS_ZIP="$BRICKYARD_WINDOWS_BUILD/Brickyard-windows-x64.zip"

# The Linux brickyard-cli that the cross build makes demo.nes with (it
# cannot run its own) and that scripts/check-windows compares with:
# BRICKYARD_HOST_CLI when set (a Linux build's, beside its Data/; scripts/test
# hands over its Release build's), else one built in build/windows/host.
brickyard_windows_host_cli() {
    echo "${BRICKYARD_HOST_CLI:-$BRICKYARD_WINDOWS_BUILD/host/bin/brickyard-cli}"
}

# posix threads: the win32 flavour has no std::thread. The MinGW zlib is
# Debian's, for find_package(ZLIB) in the cross build.
BRICKYARD_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev zip unzip
)
# Running and checking the Windows build: Wine in an Xvfb of its own,
# xdotool to find and close the window, ImageMagick to compare pixels,
# icoutils to read the version block.
BRICKYARD_WINDOWS_CHECK_PACKAGES=(
    wine wine64 fonts-wine fonts-dejavu-core xvfb xdotool imagemagick icoutils unzip
)

# Only what Brickyard uses: Core, Gui and Widgets with the Windows platform
# plugin. The third-party libraries Qt ships are built in, so that nothing
# else has to be found for Windows. No OpenGL given as the configure
# input: switching the feature off alone leaves dynamic OpenGL on, which
# then fails to compile. Debian's tarball drops the Wintab sources (tablet
# events), and in 6.4 the DirectWrite 3 font engine is built only with
# Direct2D, so both are off.
BRICKYARD_WINDOWS_QT_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
)

# The cache outlives checkouts: the system's when root (as in CI), the
# user's otherwise; BRICKYARD_WINDOWS_CACHE overrides both.
brickyard_windows_cache() {
    if [ -n "${BRICKYARD_WINDOWS_CACHE:-}" ]; then
        echo "$BRICKYARD_WINDOWS_CACHE"
    elif [ "$(id -u)" -eq 0 ]; then
        echo /var/cache/brickyard-windows
    else
        echo "${XDG_CACHE_HOME:-$HOME/.cache}/brickyard-windows"
    fi
}

brickyard_windows_qt_prefix() {
    echo "$(brickyard_windows_cache)/qt-$BRICKYARD_WINDOWS_QT_VERSION"
}

# The file that marks a finished Qt install; it holds the options the Qt
# was configured with, so that changing them builds Qt again.
brickyard_windows_qt_stamp() {
    echo "$(brickyard_windows_qt_prefix)/brickyard-build-options.txt"
}

brickyard_windows_qt_options() {
    printf '%s\n' "${BRICKYARD_WINDOWS_QT_OPTIONS[@]}"
}

# Whether the cache holds a Qt built with today's options.
brickyard_windows_qt_ready() {
    local stamp
    stamp="$(brickyard_windows_qt_stamp)"
    [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(brickyard_windows_qt_options)" ]
}

BRICKYARD_WINDOWS_QT_ARCHIVE_NAME="windows-qt-$BRICKYARD_WINDOWS_QT_VERSION-$BRICKYARD_WINDOWS_TRIPLE.tar.xz"

# The prebuilt Windows Qt archive: BRICKYARD_WINDOWS_QT_ARCHIVE when set,
# else the first found in the shared cache beside the checkout or in the
# cache folder. Prints nothing when there is none.
brickyard_windows_qt_archive() {
    local candidate
    for candidate in "${BRICKYARD_WINDOWS_QT_ARCHIVE:-}" \
        "$BRICKYARD_ROOT/../shared/cache/$BRICKYARD_WINDOWS_QT_ARCHIVE_NAME" \
        "$(brickyard_windows_cache)/$BRICKYARD_WINDOWS_QT_ARCHIVE_NAME"; do
        if [ -n "$candidate" ] && [ -f "$candidate" ]; then
            realpath "$candidate"
            return 0
        fi
    done
}

# Unpacks the prebuilt archive into the cache folder when its SHA-256 is the
# one in the .sha256 file beside it and it was built with today's options.
# Succeeds only when the cache then holds a fitting Qt; an archive that does
# not fit is left alone and the cache kept as it was.
brickyard_windows_qt_unpack_archive() {
    local archive cache unpack expected actual
    archive="$(brickyard_windows_qt_archive)"
    [ -n "$archive" ] || return 1
    if [ ! -f "$archive.sha256" ]; then
        echo "== Windows Qt archive $archive has no $archive.sha256 beside it: not used"
        return 1
    fi
    expected="$(awk 'NR == 1 { print $1 }' "$archive.sha256")"
    actual="$(sha256sum "$archive" | awk '{ print $1 }')"
    if [ "$expected" != "$actual" ]; then
        echo "== Windows Qt archive $archive does not match its SHA-256: not used"
        return 1
    fi
    cache="$(brickyard_windows_cache)"
    brickyard_sudo mkdir -p "$cache"
    brickyard_sudo chown "$(id -u):$(id -g)" "$cache"
    unpack="$(mktemp -d "$cache/unpack.XXXXXX")"
    if ! tar -C "$unpack" -xJf "$archive" "qt-$BRICKYARD_WINDOWS_QT_VERSION"; then
        rm -rf "$unpack"
        echo "== Windows Qt archive $archive could not be unpacked: not used"
        return 1
    fi
    local stamp="$unpack/qt-$BRICKYARD_WINDOWS_QT_VERSION/brickyard-build-options.txt"
    if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$(brickyard_windows_qt_options)" ]; then
        rm -rf "$unpack"
        echo "== Windows Qt archive $archive was built with other options: not used"
        return 1
    fi
    rm -rf "$(brickyard_windows_qt_prefix)"
    mv "$unpack/qt-$BRICKYARD_WINDOWS_QT_VERSION" "$(brickyard_windows_qt_prefix)"
    rmdir "$unpack"
    echo "== Windows Qt $BRICKYARD_WINDOWS_QT_VERSION unpacked from $archive"
}

# Source entries (deb-src) for the package sources this machine's apt is set
# up with: its deb822 stanzas and one-line entries of type deb, with the
# type changed and everything else (mirror, suites, keys) kept.
brickyard_deb822_source_entries() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        case "$file" in */brickyard-windows-src.sources) continue ;; esac
        awk '
            function flush() {
                if (stanza != "" && has_deb) printf "%s\n", stanza
                stanza = ""; has_deb = 0
            }
            /^[[:space:]]*$/ { flush(); next }
            /^[[:space:]]*#/ { next }
            tolower($1) == "types:" {
                for (i = 2; i <= NF; i++) if ($i == "deb") has_deb = 1
                stanza = stanza "Types: deb-src\n"
                next
            }
            { stanza = stanza $0 "\n" }
            END { flush() }
        ' "$file"
    done
}

brickyard_one_line_source_entries() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        case "$file" in */brickyard-windows-src.list) continue ;; esac
        sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$file"
    done
}

brickyard_sudo() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}
