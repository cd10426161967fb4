#!/usr/bin/env bash
# The memory card on Windows: a folder mapped as drive Q: and typed as a floppy (Wine's
# removable drive) must be found as the card. Wine takes its drives and their types when its
# server starts, so this test has a Wine prefix of its own: made, given the drive, restarted.
# Needs: VOLUMES_TEST, WINE.
set -euo pipefail
tmp=$(mktemp -d)
export WINEPREFIX=$tmp/prefix WINEDEBUG=-all
wineserver=$(dirname "$WINE")/wineserver
command -v wineserver >/dev/null && wineserver=$(command -v wineserver)
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$tmp"' EXIT

"$WINE" wineboot -i >/dev/null 2>&1
mkdir "$tmp/card"
ln -s "$tmp/card" "$WINEPREFIX/dosdevices/q:"
"$WINE" reg add 'HKLM\Software\Wine\Drives' /v q: /d floppy /f >/dev/null
"$wineserver" -k
"$wineserver" -w
QM_CARD_DRIVE=Q: "$WINE" "$VOLUMES_TEST"
