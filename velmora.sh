#!/usr/bin/env bash
# Set up, build, start or test Velmora on a Debian 12 machine.
#   ./velmora.sh run    install what is missing, build, start the program
#   ./velmora.sh test   install what is missing, build, run every test (unit, GUI, browser, the
#                       same under clang's sanitizers, fuzz run, benchmarks' smoke run)
#   ./velmora.sh test STEP   install and build as test does, then run one step of it: ctest (every
#                       CTest test), unit, gui or browser (the CTest tests of that label), german,
#                       sanitize, fuzz or bench
# VELMORA_JOBS sets the number of jobs at once (default: every core): of a build, or of each of the
# test command's two builds, which run side by side, half of it; VELMORA_TEST_JOBS sets the number
# of tests CTest runs at once (default: half of VELMORA_JOBS).
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${BUILD_DIR:-build}
# The type a packager builds: code optimised as it ships, so that a fault only -O3 shows (a
# template that is not emitted, say) fails here too. The sanitizer pass builds Debug with clang.
BUILD_TYPE=Release
JOBS=${VELMORA_JOBS:-$(nproc)}
# The test command runs two builds side by side, then two CTest passes side by side: each gets
# half the jobs (all of them on two cores). More jobs than cores cost more than they bring on this
# machine's eight cores: one build alone took 125 s at eight jobs and 157 s at sixteen, with a
# quarter more processor time, and the sanitized unit and window tests alone took 93 s four at a
# time and 110 s eight at a time, with half again the processor time.
HALF_JOBS=$(( JOBS > 2 ? (JOBS + 1) / 2 : JOBS ))
BUILD_JOBS=$JOBS  # run_tests: HALF_JOBS
TEST_JOBS=${VELMORA_TEST_JOBS:-$HALF_JOBS}
# The page property test's random cases, by the cores this command may use (nproc counts those an
# affinity mask allows): 250 a core, 2,000 from eight cores on. Every fixed row runs on any machine.
CORES=$(nproc)
export VELMORA_PROPERTY_CASES=${VELMORA_PROPERTY_CASES:-$(( CORES >= 8 ? 2000 : 250 * CORES ))}
BUILD_PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
                qt6-translations-l10n fonts-dejavu-core)
TEST_PACKAGES=(libbenchmark-dev clang libclang-rt-14-dev lld xvfb xauth qt6-gtk-platformtheme chromium nodejs default-jre-headless locales php-cli)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    fi
}

install_node_modules() {
    # Debian's nodejs comes without npm; other nodejs builds bring their own.
    command -v npm >/dev/null || install_packages npm
    if [ -f package-lock.json ]; then
        npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
    fi
}

# The test command's builds fail on any compiler warning; the run command's only show them, so
# that a newer compiler with a new warning still builds the program for its user. They link with
# LLVM's linker: 5 to 10 % less processor time for a whole build than the system's (a test package).
LINK_FLAGS="-fuse-ld=lld"
configure() {
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$1" -DVELMORA_WERROR=ON \
        -DCMAKE_EXE_LINKER_FLAGS="$LINK_FLAGS" >/dev/null
}

build() {
    configure "$1" && cmake --build "$BUILD_DIR" -j"$BUILD_JOBS"
}

# The test command's build: what the browser tests run first, so that they start
# (browser_when_built) beside the rest of the build, which then holds little else than the unit
# and window tests.
BROWSER_TOOLS_BUILT="$BUILD_DIR/browser-tools.built"
build_browser_tools_first() {
    configure "$1" && cmake --build "$BUILD_DIR" -j"$BUILD_JOBS" --target velmora_browser_tools || return 1
    touch "$BROWSER_TOOLS_BUILT"
    cmake --build "$BUILD_DIR" -j"$BUILD_JOBS"
}

# Only what the program needs (its libraries, the program and its resources), so that a newcomer
# sees the window soon; the test command builds the rest into the same folder.
build_program() {
    local type=$1
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DVELMORA_WERROR=OFF >/dev/null
    cmake --build "$BUILD_DIR" -j"$JOBS" --target velmora
}

# The sanitizer build (clang, Debug, address and undefined-behaviour sanitizers) in a folder of its
# own. The fuzz target is built there too: the core is compiled once, with the fuzzer's coverage,
# for the sanitized tests and the fuzz run. Its debug information is line tables only: a report
# still names the file and line of every frame, and the build alone on eight quiet cores took
# 422 s of processor time instead of 458 s (1.0 GB instead of 1.4 GB).
SANITIZE_DIR="$BUILD_DIR/sanitize"
configure_sanitized() {
    local flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    CC=clang CXX=clang++ cmake -S . -B "$SANITIZE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_WERROR=ON \
        -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
        -DVELMORA_BUILD_BENCH=OFF -DVELMORA_BUILD_FUZZ=ON -DVELMORA_UNITY_LIBRARIES=ON -DVELMORA_TEST_PCH=ON \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags $LINK_FLAGS" >/dev/null
}

# The fuzz target first: the test command starts the fuzz run, its longest single process, as soon
# as the target stands (fuzz_when_built), beside the rest of this build.
FUZZ_TARGET_BUILT="$SANITIZE_DIR/fuzz-target.built"
build_fuzz_target() {
    configure_sanitized && cmake --build "$SANITIZE_DIR" -j"$BUILD_JOBS" --target fuzz_projectfile
}

build_sanitized() {
    echo "== Sanitizer build (clang, Debug, with the fuzz target)"
    build_fuzz_target || return 1
    touch "$FUZZ_TARGET_BUILT"
    cmake --build "$SANITIZE_DIR" -j"$BUILD_JOBS"
}

# The project reader's fuzz target, built with clang's libFuzzer and sanitizers, on a copy of the
# seed corpus (libFuzzer adds the inputs it finds to its corpus folder).
fuzz_run() {
    local dir="$SANITIZE_DIR/fuzz" runs=50000
    echo "== Fuzzing the project reader"
    local corpus="$dir/corpus" log="$dir/fuzz_projectfile.log"
    rm -rf "$corpus" && mkdir -p "$corpus"
    cp resources/default_*.qxf tests/data/projects/*.qxf "$corpus"/
    # Seeds too large to keep in the tree, made here: a project nested deeper than the reader
    # takes, with a blank line so that its second reading runs too, and one element with more
    # attributes than it takes.
    local head='<?xml version="1.0"?><xml><FileInfo><Prog>Velmora</Prog></FileInfo><FileContent><ItemList/>'
    { printf '%s' "$head"; printf '<x>%.0s' $(seq 90000); printf '\n\n'; printf '</x>%.0s' $(seq 90000)
      printf '</FileContent></xml>\n'; } >"$corpus/deep_nesting.qxf"
    { printf '%s<edtTitel' "$head"; printf ' a%d="1"' $(seq 40000); printf '/></FileContent></xml>\n'; } \
        >"$corpus/many_attributes.qxf"
    # Inputs up to 1 MB, so that mutations reach the sizes of the seeds above.
    if ! "$dir/fuzz_projectfile" -runs="$runs" -max_len=1048576 -timeout=10 -dict=fuzz/projectfile.dict \
            -print_final_stats=1 -artifact_prefix="$dir/" "$corpus" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz_projectfile: FAILED (the input that failed is in $dir)"
        return 1
    fi
    local executed
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_projectfile: ${executed:-0} inputs run, no crash, hang or sanitizer report"
    [ "${executed:-0}" -ge 20000 ]
}

run_fuzz() {
    build_fuzz_target && fuzz_run
}

# wait_for MARKER STEP: waits until the build step STEP has made MARKER; fails when the step ended
# (it failed) before that.
wait_for() {
    while [ ! -f "$1" ]; do
        if [ -f "$STEPS_DIR/$2.rc" ]; then
            echo "not run: the $2 step failed before it had built what this needs"
            return 1
        fi
        sleep 1
    done
}

wait_for_npm() {
    while [ ! -f "$STEPS_DIR/npm.rc" ]; do sleep 1; done
}

# The fuzz run of the test command: it waits for the sanitizer build to have built its target.
fuzz_when_built() {
    wait_for "$FUZZ_TARGET_BUILT" sanitize-build && fuzz_run
}

# The browser tests of the test command's first pass: they wait for their tools and the npm packages.
browser_when_built() {
    wait_for "$BROWSER_TOOLS_BUILT" build && wait_for_npm && run_ctest "Browser tests" -L '^browser$'
}

# The German passes need the C library's German locale too: without it the library keeps
# writing "1.5" where a German system writes "1,5", and a fault of that kind hides. A machine
# that lacks it gets it compiled into the build folder, for these runs only.
german() {
    if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
        local folder
        folder="$(cd "$BUILD_DIR" && pwd)/locale"
        if [ ! -d "$folder/de_DE.UTF-8" ]; then
            mkdir -p "$folder" && localedef -c -i de_DE -f UTF-8 "$folder/de_DE.UTF-8" || return 1
        fi
        set -- env LOCPATH="$folder" "$@"
    fi
    LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=de "$@"
}

# Every unit, GUI and browser test again, built by clang (Debug) with the address and
# undefined-behaviour sanitizers: a memory error, a leak or undefined behaviour fails the test that
# shows it, and so does code that only gcc compiles (or compiles without a warning).
sanitized_ctest() {
    echo "== Unit, GUI and browser tests under the address and undefined-behaviour sanitizers (clang, Debug)"
    # Every report ends the process with an error; the suppressions name only leaks inside
    # system libraries, each with its reason.
    ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/leaks.supp:print_suppressions=0" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --test-dir "$SANITIZE_DIR" --output-on-failure -j"$TEST_JOBS" -L 'unit|gui|browser'
}

run_sanitized_tests() {
    build_sanitized && sanitized_ctest
}

# run_ctest HEADING [CTEST ARGUMENTS...]
run_ctest() {
    echo "== $1"
    shift
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$TEST_JOBS" "$@"
}

# The tests pin their own locale; run them again in German so that any dependence on the
# machine's language shows at once.
run_german_tests() {
    echo "== Unit and GUI tests again, on a German system"
    german ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$TEST_JOBS" -L 'unit|gui'
}

# The benchmarks print their figures and keep them in $BUILD_DIR/bench/figures/*.json; a slow
# or busy machine fails nothing, only a benchmark that breaks does. They run on a German
# system: every figure a child hands to its parent must be written and read the same way.
run_benchmarks() {
    local failed=0
    echo "== Benchmarks (smoke run, on a German system)"
    for bench in "$BUILD_DIR"/bench/bench_*; do
        [ -f "$bench" ] && [ -x "$bench" ] || continue
        echo "-- $(basename "$bench")"
        german "$bench" --benchmark_min_time=0.05 --benchmark_color=false || failed=1
    done
    return $failed
}

# Each step of the test command leaves in $STEPS_DIR its exit status (NAME.rc), its result line
# (NAME.result) and, when it ran beside others, its whole output (NAME.log).
STEPS_DIR="$BUILD_DIR/steps"

# Whole seconds of processor time (user + system) of the processes a step waited for, from the
# second line of bash's `times` ("1m2.345s 0m3.210s", the decimal mark in the machine's language).
processor_seconds() {
    sed -n 2p "$1" | awk '{ t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); s = p[2]; sub(/[.,].*/, "", s); t += p[1] * 60 + s } print t }'
}

# step NAME COMMAND...: one step; it ends with its result, its wall time and its processor time.
step() {
    local name=$1 start=$SECONDS rc=0
    shift
    mkdir -p "$STEPS_DIR"
    (
        status=0
        "$@" || status=$?
        times >"$STEPS_DIR/$name.times"
        exit $status
    ) || rc=$?
    local result=passed wall=$((SECONDS - start))
    [ $rc -eq 0 ] || result=FAILED
    printf -- '-- %s: %s in %d:%02d, %s s of processor time\n' "$name" "$result" $((wall / 60)) $((wall % 60)) \
        "$(processor_seconds "$STEPS_DIR/$name.times")" | tee "$STEPS_DIR/$name.result"
    echo $rc >"$STEPS_DIR/$name.rc"
    return $rc
}

# logged_step NAME COMMAND...: a step that runs beside others, its output kept for report_step.
logged_step() {
    step "$@" >"$STEPS_DIR/$1.log" 2>&1
}

# The output of a step that ran beside others: whole when it failed; its headings, totals and
# result when it passed.
report_step() {
    local name=$1 log="$STEPS_DIR/$1.log"
    [ -f "$STEPS_DIR/$name.rc" ] || return 1
    if [ "$(cat "$STEPS_DIR/$name.rc")" -ne 0 ]; then
        echo "==== $name ran beside other steps and FAILED; its whole output ($log):"
        cat "$log"
        return 1
    fi
    echo "==== $name ran beside other steps; from its output ($log):"
    grep -E '^(== |[0-9]+% tests passed|Total Test time|fuzz_projectfile: |added [0-9]+ packages)' "$log" || true
    grep -E '^\[[0-9]+/[0-9]+\] ' "$log" | tail -n 1 || true
    tail -n 1 "$log"
}

# The clang build and the sanitized tests, beside the gcc build and its passes; the sanitized
# browser tests wait for the npm packages.
sanitizer_steps() {
    logged_step sanitize-build build_sanitized || return 1
    wait_for_npm
    logged_step sanitize sanitized_ctest
}

# The whole test command. Steps on different builds run at once: most tests spend much of their
# time waiting (for a window, a child process, Chromium), a build waits for its slowest units, and
# the fuzz run is one process. The first pass's browser tests start as soon as their tools are
# built, beside the rest of the build: after it, the longest of them had run alone at the end. The
# benchmarks run last, alone, so that their figures are their own.
# Each step that ran beside others gets a process group of its own, ended with the command.
BACKGROUND=()
run_tests() {
    local name fuzz npm sanitizer browser german
    rm -rf "$STEPS_DIR" && mkdir -p "$STEPS_DIR"
    trap 'for group in "${BACKGROUND[@]}"; do kill -TERM -- "-$group" 2>/dev/null || true; done' EXIT
    set -m
    # The fuzz run (from the moment its target is built) is one process, and every other step
    # runs at a lower priority: on a busy machine one process gets no more than its share of the
    # cores, and the fuzz run then ended last, minutes after everything else.
    rm -f "$FUZZ_TARGET_BUILT" "$BROWSER_TOOLS_BUILT"
    BUILD_JOBS=$HALF_JOBS
    logged_step fuzz fuzz_when_built >/dev/null 2>&1 &
    fuzz=$!
    renice -n $(( $(nice) + 5 )) -p $$ >/dev/null || true
    logged_step npm install_node_modules &
    npm=$!
    sanitizer_steps >/dev/null 2>&1 &
    sanitizer=$!
    logged_step browser browser_when_built >/dev/null 2>&1 &
    browser=$!
    BACKGROUND+=("$fuzz" "$npm" "$sanitizer" "$browser")
    set +m
    step build build_browser_tools_first "$BUILD_TYPE" || true
    wait "$npm" || true
    report_step npm || true
    if [ "$(cat "$STEPS_DIR/build.rc")" -eq 0 ]; then
        # The German pass beside the first pass's unit and window tests: one after the other, at
        # the end of the command, the two had left half the cores idle.
        set -m
        logged_step german run_german_tests >/dev/null 2>&1 &
        german=$!
        BACKGROUND+=("$german")
        set +m
        step ctest run_ctest "Unit and GUI tests" -LE '^browser$' || true
        wait "$german" || true
    fi
    wait "$browser" "$sanitizer" "$fuzz" || true
    for name in german browser sanitize-build sanitize fuzz; do
        report_step "$name" || true
    done
    [ -f "$STEPS_DIR/build.rc" ] && [ "$(cat "$STEPS_DIR/build.rc")" -eq 0 ] && step bench run_benchmarks || true
    # Every step, in order, with its result; one that could not run (its build failed) fails too.
    local failed=0
    echo "== Steps of the test command (wall time, processor time of the step's processes):"
    for name in build npm browser ctest german sanitize-build sanitize fuzz bench; do
        if [ -f "$STEPS_DIR/$name.result" ]; then
            cat "$STEPS_DIR/$name.result"
            [ "$(cat "$STEPS_DIR/$name.rc")" -eq 0 ] || failed=1
        else
            echo "-- $name: FAILED, not run: the build it needs failed"
            failed=1
        fi
    done
    return $failed
}

# One step of the test command.
run_step() {
    case "$1" in
        ctest) run_ctest "Unit, GUI and browser tests" ;;
        unit|gui|browser) run_ctest "Tests labelled $1" -L "^$1\$" ;;
        german) run_german_tests ;;
        sanitize) run_sanitized_tests ;;
        fuzz) run_fuzz ;;
        bench) run_benchmarks ;;
        *) echo "unknown step: $1 (ctest, unit, gui, browser, german, sanitize, fuzz, bench)" >&2; return 2 ;;
    esac
}

case "${1:-}" in
    run)
        install_packages "${BUILD_PACKAGES[@]}"
        build_program "$BUILD_TYPE"
        exec "$BUILD_DIR/bin/velmora"
        ;;
    test)
        if [ $# -gt 2 ]; then
            echo "usage: $0 test [STEP]" >&2
            exit 2
        fi
        install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
        if [ $# -eq 2 ]; then
            install_node_modules
            build "$BUILD_TYPE"
            run_step "$2"
        else
            run_tests
        fi
        ;;
    *)
        echo "usage: $0 run | test [STEP]" >&2
        exit 2
        ;;
esac
