#!/usr/bin/env bash
# End-to-end cases, one per call: e2e.sh CASE. Needs WRITER (qm_card_writer), CLI
# (quillmark-cli) and FIXTURES in the environment. Exit 0 pass, 1 fail, 77 skipped.
set -uo pipefail

case_name=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*" >&2; exit 77; }

expect_eq() {  # expected actual what
  [ "$1" = "$2" ] || fail "$3: expected '$1', got '$2'"
}
expect_contains() {  # haystack needle
  grep -qF -- "$2" <<<"$1" || fail "output lacks '$2':"$'\n'"$1"
}
expect_no_temporary_file() {  # folder
  if ls -A "$1" | grep -qiE '^qmw[0-9a-f]{5}\.tmp$'; then fail "temporary file left in $1: $(ls -A "$1")"; fi
}
flip_byte() {  # file offset
  local old
  old=$(od -An -tu1 -j "$2" -N1 "$1" | tr -d ' ')
  printf "\\x$(printf %02x $((old ^ 0x5A)))" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# A folder holding a valid file of the given kind; prints nothing.
make_old() {  # kind folder
  mkdir -p "$2"
  out=$("$WRITER" "$1" "$2") || fail "writing the old file failed: $out"
}

# Runs the writer (optionally under a wrapper) against an existing file and checks the error
# kind and errno reached the caller, the old file is untouched and no temporary file remains.
expect_write_fault() {  # kind file expected-output wrapper...
  local kind=$1 file=$2 expected=$3
  shift 3
  local dir=$tmp/card
  make_old setup "$dir"
  [ "$file" = setup.dat ] || make_old "$kind" "$dir"
  cp "$dir/$file" "$tmp/old"
  local out rc
  out=$("$@" "$WRITER" "$kind" "$dir" 2>"$tmp/stderr")
  rc=$?
  expect_eq 3 "$rc" "exit status ($(cat "$tmp/stderr"))"
  expect_contains "$out" "$expected"
  cmp -s "$tmp/old" "$dir/$file" || fail "$file changed after a failed write"
  expect_no_temporary_file "$dir"
}

need_fiu() {
  command -v fiu-run >/dev/null || skip "fiu-run not installed"
  # The preloaded library and the address sanitizer's runtime do not work together.
  if ldd "$WRITER" 2>/dev/null | grep -q asan; then skip "fault injection needs a build without sanitizers"; fi
}

case $case_name in
file_size_limit_short_write)
  # 100 bytes fit, the rest of the 720 does not: a short write, then EFBIG.
  command -v prlimit >/dev/null || skip "prlimit not installed"
  expect_write_fault setup-intl setup.dat "error CardFull 27 write" prlimit --fsize=100
  ;;
file_size_limit_zero)
  dir=$tmp/card
  mkdir -p "$dir"
  out=$(ulimit -f 0; "$WRITER" menu "$dir")
  expect_eq 3 "$?" "exit status"
  expect_contains "$out" "error CardFull 27 write"
  expect_eq "" "$(ls -A "$dir")" "folder content"
  ;;
fiu_fsync_eio)
  need_fiu
  expect_write_fault menu menu.dat "error CardRemoved 5 sync" \
    fiu-run -x -c 'enable name=posix/io/sync/fsync,failinfo=5'
  ;;
fiu_rename_erofs)
  need_fiu
  expect_write_fault smtp smtp.dat "error ReadOnlyMedium 30 rename" \
    fiu-run -x -c 'enable name=posix/io/dir/rename,failinfo=30'
  ;;
fiu_write_enospc)
  need_fiu
  expect_write_fault setup setup.dat "error CardFull 28 write" \
    fiu-run -x -c 'enable name=posix/io/rw/write,failinfo=28'
  ;;
fiu_open_eacces)
  need_fiu
  expect_write_fault marker menu.dat "error NoPermission 13 open" \
    fiu-run -x -c 'enable name=posix/io/oc/open,failinfo=13'
  ;;
no_write_permission)
  command -v setpriv >/dev/null || skip "setpriv not installed"
  setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null || skip "cannot change user"
  setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$WRITER" ||
    skip "the writer cannot be run by an unprivileged user"
  chmod 755 "$tmp"
  expect_write_fault menu menu.dat "error NoPermission 13 open" \
    setpriv --reuid=65534 --regid=65534 --clear-groups
  ;;
inspect_each_kind)
  make_old menu "$tmp/a"
  make_old smtp "$tmp/a"
  make_old setup "$tmp/a"
  make_old setup-intl "$tmp/b"
  out=$("$CLI" inspect "$tmp/a/menu.dat" "$tmp/a/setup.dat" "$tmp/a/smtp.dat" "$tmp/b/setup.dat")
  expect_eq 0 "$?" "exit status"
  expect_eq 4 "$(grep -c 'status: valid' <<<"$out")" "valid files"
  for needle in "file:   menu.dat (by name)" "file:   setup.dat (by name)" \
      "file:   smtp.dat (by name)" "Domestic (plain CRC)" "International (CRC + 18)" \
      " 40: 00 01 02 03 04 00 01 02 03 04" " 50: 00 01 02 03 04 00" \
      " 50: 01 02 03 04 05 01" ' 9  length   4  "中文"' ' 1  length  35  "http://mms.example.net/servlets/mms"' \
      ' 9  length   9  "trail.cam"' ' 10  length  17  "owner@example.org"'; do
    expect_contains "$out" "$needle"
  done
  ;;
inspect_json)
  command -v jq >/dev/null || skip "jq not installed"
  make_old menu "$tmp/a"
  make_old smtp "$tmp/a"
  make_old setup-intl "$tmp/a"
  flip_byte "$tmp/a/menu.dat" 3
  "$CLI" inspect --json "$tmp/a/menu.dat" "$tmp/a/setup.dat" "$tmp/a/smtp.dat" >"$tmp/out.json"
  expect_eq 1 "$?" "exit status"
  jq -e '
    .valid == false and
    (.files | length) == 3 and
    .files[0].file == "menu.dat" and .files[0].crcOk == false and .files[0].frameOk == true and
    (.files[0].error | test("CRC mismatch")) and (.files[0].settings | length) == 50 and
    .files[0].outsideCrc == [0,1,2,3,4,0] and
    .files[1].valid == true and .files[1].internationalNumbers == true and
    .files[1].texts[8].text == "中文" and .files[1].texts[8].hex == "D6D0CEC4" and
    .files[1].texts[8].length == 4 and (.files[1].settings | length) == 56 and
    .files[1].settings[55] == 1 and
    .files[2].valid == true and .files[2].identifiedBy == "name" and
    (.files[2] | has("internationalNumbers") | not) and
    .files[2].texts[8].text == "trail.cam" and .files[2].texts[8].length == 9
  ' "$tmp/out.json" >/dev/null || fail "JSON report wrong: $(cat "$tmp/out.json")"
  ;;
inspect_passwords)
  make_old setup "$tmp/a"
  make_old smtp "$tmp/a"
  out=$("$CLI" inspect "$tmp/a/setup.dat" "$tmp/a/smtp.dat")
  expect_eq 0 "$?" "exit status"
  for secret in secret gprspass mailpass; do
    if grep -q "$secret" <<<"$out"; then fail "password \"$secret\" shown: $out"; fi
  done
  expect_eq 3 "$(grep -c 'length   [0-9]  \*\*\*\*\*\*\*\* (password' <<<"$out")" "masked passwords"
  expect_contains "$out" ' 7  length   4  "user"'
  out=$("$CLI" inspect --show-passwords "$tmp/a/setup.dat" "$tmp/a/smtp.dat")
  for shown in ' 8  length   6  "secret"' ' 3  length   8  "gprspass"' ' 7  length   8  "mailpass"'; do
    expect_contains "$out" "$shown"
  done
  if command -v jq >/dev/null; then
    "$CLI" inspect --json "$tmp/a/setup.dat" >"$tmp/out.json"
    jq -e '.files[0].texts[7].masked == true and (.files[0].texts[7] | has("hex") | not) and
           .files[0].texts[6].text == "user"' "$tmp/out.json" >/dev/null ||
      fail "JSON report shows the password: $(cat "$tmp/out.json")"
  fi
  ;;
inspect_renamed)
  make_old menu "$tmp/a"
  make_old smtp "$tmp/a"
  make_old setup "$tmp/a"
  cp "$tmp/a/menu.dat" "$tmp/one.bin"
  cp "$tmp/a/setup.dat" "$tmp/two.bin"
  cp "$tmp/a/smtp.dat" "$tmp/three.bin"
  out=$("$CLI" inspect "$tmp/one.bin" "$tmp/two.bin" "$tmp/three.bin")
  expect_eq 0 "$?" "exit status"
  expect_contains "$out" "file:   menu.dat (by content)"
  expect_contains "$out" "file:   setup.dat (by content)"
  expect_contains "$out" "file:   smtp.dat (by content)"
  # The name wins: smtp content under the name setup.dat is a bad setup.dat.
  cp "$tmp/a/smtp.dat" "$tmp/setup.dat"
  out=$("$CLI" inspect "$tmp/setup.dat")
  expect_eq 1 "$?" "exit status"
  expect_contains "$out" "CRC:    bad"
  ;;
inspect_corrupted)
  make_old setup "$tmp/a"
  make_old menu "$tmp/a"
  flip_byte "$tmp/a/setup.dat" 200
  out=$("$CLI" inspect "$tmp/a/setup.dat")
  expect_eq 1 "$?" "exit status"
  expect_contains "$out" "frame:  good"
  expect_contains "$out" "CRC:    bad"
  expect_contains "$out" "status: INVALID: CRC mismatch"
  head -c 59 "$tmp/a/menu.dat" >"$tmp/menu.dat"
  printf 'x' >"$tmp/note.txt"
  out=$("$CLI" inspect "$tmp/a/menu.dat" "$tmp/menu.dat" "$tmp/note.txt" "$tmp/absent.dat")
  expect_eq 1 "$?" "exit status"
  expect_eq 1 "$(grep -c 'status: valid' <<<"$out")" "valid files"
  expect_contains "$out" "59 bytes (expected 60)"
  expect_contains "$out" "INVALID: not a card file: 1 bytes"
  expect_contains "$out" "INVALID: cannot read $tmp/absent.dat: no such file"
  ;;
inspect_fixtures)
  "$CLI" inspect "$FIXTURES"/valid/* >"$tmp/out" || fail "valid fixtures: $(cat "$tmp/out")"
  for f in "$FIXTURES"/nearmiss/*; do
    "$CLI" inspect "$f" >"$tmp/out"
    expect_eq 1 "$?" "exit status for $f"
  done
  ;;
usage)
  "$CLI" >/dev/null 2>&1
  expect_eq 2 "$?" "no command"
  "$CLI" inspect >/dev/null 2>&1
  expect_eq 2 "$?" "inspect without files"
  "$CLI" inspect --bogus x >/dev/null 2>&1
  expect_eq 2 "$?" "unknown option"
  "$CLI" frobnicate >/dev/null 2>&1
  expect_eq 2 "$?" "unknown command"
  out=$("$CLI" --help)
  expect_eq 0 "$?" "--help"
  expect_contains "$out" "inspect"
  out=$("$CLI" inspect --help)
  expect_eq 0 "$?" "inspect --help"
  expect_contains "$out" "--json"
  out=$("$CLI" --version)
  expect_eq 0 "$?" "--version"
  expect_eq "1.3.041" "$out" "version"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
