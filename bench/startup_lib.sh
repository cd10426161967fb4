# Sourced by the start-up benchmarks (scripts/bench_startup.sh, bench/startup_windows.sh).
#
# qm_compare_startup PROBE ROUNDS WHERE PROGRAM BARE [LAUNCHER]: times start to first mapped
# window of PROGRAM and BARE with PROBE (bench/startup_probe.cpp), each started through
# LAUNCHER when one is given (Wine); 2 warm-up rounds, then ROUNDS rounds taken in turns.
# Prints the median wall and CPU time of each and their ratio.
qm_compare_startup() {
  local probe=$1 rounds=$2 where=$3 program=$4 bare=$5 launcher=("${@:6}")
  local -a program_wall=() program_cpu=() bare_wall=() bare_cpu=()
  local wall cpu i
  measure() {  # measure ARRAY_PREFIX BINARY
    read -r wall cpu < <("$probe" "${launcher[@]}" "$2")
    eval "${1}_wall+=($wall); ${1}_cpu+=($cpu)"
  }
  for ((i = 0; i < 2; i++)); do  # warm-up: caches, fonts, the settings' first run
    "$probe" "${launcher[@]}" "$program" >/dev/null
    "$probe" "${launcher[@]}" "$bare" >/dev/null
  done
  for ((i = 0; i < rounds; i++)); do
    if ((i % 2 == 0)); then
      measure program "$program"
      measure bare "$bare"
    else
      measure bare "$bare"
      measure program "$program"
    fi
  done

  median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
  local pw pc bw bc
  pw=$(median "${program_wall[@]}")
  pc=$(median "${program_cpu[@]}")
  bw=$(median "${bare_wall[@]}")
  bc=$(median "${bare_cpu[@]}")
  echo "start to first mapped window$where, median of $rounds rounds (ms):"
  printf '  %-22s wall %7.1f   cpu %7.1f\n' "$(basename "$program")" "$pw" "$pc" \
    "$(basename "$bare")" "$bw" "$bc"
  awk -v pw="$pw" -v bw="$bw" -v pc="$pc" -v bc="$bc" \
    'BEGIN {printf "  ratio                  wall %7.2f   cpu %7.2f\n", pw / bw, pc / bc}'
}
