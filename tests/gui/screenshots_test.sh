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

mkdir -p "$(dirname "$QM_SETTINGS_FILE")"
for language in $(seq 1 13); do
  name=$(printf 'lang-%02d' "$language")
  printf 'Company=Quillmark Devices Co., Ltd\nlanguage=%d\nmodel=5\nTvMode=0\n' "$language" \
    >"$QM_SETTINGS_FILE"
  # Every language on the same system (LANG=C.UTF-8): Chinese shows Chinese on any.
  qm_app_start "$program"
  main=$(qm_wait_window Quillmark 15)
  qm_screenshot "$name-main" >/dev/null
  qm_check_height "$main" "the main window ($name)" "$max_height"

  # The focus starts on the language list: two, three and four Tabs reach Camera, MMS
  # (page 130 for this model) and SMTP Setup (page 147).
  qm_shoot_page 2 "$name-camera" "the camera page ($name)" "$max_height"
  qm_shoot_page 3 "$name-mms" "the MMS page ($name)" "$max_height"
  qm_shoot_page 4 "$name-smtp" "the SMTP page ($name)" "$max_height"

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
