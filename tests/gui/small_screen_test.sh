#!/usr/bin/env bash
# On a screen smaller than the camera page, the page is cut to the screen and scrolls: the
# window fits, and the last control (Exit) is reached with the keyboard and works.
# Usage: small_screen_test.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
program=$1
QM_GUI_SCREEN=1024x480x24
source "$(dirname "$0")/gui_lib.sh"
qm_gui_start "$2"

mkdir -p "$(dirname "$QM_SETTINGS_FILE")"
printf 'Company=Quillmark Devices Co., Ltd\nlanguage=2\nmodel=5\nTvMode=0\n' >"$QM_SETTINGS_FILE"
qm_app_start "$program"
main=$(qm_wait_window Quillmark 15)
qm_keys Tab Tab Return  # Camera Setup
qm_wait_gone "$main" 10
page=$(qm_wait_window "Quillmark 2806" 15)

height=$(xdotool getwindowgeometry "$page" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
[ "$height" -le 480 ] || qm_fail "the page is $height px high on a 480 px screen"
qm_screenshot small-screen-page >/dev/null

# Backwards from the first control: Exit, the last of the keyboard order.
qm_keys shift+Tab
qm_screenshot small-screen-exit-focused >/dev/null
qm_keys Return
qm_wait_gone "$page" 10
qm_wait_window Quillmark 15 >/dev/null
qm_keys Escape
qm_app_wait_exit 10
echo "PASS"
