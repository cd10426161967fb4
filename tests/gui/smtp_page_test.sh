#!/usr/bin/env bash
# A whole road through the real program's SMTP page 143: English and the "Qmk 3904MG"
# (model 4) in the main window, SMTP Setup, Manual mode, every field typed with the keyboard,
# Generate. The written smtp.dat is compared byte for byte with the file worked out here from
# the frame's description (scrambling and CRC computed by this script), and quillmark-cli
# decodes it with its passwords hidden. Enter in an edit must leave the page open: it is
# pressed in the middle of typing, and the typing goes on in the same edit.
# Usage: smtp_page_test.sh PROGRAM CLI ARTIFACT_DIR
set -euo pipefail
program=$1
cli=$2
source "$(dirname "$0")/gui_lib.sh"
qm_gui_start "$3"

card="$QM_GUI_TMP/card with blank"
mkdir -p "$card"
smtp="$card/smtp.dat"

# ---- the expected file ----

expected_bytes=()
# add_record BYTE...: a clear 60-byte record, bytes 0..49 scrambled (complement, halves swapped)
add_record() {
  local -a r=("$@")
  local i c
  for ((i = 0; i < 50; i++)); do
    c=$((~r[i] & 0xFF))
    r[i]=$((((c << 4) | (c >> 4)) & 0xFF))
  done
  expected_bytes+=("${r[@]}")
}
zero_record() { local -a r; for ((i = 0; i < 60; i++)); do r[i]=0; done; r[58]=13; r[59]=10; echo "${r[@]}"; }
# add_text TEXT: a text record (ASCII), its length at byte 57
add_text() {
  local t=$1 i v
  local -a r
  read -ra r <<<"$(zero_record)"
  for ((i = 0; i < ${#t}; i++)); do
    printf -v v '%d' "'${t:i:1}"
    r[i]=$v
  done
  r[57]=${#t}
  add_record "${r[@]}"
}

# Record 0: operator 0 and country 0x80 (Manual), pictures 2 and 5, English (2), status SMS
# (2), remote control at hour 7, 1; byte 55 = 0 (Manual).
read -ra settings <<<"$(zero_record)"
settings[2]=128; settings[3]=2; settings[4]=5; settings[5]=2; settings[6]=2; settings[7]=7
settings[8]=1
add_record "${settings[@]}"
for text in internet user secret smtp.example.com 587 cams@example.com mailpw 13800138000 \
    cams me@example.org; do
  add_text "$text"
done
# CRC-16 (0x1021, first bit first, start 0) of the 660 scrambled bytes, plus 15.
crc=0
for b in "${expected_bytes[@]}"; do
  crc=$((crc ^ (b << 8)))
  for ((k = 0; k < 8; k++)); do
    if ((crc & 0x8000)); then crc=$((((crc << 1) ^ 0x1021) & 0xFFFF)); else crc=$(((crc << 1) & 0xFFFF)); fi
  done
done
crc=$(((crc + 15) & 0xFFFF))
read -ra last <<<"$(zero_record)"
last[56]=$((crc & 0xFF)); last[57]=$((crc >> 8))
expected_bytes+=("${last[@]}")
expected=$(printf '%02x ' "${expected_bytes[@]}" | sed 's/ $//')

# ---- the road ----

qm_app_start "$program"
main=$(qm_wait_window Quillmark 15)
# Keyboard order of the main window: language list, model list, Camera, MMS, SMTP Setup.
qm_select_entry 1  # English
qm_keys Tab
qm_select_entry 3  # Qmk 3904MG
qm_poll 5 qm_settings_has model 4 || qm_fail "choosing Qmk 3904MG did not store model=4"
qm_keys Tab Tab Tab Return
qm_wait_gone "$main" 10
page=$(qm_wait_window "Quillmark 3904" 15)

# The focus starts on the mode list. Keyboard order: mode, status, pictures per day, country,
# operator, remote control, APN, account, password, server, port, sender address, sender
# password, recipient, phone number, Select, folder, Generate, Exit.
qm_select_entry 1  # Manual
qm_keys Tab
qm_select_entry 2  # SMS
qm_keys Tab ctrl+a
xdotool type --delay 20 25
qm_keys Tab Tab Tab  # past country and operator ("Other" in Manual mode)
qm_select_entry 7  # hour 7
qm_keys Tab
xdotool type --delay 20 internet
qm_keys Return  # Enter in an edit: nothing happens, the page stays
qm_keys Tab
xdotool type --delay 20 user
qm_keys Tab
xdotool type --delay 20 secret
qm_keys Tab
xdotool type --delay 20 smtp.example
qm_keys Return  # again, in the middle of a word: the typing goes on in the same edit
xdotool type --delay 20 .com
qm_keys Tab
xdotool type --delay 20 587
qm_keys Tab
xdotool type --delay 20 cams@example.com
qm_keys Tab
xdotool type --delay 20 mailpw
qm_keys Tab
xdotool type --delay 20 me@example.org
qm_keys Tab
xdotool type --delay 20 13800138000
qm_keys Tab Tab ctrl+a  # past Select, into the folder
xdotool type --delay 20 "$card"
qm_keys Return  # Enter in the folder edit neither writes nor ends the page
qm_screenshot smtp-page-before-generate >/dev/null
qm_keys Tab Return  # Enter on the focused Generate button presses it

qm_poll 10 test -s "$smtp" || qm_fail "smtp.dat was not written into $card"
message=$(qm_wait_window Quillmark 10)
qm_screenshot smtp-page-generated >/dev/null
qm_window_shown "Quillmark 3904" || qm_fail "the page closed"

actual=$(od -An -v -tx1 "$smtp" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
[ "$actual" = "$expected" ] || qm_fail "smtp.dat differs:
  expected $expected
  actual   $actual"

report=$("$cli" inspect "$smtp") || qm_fail "quillmark-cli does not accept the written smtp.dat:
$report"
for needle in "status: valid" ' 3  length   6  (password hidden)' \
    ' 7  length   6  (password hidden)' ' 9  length   4  "cams"' ' 4  length  16  "smtp.example.com"'; do
  grep -qF -- "$needle" <<<"$report" || qm_fail "inspect report lacks '$needle':
$report"
done
! grep -qE 'secret|mailpw' <<<"$report" || qm_fail "inspect shows a password:
$report"

# OK closes the message; the page stays open for more.
qm_keys Return
qm_wait_gone "$message" 10
qm_window_shown "Quillmark 3904" || qm_fail "the page closed with the message"

# Exit (Escape) shows the main window again; closing it ends the program normally.
xdotool windowfocus "$page"
qm_keys Escape
qm_wait_gone "$page" 10
qm_wait_window Quillmark 15 >/dev/null
qm_keys Escape
qm_app_wait_exit 10
echo "PASS"
