#!/usr/bin/env bash
# Start-up benchmark of the Windows program under Wine, run by hand (not a test): time from
# start to the first mapped window of quillmark-setup.exe and of a bare Win32 dialog with the
# same controls (bench/win32/bare_dialog.cpp), both from build-windows/, taken in turns on one
# virtual display in one Wine prefix (the wine server kept running, as on a desktop). Prints
# the median wall and CPU time of each and their ratio.
#   bench/startup_windows.sh [ROUNDS]     (default 21 rounds, after 2 warm-up rounds)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-21}

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build-windows -j2 --target quillmark-setup bare_dialog_win32 >/dev/null
source tests/win32/wine_gui_lib.sh
qm_wine_start "$(mktemp -d)"
qm_wine_settings 2 5
# The probe of the Linux benchmark (bench/startup_probe.cpp), an X client of its own.
probe="$QM_GUI_TMP/startup_probe"
g++ -O2 -std=c++20 bench/startup_probe.cpp -lX11 -o "$probe"
"$QM_WINESERVER" -p || true  # the server stays up between the rounds

setup=build-windows/bin/quillmark-setup.exe
bare=build-windows/bin/bare_dialog_win32.exe
source bench/startup_lib.sh
qm_compare_startup "$probe" "$rounds" " under Wine" "$setup" "$bare" "$QM_WINE"
