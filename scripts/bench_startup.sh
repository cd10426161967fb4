#!/usr/bin/env bash
# Start-up benchmark, run by hand (not a test): time from start to the first mapped main
# window of quillmark-setup and of a bare wxWidgets dialog with the same controls
# (bench/bare_dialog.cpp), both from the build/ tree, taken in turns on one virtual
# display. Prints the median wall and CPU time of each and their ratio.
#   scripts/bench_startup.sh [ROUNDS]     (default 21 rounds, after 2 warm-up rounds)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-21}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target quillmark-setup bare_dialog startup_probe >/dev/null

# The real-window tests' display and pinned surroundings (theme, font, empty settings).
source tests/gui/gui_lib.sh
qm_gui_start "$(mktemp -d)"
probe=build/bin/startup_probe

source bench/startup_lib.sh
qm_compare_startup "$probe" "$rounds" "" build/bin/quillmark-setup build/bin/bare_dialog
