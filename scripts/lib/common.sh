# Shared by scripts/run and scripts/test: installs what a build needs.
# Sourced, not run.

BRICKYARD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Installs the Debian packages that are not installed yet (non-interactive).
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BRICKYARD_BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config cc65 clang-format clang-tidy
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    zlib1g-dev
)

# What the install test checks the installed files with: the desktop entry
# (desktop-file-validate) and the AppStream metadata (appstreamcli).
BRICKYARD_INSTALL_CHECK_PACKAGES=(desktop-file-utils appstream)

# What the accessibility test (tests/accessibility) needs to read the level
# view as a screen reader does: a display of its own, a session bus, the
# desktop's accessibility bus and its Python bindings, and a way to press
# keys. Without them the test is skipped.
BRICKYARD_ACCESSIBILITY_PACKAGES=(xvfb xdotool dbus at-spi2-core python3-pyatspi)

# What the tests against the real emulator need (RealFceuxTest, the live
# link's test): FCEUX and a display of its own. Without them they skip.
BRICKYARD_EMULATOR_TEST_PACKAGES=(fceux xvfb)

# What scripts/screenshots needs: a display of its own, a way to press keys
# there and to take pictures.
BRICKYARD_SCREENSHOT_PACKAGES=(xvfb xdotool imagemagick)

# What scripts/package needs besides the build packages: dpkg-shlibdeps
# (dpkg-dev), which finds the libraries' packages, and dpkg-buildflags;
# `file`, which cpack uses to find the executables to ask it about; and
# lintian, Debian's package checker.
BRICKYARD_PACKAGE_PACKAGES=(dpkg-dev file lintian)

# What scripts/bench needs besides the build packages: jq, which turns the
# benchmarks' JSON into the README's table.
BRICKYARD_BENCH_PACKAGES=(jq)

# Parallel build jobs: BRICKYARD_JOBS when set (a shared machine), else
# one a processor.
brickyard_jobs() {
    if [ -n "${BRICKYARD_JOBS:-}" ]; then
        echo "$BRICKYARD_JOBS"
        return 0
    fi
    nproc 2>/dev/null || echo 2
}

# What the sanitizer build and the fuzz targets need besides the build
# packages: clang with its sanitizer and libFuzzer runtimes, and
# llvm-symbolizer for readable reports.
BRICKYARD_SANITIZER_PACKAGES=(clang libclang-rt-14-dev llvm)

# The Release build with warnings as errors, in the given folder.
brickyard_release_build() {
    local build="$1"
    # No benchmarks: scripts/bench builds and runs those.
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRICKYARD_WARNINGS_AS_ERRORS=ON \
        -DBRICKYARD_BUILD_BENCH=OFF
    cmake --build "$build" -j "$(brickyard_jobs)"
}

# Every test of the given build folder; one that hangs fails instead of
# holding the run up.
brickyard_ctest() {
    ctest --test-dir "$1" --output-on-failure -j "$(brickyard_jobs)" --timeout 300
}

# Sanitizer settings for running our programs: the first report of any kind
# ends the program with a failure, leaks included. fuzz/lsan.supp may name
# blocks Qt or fontconfig keep for the life of the process, never ours.
brickyard_sanitizer_environment() {
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$BRICKYARD_ROOT/fuzz/lsan.supp:print_suppressions=0"
    local symbolizer
    symbolizer="$(command -v llvm-symbolizer || true)"
    if [ -n "$symbolizer" ]; then
        export ASAN_SYMBOLIZER_PATH="$symbolizer"
    fi
}

# One clang build with AddressSanitizer and UndefinedBehaviorSanitizer
# serves both the fuzz targets and the sanitized tests: everything compiled
# with coverage for libFuzzer (which costs the tests little), -O1 with line
# tables for readable reports, assertions on. Warnings stay warnings: the
# Release build (gcc) holds the tree to them.
BRICKYARD_SANITIZED_BUILD=build/sanitized

brickyard_sanitized_build() {
    local build="$BRICKYARD_SANITIZED_BUILD"
    brickyard_sanitizer_environment
    # Test discovery runs the test programs during the build, so the
    # sanitizer settings and the display-less platform apply there too.
    export QT_QPA_PLATFORM=offscreen
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
        -DBRICKYARD_BUILD_FUZZ=ON -DBRICKYARD_BUILD_TESTS=ON -DBRICKYARD_BUILD_APP=ON \
        -DBRICKYARD_BUILD_BENCH=OFF
    cmake --build "$build" -j "$(brickyard_jobs)"
}

# The tests of the sanitized build. A sanitized test runs a few times
# slower; one that hangs fails here instead of holding the run up.
brickyard_sanitized_tests() {
    brickyard_sanitizer_environment
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$BRICKYARD_SANITIZED_BUILD" --output-on-failure -j "$(brickyard_jobs)" \
        --timeout 300
}

# Runs each fuzz target of the sanitized build for the given number of
# seconds over its committed corpus; a crash fails.
brickyard_fuzz_smoke() {
    local seconds="$1"
    local parallel
    parallel="$(brickyard_jobs)"
    if [ "$parallel" -gt 4 ]; then
        parallel=4
    fi
    "$BRICKYARD_ROOT/fuzz/run.sh" --build "$BRICKYARD_SANITIZED_BUILD" --no-build \
        --seconds "$seconds" --parallel "$parallel"
}

# Every C++ file of the tree is formatted as .clang-format says; prints the
# places that are not and fails.
brickyard_format_check() {
    (cd "$BRICKYARD_ROOT" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror)
}

# The checks of .clang-tidy over every source file in src/, with the
# compile commands of the given build folder; any finding fails.
brickyard_tidy_check() {
    local build="$1"
    # The compile commands without the precompiled headers: clang cannot read
    # gcc's, and parsed without them every file shows that it includes what
    # it uses.
    mkdir -p "$build/tidy"
    sed -E 's# -Winvalid-pch -include [^ ]*/cmake_pch\.hxx##g' "$build/compile_commands.json" \
        >"$build/tidy/compile_commands.json"
    run-clang-tidy -quiet -p "$build/tidy" -j "$(brickyard_jobs)" "$BRICKYARD_ROOT/src/" \
        >"$build/clang-tidy.log" 2>&1 || {
        grep -E "(warning|error):" "$build/clang-tidy.log" | sort -u >&2
        echo "clang-tidy found the above (full output: $build/clang-tidy.log)" >&2
        return 1
    }
}

# Stages of a check run, timed: brickyard_stage NAME FUNCTION [ARG...] runs
# the function in a process of its own under /usr/bin/time (package `time`)
# and notes its wall time and CPU time (user + system, its children
# included); brickyard_stage_table prints what was noted as one table.
BRICKYARD_STAGE_LOG=""
brickyard_stage() {
    local name="$1"
    shift
    if [ -z "$BRICKYARD_STAGE_LOG" ]; then
        BRICKYARD_STAGE_LOG="$(mktemp)"
    fi
    echo "== $name"
    local times status=0
    times="$(mktemp)"
    /usr/bin/time -q -f '%e %U %S' -o "$times" \
        bash "$BRICKYARD_ROOT/scripts/lib/stage.sh" "$@" || status=$?
    local wall user system
    read -r wall user system <"$times" || true
    rm -f "$times"
    printf '%s\t%s\t%s\t%s\n' "$name" "${wall:-0}" "${user:-0}" "${system:-0}" \
        >>"$BRICKYARD_STAGE_LOG"
    return "$status"
}

brickyard_stage_table() {
    [ -n "$BRICKYARD_STAGE_LOG" ] && [ -f "$BRICKYARD_STAGE_LOG" ] || return 0
    echo "== Stages: wall and CPU seconds ($(nproc 2>/dev/null || echo '?') processors, $(brickyard_jobs) jobs)"
    awk -F '\t' '
        BEGIN { printf "%-44s %9s %9s\n", "stage", "wall s", "CPU s" }
        {
            cpu = $3 + $4
            printf "%-44s %9.0f %9.0f\n", $1, $2, cpu
            wall_total += $2; cpu_total += cpu
        }
        END { printf "%-44s %9.0f %9.0f\n", "total", wall_total, cpu_total }
    ' "$BRICKYARD_STAGE_LOG"
    rm -f "$BRICKYARD_STAGE_LOG"
}
