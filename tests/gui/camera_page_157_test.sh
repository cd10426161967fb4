#!/usr/bin/env bash
# A road through the real program to camera page 157: English and the "Qmk 3909MG" (model 8)
# in the main window, Camera Setup, a folder typed, SD Cycle on, interval 30 seconds, Beep
# Sound off, the second timer on from 06:30 to 18:45, Generate (Enter). The program's clock
# is pinned to 2016-01-02 03:04:05, so the written menu.dat is known to the byte; Exit then
# shows the main window.
# Usage: camera_page_157_test.sh PROGRAM CLI ARTIFACT_DIR
set -euo pipefail
program=$1
cli=$2
source "$(dirname "$0")/gui_lib.sh"
qm_gui_start "$3"

card="$QM_GUI_TMP/card 157"
mkdir -p "$card"
menu="$card/menu.dat"

qm_app_start_frozen_clock "$program"
main=$(qm_wait_window Quillmark 15)
page=$(qm_open_page "$main" 7 1 "Quillmark 3909")  # Qmk 3909MG, Camera Setup

qm_type_camera_folder "$card"
# Forward: Generate, Default, Exit, then the grid from the camera-mode list: image size,
# video size, picture number, time stamp, sense level, SD Cycle (ten steps).
qm_keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
qm_select_entry 1  # SD Cycle on
qm_keys Tab Tab    # video length, interval unit
qm_select_entry 0  # Sec
qm_keys Tab ctrl+a
xdotool type --delay 20 30
qm_keys Tab Tab    # date format, Beep Sound
qm_select_entry 0  # Beep Sound off
# Get Time, timer 1 switch, timer 2 switch: Tab passes the read-only clock and the edits of
# timer 1 (off) by.
qm_keys Tab Tab Tab
qm_select_entry 1  # timer 2 on
for value in 6 30 18 45; do
  qm_keys Tab ctrl+a
  xdotool type --delay 20 "$value"
done
qm_screenshot camera-page-157-before-generate >/dev/null
qm_keys Return  # Enter presses Generate

qm_poll 10 test -s "$menu" || qm_fail "menu.dat was not written into $card"
message=$(qm_wait_window Quillmark 10)
qm_screenshot camera-page-157-generated >/dev/null

# Worked out by hand from the byte map: mode 0, 12MP 0, 1280x720 1, one photo, 10 s (9),
# stamp on, 30 s (128 + 30), sense normal, timer 1 off, no side PIR (0), time lapse off,
# clock 2016-01-02 03:04:05 (year code 6), English (2), TV mode 0, Beep Sound off, SD Cycle
# on, timer 2 on 06:30-18:45 at 33..37; CRC-16 of bytes 0..49 = 0x575C, low byte first.
expected="00 00 01 00 09 00 9e 00 00 00 01 00 00 00 06 01 02 03 04 05"
expected+="$(printf ' 00%.0s' {1..9}) 02 00 00 01 01 06 1e 12 2d"
expected+="$(printf ' 00%.0s' {1..18}) 5c 57 0d 0a"
qm_check_menu "$menu" "$expected" "$cli"

qm_close_message "$message" "Quillmark 3909"
qm_exit_page_and_quit "$page"
echo "PASS"
