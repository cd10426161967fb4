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
# Record 0: VGA (1, 2), APN access 0, unlimited pictures, English (2), TvMode 0, Domestic,
# country 3 (United Kingdom), operator 0 (Vodafone), remote control off (25); Auto at 55.
expected=$(qm_expected_config_file 0 "01 02 00 00 00 02 00 00 03 00 19" 1 \
  "http://mms.vodafone.co.uk/servlets/mms" "wap.vodafone.co.uk" "212.183.137.12" "8799" \
  "07700900123" "" "wap" "wap" "" "")

# ---- the road ----
HOME=$card qm_app_start "$program"
main=$(qm_wait_window Quillmark 15)

page=$(qm_open_page "$main" 3 2 "Quillmark 3904")  # Qmk 3904MG, MMS Setup

# The focus starts on the MMS mode list (Auto). Keyboard order: mode, status, pictures per
# day, country, operator, remote-control hour, access type, phone number 1: Tab passes the
# read-only network fields by (they show the preset in Auto mode).
qm_keys Tab Tab Tab
qm_select_entry 3  # United Kingdom
qm_keys Tab
qm_select_entry 0  # Vodafone
qm_keys Tab Tab Tab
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
