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

# A preloaded library (fault injection, a frozen clock) and the address sanitizer's runtime
# do not work together. (ldd's whole output is read first: grep -q ending the pipe early
# would fail it under pipefail.)
skip_under_sanitizer() {  # binary what
  if grep -q asan <<<"$(ldd "$1" 2>/dev/null)"; then skip "$2 needs a build without sanitizers"; fi
}
need_fiu() {
  command -v fiu-run >/dev/null || skip "fiu-run not installed"
  skip_under_sanitizer "$WRITER" "fault injection"
}
# `faketime -f DATE` freezes the clock there; without -f it only starts there and runs on.
need_faketime() {
  command -v faketime >/dev/null || skip "faketime is not installed"
  skip_under_sanitizer "$CLI" "a frozen clock"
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
output_errors)
  # A report that cannot be written is an error, whatever the command printed.
  make_old menu "$tmp/a"
  for args in "inspect $tmp/a/menu.dat" "inspect --json $tmp/a/menu.dat" \
      "inspect $tmp/absent.dat" "--help" "--version"; do
    # shellcheck disable=SC2086
    "$CLI" $args >/dev/full 2>"$tmp/err"
    expect_eq 3 "$?" "exit status of '$args' into a full device"
    expect_contains "$(cat "$tmp/err")" "quillmark-cli: cannot write the output: No space left on device"
    # shellcheck disable=SC2086
    "$CLI" $args >&- 2>"$tmp/err"
    expect_eq 3 "$?" "exit status of '$args' with standard output closed"
    expect_contains "$(cat "$tmp/err")" "quillmark-cli: cannot write the output"
  done
  ;;
inspect_real_size)
  # Sparse files: the size shown is the file's, however little of it is read.
  mkdir "$tmp/a"
  for size in 61 65537 2147483648; do
    truncate -s "$size" "$tmp/a/menu.dat" "$tmp/a/big.bin" "$tmp/a/setup.dat"
    out=$("$CLI" inspect "$tmp/a/menu.dat" "$tmp/a/big.bin" "$tmp/a/setup.dat")
    expect_eq 1 "$?" "exit status"
    expect_contains "$out" "size:   $size bytes (expected 60)"
    expect_contains "$out" "INVALID: menu.dat must be 60 bytes, this file has $size"
    expect_contains "$out" "INVALID: not a card file: $size bytes"
    expect_contains "$out" "size:   $size bytes (expected 720)"
    if command -v jq >/dev/null; then
      "$CLI" inspect --json "$tmp/a/menu.dat" >"$tmp/out.json"
      jq -e ".files[0].size == $size" "$tmp/out.json" >/dev/null || fail "JSON size for $size"
    fi
    rm "$tmp/a/"*
  done
  ;;
inspect_path_names)
  command -v jq >/dev/null || skip "jq not installed"
  make_old menu "$tmp/a"
  names=("中文.dat" $'\xff.dat' $'\xfe.dat' $'caf\xc3\xa9.dat' $'caf\xe9.dat' $'esc\e[31mred.dat'
         $'line\nbreak.dat')
  for n in "${names[@]}"; do cp "$tmp/a/menu.dat" "$tmp/$n"; done
  "$CLI" inspect --json "${names[@]/#/$tmp/}" >"$tmp/out.json"
  expect_eq 0 "$?" "exit status"
  jq -e --arg dir "$tmp/" '
    [.files[].path] as $p |
    $p[0] == $dir + "中文.dat" and $p[1] == $dir + "\\xFF.dat" and $p[2] == $dir + "\\xFE.dat" and
    $p[3] == $dir + "café.dat" and $p[4] == $dir + "caf\\xE9.dat" and
    $p[5] == $dir + "esc\u001b[31mred.dat" and $p[6] == $dir + "line\nbreak.dat" and
    (.files[0] | has("pathHex") | not) and (.files[3] | has("pathHex") | not) and
    (.files[1].pathHex | endswith("FF2E646174")) and (.files[4].pathHex | endswith("636166E92E646174")) and
    ($p | unique | length) == 7 and all(.files[]; .valid)
  ' "$tmp/out.json" >/dev/null || fail "JSON paths wrong: $(cat "$tmp/out.json")"
  # The text report shows control characters escaped; nothing reaches the terminal raw.
  out=$("$CLI" inspect "${names[@]/#/$tmp/}")
  expect_eq 0 "$?" "exit status"
  grep -q $'\e' <<<"$out" && fail "escape character passed to the terminal"
  for needle in "$tmp/中文.dat" "$tmp/\\xFF.dat" "$tmp/café.dat" "$tmp/caf\\xE9.dat" \
      "$tmp/esc\\x1B[31mred.dat" "$tmp/line\\x0Abreak.dat"; do
    expect_contains "$out" "$needle"
  done
  ;;
inspect_padding)
  command -v jq >/dev/null || skip "jq not installed"
  make_old smtp "$tmp/a"
  # Record 11 bytes 0..55 lie outside the CRC: the file stays valid.
  printf '\x01' | dd of="$tmp/a/smtp.dat" bs=1 seek=670 conv=notrunc status=none
  out=$("$CLI" inspect "$tmp/a/smtp.dat")
  expect_eq 0 "$?" "exit status"
  expect_contains "$out" "warning: padding is not zero: record 11 bytes 0..55"
  expect_contains "$out" "status: valid, but padding is not zero"
  "$CLI" inspect --json "$tmp/a/smtp.dat" | jq -e '
    .valid and .files[0].warnings == ["padding is not zero: record 11 bytes 0..55"]' >/dev/null ||
    fail "JSON padding warning missing"
  make_old menu "$tmp/b"
  "$CLI" inspect --json "$tmp/b/menu.dat" | jq -e '.files[0].warnings == []' >/dev/null ||
    fail "warning for a clean file"
  ;;
generate_round_trip)
  # Every page generate --help lists (every page the factory builds): generate with values off
  # their initial ones, read them back with inspect --settings, generate again: the same bytes
  # (the clock is frozen, so it matches too).
  need_faketime
  pages=$("$CLI" generate --help | sed -n 's/^\([a-z]*\.dat\), page \([0-9]*\) (models \([0-9]*\).*/\1 \2 \3/p')
  [ -n "$pages" ] || fail "generate --help lists no pages"
  while read -r file page model; do
    dir=$tmp/$page-$model/$file
    mkdir -p "$dir/a" "$dir/b"
    case $file in
    menu.dat) extra='language = "Deutsch"\ninterval = "30s"\ntimer1 = "06:30-18:45"\ntime_lapse = "off 01:02:03"\nserial = "Z09A"\nvideo_length = 20' ;;
    setup.dat) extra='mode = "Manual"\nurl = "http://mms.example.net"\napn = "cmwap"\ngateway = "10.0.0.172"\nport = "80"\nphone1 = "13800000000"\nemail = "cam@example.com"\nphone2 = "13900000000"\npictures_per_day = 12' ;;
    smtp.dat) extra='country = "Deutschland"\nserver = "smtp.example.com"\nport = "25"\nsender_email = "cam@example.com"\nsender_password = "secret"\nrecipient = "me@example.com"\nphone = "13800000000"\npictures_per_day = 7' ;;
    esac
    printf 'model = %s\nfile = "%s"\n%b\n' "$model" "$file" "$extra" >"$dir/in.toml"
    out=$(faketime -f '2024-05-06 07:08:09' "$CLI" generate "$dir/in.toml" --out "$dir/a" 2>&1) ||
      fail "page $page: generate refused: $out"
    "$CLI" inspect --settings --model "$model" "$dir/a/$file" >"$dir/back.toml" ||
      fail "page $page: inspect --settings failed"
    out=$(faketime -f '2024-05-06 07:08:09' "$CLI" generate "$dir/back.toml" --out "$dir/b" 2>&1) ||
      fail "page $page: generate of the read-back settings refused: $out"
    cmp "$dir/a/$file" "$dir/b/$file" || fail "page $page: round trip changed $file"
    grep -q "^serial = 'Z09A'\|^url = \|^server = " "$dir/back.toml" ||
      fail "page $page: the read-back settings lack a key given: $(cat "$dir/back.toml")"
  done <<<"$pages"
  ;;
generate_help_operators)
  # generate --help lists the operators country by country: every pair it lists is taken by
  # the page of that listing (the page may still refuse to write, for its own checks).
  "$CLI" generate --help | awk '
    /^[a-z]*\.dat, page / { file = $1; sub(",", "", file); model = $5; next }
    /^  [a-z]/ { dependent = ($2 == "depends") ; next }
    dependent && /^      / { line = $0; sub(/^ +/, "", line); print file "|" model "|" line }' >"$tmp/pairs"
  [ -s "$tmp/pairs" ] || fail "generate --help lists no operators by country"
  expect_eq "setup.dat smtp.dat" "$(cut -d'|' -f1 "$tmp/pairs" | sort -u | xargs)" "files with operators"
  mkdir "$tmp/out"
  while IFS='|' read -r file model line; do
    country=${line%%: \"*}
    grep -o '"[^"]*"' <<<"${line#*: }" | while read -r operator; do
      printf 'model = %s\nfile = "%s"\ncountry = "%s"\noperator = %s\n' \
        "$model" "$file" "$country" "$operator" >"$tmp/op.toml"
      err=$("$CLI" generate "$tmp/op.toml" --out "$tmp/out" 2>&1 >/dev/null)
      ! grep -q "country = \|operator = " <<<"$err" ||
        fail "$file model $model: $country $operator is listed but not taken: $err"
    done || exit 1
  done <"$tmp/pairs"
  ;;
generate_clock)
  # The clock is taken at generation: the same settings a year later differ in the clock bytes
  # (14..19) and the CRC only.
  need_faketime
  printf 'model = 16\nfile = "menu.dat"\ntimer1 = "06:30-18:45"\n' >"$tmp/s.toml"
  mkdir "$tmp/a" "$tmp/b"
  faketime -f '2024-05-06 07:08:09' "$CLI" generate "$tmp/s.toml" --out "$tmp/a" >/dev/null || fail "generate"
  faketime -f '2025-06-07 08:09:10' "$CLI" generate "$tmp/s.toml" --out "$tmp/b" >/dev/null || fail "generate"
  for offset in $(cmp -l "$tmp/a/menu.dat" "$tmp/b/menu.dat" | awk '{print $1-1}'); do
    { [ "$offset" -ge 14 ] && [ "$offset" -le 19 ]; } || [ "$offset" -ge 56 ] ||
      fail "byte $offset differs, not a clock or CRC byte"
  done
  expect_eq " 15 6 7 8 9 10" "$(od -An -tu1 -j14 -N6 "$tmp/b/menu.dat" | tr -s ' ')" "clock bytes"
  ;;
generate_refused)
  # Inputs the page or the vocabulary refuses: exit 1, a message on stderr, nothing written.
  while IFS='|' read -r settings message; do
    rm -rf "$tmp/out"; mkdir "$tmp/out"
    printf '%b\n' "$settings" >"$tmp/bad.toml"
    err=$("$CLI" generate "$tmp/bad.toml" --out "$tmp/out" 2>&1 >/dev/null)
    expect_eq 1 "$?" "exit status for: $settings"
    expect_contains "$err" "$message"
    [ -z "$(ls -A "$tmp/out")" ] || fail "written for '$settings': $(ls -A "$tmp/out")"
  done <<'CASES'
model = 16\nfile = "menu.dat"\ninterval = "0m"|the page made it "1"
model = 16\nfile = "menu.dat"\ntimer1 = "30:00-18:45"|0
model = 16\nfile = "menu.dat"\nimage_size = "99MP"|is none of "5MP"
model = 16\nfile = "menu.dat"\nflash = "On"|flash: no such key
model = 16\nfile = "menu.dat"\nvideo_length = "20"|must be a number
model = 16\nfile = "menu.dat"\nlanguage = "Klingon"|language: is none of
model = 16\nfile = "floppy.dat"|the settings need file
file = "menu.dat"|the settings need model
model = 1\nfile = "setup.dat"|Phone & Email Error
model = 1\nfile = "setup.dat"\nphone1 = "13800000000"\nurl = "http://x"|counts only in Manual mode
model = 1\nfile = "smtp.dat"|has no page that writes smtp.dat
model = [1]\nfile = "menu.dat"|must be a number or a text
model = 16\nfile = "menu.dat|quillmark-cli:
CASES
  ;;
inspect_settings_fixtures)
  # Fixtures no page could have written are refused with a reason and nothing on stdout; one
  # a page could write goes back through generate. The JSON report carries the settings (or
  # null) beside its usual fields.
  for f in "$FIXTURES"/valid/*.dat; do
    out=$("$CLI" inspect --settings --model 16 "$f" 2>"$tmp/err")
    status=$?
    if [ "$status" -eq 0 ]; then
      mkdir -p "$tmp/rt"; printf '%s\n' "$out" >"$tmp/rt.toml"
      "$CLI" generate "$tmp/rt.toml" --out "$tmp/rt" >/dev/null || fail "$f: settings not taken"
    else
      expect_eq 1 "$status" "$f: exit status"
      expect_eq "" "$out" "$f: stdout of a refusal"
      expect_contains "$(cat "$tmp/err")" "quillmark-cli: "
    fi
    json=$("$CLI" inspect --json --model 16 "$f")
    jq -e '.files[0] | has("settings") and has("crcOk")' <<<"$json" >/dev/null ||
      fail "$f: JSON lacks settings: $json"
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
