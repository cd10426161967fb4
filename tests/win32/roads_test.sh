#!/usr/bin/env bash
# Three whole roads through the Windows program under Wine, driven by real key presses on a
# virtual display, each ending in a written file compared byte for byte with the one the
# Linux command line writes for the same settings:
#  - camera: English and the "Qmk 2806MG" (model 5), Camera Setup, three photos, time stamp
#    off, video length 20 s, interval 30 s, a folder typed into the folder field, Generate
#    (Enter). menu.dat holds the moment it was generated (bytes 14..19), and Wine cannot run
#    with a frozen clock: the Linux file is made with its clock frozen at that moment.
#  - MMS: the "Qmk 3904MG" (model 4), MMS Setup, Auto mode, United Kingdom and Vodafone, a
#    phone number, the folder chosen in the system's folder dialog, Generate.
#  - a refused letter: the "Qmk 2804M" (model 1) camera page, video length typed as "2",
#    then a letter, which the page refuses with its message box; once that is closed the edit
#    still reads "2" with the caret at its end, so a "5" typed next makes it 25, and Generate
#    writes what the Linux command line writes for a video length of 25.
# Each road then closes the message, leaves the page and quits the program, which must exit
# cleanly.
# Usage: roads_test.sh PROGRAM ARTIFACT_DIR   (env: WINE, LINUX_CLI)
set -euo pipefail
program=$1
[ -x "${LINUX_CLI:-}" ] || { echo "no Linux quillmark-cli at '${LINUX_CLI:-}': build it first"; exit 77; }
command -v faketime >/dev/null || { echo "faketime is not installed"; exit 77; }
source "$(dirname "$0")/wine_gui_lib.sh"
qm_wine_start "$2"

# same_as_linux FILE SETTINGS: FILE equals what the Linux command line writes for SETTINGS
# (TOML), at the clock FILE recorded when it is menu.dat.
same_as_linux() {
  local file=$1 dir="$QM_GUI_TMP/linux-$(basename "$1")" frozen=()
  mkdir -p "$dir"
  printf '%b\n' "$2" >"$dir/in.toml"
  if [ "$(basename "$file")" = menu.dat ]; then
    local y mo d h mi s
    read -r y mo d h mi s < <(od -An -tu1 -j14 -N6 "$file")
    frozen=(faketime -f "$(printf '%04d-%02d-%02d %02d:%02d:%02d' $((y + 2010)) "$mo" "$d" "$h" "$mi" "$s")")
  fi
  "${frozen[@]}" "$LINUX_CLI" generate "$dir/in.toml" --out "$dir" >/dev/null ||
    qm_fail "the Linux command line refuses $dir/in.toml"
  cmp "$file" "$dir/$(basename "$file")" ||
    qm_fail "$(basename "$file") differs from the Linux one:
  window $(od -An -v -tx1 "$file" | tr -s ' \n' ' ')
  linux  $(od -An -v -tx1 "$dir/$(basename "$file")" | tr -s ' \n' ' ')"
  "$LINUX_CLI" inspect "$file" >/dev/null || qm_fail "quillmark-cli does not accept $file"
}

# ---- camera ----
card="$QM_GUI_TMP/card with blank"
mkdir -p "$card"
qm_wine_settings 2 5  # English, Qmk 2806MG
qm_wine_app_start "$program"
# Keyboard order of the main window: language list, model list, the setup buttons.
page=$(qm_press_setup "$(qm_wait_window Quillmark 30)" 2 "Quillmark 2806")
# The focus starts on the camera-mode list; the keyboard order ends with folder edit,
# Generate, Default, Exit, so four steps back reach the folder.
qm_keys shift+Tab shift+Tab shift+Tab shift+Tab Home shift+End
xdotool type --delay 20 "$(qm_winpath "$card")"
# Forward: Generate, Default, Exit, then the grid: camera mode, image size, video size,
# picture number, time stamp, sense level, video length, side PIR, interval unit and value.
qm_keys Tab Tab Tab Tab Tab Tab Tab
qm_select_entry 2  # 03 Photo
qm_keys Tab
qm_select_entry 1  # time stamp Off
qm_keys Tab Tab Home shift+End
xdotool type --delay 20 20
qm_keys Tab Tab
qm_select_entry 0  # Sec
qm_keys Tab Home shift+End
xdotool type --delay 20 30
qm_screenshot win-camera-before-generate >/dev/null
qm_keys Return  # Enter presses Generate, the default button
qm_poll 10 test -s "$card/menu.dat" || qm_fail "menu.dat was not written into $card"
message=$(qm_wait_window Quillmark 10)
qm_screenshot win-camera-generated >/dev/null
same_as_linux "$card/menu.dat" 'model = 5\nfile = "menu.dat"\nlanguage = "English"\npicture_number = "03 Photo"\ntime_stamp = "Off"\nvideo_length = 20\ninterval = "30s"'
qm_close_message "$message" "Quillmark 2806"
qm_exit_page_and_quit "$page"
echo "ok: camera road"

# ---- MMS ----
card="$QM_GUI_TMP/mms card"
mkdir -p "$card"
qm_wine_settings 2 4  # English, Qmk 3904MG
qm_wine_app_start "$program"
page=$(qm_press_setup "$(qm_wait_window Quillmark 30)" 3 "Quillmark 3904")
# The focus starts on the MMS mode list (Auto). Keyboard order: mode, status, pictures per
# day, country, operator, remote-control hour, access type, phone number 1 (Tab passes the
# read-only network fields by); it ends with the folder button, Generate, Exit.
qm_keys Tab Tab Tab
qm_select_entry 3  # United Kingdom
qm_keys Tab
qm_select_entry 0  # Vodafone
qm_keys Tab Tab Tab
xdotool type --delay 20 07700900123
qm_keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab  # the mode list
qm_keys shift+Tab shift+Tab shift+Tab Return  # back over Exit and Generate to Select
picker=$(qm_wait_window "Select Folder" 15)
# The folder dialog's keyboard order reaches its name field in six steps.
qm_keys Tab Tab Tab Tab Tab Tab
xdotool type --delay 20 "$(qm_winpath "$card")"
qm_keys Return
qm_wait_gone "$picker" 10
page=$(qm_wait_window "Quillmark 3904" 10)
qm_screenshot win-mms-before-generate >/dev/null
qm_keys shift+Tab Return  # Generate
qm_poll 10 test -s "$card/setup.dat" || qm_fail "setup.dat was not written into $card"
message=$(qm_wait_window Quillmark 10)
qm_screenshot win-mms-generated >/dev/null
same_as_linux "$card/setup.dat" 'model = 4\nfile = "setup.dat"\nlanguage = "English"\nmode = "Auto"\ncountry = "United Kingdom"\noperator = "Vodafone"\nphone1 = "07700900123"'
qm_close_message "$message" "Quillmark 3904"
qm_exit_page_and_quit "$page"
echo "ok: MMS road"

# ---- a refused letter ----
card="$QM_GUI_TMP/refusal card"
mkdir -p "$card"
# A model no road opened yet: its page remembers nothing.
qm_wine_settings 2 1  # English, Qmk 2804M
qm_wine_app_start "$program"
page=$(qm_press_setup "$(qm_wait_window Quillmark 30)" 2 "Quillmark 2804")
qm_keys shift+Tab shift+Tab shift+Tab shift+Tab Home shift+End  # the folder
xdotool type --delay 20 "$(qm_winpath "$card")"
# Forward: Generate, Default, Exit, camera mode, image size, video size, picture number, time
# stamp, sense level, video length.
qm_keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Home shift+End
xdotool type --delay 20 2
qm_keys x
message=$(qm_wait_window Quillmark 10)
qm_screenshot win-refused-letter >/dev/null
[ ! -e "$card/menu.dat" ] || qm_fail "a refused letter wrote menu.dat"
qm_close_message "$message" "Quillmark 2804"
page=$(qm_wait_window "Quillmark 2804" 10)
xdotool type --delay 20 5
qm_screenshot win-refused-letter-after >/dev/null
qm_keys Return  # Generate, the default button
qm_poll 10 test -s "$card/menu.dat" || qm_fail "menu.dat was not written into $card"
message=$(qm_wait_window Quillmark 10)
same_as_linux "$card/menu.dat" 'model = 1\nfile = "menu.dat"\nlanguage = "English"\nvideo_length = 25'
qm_close_message "$message" "Quillmark 2804"
qm_exit_page_and_quit "$page"
echo "ok: refused letter"
echo "PASS"
