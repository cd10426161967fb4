# Helpers of the real-window tests under Wine (bash, sourced): the Linux tests' display and
# waits (tests/gui/gui_lib.sh), a private Wine prefix whose dialog fonts draw Chinese and
# Japanese with the installed CJK font, and the program's settings in that prefix's registry.
# Every wait is a poll with a deadline; nothing sleeps for a fixed time.

QM_WINE_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$QM_WINE_HERE/../gui/gui_lib.sh"

QM_WINE=${WINE:-/usr/lib/wine/wine64}
QM_WINESERVER=$(dirname "$QM_WINE")/wineserver
[ -x "$QM_WINESERVER" ] || QM_WINESERVER=$(command -v wineserver || echo wineserver)
# The program's settings key (platform/RegistrySettingsStore).
QM_SETTINGS_KEY='HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\App Paths\Quillmark.exe'

qm_wine_cleanup() {
  [ -n "${QM_APP_PID:-}" ] && kill "$QM_APP_PID" 2>/dev/null
  [ -n "${WINEPREFIX:-}" ] && "$QM_WINESERVER" -k 2>/dev/null
  qm_gui_cleanup
}

# qm_wine_start ARTIFACT_DIR: a display of its own (see gui_lib.sh) and a fresh Wine prefix in
# the test's temporary folder, so tests running side by side share neither.
qm_wine_start() {
  qm_gui_start "$1"
  trap qm_wine_cleanup EXIT
  # Wine finds the system's fonts, the CJK one among them, through the system's fontconfig.
  unset FONTCONFIG_FILE
  export WINEPREFIX="$QM_GUI_TMP/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  "$QM_WINE" wineboot -i >"$QM_GUI_TMP/wineboot.log" 2>&1 ||
    { cat "$QM_GUI_TMP/wineboot.log" >&2; qm_fail "wineboot failed"; }
  qm_wine_registry "[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
\"MS Shell Dlg\"=\"WenQuanYi Micro Hei\"
\"Tahoma\"=\"WenQuanYi Micro Hei\""
}

# qm_wine_registry LINES: loads the lines of a .reg file into the prefix's registry.
qm_wine_registry() {
  local file="$QM_GUI_TMP/load.reg"
  printf 'Windows Registry Editor Version 5.00\n\n%s\n' "$1" >"$file"
  "$QM_WINE" regedit "$(qm_winpath "$file")" >/dev/null 2>&1 || qm_fail "regedit could not load $file"
}

# qm_wine_settings LANGUAGE MODEL: the program's stored language and model (list positions + 1).
qm_wine_settings() {
  qm_wine_registry "[${QM_SETTINGS_KEY}]
\"Company\"=\"Quillmark Devices Co., Ltd\"
\"language\"=dword:$(printf '%08x' "$1")
\"model\"=dword:$(printf '%08x' "$2")
\"TvMode\"=dword:00000000"
}

# A Linux path as Windows names it under Wine (its Z: drive is /).
qm_winpath() { printf 'Z:%s' "${1//\//\\}"; }

# qm_wine_app_start EXE [ARGS...]: starts a Windows program in the background.
qm_wine_app_start() { qm_app_start "$QM_WINE" "$@"; }
