#!/usr/bin/env bash
# Runs a Windows test program under Wine on a display of its own, in a fresh prefix with the
# CJK font for the dialog fonts (wine_gui_lib.sh).
# Usage: run_with_wine_display.sh ARTIFACT_DIR PROGRAM [ARGS...]   (env: WINE)
set -euo pipefail
source "$(dirname "$0")/wine_gui_lib.sh"
qm_wine_start "$1"
shift
"$QM_WINE" "$@"
