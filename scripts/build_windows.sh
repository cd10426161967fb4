#!/usr/bin/env bash
# Builds the Windows programs on Linux with MinGW-w64 into build-windows/: quillmark-cli.exe
# and the test programs, statically linked (they need no DLL beside them). Installs what is
# missing first. Extra arguments go to the build step (e.g. a target).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --windows

werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DQM_WERROR=$werror >/dev/null
cmake --build build-windows -j"$(nproc)" "$@"
