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

brickyard_windows_qt_built() {
    [ -f "$(brickyard_windows_qt_stamp)" ]
}

brickyard_sudo() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}
