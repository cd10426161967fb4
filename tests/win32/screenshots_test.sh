#!/usr/bin/env bash
# The Windows program under Wine in Chinese, English, German, Japanese, Polish and Turkish, as
# a user sees it: the main window, the About box and the camera, MMS and SMTP pages of the
# "Qmk 2806MG" (model 5), kept as screenshots (win-lang-NN-main.png, ...-about, -camera, -mms,
# -smtp) for a person to look at. Each window must come up, and none may be taller than a
# 1366x768 laptop screen allows.
# Usage: screenshots_test.sh PROGRAM ARTIFACT_DIR   (env: WINE)
set -euo pipefail
program=$1
source "$(dirname "$0")/wine_gui_lib.sh"
qm_wine_start "$2"

max_height=700  # 768 less a panel; no window manager draws a title bar here

for language in 1 2 3 10 12 13; do
  name=$(printf 'win-lang-%02d' "$language")
  qm_wine_settings "$language" 5
  qm_wine_app_start "$program"
  main=$(qm_wait_window Quillmark 30)
  qm_screenshot "$name-main" >/dev/null
  qm_check_height "$main" "the main window ($name)" "$max_height"
  # The focus starts on the language list: two, three and four Tabs reach Camera, MMS and
  # SMTP Setup.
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
  main=$(qm_wait_window Quillmark 15)
  qm_keys Escape
  qm_app_wait_exit 10
  echo "ok: $name"
done
echo "PASS"
