#!/usr/bin/env bash
# A whole road through the real program's SMTP page 143: English and the "Qmk 3904MG"
# (model 4) in the main window, SMTP Setup, Manual mode, every field typed with the keyboard,
# Generate. The written smtp.dat is compared byte for byte with the file worked out here from
# the record layout (scrambling and CRC worked out by the test library), and quillmark-cli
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

# ---- the expected file, from the record layout ----
# Record 0: operator 0 and country 0x80 (Manual), pictures 2 and 5, English (2), status SMS
# (2), remote control at hour 7, 1; 0 at 55 (Manual). The sender user name is "cams".
# The CRC record holds the CRC plus 15.
expected=$(qm_expected_config_file 15 "00 00 80 02 05 02 02 07 01" 0 \
  internet user secret smtp.example.com 587 cams@example.com mailpw 13800138000 cams \
  me@example.org)

# ---- the road ----

qm_app_start "$program"
main=$(qm_wait_window Quillmark 15)
page=$(qm_open_page "$main" 3 3 "Quillmark 3904")  # Qmk 3904MG, SMTP Setup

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
for needle in "status: valid" ' 3  length   6  ********' \
    ' 7  length   6  ********' ' 9  length   4  "cams"' ' 4  length  16  "smtp.example.com"'; do
  grep -qF -- "$needle" <<<"$report" || qm_fail "inspect report lacks '$needle':
$report"
done
! grep -qE 'secret|mailpw' <<<"$report" || qm_fail "inspect shows a password:
$report"

# OK closes the message; the page stays open for more. Exit, then close the main window:
# the program, never ended by Enter, exits normally.
qm_close_message "$message" "Quillmark 3904"
qm_exit_page_and_quit "$page"
echo "PASS"
