#!/usr/bin/env bash
# `cmake --install` into a fresh prefix lays the game out as a desktop game: the program, its assets
# where the program looks for them, a valid desktop entry and the icon in the hicolor theme; the
# installed program then plays a farm.
#
#   InstallTree.sh BUILD_DIR WORK_DIR
set -euo pipefail

build=$1
work=$2
prefix=$work/prefix

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$prefix" >"$work/install.out" 2>&1 || fail "cmake --install: $(cat "$work/install.out")"

for file in bin/tillhaven share/tillhaven/assets share/applications/tillhaven.desktop \
  share/icons/hicolor/scalable/apps/tillhaven.svg share/icons/hicolor/48x48/apps/tillhaven.png \
  share/icons/hicolor/256x256/apps/tillhaven.png; do
  [[ -e "$prefix/$file" ]] || fail "$file was not installed"
done
[[ -x "$prefix/bin/tillhaven" ]] || fail "bin/tillhaven is not a program"
grep -qx 'Exec=tillhaven' "$prefix/share/applications/tillhaven.desktop" || fail "the desktop entry does not start tillhaven"
grep -qx 'Icon=tillhaven' "$prefix/share/applications/tillhaven.desktop" || fail "the desktop entry has not the game's icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/tillhaven.desktop" || fail "the desktop entry is not valid"
fi

printf 'play\nwait 2\nexpect level == 1\n' |
  "$prefix/bin/tillhaven" --headless --script - --data-dir "$work/data" --clock "2026-06-10 10:00:00" \
    >"$work/play.out" 2>&1 ||
  fail "the installed program did not play: $(cat "$work/play.out")"
echo "cmake --install laid out the program, its assets, the desktop entry and the icon, and the program plays"
