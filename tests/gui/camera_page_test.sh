#!/usr/bin/env bash
# The first whole road through the real program: English and the "Qmk 2806MG" (model 5) in
# the main window, Camera Setup, interval 30 seconds, a folder typed into the folder field,
# Generate (Enter). The program's clock is pinned to 2016-01-02 03:04:05, so the written
# menu.dat is known to the byte, its checksum included. Exit then shows the main window.
# Usage: camera_page_test.sh PROGRAM CLI ARTIFACT_DIR
set -euo pipefail
program=$1
cli=$2
source "$(dirname "$0")/gui_lib.sh"
qm_gui_start "$3"

card="$QM_GUI_TMP/card with blank"
mkdir -p "$card"
menu="$card/menu.dat"

qm_app_start_frozen_clock "$program"
main=$(qm_wait_window Quillmark 15)

page=$(qm_open_page "$main" 4 1 "Quillmark 2806")  # Qmk 2806MG, Camera Setup

qm_type_camera_folder "$card"
# Forward: Generate, Default, Exit, then the grid from the camera-mode list: image size,
# video size, picture number, time stamp, sense level, video length, side PIR, interval
# unit (twelve steps), and the interval value next to it.
qm_keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
qm_select_entry 0  # Sec
qm_keys Tab ctrl+a
xdotool type --delay 20 30
qm_screenshot camera-page-before-generate >/dev/null
qm_keys Return  # Enter presses Generate, the default button

qm_poll 10 test -s "$menu" || qm_fail "menu.dat was not written into $card"
message=$(qm_wait_window Quillmark 10)
qm_screenshot camera-page-generated >/dev/null

# Worked out by hand from the byte map: mode 0, 12MP 0, 1280x720 0, one photo, video
# length 10 s (9), time stamp on, interval 30 s (128 + 30), sense normal, timer 1 off,
# side PIR on, time lapse off, clock 2016-01-02 03:04:05 (year code 6), English (2),
# side PIR again at 51; CRC-16 of bytes 0..49 = 0xCC58, low byte first; CR LF.
expected="00 00 00 00 09 00 9e 00 00 01 01 00 00 00 06 01 02 03 04 05"
expected+="$(printf ' 00%.0s' {1..9}) 02$(printf ' 00%.0s' {1..21}) 01"
expected+=" 00 00 00 00 58 cc 0d 0a"
qm_check_menu "$menu" "$expected" "$cli"

# OK closes the message; the page stays open for more. Exit, then close the main window.
qm_close_message "$message" "Quillmark 2806"
qm_exit_page_and_quit "$page"
echo "PASS"
