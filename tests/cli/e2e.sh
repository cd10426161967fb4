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
  # The file's bytes are synced with fdatasync, its folder with fsync.
  need_fiu
  expect_write_fault menu menu.dat "error CardRemoved 5 sync" \
    fiu-run -x -c 'enable name=posix/io/sync/fdatasync,failinfo=5'
  ;;
fiu_folder_sync_eio)
  # After the rename the file is in place: a folder sync that fails is a write the card did
  # not confirm, not a failure. Nothing else is left in the folder.
  need_fiu
  dir=$tmp/card
  make_old setup "$dir"
  out=$(fiu-run -x -c 'enable name=posix/io/sync/fsync,failinfo=5' "$WRITER" setup "$dir" 2>&1)
  expect_eq 0 "$?" "exit status ($out)"
  expect_contains "$out" "unconfirmed 5 sync folder"
  make_old setup "$tmp/fresh"
  cmp -s "$dir/setup.dat" "$tmp/fresh/setup.dat" || fail "setup.dat does not hold the new bytes"
  expect_eq "setup.dat" "$(ls -A "$dir")" "folder content"
  ;;
generate_folder_sync_unconfirmed)
  # The command line counts an unconfirmed write as written (exit 0) and says so on stderr,
  # in the page's own words; standard output stays empty.
  command -v fiu-run >/dev/null || skip "fiu-run not installed"
  skip_under_sanitizer "$CLI" "fault injection"
  printf 'model = 16\nfile = "menu.dat"\n' >"$tmp/s.toml"
  mkdir "$tmp/out"
  out=$(fiu-run -x -c 'enable name=posix/io/sync/fsync,failinfo=5' \
    "$CLI" generate "$tmp/s.toml" --out "$tmp/out" 2>"$tmp/err")
  expect_eq 0 "$?" "exit status ($(cat "$tmp/err"))"
  expect_eq "" "$out" "standard output"
  expect_eq "$tmp/out/menu.dat has been written, but the card did not confirm it; remove the card safely before unplugging it" \
    "$(cat "$tmp/err")" "standard error"
  "$CLI" inspect "$tmp/out/menu.dat" >/dev/null || fail "menu.dat is not a valid card file"
  expect_eq "menu.dat" "$(ls -A "$tmp/out")" "folder content"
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
  # open(2) opens the folder; the files in it are opened relative to it (openat).
  expect_write_fault marker menu.dat "error NoPermission 13 open folder" \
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
  # their initial ones, a value of its own in every text field, read them back with
  # inspect --settings --show-passwords, generate again: the same bytes (the clock is frozen, so
  # it matches too), and every value given is read back as given. The MMS and SMTP pages go once
  # in Manual mode (every text counts) and once in Auto mode (country and operator).
  need_faketime
  pages=$("$CLI" generate --help | awk '
    function flush() { if (head != "") print head, keys, (texts == "" ? "-" : texts) }
    /^[a-z]*\.dat, page / { flush(); model = $5; gsub(/[^0-9]/, "", model)
                            head = substr($1, 1, length($1) - 1) " " $3 " " model; keys = texts = ""; next }
    head != "" && /^  [a-z]/ { keys = keys "," $1; if ($2 == "text") texts = texts "," $1 }
    END { flush() }')
  [ -n "$pages" ] || fail "generate --help lists no pages"
  menu='language = "Deutsch"\ninterval = "30s"\ntimer1 = "06:30-18:45"\ntimer2 = "off 20:15-21:30"\ntime_lapse = "off 01:02:03"\nserial = "Z09A"\nvideo_length = 20'
  mms_manual='mode = "Manual"\nurl = "http://mms.example.net"\napn = "cmwap"\ngateway = "10.0.0.172"\nport = "80"\naccount = "mmsuser"\npassword = "mmspass"\nphone1 = "13800000001"\nemail = "cam@example.com"\nphone2 = "13900000002"\nphone3 = "13700000003"\npictures_per_day = 12'
  mms_auto='mode = "Auto"\ncountry = "Deutschland"\nphone1 = "13800000001"\nemail = "cam@example.com"'
  smtp_manual='mode = "Manual"\napn = "gprs.example"\naccount = "gprsuser"\npassword = "gprspass"\nserver = "smtp.example.com"\nport = "25"\nsender_email = "cam@example.com"\nsender_password = "mailpass"\nrecipient = "me@example.com"\nphone = "13800000004"\npictures_per_day = 7'
  smtp_auto='country = "Deutschland"\nserver = "smtp.example.com"\nport = "25"\nsender_email = "cam@example.com"\nsender_password = "secret"\nrecipient = "me@example.com"\nphone = "13800000000"\npictures_per_day = 7'
  while read -r file page model keys texts; do
    case $file in
    menu.dat) variants=("$menu")
      # The camera's wireless password is a setting like any other, not a secret.
      [[ $keys, == *,wireless_password,* ]] && variants[0]+='\nwireless_password = "4821"' ;;
    setup.dat) variants=("$mms_manual" "$mms_auto") ;;
    smtp.dat) variants=("$smtp_manual" "$smtp_auto") ;;
    esac
    for v in "${!variants[@]}"; do
      dir=$tmp/$page-$model/$file/$v
      mkdir -p "$dir/a" "$dir/b"
      printf 'model = %s\nfile = "%s"\n%b\n' "$model" "$file" "${variants[$v]}" >"$dir/in.toml"
      out=$(faketime -f '2024-05-06 07:08:09' "$CLI" generate "$dir/in.toml" --out "$dir/a" 2>&1) ||
        fail "page $page: generate refused: $out"
      "$CLI" inspect --settings --show-passwords --model "$model" "$dir/a/$file" >"$dir/back.toml" ||
        fail "page $page: inspect --settings failed"
      out=$(faketime -f '2024-05-06 07:08:09' "$CLI" generate "$dir/back.toml" --out "$dir/b" 2>&1) ||
        fail "page $page: generate of the read-back settings refused: $out"
      cmp "$dir/a/$file" "$dir/b/$file" || fail "page $page: round trip changed $file"
      while IFS= read -r line; do
        grep -qxF -- "${line//\"/\'}" "$dir/back.toml" ||
          fail "page $page: '$line' not read back as given: $(cat "$dir/back.toml")"
      done <"$dir/in.toml"
    done
    # Every text field the page has is given a value of its own above.
    for key in ${texts//,/ }; do
      [ "$key" = - ] || grep -q "^$key = " "$tmp/$page-$model/$file/0/in.toml" ||
        fail "page $page: the round trip gives the text key $key no value"
    done
  done <<<"$pages"
  ;;
inspect_settings_passwords)
  # inspect --settings leaves the password keys out, names them in a comment with the way to
  # include them, and shows them with --show-passwords. The camera's wireless password is a
  # setting, not a secret: it stays.
  mkdir "$tmp/card"
  while IFS='|' read -r file model settings left_out secrets kept; do
    printf 'model = %s\nfile = "%s"\n%b\n' "$model" "$file" "$settings" >"$tmp/in.toml"
    out=$("$CLI" generate "$tmp/in.toml" --out "$tmp/card" 2>&1) || fail "generate $file: $out"
    out=$("$CLI" inspect --settings --model "$model" "$tmp/card/$file")
    expect_eq 0 "$?" "$file: exit status"
    for secret in $secrets; do
      if grep -q "$secret" <<<"$out"; then fail "$file: password \"$secret\" shown: $out"; fi
    done
    if [ -n "$left_out" ]; then
      expect_contains "$out" "# Passwords left out: $left_out; add --show-passwords to include them"
    elif grep -q "left out" <<<"$out"; then
      fail "$file: a comment on passwords left out, with none left out: $out"
    fi
    expect_contains "$out" "$kept"
    out=$("$CLI" inspect --settings --show-passwords --model "$model" "$tmp/card/$file")
    expect_eq 0 "$?" "$file --show-passwords: exit status"
    for secret in $secrets; do expect_contains "$out" "'$secret'"; done
    if grep -q "left out" <<<"$out"; then fail "$file: passwords left out with --show-passwords"; fi
  done <<'CASES'
setup.dat|16|mode = "Manual"\naccount = "mmsuser"\npassword = "mmspass"\nurl = "http://mms.example.net"\napn = "cmwap"\ngateway = "10.0.0.172"\nport = "80"\nphone1 = "13800000001"|password|mmspass|account = 'mmsuser'
smtp.dat|16|mode = "Manual"\napn = "gprs.example"\npassword = "gprspass"\nsender_password = "mailpass"\nserver = "smtp.example.com"\nport = "25"\nsender_email = "cam@example.com"\nrecipient = "me@example.com"|password, sender_password|gprspass mailpass|apn = 'gprs.example'
menu.dat|14|serial = "Z09A"\nwireless_password = "4821"|||wireless_password = '4821'
CASES
  ;;
generate_settings_unread)
  # A settings file that cannot be read, or is over 1 MiB, is refused before it is parsed: exit 1,
  # a message saying which, nothing written. One of exactly 1 MiB is read.
  padded() {  # size file: valid settings, padded with a comment to the size
    local start='model = 16\nfile = "menu.dat"\n#'
    { printf '%b' "$start"; head -c $(($1 - $(printf '%b' "$start" | wc -c) - 1)) /dev/zero | tr '\0' x
      echo; } >"$2"
    expect_eq "$1" "$(stat -c %s "$2")" "size of $2"
  }
  padded 1048577 "$tmp/over.toml"
  padded 1048576 "$tmp/limit.toml"
  mkdir "$tmp/out" "$tmp/folder.toml"
  while IFS='|' read -r settings message; do
    err=$("$CLI" generate "$settings" --out "$tmp/out" 2>&1 >/dev/null)
    expect_eq 1 "$?" "exit status for $settings"
    expect_contains "$err" "quillmark-cli: $settings: $message"
    [ -z "$(ls -A "$tmp/out")" ] || fail "written for $settings: $(ls -A "$tmp/out")"
  done <<CASES
$tmp/over.toml|too large for a settings file: the limit is 1048576 bytes (1 MiB)
$tmp/folder.toml|read error: Is a directory
$tmp/absent.toml|read error: No such file or directory
CASES
  out=$("$CLI" generate "$tmp/limit.toml" --out "$tmp/out" 2>&1) || fail "a file of 1 MiB refused: $out"
  [ -f "$tmp/out/menu.dat" ] || fail "a file of 1 MiB: nothing written"
  ;;
generate_settings_eio)
  command -v fiu-run >/dev/null || skip "fiu-run not installed"
  skip_under_sanitizer "$CLI" "fault injection"
  printf 'model = 16\nfile = "menu.dat"\n' >"$tmp/s.toml"
  mkdir "$tmp/out"
  err=$(fiu-run -x -c 'enable name=posix/io/rw/read,failinfo=5' \
    "$CLI" generate "$tmp/s.toml" --out "$tmp/out" 2>&1 >/dev/null)
  expect_eq 1 "$?" "exit status"
  expect_contains "$err" "quillmark-cli: $tmp/s.toml: read error: Input/output error"
  expect_eq "" "$(ls -A "$tmp/out")" "folder content"
  ;;
generate_out_empty)
  # An empty --out is a usage error: nothing is written, neither here nor in the home folder.
  printf 'model = 16\nfile = "menu.dat"\n' >"$tmp/s.toml"
  mkdir "$tmp/here" "$tmp/home"
  err=$(cd "$tmp/here" && HOME=$tmp/home "$CLI" generate "$tmp/s.toml" --out "" 2>&1 >/dev/null)
  expect_eq 2 "$?" "exit status"
  expect_contains "$err" "quillmark-cli: generate --out: the folder name is empty"
  expect_eq "" "$(ls -A "$tmp/here")" "files written in the working folder"
  expect_eq "" "$(ls -A "$tmp/home")" "files written in the home folder"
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
  # Inputs the page or the vocabulary refuses, whatever the caller: exit 1, a message on
  # stderr naming the key where there is one, nothing written, the card's old files untouched.
  while IFS='|' read -r settings message; do
    rm -rf "$tmp/out"; mkdir "$tmp/out"
    for f in menu.dat setup.dat smtp.dat; do echo "old $f" >"$tmp/out/$f"; done
    printf '%b\n' "$settings" >"$tmp/bad.toml"
    err=$("$CLI" generate "$tmp/bad.toml" --out "$tmp/out" 2>&1 >/dev/null)
    expect_eq 1 "$?" "exit status for: $settings"
    expect_contains "$err" "$message"
    for f in menu.dat setup.dat smtp.dat; do
      expect_eq "old $f" "$(cat "$tmp/out/$f")" "$f after '$settings'"
    done
    expect_eq "menu.dat setup.dat smtp.dat" "$(ls -A "$tmp/out" | xargs)" "files after '$settings'"
  done <<'CASES'
model = 16\nfile = "menu.dat"\nvideo_length = -5|video_length = "-5": the page refused it: Only the digits 0-9
model = 11\nfile = "menu.dat"\nlongitude_degrees = -122|longitude_degrees = "-122": the page refused it
model = 11\nfile = "menu.dat"\nlatitude_degrees = 4294967296|latitude_degrees = "4294967296": the page refused it: Please enter a whole number.
model = 16\nfile = "menu.dat"\nvideo_length = 75|between 1 and 60
model = 14\nfile = "menu.dat"\nwireless_password = "95508"|wireless_password = "95508": the page refused it: The max allowable number of characters is 4!
model = 14\nfile = "menu.dat"\nwireless_password = "abcd"|wireless_password = "abcd": the page refused it: Only the digits
model = 14\nfile = "menu.dat"\nwireless_password = "１２３４"|the page refused it: Only the digits
model = 14\nfile = "menu.dat"\nwireless_password = "on"|wireless_password = "on": the page refused it
model = 4\nfile = "setup.dat"\nmode = "Manual"\nport = "80ab"|port = "80ab": the page refused it: Only the digits
model = 4\nfile = "smtp.dat"\nport = "abc"|port = "abc": the page refused it: Only the digits
model = 4\nfile = "setup.dat"\nmode = "Manual"\nurl = "http://x.y"\napn = "cmwap"\ngateway = "10.0.0.172"\nport = "70000"\nphone1 = "13800000000"|Port Error(1-65535)
model = 4\nfile = "smtp.dat"\nserver = "smtp.x.y"\nport = "70000"\nsender_email = "a@x.y"\nsender_password = "pw"\nrecipient = "b@x.y"|Port (1-65535)
model = 4\nfile = "setup.dat"\nphone1 = "1234567890123"|The max allowable number of digits phone 12!
model = 4\nfile = "setup.dat"\nmode = "Manual"\napn = "cm\\u0000wap"|apn = "cm\x00wap": the page refused it: Only text on one line
model = 16\nfile = "menu.dat"\nimage_size = "\\u001b[31m99MP"|image_size = "\x1B[31m99MP": is none of
model = 16\nfile = "menu.dat"\nimage_size = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxYYYYYYYY"|image_size = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...": is none of
model = 4294967312\nfile = "menu.dat"|the settings need model = N (1..17), not 4294967312
model = 0\nfile = "menu.dat"|the settings need model
model = 4\nfile = "smtp.dat"\ntv_mode = 3|tv_mode: no such key for smtp.dat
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
generate_values_as_meant)
  # Values as a user means them: list entries without regard to case or blanks, the wireless
  # password's forms (an empty text is an emptied edit), and a note that refuses nothing.
  while IFS='|' read -r settings expected; do
    rm -rf "$tmp/out"; mkdir "$tmp/out"
    printf '%b\n' "$settings" >"$tmp/in.toml"
    out=$("$CLI" generate "$tmp/in.toml" --out "$tmp/out" 2>&1) || fail "refused: $settings: $out"
    file=$(sed -n 's/^file = "\(.*\)"/\1/p' "$tmp/in.toml")
    model=$(sed -n 's/^model = //p' "$tmp/in.toml")
    back=$("$CLI" inspect --settings --model "$model" "$tmp/out/$file")
    expect_contains "$back"$'\n'"$out" "$expected"
  done <<'CASES'
model = 4\nfile = "setup.dat"\nnumbers = "  domestic"\nphone1 = "13800000000"|numbers = 'Domestic'
model = 4\nfile = "setup.dat"\nnumbers = "International"\nphone1 = "+8613800000000"|Phone number will not be displayed in the camera setup menu
model = 14\nfile = "menu.dat"\nwireless_password = ""|wireless_password = '0000'
model = 14\nfile = "menu.dat"\nwireless_password = "12"|wireless_password = '1200'
model = 14\nfile = "menu.dat"\nwireless_password = "OFF "|wireless_password = 'off'
model = 14\nfile = "menu.dat"\nwireless_password = "off 12"|wireless_password = 'off 1200'
model = 16\nfile = "menu.dat"\nimage_size = " 12mp "|image_size = '12MP'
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
