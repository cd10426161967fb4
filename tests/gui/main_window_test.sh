#!/usr/bin/env bash
# The real program under a virtual display, driven by real key events: choose Deutsch and
# the "Qmk 2806MG" in the main window, close it, check the settings file, start again and
# check the choice came back (the camera settings page opens for model 5 with its title).
# Usage: main_window_test.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
program=$1
source "$(dirname "$0")/gui_lib.sh"
qm_gui_start "$2"

kDeutsch=2       # language list entry: Chinese, English, Deutsch, ...
kQmk2806MG=4     # model list entry (model 5)

# First run: an empty settings folder.
qm_app_start "$program"
main=$(qm_wait_window Quillmark 15)
qm_poll 5 qm_settings_has model 1 || qm_fail "start-up did not store model 1"
qm_screenshot main-first-run >/dev/null

# Keyboard order of the main window: language list, model list, Camera/MMS/SMTP Setup...
qm_select_entry $kDeutsch
qm_poll 5 qm_settings_has language 3 || qm_fail "choosing Deutsch did not store language=3"
qm_keys Tab
qm_select_entry $kQmk2806MG
qm_poll 5 qm_settings_has model 5 || qm_fail "choosing Qmk 2806MG did not store model=5"
qm_screenshot main-deutsch-2806 >/dev/null

qm_keys Escape  # closes the main window, which ends the program
qm_app_wait_exit 10
qm_settings_has language 3 || qm_fail "language=3 not kept after exit"
qm_settings_has model 5 || qm_fail "model=5 not kept after exit"

# Second run: the stored choice is restored. Camera Setup (two Tabs after the language
# list) opens the camera page that the model names, titled for model 5.
qm_app_start "$program"
main=$(qm_wait_window Quillmark 15)
qm_screenshot main-restored >/dev/null
qm_keys Tab Tab Return
qm_wait_gone "$main" 10
page=$(qm_wait_window "Quillmark 2806" 15)
qm_screenshot camera-page-2806 >/dev/null
qm_settings_has language 3 || qm_fail "a restart changed the stored language"

# Exit (Escape) returns to a fresh main window; closing that ends the program.
qm_exit_page_and_quit "$page"

# Neither run printed a warning of the toolkit (a bad style rule, a widget misused).
if grep -E 'Gtk-|Gdk-|GLib-|Pango-|Theme parsing error' "$QM_GUI_TMP/app.log" >&2; then
  qm_fail "the toolkit printed warnings"
fi
echo "PASS"
