#!/usr/bin/env bash
# Runs a test program in the pinned real-window environment of gui_lib.sh.
# Usage: run_with_display.sh ARTIFACT_DIR PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "$0")/gui_lib.sh"
qm_gui_start "$1"
shift
"$@"
