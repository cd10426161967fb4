#!/usr/bin/env bash
# Installs what is missing, builds the program four ways and runs every test:
#   build/         the normal build: unit, command-line and real-window tests, then the
#                  Debian package built from it, installed and checked
#   build-windows/ the Windows programs (MinGW-w64): their unit tests and the command line
#                  against the Linux one, under Wine in a fresh prefix
#   build-asan/    address + undefined sanitizers: unit tests
#   build-fuzz/    clang with libFuzzer: the readers, and the user actions on every page,
#                  each fuzzed for a bounded time
# Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --windows

jobs=$(nproc)
werror=OFF
[ -n "${CI:-}" ] && werror=ON

echo "== normal build (at ${SECONDS}s)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_WERROR=$werror >/dev/null
cmake --build build -j"$jobs"
cmake --build build -j"$jobs" --target benchmarks  # built, so they keep compiling; run by hand
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== package (at ${SECONDS}s)"
tests/package/package_test.sh build

echo "== windows build (at ${SECONDS}s)"
scripts/build_windows.sh
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
WINEPREFIX=$(mktemp -d /tmp/qm-wine.XXXXXX)
export WINEPREFIX WINEDEBUG=-all
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
"$wine" wineboot -i >/dev/null 2>&1
ctest --test-dir build-windows --output-on-failure -j"$jobs"

echo "== sanitizer build (at ${SECONDS}s)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_WITH_WX=OFF \
  -DQM_WERROR=$werror >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -L unit

echo "== fuzzing (at ${SECONDS}s)"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQM_FUZZ=ON -DQM_WITH_WX=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_targets
ctest --test-dir build-fuzz --output-on-failure -L fuzz

echo "All tests passed (${SECONDS}s)."
