#!/usr/bin/env bash
# Installs what building, running and testing need, from the distribution's packages.
#   scripts/deps.sh             the Linux build, its tests and tools
#   scripts/deps.sh --windows   also the Windows cross build (MinGW-w64, GoogleTest's sources,
#                               NSIS) and Wine to run its programs
# Only missing packages are installed; uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
  libwxgtk3.2-dev libgtk-3-dev libglib2.0-dev fonts-wqy-microhei
  xvfb xauth xdotool imagemagick faketime fiu-utils util-linux jq
  librsvg2-bin help2man desktop-file-utils appstream libtomlplusplus-dev
)
if [ "${1:-}" = --windows ]; then
  packages+=(g++-mingw-w64-x86-64-posix wine64 googletest nsis)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
