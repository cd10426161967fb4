#!/usr/bin/env bash
# The resources linked into the Windows programs, read back from the built .exe files: the
# icon (id 1, every size from 16 to 256 pixels), the version resource (the project's version,
# maker and product) and the application manifest (well-formed; asInvoker; for the window
# program also version 6 of the common controls and per-monitor DPI awareness v2 with the
# per-monitor fallback).
# Needs: WINDRES, VERSION (1.2.3), WINDOWS_CLI, WINDOWS_GUI (empty while not built).
set -euo pipefail
command -v "${WINDRES:-}" >/dev/null || { echo "no windres at '${WINDRES:-}'"; exit 77; }
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "${WINDOWS_CLI:-}" ] || fail "no built quillmark-cli.exe at '${WINDOWS_CLI:-}'"

check() {
  local exe=$1 kind=$2 rc
  rc=$("$WINDRES" -J coff -i "$exe" -O rc) || fail "$exe: windres cannot read its resources"
  printf '%s\n' "$rc" | python3 -c '
import re, sys, xml.etree.ElementTree as ET
exe, kind, version = sys.argv[1:4]
rc = sys.stdin.read()
def fail(msg):
    sys.exit(f"FAIL: {exe}: {msg}")

group = re.search(r"^1 14 /\* RT_GROUP_ICON \*/\nBEGIN\n(.*?)^END", rc, re.S | re.M)
if not group:
    fail("no icon group with id 1")
sizes = sorted(int(w, 8) or 256 for w in re.findall(r"^\s*\"\\(\d+)\\", group.group(1), re.M))
if sizes != [16, 24, 32, 48, 64, 256]:
    fail(f"icon sizes {sizes}")

numeric = ", ".join(version.split(".") + ["0"])
if not re.search(rf"^ FILEVERSION {numeric}$", rc, re.M) or not re.search(rf"^ PRODUCTVERSION {numeric}$", rc, re.M):
    fail(f"the version resource does not hold {version}")
for key, value in (("FileVersion", version), ("ProductVersion", version),
                   ("CompanyName", "Quillmark Devices Co., Ltd"), ("ProductName", "Quillmark Setup"),
                   ("OriginalFilename", exe.rsplit("/", 1)[-1])):
    if f"VALUE \"{key}\", \"{value}\"" not in rc:
        fail(f"the version resource lacks {key} = {value}")

block = re.search(r"^1 24 /\* RT_MANIFEST \*/\nBEGIN\n(.*?)^END", rc, re.S | re.M)
if not block:
    fail("no application manifest with id 1")
text = "".join(bytes(s.replace("\"\"", "\""), "latin-1").decode("unicode_escape")
               for s in re.findall(r"^\s*\"(.*)\"$", block.group(1), re.M))
try:
    root = ET.fromstring(text.encode("latin-1"))
except ET.ParseError as e:
    fail(f"the manifest is not well-formed XML: {e}")
level = root.find(".//{urn:schemas-microsoft-com:asm.v3}requestedExecutionLevel")
if level is None or level.get("level") != "asInvoker":
    fail("the manifest does not ask for asInvoker")
if kind == "gui":
    controls = [a for a in root.iter("{urn:schemas-microsoft-com:asm.v1}assemblyIdentity")
                if a.get("name") == "Microsoft.Windows.Common-Controls"]
    if not controls or controls[0].get("version") != "6.0.0.0":
        fail("the manifest does not ask for version 6 of the common controls")
    awareness = root.find(".//{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness")
    if awareness is None or [s.strip() for s in awareness.text.split(",")] != ["PerMonitorV2", "PerMonitor"]:
        fail("the manifest does not declare per-monitor DPI awareness v2 with its fallback")
' "$exe" "$kind" "$VERSION" || exit 1
  echo "ok: $(basename "$exe")"
}

check "$WINDOWS_CLI" cli
if [ -n "${WINDOWS_GUI:-}" ]; then
  check "$WINDOWS_GUI" gui
fi
