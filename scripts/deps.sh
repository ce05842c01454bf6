#!/usr/bin/env bash
# Makes sure the Debian packages that Tillhaven needs are installed. As root it installs the missing
# ones with apt-get; otherwise it prints the apt-get line to run and fails.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsqlite3-dev nlohmann-json3-dev libpugixml-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libcairo2-dev libnotify-dev
  fonts-dejavu-core fonts-noto-color-emoji
)
if [[ "${1:-}" == "--tests" ]]; then
  # clang and its runtime build the fuzz targets (libFuzzer); the game and its tests stay with GCC.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick clang libclang-rt-14-dev
             dbus-daemon dbus-bin dunst desktop-file-utils faketime
             clang-format-14)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Tillhaven needs these Debian packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
