#!/usr/bin/env bash
# Chinese chosen on a system that is not Chinese (LANG=C.UTF-8) shows the Chinese texts: the
# main window and the camera page of the "Qmk 2806MG" (model 5) look, pixel for pixel, as
# they do on a Chinese system, and the choice is stored as language 1. The clock is frozen,
# so the camera page's clock reads alike in every run.
# Usage: chinese_any_system_test.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
program=$1
source "$(dirname "$0")/gui_lib.sh"
qm_gui_start "$2"

# qm_same_shots A B: the screenshots A.png and B.png are equal, pixel for pixel.
qm_same_shots() {
  compare -metric AE "$QM_GUI_ARTIFACTS/$1.png" "$QM_GUI_ARTIFACTS/$2.png" null: 2>/dev/null
}
# qm_settled NAME: two screenshots in a row agree (the last key's redraw is done); kept as
# NAME.png.
qm_settled() {
  qm_screenshot "$1" >/dev/null && qm_screenshot "$1-again" >/dev/null && qm_same_shots "$1" "$1-again"
}
# qm_looks_as REFERENCE NAME: the screen, kept as NAME.png, is REFERENCE.png.
qm_looks_as() { qm_screenshot "$2" >/dev/null && qm_same_shots "$1" "$2"; }

# qm_shot NAME [REFERENCE]: waits until the screen is settled, or looks as REFERENCE.
qm_shot() {
  if [ -n "${2:-}" ]; then
    qm_poll 10 qm_looks_as "$2" "$1" || qm_fail "$1 does not look as $2, on a Chinese system"
  else
    qm_poll 10 qm_settled "$1" || qm_fail "the screen did not settle for $1"
  fi
}

# qm_choose_chinese: with the program just started, Home on the language list selects entry
# 0, Chinese (no change when it is stored already); then Shift+Tab puts the focus on About,
# wherever it was, so that every run shows the same focus.
qm_choose_chinese() {
  local main
  main=$(qm_wait_window Quillmark 15)
  qm_select_entry 0
  qm_poll 5 qm_settings_has language 1 || qm_fail "Chinese is not stored as language=1"
  xdotool windowfocus "$main"
  qm_keys shift+Tab
  echo "$main"
}

# qm_camera_page NAME [REFERENCE]: from About on the main window, Tab wraps to the language
# list; two more reach Camera Setup. The page is shot as NAME, then left for the main window,
# which is closed.
qm_camera_page() {
  local page
  qm_keys Tab Tab Tab Return
  page=$(qm_wait_window "Quillmark 2806" 15)
  qm_shot "$@"
  qm_exit_page_and_quit "$page"
}

mkdir -p "$(dirname "$QM_SETTINGS_FILE")"
settings() {
  printf 'Company=Quillmark Devices Co., Ltd\nlanguage=%d\nmodel=5\nTvMode=0\n' "$1" \
    >"$QM_SETTINGS_FILE"
}

# The reference: Chinese stored, on a Chinese system.
settings 1
qm_app_start_frozen_clock env LC_MESSAGES=zh_CN.UTF-8 "$program"
qm_choose_chinese >/dev/null
qm_shot chinese-system-main
qm_camera_page chinese-system-camera

# English stored; Chinese chosen in the main window of a system that is not Chinese.
settings 2
qm_app_start_frozen_clock "$program"
main=$(qm_choose_chinese)
qm_shot chinese-chosen-main chinese-system-main
xdotool windowfocus "$main"
qm_keys Escape
qm_app_wait_exit 10

# Started again on that system: the stored choice shows Chinese, on the camera page too.
qm_app_start_frozen_clock "$program"
qm_choose_chinese >/dev/null
qm_shot chinese-restarted-main chinese-system-main
qm_camera_page chinese-restarted-camera chinese-system-camera
qm_settings_has language 1 || qm_fail "the stored language changed"
echo "PASS"
