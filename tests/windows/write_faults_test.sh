#!/usr/bin/env bash
# The Windows command line (under Wine) on cards that refuse the write: a full card (a small
# tmpfs, filled, mapped as drive F:), a file marked read-only, a missing folder. Each is
# told in its own words, exits 1, keeps the old file and leaves no temporary file.
# Needs: WINDOWS_CLI, WINE, WINEPREFIX.
set -euo pipefail
tmp=$(mktemp -d)
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount "$mounted"
  rm -f "$WINEPREFIX/dosdevices/f:"
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
winpath() { printf 'Z:%s' "${1//\//\\}"; }

printf 'model = 1\nfile = "menu.dat"\nlanguage = "English"\n' >"$tmp/in.toml"

# expect FOLDER-AS-WINDOWS-NAMES-IT LINUX-FOLDER MESSAGE
expect_refused() {
  local out status=0
  out=$("$WINE" "$WINDOWS_CLI" generate "$(winpath "$tmp/in.toml")" --out "$1" 2>&1) || status=$?
  [ "$status" = 1 ] || fail "$1: exit status $status, expected 1 ($out)"
  [[ $out == *"$3"* ]] || fail "$1: '$out' does not say '$3'"
  if [ -d "$2" ] && ls "$2" | grep -qi '^qmw.*\.tmp$'; then fail "$1: a temporary file was left"; fi
  echo "ok: $3"
}

# A file marked read-only is kept as it is.
mkdir -p "$tmp/card"
printf 'old' >"$tmp/card/menu.dat"
chmod 444 "$tmp/card/menu.dat"
expect_refused "$(winpath "$tmp/card")" "$tmp/card" "the file is marked read-only"
[ "$(cat "$tmp/card/menu.dat")" = old ] || fail "the read-only file was changed"

expect_refused "$(winpath "$tmp/absent")" "$tmp/absent" "the folder does not exist"

# A full card, where this machine lets us make one.
mkdir -p "$tmp/full"
if mount -t tmpfs -o size=64k tmpfs "$tmp/full" 2>/dev/null; then
  mounted=$tmp/full
  dd if=/dev/zero of="$tmp/full/fill" bs=4k 2>/dev/null || true
  ln -sfn "$tmp/full" "$WINEPREFIX/dosdevices/f:"
  expect_refused 'F:\' "$tmp/full" "the card is full"
  [ "$(ls "$tmp/full")" = fill ] || fail "the full card holds more than before: $(ls "$tmp/full")"
else
  echo "skipped: a full card (no right to mount a tmpfs here)"
fi
