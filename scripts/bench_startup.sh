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

declare -a program_wall program_cpu bare_wall bare_cpu
measure() {  # measure ARRAY_PREFIX BINARY
  local wall cpu
  read -r wall cpu < <("$probe" "$2")
  eval "${1}_wall+=($wall); ${1}_cpu+=($cpu)"
}
for ((i = 0; i < 2; i++)); do  # warm-up: caches, fonts, the settings file's first run
  "$probe" build/bin/quillmark-setup >/dev/null
  "$probe" build/bin/bare_dialog >/dev/null
done
for ((i = 0; i < rounds; i++)); do
  if ((i % 2 == 0)); then
    measure program build/bin/quillmark-setup
    measure bare build/bin/bare_dialog
  else
    measure bare build/bin/bare_dialog
    measure program build/bin/quillmark-setup
  fi
done

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
pw=$(median "${program_wall[@]}")
pc=$(median "${program_cpu[@]}")
bw=$(median "${bare_wall[@]}")
bc=$(median "${bare_cpu[@]}")
echo "start to first mapped window, median of $rounds rounds (ms):"
printf '  %-16s wall %7.1f   cpu %7.1f\n' quillmark-setup "$pw" "$pc" bare_dialog "$bw" "$bc"
awk -v pw="$pw" -v bw="$bw" -v pc="$pc" -v bc="$bc" \
  'BEGIN {printf "  ratio            wall %7.2f   cpu %7.2f\n", pw / bw, pc / bc}'
