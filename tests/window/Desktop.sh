#!/usr/bin/env bash
# What the desktop sees of the game, in a real window on a virtual display with a private session
# bus: the window's title, class (the desktop entry's StartupWMClass) and icon; no hold on the screen
# saver while windowed, and one in the game's name in full screen; and a second copy started on the
# same data folder shows a message box that says why it cannot start, and ends with status 1 once
# the box is closed, while the first plays on. Skips (exit 77) when the display or bus tools are not
# installed.
#
#   Desktop.sh PROGRAM WORK_DIR
set -euo pipefail

readonly kSkip=77

work=$2

if [[ -z "${TILLHAVEN_ON_DISPLAY:-}" ]]; then
  for tool in xvfb-run xauth xdotool xprop xwininfo import dbus-run-session dbus-monitor; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed (scripts/deps.sh --tests installs it)"
      exit "$kSkip"
    fi
  done
  rm -rf "$work"
  mkdir -p "$work"
  exec env TILLHAVEN_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- bash "$0" "$@"
fi

data=$work/data
log=$data/tillhaven.log
second_pid=
helper_pid=

fail() {
  echo "FAILED: $*" >&2
  for out in "$work"/*.out; do
    echo "--- $out" >&2
    tail -n 20 "$out" >&2
  done
  exit 1
}

source "$(dirname "$0")/Common.sh"

stop_all() {
  stop_game
  [[ -n "$second_pid" ]] && kill -KILL "$second_pid" 2>/dev/null
  [[ -n "$helper_pid" ]] && kill "$helper_pid" 2>/dev/null
  return 0
}
trap stop_all EXIT

# The program under another file name: SDL would name the window's class after it.
program=$work/farm-game
ln "$1" "$program" 2>/dev/null || cp "$1" "$program"

# The message box: a dialog window called Tillhaven (SDL writes its name in a way xdotool's search
# does not read, so it is found in the tree of windows).
box=
find_box() {
  local id
  for id in $(xwininfo -root -tree | awk '/"Tillhaven"/ { print $1 }'); do
    if xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
      box=$id
      return 0
    fi
  done
  return 1
}

dbus-monitor --session "type='method_call',interface='org.freedesktop.ScreenSaver'" >"$work/monitor.out" 2>&1 &
helper_pid=$!
sleep 0.3

start_game "$kOrdinaryDay" --no-notifications
xprop -id "$window" WM_CLASS | grep -qF '"tillhaven", "tillhaven"' ||
  fail "the window's class is not tillhaven: $(xprop -id "$window" WM_CLASS)"
# The icon is set a moment after the window is made.
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q "Icon (128 x 128)"; }
wait_until 5 has_icon || fail "the window has not the game's icon"
sleep 0.5
grep -q "member=Inhibit" "$work/monitor.out" && fail "the windowed game holds the screen saver off"

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" --data-dir "$data" --clock "$kOrdinaryDay" \
  >"$work/second.out" 2>&1 &
second_pid=$!
wait_until 10 find_box || fail "the second copy showed no message box"
import -window root "$work/box.png"
kill -0 "$second_pid" 2>/dev/null || fail "the second copy ended before its box was closed"
xdotool key --window "$box" Return
second_ended() { ! kill -0 "$second_pid" 2>/dev/null; }
wait_until 5 second_ended || fail "the second copy did not end once its box was closed"
status=0
wait "$second_pid" || status=$?
second_pid=
(( status == 1 )) || fail "the second copy ended with status $status, not 1"
grep -q "another copy of Tillhaven is already using the data folder" "$work/second.out" ||
  fail "the second copy did not say why on standard error"
kill -0 "$game_pid" 2>/dev/null || fail "the first copy ended"
stop_game

start_game "$kOrdinaryDay" --no-notifications --fullscreen
inhibited() { grep -A1 "member=Inhibit" "$work/monitor.out" | grep -q 'string "Tillhaven"'; }
wait_until 10 inhibited || fail "the game in full screen did not hold the screen saver off in its own name"
echo "the window has its title, class and icon, lets the screen saver run until full screen, and a second copy says in a box why it cannot start"
