#!/usr/bin/env bash
# `cmake --install` into a fresh prefix lays the game out as a desktop game: the program, its assets
# where the program looks for them, a valid desktop entry that starts the program with a PATH that
# lacks the prefix's bin/ (as after a per-user install), the icon in the hicolor theme and valid
# AppStream metainfo and a manual page with the options of --help; the installed program then plays
# a farm. The prefix has a space in its name, as a home folder may.
#
#   InstallTree.sh BUILD_DIR WORK_DIR
set -euo pipefail

build=$1
work=$2
prefix="$work/pre fix"
entry="$prefix/share/applications/tillhaven.desktop"
metainfo="$prefix/share/metainfo/invalid.tillhaven.Tillhaven.metainfo.xml"
manual="$prefix/share/man/man6/tillhaven.6"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$prefix" >"$work/install.out" 2>&1 || fail "cmake --install: $(cat "$work/install.out")"

for file in bin/tillhaven share/games/tillhaven share/applications/tillhaven.desktop \
  share/icons/hicolor/scalable/apps/tillhaven.svg share/icons/hicolor/48x48/apps/tillhaven.png \
  share/icons/hicolor/256x256/apps/tillhaven.png share/metainfo/invalid.tillhaven.Tillhaven.metainfo.xml \
  share/man/man6/tillhaven.6; do
  [[ -e "$prefix/$file" ]] || fail "$file was not installed"
done
[[ -x "$prefix/bin/tillhaven" ]] || fail "bin/tillhaven is not a program"
# Under ~/.local, share/tillhaven is the player's data folder, where the farm is kept.
[[ ! -e "$prefix/share/tillhaven" ]] || fail "something was installed into share/tillhaven, the player's data folder"
grep -qxF "Exec=\"$prefix/bin/tillhaven\"" "$entry" || fail "the desktop entry's Exec is not the installed program: $(grep ^Exec "$entry")"
grep -qxF "TryExec=$prefix/bin/tillhaven" "$entry" || fail "the desktop entry's TryExec is not the installed program"
grep -qx 'Icon=tillhaven' "$entry" || fail "the desktop entry has not the game's icon"
for lang in vi ko ru de id ar; do
  grep -q "^Name\[$lang\]=" "$entry" && grep -q "^Comment\[$lang\]=" "$entry" ||
    fail "the desktop entry has no name or comment in $lang"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "the desktop entry is not valid"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$work/metainfo.out" 2>&1 || fail "the metainfo is not valid: $(cat "$work/metainfo.out")"
fi

# The manual page reads without a warning, and its options are those of --help.
if command -v man >/dev/null; then
  # man-db's sandbox refuses what a test may preload (faketime's clock).
  MAN_DISABLE_SECCOMP=1 LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -l "$manual" >"$work/manual.txt" 2>"$work/manual.err" ||
    fail "man -l: $(cat "$work/manual.err")"
  [[ ! -s "$work/manual.err" ]] || fail "the manual page has warnings: $(cat "$work/manual.err")"
  manual_options=$(sed -n '/^OPTIONS/,/^[A-Z]/p' "$work/manual.txt" | grep -oE '^ +--[a-z-]+' | tr -d ' ')
  help_options=$("$prefix/bin/tillhaven" --help | grep -oE '^  --[a-z-]+' | tr -d ' ')
  [[ -n "$help_options" && "$manual_options" == "$help_options" ]] ||
    fail "the manual page's options are not those of --help: $(diff <(echo "$manual_options") <(echo "$help_options"))"
fi

# The desktop's launcher (GLib's, as GNOME's menu uses) starts the entry for a player whose PATH
# lacks the prefix's bin/. With no display the game cannot open its window, but it starts: it takes
# its data folder and writes its log there.
if command -v gio >/dev/null; then
  home=$work/home
  mkdir -p "$home"
  env -i HOME="$home" XDG_DATA_HOME="$home/data" PATH=/usr/bin:/bin gio launch "$entry" >"$work/launch.out" 2>&1 ||
    fail "gio launch: $(cat "$work/launch.out")"
  for _ in $(seq 50); do
    [[ -e "$home/data/tillhaven/tillhaven.log" ]] && break
    sleep 0.1
  done
  [[ -e "$home/data/tillhaven/tillhaven.log" ]] || fail "the desktop entry did not start the game with PATH=/usr/bin:/bin"
fi

printf 'play\nwait 2\nexpect level == 1\n' |
  "$prefix/bin/tillhaven" --headless --script - --data-dir "$work/data" --clock "2026-06-10 10:00:00" \
    >"$work/play.out" 2>&1 ||
  fail "the installed program did not play: $(cat "$work/play.out")"
echo "cmake --install laid out the program, its assets, the desktop entry, the icon and the metainfo; the entry starts the program without it on the PATH, and the program plays"
