#!/usr/bin/env bash
# A road to setup.dat through the real program: English and the "Qmk 3904MG" (model 4) in
# the main window, MMS Setup, Auto mode, United Kingdom and Vodafone (an operator with a
# known preset), a phone number, Generate (Enter). The written file is compared byte for byte
# with one built here from the record layout, and decoded by quillmark-cli.
# The page starts with the home folder as its target, so HOME is the card here.
# Usage: mms_page_test.sh PROGRAM CLI ARTIFACT_DIR
set -euo pipefail
program=$1
cli=$2
source "$(dirname "$0")/gui_lib.sh"
qm_gui_start "$3"

card="$QM_GUI_TMP/card"
mkdir -p "$card"
setup="$card/setup.dat"

# ---- the expected file, from the record layout ----
records=()  # one string of 60 hex bytes per record, space separated
# record PAYLOAD_HEX LENGTH_BYTE FLAG55: payload from offset 0, the rest zero, byte 55, byte
# 57, CR LF.
record() {
  local -a b=()
  for ((i = 0; i < 60; i++)); do b[i]=0; done
  local i=0
  for x in $1; do b[i]=$((16#$x)); i=$((i + 1)); done
  b[55]=$3
  b[57]=$2
  b[58]=13
  b[59]=10
  # Bytes 0..49 scrambled: complement, then the two halves exchanged.
  for ((i = 0; i < 50; i++)); do
    local c=$((~b[i] & 0xFF))
    b[i]=$((((c << 4) | (c >> 4)) & 0xFF))
  done
  records+=("$(printf '%02x ' "${b[@]}")")
}
text_record() {
  local hex
  hex=$(printf '%s' "$1" | od -An -v -tx1 | tr -s ' \n' ' ')
  record "$hex" "${#1}" 0
}
# Record 0: VGA (1, 2), APN access 0, unlimited pictures, English (2), TvMode 0, Domestic,
# country 3 (United Kingdom), operator 0 (Vodafone), remote control off (25); Auto at 55.
record "01 02 00 00 00 02 00 00 03 00 19" 0 1
for t in "http://mms.vodafone.co.uk/servlets/mms" "wap.vodafone.co.uk" "212.183.137.12" \
    "8799" "07700900123" "" "wap" "wap" "" ""; do
  text_record "$t"
done
# CRC-16, polynomial 0x1021, initial 0, over the eleven scrambled records.
crc=0
for x in ${records[*]}; do
  crc=$((crc ^ (16#$x << 8)))
  for ((k = 0; k < 8; k++)); do
    if ((crc & 0x8000)); then crc=$(((crc << 1) ^ 0x1021)); else crc=$((crc << 1)); fi
    crc=$((crc & 0xFFFF))
  done
done
expected="${records[*]}$(printf '00 %.0s' {1..56})$(printf '%02x %02x ' $((crc & 0xFF)) $((crc >> 8)))0d 0a"
expected=$(tr -s ' ' <<<"$expected" | sed 's/ $//')

# ---- the road ----
HOME=$card qm_app_start "$program"
main=$(qm_wait_window Quillmark 15)

page=$(qm_open_page "$main" 3 2 "Quillmark 3904")  # Qmk 3904MG, MMS Setup

# The focus starts on the MMS mode list (Auto). Keyboard order: mode, status, pictures per
# day, country, operator, remote-control hour, URL, access type, APN, gateway, port,
# account, password, phone number 1.
qm_keys Tab Tab Tab
qm_select_entry 3  # United Kingdom
qm_keys Tab
qm_select_entry 0  # Vodafone
qm_keys Tab Tab Tab Tab Tab Tab Tab Tab Tab
xdotool type --delay 20 07700900123
qm_screenshot mms-page-before-generate >/dev/null
qm_keys Return  # Enter presses Generate, the default button

qm_poll 10 test -s "$setup" || qm_fail "setup.dat was not written into $card"
message=$(qm_wait_window Quillmark 10)
qm_screenshot mms-page-generated >/dev/null

actual=$(od -An -v -tx1 "$setup" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
[ "$actual" = "$expected" ] || qm_fail "setup.dat differs:
  expected $expected
  actual   $actual"
[ ! -e "$card/mms.dat" ] || qm_fail "a clear mms.dat was left on the card"

report=$("$cli" inspect "$setup") || qm_fail "quillmark-cli does not accept setup.dat: $report"
for needle in "Domestic (plain CRC)" ' 1  length  38  "http://mms.vodafone.co.uk/servlets/mms"' \
    ' 5  length  11  "07700900123"' ' 8  length   3  ********'; do
  grep -qF -- "$needle" <<<"$report" || qm_fail "inspect report lacks '$needle': $report"
done

# OK closes the message; the page stays open for more. Exit, then close the main window.
qm_close_message "$message" "Quillmark 3904"
qm_exit_page_and_quit "$page"
echo "PASS"
