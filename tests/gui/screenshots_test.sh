#!/usr/bin/env bash
# The real program in each of the 13 languages, as a user sees it: the main window, the
# About box, the camera page and the MMS page of the "Qmk 2806MG" (model 5), kept as
# screenshots (lang-NN-main.png, lang-NN-about.png, lang-NN-camera.png, lang-NN-mms.png) for
# a person to look at. Each window must come up, and no dialog may be taller than a 1366x768
# laptop screen allows.
# Usage: screenshots_test.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
program=$1
source "$(dirname "$0")/gui_lib.sh"
qm_gui_start "$2"

max_height=660  # 768 less a panel and a title bar (no window manager draws one here)

# qm_check_height WINDOW_ID NAME
qm_check_height() {
  local height
  height=$(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
  [ "$height" -le "$max_height" ] || qm_fail "$2 is $height px high"
}

mkdir -p "$(dirname "$QM_SETTINGS_FILE")"
for language in $(seq 1 13); do
  name=$(printf 'lang-%02d' "$language")
  printf 'Company=Quillmark Devices Co., Ltd\nlanguage=%d\nmodel=5\nTvMode=0\n' "$language" \
    >"$QM_SETTINGS_FILE"
  # Chinese texts show only on a Chinese system.
  system=()
  [ "$language" -eq 1 ] && system=(env LC_MESSAGES=zh_CN.UTF-8)

  qm_app_start "${system[@]}" "$program"
  main=$(qm_wait_window Quillmark 15)
  qm_screenshot "$name-main" >/dev/null
  qm_check_height "$main" "the main window ($name)"

  # The focus starts on the language list: two Tabs reach Camera Setup.
  qm_keys Tab Tab Return
  qm_wait_gone "$main" 10
  page=$(qm_wait_window "Quillmark 2806" 15)
  qm_screenshot "$name-camera" >/dev/null
  qm_check_height "$page" "the camera page ($name)"
  qm_keys Escape
  qm_wait_gone "$page" 10

  # A fresh main window: three Tabs reach MMS Setup (page 130 for this model).
  main=$(qm_wait_window Quillmark 15)
  qm_keys Tab Tab Tab Return
  qm_wait_gone "$main" 10
  page=$(qm_wait_window "Quillmark 2806" 15)
  qm_screenshot "$name-mms" >/dev/null
  qm_check_height "$page" "the MMS page ($name)"
  qm_keys Escape
  qm_wait_gone "$page" 10

  # A fresh main window; Shift+Tab from the language list wraps to About.
  main=$(qm_wait_window Quillmark 15)
  qm_keys shift+Tab Return
  about=$(qm_wait_window "About Setup" 10)
  qm_screenshot "$name-about" >/dev/null
  qm_keys Return
  qm_wait_gone "$about" 10
  xdotool windowfocus "$main"
  qm_keys Escape
  qm_app_wait_exit 10
done
echo "PASS"
