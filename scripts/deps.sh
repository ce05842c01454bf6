#!/usr/bin/env bash
# Makes sure the Debian packages that Tillhaven needs are installed. As root it installs the missing
# ones with apt-get; otherwise it prints the apt-get line to run and fails.
#
# What builds and runs the game is written once, in debian/control: the source's Build-Depends
# (less debhelper, which only the package's own build uses) and the packages the game depends on by
# name (its fonts). --tests adds what the tests, benchmarks and fuzz targets use; --package what
# builds and checks the Debian package (scripts/package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# The package names of a field of debian/control, one a line: versions, architectures, profiles,
# alternatives after the first and substitution variables dropped.
control_field() {
  awk -v field="$1" '
    /^[^ \t]/ { on = index($0, field ":") == 1; if (on) print substr($0, length(field) + 2); next }
    on { print }
  ' debian/control | tr ',' '\n' | sed -e 's/|.*//' -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' |
    tr -d ' \t' | grep -v -e '^$' -e '^\${' -e '^debhelper'
}

mapfile -t packages < <(echo build-essential; control_field Build-Depends; control_field Depends)
if [[ "${1:-}" == "--tests" ]]; then
  # clang and its runtime build the fuzz targets (libFuzzer); the game and its tests stay with GCC.
  # xfonts-base gives the virtual display the fonts that SDL's message box draws with; python3's csv
  # module reads the farm book's CSV back as a spreadsheet would.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils xfonts-base imagemagick
             clang libclang-rt-14-dev dbus-daemon dbus-bin dunst desktop-file-utils appstream libglib2.0-bin
             man-db faketime clang-format-14 python3)
elif [[ "${1:-}" == "--package" ]]; then
  packages+=(debhelper dpkg-dev fakeroot lintian appstream man-db)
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
