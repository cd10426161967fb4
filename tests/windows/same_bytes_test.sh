#!/usr/bin/env bash
# The Windows command line (under Wine) and the Linux one write the same bytes for the same
# settings files: camera pages, MMS International and Domestic, SMTP, a Chinese text, and a
# folder with a non-ASCII name. menu.dat holds the moment it was generated (bytes 14..19):
# Wine cannot run with a frozen clock, so the Linux file is made with its clock frozen at the
# moment the Windows file recorded.
# Needs: LINUX_CLI, WINDOWS_CLI, WINE (and WINEPREFIX set up by the caller).
set -euo pipefail
[ -x "${LINUX_CLI:-}" ] || { echo "no Linux quillmark-cli at '${LINUX_CLI:-}': build it first"; exit 77; }
command -v faketime >/dev/null || { echo "faketime is not installed"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export LC_ALL=C.UTF-8  # Wine passes arguments on in the locale's character set

fail() { echo "FAIL: $*" >&2; exit 1; }
# A Linux path as Windows names it under Wine (its Z: drive is /).
winpath() { printf 'Z:%s' "${1//\//\\}"; }

cases=(
  "camera-129|model = 1\nfile = \"menu.dat\"\nlanguage = \"Deutsch\"\ninterval = \"30s\"\ntimer1 = \"06:30-18:45\"\nserial = \"Z09A\"\nvideo_length = 20"
  "camera-163|model = 14\nfile = \"menu.dat\"\nlanguage = \"English\"\nwireless_password = \"4821\"\ntimer2 = \"off 20:15-21:30\""
  "mms-international|model = 1\nfile = \"setup.dat\"\nmode = \"Manual\"\nurl = \"http://mms.example.net\"\napn = \"cmwap\"\ngateway = \"10.0.0.172\"\nport = \"80\"\naccount = \"mmsuser\"\npassword = \"mmspass\"\nnumbers = \"International\"\nphone1 = \"+4913800000001\"\nemail = \"cam@example.com\""
  "mms-domestic-auto|model = 4\nfile = \"setup.dat\"\nmode = \"Auto\"\ncountry = \"Deutschland\"\noperator = \"O2\"\nnumbers = \"Domestic\"\nphone1 = \"13800000001\"\nphone2 = \"13900000002\""
  "smtp|model = 4\nfile = \"smtp.dat\"\nmode = \"Manual\"\napn = \"gprs.example\"\naccount = \"gprsuser\"\npassword = \"gprspass\"\nserver = \"smtp.example.com\"\nport = \"25\"\nsender_email = \"cam@example.com\"\nsender_password = \"mailpass\"\nrecipient = \"me@example.com\"\nphone = \"13800000004\"\npictures_per_day = 7"
  "chinese-text|model = 1\nfile = \"setup.dat\"\nmode = \"Manual\"\nurl = \"http://彩信.example.cn\"\napn = \"中国移动\"\ngateway = \"10.0.0.172\"\nport = \"80\"\naccount = \"用户\"\nphone1 = \"13800000001\""
)

for c in "${cases[@]}"; do
  name=${c%%|*}
  dir="$tmp/$name/Карта 卡片 é"  # the folder name in three scripts
  mkdir -p "$dir" "$tmp/$name/linux"
  printf '%b\n' "${c#*|}" >"$tmp/$name/in.toml"
  file=$(sed -n 's/^file = "\(.*\)"$/\1/p' "$tmp/$name/in.toml")

  "$WINE" "$WINDOWS_CLI" generate "$(winpath "$tmp/$name/in.toml")" --out "$(winpath "$dir")" \
    >"$tmp/$name/win.out" 2>"$tmp/$name/win.err" ||
    { cat "$tmp/$name/win.out" "$tmp/$name/win.err"; fail "$name: the Windows generate failed"; }
  [ -f "$dir/$file" ] || fail "$name: no $file in the non-ASCII folder"

  frozen=()
  if [ "$file" = menu.dat ]; then
    # bytes 14..19: year - 2010, month, day, hour, minute, second
    read -r y mo d h mi s < <(od -An -tu1 -j14 -N6 "$dir/$file")
    frozen=(faketime -f "$(printf '%04d-%02d-%02d %02d:%02d:%02d' $((y + 2010)) "$mo" "$d" "$h" "$mi" "$s")")
  fi
  "${frozen[@]}" "$LINUX_CLI" generate "$tmp/$name/in.toml" --out "$tmp/$name/linux" \
    >"$tmp/$name/linux.out" 2>"$tmp/$name/linux.err" ||
    { cat "$tmp/$name/linux.out" "$tmp/$name/linux.err"; fail "$name: the Linux generate failed"; }
  cmp "$dir/$file" "$tmp/$name/linux/$file" || fail "$name: $file differs between Windows and Linux"
  diff <(tr -d '\r' <"$tmp/$name/win.out") "$tmp/$name/linux.out" ||
    fail "$name: the programs report the write differently"
  if [ "$name" = chinese-text ]; then  # stored in code page 936, read back as written
    "$LINUX_CLI" inspect "$dir/$file" | grep -q '"中国移动"' ||
      fail "$name: the Chinese text does not read back"
  fi
  echo "ok: $name ($file, $(stat -c %s "$dir/$file") bytes)"
done
