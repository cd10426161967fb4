#!/usr/bin/env bash
# On a display server that resets when its last client leaves, every start reaches the main
# window: the program never lets go of the display between checking it and using it.
# Usage: display_reset_test.sh PROGRAM ARTIFACT_DIR [STARTS]
set -euo pipefail
program=$1
starts=${3:-20}
export QM_GUI_SERVER_RESETS=1
source "$(dirname "$0")/gui_lib.sh"
qm_gui_start "$2"

for ((i = 1; i <= starts; i++)); do
  : >"$QM_GUI_TMP/app.log"
  qm_app_start "$program"
  qm_poll 15 qm_window_or_gone || qm_fail "start $i: no main window within 15 s"
  if qm_app_gone; then
    cat "$QM_GUI_TMP/app.log" >&2
    qm_fail "start $i of $starts ended without a window"
  fi
  main=$(qm_wait_window Quillmark 5)
  qm_keys Escape
  qm_app_wait_exit 10
done
echo "PASS: $starts starts"
