#!/usr/bin/env bash
# A page keeps what it showed, and reads a card back, in the real program (model 5, camera
# page, clock pinned to 2016-01-02 03:04:05 so the written menu.dat is known to the byte).
#  1. Interval 30 s and a folder typed, Escape; reopened, Enter (Generate) writes exactly the
#     file of those values into that folder: both came back.
#  2. A card whose menu.dat quillmark-cli wrote from other settings; the page opens on it (the
#     folder it remembers), asks, Yes; Generate then writes the very same bytes again.
# Usage: page_memory_test.sh PROGRAM CLI ARTIFACT_DIR
set -euo pipefail
program=$1
cli=$2
source "$(dirname "$0")/gui_lib.sh"
qm_gui_start "$3"

kept="$XDG_CONFIG_HOME/quillmark/model5-menu.toml"

# ---- 1. type, Escape, reopen, Generate ----
card="$QM_GUI_TMP/card one"
mkdir -p "$card"
qm_app_start_frozen_clock "$program"
main=$(qm_wait_window Quillmark 15)
page=$(qm_open_page "$main" 4 1 "Quillmark 2806")
qm_type_camera_folder "$card"
qm_keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab  # to the interval unit (see camera_page_test.sh)
qm_select_entry 0  # Sec
qm_keys Tab ctrl+a
xdotool type --delay 20 30
qm_keys Escape
qm_wait_gone "$page" 10
main=$(qm_wait_window Quillmark 15)
qm_poll 5 test -s "$kept" || qm_fail "closing the page kept nothing in $kept"
grep -qx "interval = '30s'" "$kept" || qm_fail "the interval was not kept: $(cat "$kept")"

page=$(qm_open_page "$main" 4 1 "Quillmark 2806")
qm_screenshot page-memory-reopened >/dev/null
qm_keys Return  # Generate, into the folder the page remembered
qm_poll 10 test -s "$card/menu.dat" || qm_fail "Generate after reopening wrote nothing into $card"
message=$(qm_wait_window Quillmark 10)
# As camera_page_test.sh: interval 30 s (128 + 30), everything else the factory values.
expected="00 00 00 00 09 00 9e 00 00 01 01 00 00 00 06 01 02 03 04 05"
expected+="$(printf ' 00%.0s' {1..9}) 02$(printf ' 00%.0s' {1..21}) 01"
expected+=" 00 00 00 00 58 cc 0d 0a"
qm_check_menu "$card/menu.dat" "$expected" "$cli"
qm_close_message "$message" "Quillmark 2806"
qm_exit_page_and_quit "$page"

# ---- 2. the card question, answered Yes ----
card2="$QM_GUI_TMP/card two"
mkdir -p "$card2"
cat >"$QM_GUI_TMP/card.toml" <<'TOML'
model = 5
file = "menu.dat"
camera_mode = "Video"
interval = "45s"
serial = "AB12"
TOML
lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n1)
LD_PRELOAD=$lib FAKETIME="2016-01-02 03:04:05" "$cli" generate "$QM_GUI_TMP/card.toml" \
  --out "$card2" >/dev/null || qm_fail "quillmark-cli could not write the card's file"
cp "$card2/menu.dat" "$QM_GUI_TMP/card-menu.dat"
# The page remembers the card's folder and nothing else: it opens with its factory values.
printf 'model = 5\nfile = "menu.dat"\nfolder = "%s"\n' "$card2" >"$kept"

qm_app_start_frozen_clock "$program"
main=$(qm_wait_window Quillmark 15)
page=$(qm_open_page "$main" 4 1 "Quillmark 2806")
question=$(qm_wait_window Quillmark 10)
qm_screenshot page-memory-card-question >/dev/null
qm_keys shift+Tab Return  # from No (the focus) to Yes
qm_wait_gone "$question" 10
xdotool windowfocus "$page"
qm_screenshot page-memory-card-shown >/dev/null
qm_keys Return  # Generate
message=$(qm_wait_window Quillmark 10)
cmp -s "$card2/menu.dat" "$QM_GUI_TMP/card-menu.dat" ||
  qm_fail "Generate after Yes wrote other bytes than the card held:
$(od -An -tx1 "$card2/menu.dat")
$(od -An -tx1 "$QM_GUI_TMP/card-menu.dat")"
qm_close_message "$message" "Quillmark 2806"
qm_exit_page_and_quit "$page"
echo "PASS"
