#!/usr/bin/env bash
# Builds the Debian package from a finished build, installs it on this machine, and checks
# what a user gets: both programs run from the system path, the desktop entry and the
# AppStream metadata pass their validators, the icon and the man page are in place.
# Removes the package again at the end. Uses sudo when not run as root.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")/../.." && pwd)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -f "$build"/quillmark-setup_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quillmark-setup_*.deb)
dpkg-deb --field "$deb" Depends | grep -q libwx || fail "the package's dependencies were not computed"

$sudo dpkg -i "$deb" >/dev/null
trap '$sudo dpkg -r quillmark-setup >/dev/null' EXIT

[ -x /usr/bin/quillmark-setup ] || fail "quillmark-setup is not installed"
/usr/bin/quillmark-cli --help | grep -q inspect || fail "the installed quillmark-cli gives no help"
/usr/bin/quillmark-cli inspect "$here/tests/fixtures/core/valid/menu.dat" >/dev/null ||
  fail "the installed quillmark-cli cannot read a card file"
# One generate plus inspect round with the installed program: a second card from the first,
# the same to the byte (the clock is frozen, as it is taken at generation).
card=$(mktemp -d)
trap '$sudo dpkg -r quillmark-setup >/dev/null; rm -rf "$card"' EXIT
mkdir "$card/1" "$card/2"
printf 'model = 16\nfile = "menu.dat"\ninterval = "30s"\ntimer1 = "06:30-18:45"\n' >"$card/cam.toml"
# -f: frozen, not started there.
at() { faketime -f '2024-05-06 07:08:09' "$@"; }
at /usr/bin/quillmark-cli generate "$card/cam.toml" --out "$card/1" >/dev/null ||
  fail "the installed quillmark-cli cannot generate"
/usr/bin/quillmark-cli inspect --settings --model 16 "$card/1/menu.dat" >"$card/back.toml" ||
  fail "the installed quillmark-cli cannot read settings back"
grep -qx "interval = '30s'" "$card/back.toml" && grep -qx "timer1 = '06:30-18:45'" "$card/back.toml" ||
  fail "the settings read back lack what was generated: $(cat "$card/back.toml")"
at /usr/bin/quillmark-cli generate "$card/back.toml" --out "$card/2" >/dev/null ||
  fail "the installed quillmark-cli refuses its own settings"
cmp -s "$card/1/menu.dat" "$card/2/menu.dat" || fail "the second card's menu.dat differs"
desktop-file-validate /usr/share/applications/example.quillmark.Setup.desktop
appstreamcli validate --no-net /usr/share/metainfo/example.quillmark.Setup.metainfo.xml >/dev/null ||
  fail "the AppStream metadata does not validate"
for f in /usr/share/icons/hicolor/scalable/apps/quillmark-setup.svg \
         /usr/share/icons/hicolor/128x128/apps/quillmark-setup.png \
         /usr/share/man/man1/quillmark-cli.1.gz; do
  [ -s "$f" ] || fail "$f is missing"
done
echo "PASS: $(basename "$deb")"
