#!/usr/bin/env bash
# Roads through the real program to the camera pages with their own controls, in English
# with the program's clock pinned to 2016-01-02 03:04:05:
#   163  "Qmk 1407": wireless password on and "42" typed, a clock typed, Generate (Enter);
#   149  "Qmk 2815A": the position 122 25'10" W, 37 46'30" N typed, Generate (Enter).
# Each compares the written menu.dat byte for byte (worked out by hand from the byte map,
# CRC included) and has the command-line reader accept it; Exit then shows the main window.
# Usage: camera_pages_test.sh PAGE PROGRAM CLI ARTIFACT_DIR
set -euo pipefail
which=$1
program=$2
cli=$3
source "$(dirname "$0")/gui_lib.sh"
qm_gui_start "$4"

case $which in
  163) model_entry=13 title="Quillmark 1407" ;;
  149) model_entry=10 title="Quillmark 2815" ;;
  *) qm_fail "unknown page $which" ;;
esac

card="$QM_GUI_TMP/card $which"
mkdir -p "$card"
menu="$card/menu.dat"

qm_app_start_frozen_clock "$program"
main=$(qm_wait_window Quillmark 15)
qm_select_entry 1  # English
qm_keys Tab
qm_select_entry "$model_entry"
qm_poll 5 qm_settings_has model $((model_entry + 1)) || qm_fail "the model was not stored"
qm_keys Tab Return  # Camera Setup
qm_wait_gone "$main" 10
page=$(qm_wait_window "$title" 15)

qm_type_camera_folder "$card"
# Forward: Generate, Default, Exit, then the grid from the camera-mode list: image size,
# video size, picture number, time stamp, sense level, video length (ten steps), and then
# the page's own controls.
qm_keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab

if [ "$which" = 163 ]; then
  # Password list on, its edit; interval unit, interval value, date format, clock edit.
  qm_keys Tab
  qm_select_entry 1
  qm_keys Tab ctrl+a
  xdotool type --delay 20 42
  qm_keys Tab Tab Tab Tab ctrl+a
  xdotool type --delay 20 "2017/03/04 05:06:07"
  # Mode 0, 5MP (1), 640x480, one photo, 10 s (9), stamp on, 1 min, timer 1 off, no side
  # sensor (0), time lapse off, clock 2017-03-04 05:06:07 (year code 7), English (2),
  # password 4 2 0 0 and on, date format 0; CRC-16 of bytes 0..49 = 0xE8FA.
  expected="00 01 00 00 09 00 01 00 00 00 01 00 00 00 07 03 04 05 06 07"
  expected+="$(printf ' 00%.0s' {1..9}) 02$(printf ' 00%.0s' {1..6}) 04 02 00 00 01"
  expected+="$(printf ' 00%.0s' {1..15}) fa e8 0d 0a"
else
  # Longitude direction, degrees, minutes, seconds; latitude the same.
  qm_keys Tab
  qm_select_entry 1  # W
  for value in 122 25 10; do
    qm_keys Tab ctrl+a
    xdotool type --delay 20 "$value"
  done
  qm_keys Tab
  qm_select_entry 1  # N
  for value in 37 46 30; do
    qm_keys Tab ctrl+a
    xdotool type --delay 20 "$value"
  done
  # Mode 0, 12MP (1), 1280x720 (1), one photo, 10 s (9), stamp on, 1 min, side sensor on,
  # time lapse off, the clock as shown (2016-01-02 03:04:05), English (2), recycle off,
  # position 1 122 25 10 1 37 46 30 at 40..47, side sensor again at 51; CRC = 0x80DF.
  expected="00 01 01 00 09 00 01 00 00 01 01 00 00 00 06 01 02 03 04 05"
  expected+="$(printf ' 00%.0s' {1..9}) 02$(printf ' 00%.0s' {1..10})"
  expected+=" 01 7a 19 0a 01 25 2e 1e 00 00 00 01 00 00 00 00 df 80 0d 0a"
fi
qm_screenshot "camera-page-$which-before-generate" >/dev/null
qm_keys Return  # Enter presses Generate

qm_poll 10 test -s "$menu" || qm_fail "menu.dat was not written into $card"
message=$(qm_wait_window Quillmark 10)
qm_screenshot "camera-page-$which-generated" >/dev/null
qm_check_menu "$menu" "$expected" "$cli"

qm_keys Return
qm_wait_gone "$message" 10
qm_exit_page_and_quit "$page"
echo "PASS"
