#!/usr/bin/env bash
# The Windows installer under Wine, silent (/S), in both modes: for the current user (the
# default) and for all users (/AllUsers; Wine's user is an administrator). Each install must
# put the built programs in the mode's folder, a Start-menu entry and an Add/Remove Programs
# entry in the mode's hive (and none in the other); the installed command line must write the
# same bytes as the Linux one; the silent uninstall must take away all the installer added.
# The portable zip must hold the built programs.
# Needs: MAKENSIS (empty when missing), INSTALLER, ZIP, WINE, LINUX_CLI, WINDOWS_CLI,
# WINDOWS_GUI (empty while the window program is not built), and WINEPREFIX set up by the caller.
set -euo pipefail
[ -n "${MAKENSIS:-}" ] || { echo "makensis is not installed (Debian's nsis): no installer"; exit 77; }
[ -f "${INSTALLER:-}" ] || { echo "FAIL: no installer at '${INSTALLER:-}'" >&2; exit 1; }
[ -x "${LINUX_CLI:-}" ] || { echo "no Linux quillmark-cli at '${LINUX_CLI:-}': build it first"; exit 77; }
[ -x "${WINE:-}" ] || { echo "no Wine at '${WINE:-}'"; exit 77; }
[ -f "${WINDOWS_CLI:-}" ] || { echo "FAIL: no built quillmark-cli.exe at '${WINDOWS_CLI:-}'" >&2; exit 1; }
[ -f "${ZIP:-}" ] || { echo "FAIL: no portable zip at '${ZIP:-}'" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export LC_ALL=C.UTF-8
# Shortcuts would otherwise become menu entries of the Linux desktop, outside the prefix.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"

fail() { echo "FAIL: $*" >&2; exit 1; }
winpath() { printf 'Z:%s' "${1//\//\\}"; }
unixpath() { "$WINE" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
winenv() { "$WINE" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\QuillmarkSetup'
# A value of the uninstall entry in a hive; fails when the entry is not there.
regval() {
  local out
  out=$("$WINE" reg query "$1\\$key" /v "$2" 2>/dev/null) || return 1
  printf '%s\n' "$out" | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# The zip: one folder holding the built programs.
mkdir "$tmp/zip"
(cd "$tmp/zip" && cmake -E tar xf "$ZIP") || fail "the zip does not unpack"
zipdir=("$tmp"/zip/*)
cmp "${zipdir[0]}/quillmark-cli.exe" "$WINDOWS_CLI" || fail "the zip's quillmark-cli.exe is not the built one"
if [ -n "${WINDOWS_GUI:-}" ]; then
  cmp "${zipdir[0]}/quillmark-setup.exe" "$WINDOWS_GUI" || fail "the zip's quillmark-setup.exe is not the built one"
fi
echo "ok: zip ($(basename "${zipdir[0]}"))"

# mode hive other-hive program-folder start-menu-folder case installer-arguments...
check_mode() {
  local mode=$1 hive=$2 other=$3 expected="$4\\Quillmark Setup" menu=$5 case=$6
  shift 6
  timeout 120 "$WINE" "$INSTALLER" /S "$@" >"$tmp/$mode.log" 2>&1 ||
    { cat "$tmp/$mode.log"; fail "$mode: the installer failed"; }

  local loc dir lnk
  loc=$(regval "$hive" InstallLocation) || fail "$mode: no uninstall entry under $hive"
  [ "$loc" = "$expected" ] || fail "$mode: installed in '$loc', not '$expected'"
  ! regval "$other" InstallLocation >/dev/null || fail "$mode: an uninstall entry under $other too"
  [ "$(regval "$hive" UninstallString)" = "\"$loc\\Uninstall.exe\"" ] ||
    fail "$mode: the uninstall entry does not name the installed uninstaller"

  dir=$(unixpath "$loc")
  [ -n "$dir" ] || fail "$mode: Wine does not map $loc"
  [ -f "$dir/Uninstall.exe" ] || fail "$mode: no uninstaller in $loc"
  cmp "$dir/quillmark-cli.exe" "$WINDOWS_CLI" || fail "$mode: the installed quillmark-cli.exe is not the built one"
  if [ -n "${WINDOWS_GUI:-}" ]; then
    cmp "$dir/quillmark-setup.exe" "$WINDOWS_GUI" || fail "$mode: the installed quillmark-setup.exe is not the built one"
  fi
  lnk="$(unixpath "$menu")/Quillmark Setup.lnk"
  [ -f "$lnk" ] || fail "$mode: no Start-menu entry at $lnk"
  strings -el "$lnk" | grep -qiF "$loc" || fail "$mode: the Start-menu entry does not lead into $loc"

  # The installed command line writes what the Linux one writes (files without a clock).
  local file=${case%%|*}
  mkdir -p "$tmp/$mode/win" "$tmp/$mode/linux"
  printf '%b\n' "${case#*|}" >"$tmp/$mode/in.toml"
  timeout 60 "$WINE" "$dir/quillmark-cli.exe" generate "$(winpath "$tmp/$mode/in.toml")" \
    --out "$(winpath "$tmp/$mode/win")" >"$tmp/$mode/win.out" 2>&1 ||
    { cat "$tmp/$mode/win.out"; fail "$mode: the installed quillmark-cli.exe failed"; }
  "$LINUX_CLI" generate "$tmp/$mode/in.toml" --out "$tmp/$mode/linux" >/dev/null
  cmp "$tmp/$mode/win/$file" "$tmp/$mode/linux/$file" || fail "$mode: $file differs from the Linux one"

  # The uninstaller runs on from a copy of itself and returns at once: wait until all it
  # should remove is gone, for a bounded time.
  timeout 60 "$WINE" "$dir/Uninstall.exe" /S >>"$tmp/$mode.log" 2>&1 ||
    { cat "$tmp/$mode.log"; fail "$mode: the uninstaller failed"; }
  local left deadline=$((SECONDS + 90))
  while :; do
    left=()
    [ ! -e "$dir" ] || left+=("the folder $loc (holding: $(find "$dir" -mindepth 1 -printf '%f '))")
    [ ! -e "$lnk" ] || left+=("the Start-menu entry")
    ! regval "$hive" InstallLocation >/dev/null || left+=("the uninstall entry under $hive")
    if [ ${#left[@]} -eq 0 ] || [ $SECONDS -ge $deadline ]; then break; fi
    sleep 1
  done
  [ ${#left[@]} -eq 0 ] || fail "$mode: the uninstall left ${left[*]}"
  echo "ok: $mode ($file; installed in $loc, uninstalled)"
}

check_mode current-user HKCU HKLM "$(winenv LOCALAPPDATA)\\Programs" \
  "$(winenv APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs" \
  "smtp.dat|model = 4\nfile = \"smtp.dat\"\nmode = \"Manual\"\napn = \"gprs.example\"\naccount = \"gprsuser\"\npassword = \"gprspass\"\nserver = \"smtp.example.com\"\nport = \"25\"\nsender_email = \"cam@example.com\"\nsender_password = \"mailpass\"\nrecipient = \"me@example.com\"\nphone = \"13800000004\"\npictures_per_day = 7"
check_mode all-users HKLM HKCU "$(winenv ProgramFiles)" \
  "$(winenv ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs" \
  "setup.dat|model = 1\nfile = \"setup.dat\"\nmode = \"Manual\"\nurl = \"http://mms.example.net\"\napn = \"cmwap\"\ngateway = \"10.0.0.172\"\nport = \"80\"\naccount = \"mmsuser\"\npassword = \"mmspass\"\nnumbers = \"International\"\nphone1 = \"+4913800000001\"\nemail = \"cam@example.com\"" \
  /AllUsers
