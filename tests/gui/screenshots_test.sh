#!/usr/bin/env bash
# The real program in each of the 13 languages, as a user sees it: the main window, the
# About box, the camera, MMS and SMTP pages of the "Qmk 2806MG" (model 5), kept as
# screenshots (lang-NN-main.png, lang-NN-about.png, lang-NN-camera.png, lang-NN-mms.png,
# lang-NN-smtp.png) for a person to look at. Each window must come up, and no dialog may be taller than a 1366x768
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

# shoot_page TABS NAME WHAT: from the main window, TABS Tabs reach a setup button; the page
# it opens for model 5 is kept as NAME.png, checked for its height and left with Escape.
shoot_page() {
  local main page tabs=()
  main=$(qm_wait_window Quillmark 15)
  for ((i = 0; i < $1; i++)); do tabs+=(Tab); done
  qm_keys "${tabs[@]}" Return
  qm_wait_gone "$main" 10
  page=$(qm_wait_window "Quillmark 2806" 15)
  qm_screenshot "$2" >/dev/null
  qm_check_height "$page" "$3"
  qm_keys Escape
  qm_wait_gone "$page" 10
}

mkdir -p "$(dirname "$QM_SETTINGS_FILE")"
for language in $(seq 1 13); do
  name=$(printf 'lang-%02d' "$language")
  printf 'Company=Quillmark Devices Co., Ltd\nlanguage=%d\nmodel=5\nTvMode=0\n' "$language" \
    >"$QM_SETTINGS_FILE"
  # Every language on the same system (LANG=C.UTF-8): Chinese shows Chinese on any.
  qm_app_start "$program"
  main=$(qm_wait_window Quillmark 15)
  qm_screenshot "$name-main" >/dev/null
  qm_check_height "$main" "the main window ($name)"

  # The focus starts on the language list: two, three and four Tabs reach Camera, MMS
  # (page 130 for this model) and SMTP Setup (page 147).
  shoot_page 2 "$name-camera" "the camera page ($name)"
  shoot_page 3 "$name-mms" "the MMS page ($name)"
  shoot_page 4 "$name-smtp" "the SMTP page ($name)"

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
