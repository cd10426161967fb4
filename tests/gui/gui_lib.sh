# Shared helpers of the real-window tests (bash, sourced).
#
# qm_gui_start starts a private Xvfb (a free display chosen by the server itself, fixed
# screen size) and pins everything that changes how windows look or behave: GTK theme,
# one font, an empty settings folder, English locale. Every wait is a poll with a
# deadline; nothing sleeps for a fixed time.
#
# Selecting an entry of a drop-down list (a GtkComboBox under wxChoice) with real key
# events: give the list the keyboard focus, then Home selects entry 0 and each Down the
# next entry; every step is a real selection change, as with a user's arrow keys. No popup
# opens, so nothing depends on where the popup menu lands. The focus starts on the first
# control of a dialog's keyboard order, which is the order of its template (frames and
# labels are skipped), and Tab moves it along that order. Clicking a list would open its
# popup instead, whose position depends on the current selection.

QM_GUI_SCREEN=${QM_GUI_SCREEN:-1280x1024x24}
QM_GUI_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

qm_fail() {
  echo "FAIL: $*" >&2
  [ -n "${QM_GUI_ARTIFACTS:-}" ] && qm_screenshot "failure" >/dev/null 2>&1
  exit 1
}

qm_now_ms() { date +%s%3N; }

# qm_poll SECONDS COMMAND...: runs COMMAND until it succeeds; fails the test at the deadline.
qm_poll() {
  local seconds=$1
  shift
  local deadline=$(($(qm_now_ms) + seconds * 1000))
  until "$@"; do
    [ "$(qm_now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

qm_gui_cleanup() {
  [ -n "${QM_APP_PID:-}" ] && kill "$QM_APP_PID" 2>/dev/null
  [ -n "${QM_XVFB_PID:-}" ] && kill "$QM_XVFB_PID" 2>/dev/null
  [ -n "${QM_GUI_TMP:-}" ] && rm -rf "$QM_GUI_TMP"
  return 0
}

# qm_gui_start ARTIFACT_DIR: display and environment for this test; screenshots go to
# ARTIFACT_DIR.
qm_gui_start() {
  QM_GUI_ARTIFACTS=$1
  mkdir -p "$QM_GUI_ARTIFACTS"
  QM_GUI_TMP=$(mktemp -d)
  trap qm_gui_cleanup EXIT
  mkdir -p "$QM_GUI_TMP/config" "$QM_GUI_TMP/cache" "$QM_GUI_TMP/runtime"
  chmod 700 "$QM_GUI_TMP/runtime"

  local fdfile="$QM_GUI_TMP/display"
  exec {QM_DISPLAY_FD}>"$fdfile"
  # QM_GUI_SERVER_RESETS=1: a server that resets whenever its last client leaves.
  local noreset=-noreset
  [ -n "${QM_GUI_SERVER_RESETS:-}" ] && noreset=
  Xvfb -displayfd "$QM_DISPLAY_FD" -screen 0 "$QM_GUI_SCREEN" -nolisten tcp $noreset \
    >"$QM_GUI_TMP/xvfb.log" 2>&1 &
  QM_XVFB_PID=$!
  exec {QM_DISPLAY_FD}>&-
  # The server writes its display number once it accepts connections.
  qm_poll 15 test -s "$fdfile" || { cat "$QM_GUI_TMP/xvfb.log" >&2; qm_fail "Xvfb did not start"; }

  export DISPLAY=":$(head -n1 "$fdfile")"
  unset WAYLAND_DISPLAY LC_ALL LC_MESSAGES LANGUAGE
  export LANG=C.UTF-8
  export GDK_BACKEND=x11 GDK_SCALE=1 GDK_DPI_SCALE=1
  export GTK_THEME=Adwaita
  export FONTCONFIG_FILE="$QM_GUI_HERE/fonts.conf"
  export XDG_CONFIG_HOME="$QM_GUI_TMP/config" XDG_CACHE_HOME="$QM_GUI_TMP/cache"
  export XDG_RUNTIME_DIR="$QM_GUI_TMP/runtime"
  export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
  QM_SETTINGS_FILE="$XDG_CONFIG_HOME/quillmark/settings.ini"
}

# qm_app_start BINARY: starts the program in the background.
qm_app_start() {
  "$@" >>"$QM_GUI_TMP/app.log" 2>&1 &
  QM_APP_PID=$!
}

# qm_app_wait_exit SECONDS: waits for the program to end and checks its exit status is 0.
qm_app_wait_exit() {
  qm_poll "$1" qm_app_gone || qm_fail "the program did not end within $1 s"
  local rc=0
  wait "$QM_APP_PID" || rc=$?
  QM_APP_PID=
  [ "$rc" -eq 0 ] || { cat "$QM_GUI_TMP/app.log" >&2; qm_fail "the program exited with $rc"; }
}
qm_app_gone() { ! kill -0 "$QM_APP_PID" 2>/dev/null; }

# The program shows its main window, or has already ended.
qm_window_or_gone() { qm_window_shown Quillmark || qm_app_gone; }

qm_find_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n1; }
qm_window_shown() { [ -n "$(qm_find_window "$1")" ]; }

# qm_wait_window TITLE SECONDS: prints the id of the visible window with exactly this
# title and gives it the keyboard focus (there is no window manager to do it).
qm_wait_window() {
  qm_poll "$2" qm_window_shown "$1" || qm_fail "no window \"$1\" within $2 s"
  local id
  id=$(qm_find_window "$1")
  xdotool windowfocus "$id" mousemove --window "$id" 4 4
  echo "$id"
}

# qm_wait_gone WINDOW_ID SECONDS
qm_wait_gone() {
  qm_poll "$2" qm_window_unmapped "$1" || qm_fail "window $1 still shown after $2 s"
}
qm_window_unmapped() { ! xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"; }

# qm_settings_has KEY VALUE: the settings file holds exactly KEY=VALUE.
qm_settings_has() { grep -qx "$1=$2" "$QM_SETTINGS_FILE" 2>/dev/null; }

# qm_keys KEY...: real key presses to the focused window.
qm_keys() { xdotool key --delay 30 "$@"; }

# qm_select_entry INDEX: selects entry INDEX of the focused drop-down list (see above).
qm_select_entry() {
  local keys=(Home)
  for ((i = 0; i < $1; i++)); do keys+=(Down); done
  qm_keys "${keys[@]}"
}

# qm_screenshot NAME: the whole screen as ARTIFACT_DIR/NAME.png.
qm_screenshot() {
  import -window root "$QM_GUI_ARTIFACTS/$1.png" && echo "$QM_GUI_ARTIFACTS/$1.png"
}

# qm_app_start_frozen_clock BINARY: starts the program with its wall clock frozen at
# 2016-01-02 03:04:05 (the monotonic clock GTK's timers use stays real), so a written clock
# is known to the byte.
qm_app_start_frozen_clock() {
  local lib
  lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
  [ -n "$lib" ] || qm_fail "libfaketime is not installed"
  LD_PRELOAD=$lib FAKETIME="2016-01-02 03:04:05" FAKETIME_DONT_FAKE_MONOTONIC=1 qm_app_start "$@"
}

# qm_check_menu FILE EXPECTED_HEX CLI: the file holds exactly these bytes ("00 01 ...") and
# the command-line reader accepts it.
qm_check_menu() {
  local actual
  actual=$(od -An -v -tx1 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
  [ "$actual" = "$2" ] || qm_fail "$(basename "$1") differs:
  expected $2
  actual   $actual"
  "$3" inspect "$1" >/dev/null || qm_fail "quillmark-cli does not accept the written $1"
}

# qm_exit_page_and_quit PAGE_ID: Exit (Escape) on the page shows a fresh main window;
# closing that ends the program, which must exit cleanly.
qm_exit_page_and_quit() {
  xdotool windowfocus "$1"
  qm_keys Escape
  qm_wait_gone "$1" 10
  qm_wait_window Quillmark 15 >/dev/null
  qm_keys Escape
  qm_app_wait_exit 10
}

# qm_close_message MESSAGE_ID PAGE_TITLE: OK closes a page's message; the page stays open.
qm_close_message() {
  qm_keys Return
  qm_wait_gone "$1" 10
  qm_window_shown "$2" || qm_fail "the page \"$2\" closed with the message"
}

# qm_open_page MAIN_ID MODEL_ENTRY BUTTON TITLE: in the main window, English and the model at
# MODEL_ENTRY of the list, then the setup button BUTTON (1 Camera, 2 MMS, 3 SMTP). Prints the
# id of the page window titled TITLE.
qm_open_page() {
  local tabs=()
  for ((i = 0; i < $3; i++)); do tabs+=(Tab); done
  # Keyboard order of the main window: language list, model list, the setup buttons.
  qm_select_entry 1  # English
  qm_keys Tab
  qm_select_entry "$2"
  qm_poll 5 qm_settings_has model $(($2 + 1)) || qm_fail "choosing model entry $2 was not stored"
  qm_keys "${tabs[@]}" Return
  qm_wait_gone "$1" 10
  qm_wait_window "$4" 15
}

# qm_expected_config_file CRC_ADDEND SETTINGS_HEX MODE_FLAG TEXT...: setup.dat or smtp.dat
# worked out here from the record layout, without the program's writer: record 0 holds
# SETTINGS_HEX ("01 02 ...") from offset 0 and MODE_FLAG at 55, records 1..10 the ten TEXTs
# (ASCII) with their length at 57; bytes 0..49 of every record scrambled; then the CRC record
# with the CRC-16 (polynomial 0x1021, initial 0) of the 660 scrambled bytes plus CRC_ADDEND.
# Prints the 720 bytes as "00 01 ...".
qm_expected_config_file() {
  local addend=$1 settings=$2 flag=$3
  shift 3
  local -a records=()
  # _qm_record PAYLOAD_HEX LENGTH_BYTE FLAG55
  _qm_record() {
    local -a b=()
    local i x c
    for ((i = 0; i < 60; i++)); do b[i]=0; done
    i=0
    for x in $1; do b[i]=$((16#$x)); i=$((i + 1)); done
    b[55]=$3
    b[57]=$2
    b[58]=13
    b[59]=10
    # Complement, then the two halves exchanged.
    for ((i = 0; i < 50; i++)); do
      c=$((~b[i] & 0xFF))
      b[i]=$((((c << 4) | (c >> 4)) & 0xFF))
    done
    records+=("$(printf '%02x ' "${b[@]}")")
  }
  _qm_record "$settings" 0 "$flag"
  local t
  for t in "$@"; do
    _qm_record "$(printf '%s' "$t" | od -An -v -tx1 | tr -s ' \n' ' ')" "${#t}" 0
  done
  local crc=0 x k
  for x in ${records[*]}; do
    crc=$((crc ^ (16#$x << 8)))
    for ((k = 0; k < 8; k++)); do
      if ((crc & 0x8000)); then crc=$(((crc << 1) ^ 0x1021)); else crc=$((crc << 1)); fi
      crc=$((crc & 0xFFFF))
    done
  done
  crc=$(((crc + addend) & 0xFFFF))
  local all="${records[*]}$(printf '00 %.0s' {1..56})$(printf '%02x %02x ' $((crc & 0xFF)) $((crc >> 8)))0d 0a"
  tr -s ' ' <<<"$all" | sed 's/ $//'
}

# qm_type_camera_folder FOLDER: on a camera page just opened (the focus on the camera-mode
# list), types FOLDER into the folder edit. The keyboard order ends with folder edit,
# Generate, Default, Exit, so four steps back reach it. The focus stays in the folder edit.
qm_type_camera_folder() {
  qm_keys shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a
  xdotool type --delay 20 "$1"
}

# qm_check_height WINDOW_ID NAME MAX: the window is at most MAX pixels high.
qm_check_height() {
  local height
  height=$(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
  [ "$height" -le "$3" ] || qm_fail "$2 is $height px high (at most $3)"
}

# qm_press_setup MAIN_ID TABS TITLE: from the main window as it opened (the focus on the
# language list), TABS Tabs reach a setup button (2 Camera, 3 MMS, 4 SMTP) and Enter presses
# it. Prints the id of the page window titled TITLE.
qm_press_setup() {
  local tabs=()
  for ((i = 0; i < $2; i++)); do tabs+=(Tab); done
  qm_keys "${tabs[@]}" Return
  qm_wait_gone "$1" 10
  qm_wait_window "$3" 15
}

# qm_shoot_page TABS NAME WHAT MAX: from the main window, TABS Tabs reach a setup button; the
# page it opens for model 5 is kept as NAME.png, checked to be at most MAX px high and left
# with Escape.
qm_shoot_page() {
  local page
  page=$(qm_press_setup "$(qm_wait_window Quillmark 15)" "$1" "Quillmark 2806")
  qm_screenshot "$2" >/dev/null
  qm_check_height "$page" "$3" "$4"
  qm_keys Escape
  qm_wait_gone "$page" 10
}
