#!/usr/bin/env bash
# The Windows program under Wine on a screen smaller than a camera page: 910x512, what a
# 1366x768 laptop at 150% scaling leaves. The main window and the "Qmk 2806MG" (model 5)
# camera page must each lie within the screen, the page scrolling instead of running off it;
# the keyboard alone then reaches every field down the page: Tab walks the page from its first
# control, switches timer 1 and the time lapse on and types their times, types the folder and
# presses Generate with Enter. The written menu.dat must equal the Linux command line's for the
# same settings. Screenshots: the page as opened (top) and as Tab left it (bottom).
# Usage: small_screen_test.sh PROGRAM ARTIFACT_DIR   (env: WINE, LINUX_CLI)
set -euo pipefail
program=$1
[ -x "${LINUX_CLI:-}" ] || { echo "no Linux quillmark-cli at '${LINUX_CLI:-}': build it first"; exit 77; }
command -v faketime >/dev/null || { echo "faketime is not installed"; exit 77; }
screen_w=910 screen_h=512
export QM_GUI_SCREEN=${screen_w}x${screen_h}x24
source "$(dirname "$0")/wine_gui_lib.sh"
qm_wine_start "$2"

# fits_screen WINDOW_ID NAME: the window lies wholly on the screen; its place and size are
# left in win_x, win_y, win_w, win_h.
fits_screen() {
  local geometry x y w h
  geometry=$(xdotool getwindowgeometry "$1")
  read -r x y < <(sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p' <<<"$geometry")
  read -r w h < <(sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p' <<<"$geometry")
  [ -n "$x" ] && [ -n "$w" ] || qm_fail "no geometry for $2: $geometry"
  ((x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h)) ||
    qm_fail "$2 at ${x},${y} size ${w}x${h} leaves the ${screen_w}x${screen_h} screen"
  echo "$2: ${w}x${h} at ${x},${y}"
  win_x=$x win_y=$y win_w=$w win_h=$h
}

# scroll_bar SCREENSHOT: the window's right-hand strip, where its vertical scroll bar is, as
# an image of its own.
scroll_bar() {
  local strip=12
  convert "$QM_GUI_ARTIFACTS/$1.png" -crop "${strip}x${win_h}+$((win_x + win_w - strip))+${win_y}" +repage \
    "$QM_GUI_TMP/$1-bar.png"
  echo "$QM_GUI_TMP/$1-bar.png"
}

card="$QM_GUI_TMP/small card"
mkdir -p "$card"
qm_wine_settings 2 5  # English, Qmk 2806MG
qm_wine_app_start "$program"
main=$(qm_wait_window Quillmark 30)
fits_screen "$main" "the main window"
page=$(qm_press_setup "$main" 2 "Quillmark 2806")  # language list, model list, Camera Setup
fits_screen "$page" "the camera page"
qm_screenshot win-small-camera-top >/dev/null

# The keyboard order from the camera-mode list: image size, video size, picture number, time
# stamp, sense level, video length, side PIR, interval unit and value, date format, Get Time
# (this page's clock is read-only), then timer 1's switch (its fields are read-only while it is
# off, and Tab passes them by).
qm_keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
qm_select_entry 1  # timer 1 On: its start and stop fields open
for value in 6 30 18 45; do
  qm_keys Tab Home shift+End
  xdotool type --delay 20 "$value"
done
qm_keys Tab Tab Tab  # timer 2's switch, the serial number's, the time lapse's
qm_select_entry 0    # time lapse On
for value in 1 2 3; do
  qm_keys Tab Home shift+End
  xdotool type --delay 20 "$value"
done
qm_keys Tab Tab Home shift+End  # the folder button, the folder
xdotool type --delay 20 "$(qm_winpath "$card")"
qm_keys Tab  # Generate
qm_screenshot win-small-camera-bottom >/dev/null
fits_screen "$page" "the camera page after Tab"
# The page scrolled down to the focused button: its scroll bar's thumb moved.
compare -metric AE "$(scroll_bar win-small-camera-top)" "$(scroll_bar win-small-camera-bottom)" null: 2>/dev/null &&
  qm_fail "the page did not scroll while Tab went down it (see win-small-camera-*.png)"
qm_keys Return
qm_poll 10 test -s "$card/menu.dat" || qm_fail "menu.dat was not written into $card"
message=$(qm_wait_window Quillmark 10)

# The same settings through the Linux command line, its clock frozen at the moment menu.dat
# recorded (bytes 14..19).
linux="$QM_GUI_TMP/linux"
mkdir -p "$linux"
printf '%s\n' 'model = 5' 'file = "menu.dat"' 'language = "English"' 'timer1 = "06:30-18:45"' \
  'time_lapse = "01:02:03"' >"$linux/in.toml"
read -r y mo d h mi s < <(od -An -tu1 -j14 -N6 "$card/menu.dat")
faketime -f "$(printf '%04d-%02d-%02d %02d:%02d:%02d' $((y + 2010)) "$mo" "$d" "$h" "$mi" "$s")" \
  "$LINUX_CLI" generate "$linux/in.toml" --out "$linux" >/dev/null ||
  qm_fail "the Linux command line refuses $linux/in.toml"
cmp "$card/menu.dat" "$linux/menu.dat" || qm_fail "menu.dat differs from the Linux one:
  window $(od -An -v -tx1 "$card/menu.dat" | tr -s ' \n' ' ')
  linux  $(od -An -v -tx1 "$linux/menu.dat" | tr -s ' \n' ' ')"
qm_close_message "$message" "Quillmark 2806"
qm_exit_page_and_quit "$page"
echo "PASS"
