#!/usr/bin/env bash
# Without a usable display the program prints one clear line and exits with 1.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# A display number with no server behind it: the socket path is checked to be free.
dead=9876
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done

check() {  # check NAME EXPECTED_LINE ENV...
  local name=$1 expected=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY "$@" "$program" >"$out/stdout" 2>"$out/stderr"
  local rc=$?
  local lines
  lines=$(wc -l <"$out/stderr")
  if [ "$rc" -ne 1 ] || [ "$lines" -ne 1 ] || [ "$(cat "$out/stderr")" != "$expected" ] ||
     [ -s "$out/stdout" ]; then
    echo "FAIL ($name): exit $rc, stderr:" >&2
    cat "$out/stderr" >&2
    exit 1
  fi
  echo "ok: $name"
}

check "DISPLAY unset" \
  "quillmark-setup: no graphical display available (DISPLAY is not set)"
check "DISPLAY empty" \
  "quillmark-setup: no graphical display available (DISPLAY is not set)" DISPLAY=
check "no server at DISPLAY" \
  "quillmark-setup: cannot open the graphical display \":$dead\"" DISPLAY=":$dead"
echo "PASS"
