#!/usr/bin/env bash
# The settings and the keys in a real window on a virtual display: the popup's full screen and F11,
# the window's size and place, and what the popup changed, all kept for the next start; the help
# card opened with "?" and closed with F1; the shop opened with S. Skips (exit 77) when the display
# tools are not installed.
#
#   Settings.sh PROGRAM WORK_DIR
set -euo pipefail

readonly kSkip=77

program=$1
work=$2

if [[ -z "${TILLHAVEN_ON_DISPLAY:-}" ]]; then
  for tool in xvfb-run xauth xdotool; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed (scripts/deps.sh --tests installs it)"
      exit "$kSkip"
    fi
  done
  rm -rf "$work"
  mkdir -p "$work/data"
  exec env TILLHAVEN_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$@"
fi

data=$work/data
log=$data/tillhaven.log

fail() {
  echo "FAILED: $*" >&2
  echo "--- the game's log" >&2
  tail -n 30 "$log" >&2 2>/dev/null || true
  echo "--- the game's output" >&2
  tail -n 20 "$work/game.out" >&2 2>/dev/null || true
  echo "--- where the controls were" >&2
  cat "$targets" >&2 2>/dev/null || true
  exit 1
}

source "$(dirname "$0")/Common.sh"
trap stop_game EXIT

# As a player starts it, with no size asked for: the window opens as it was left.
start_as_left() {
  targets=$work/targets
  rm -f "$targets"
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" --data-dir "$data" --clock "$kOrdinaryDay" \
    --report-targets "$targets" --no-notifications "$@" >"$work/game.out" 2>&1 &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --name '^Tillhaven$' | head -n 1) || fail "no window called Tillhaven"
}

# "X Y W H" of the window on the screen.
geometry() {
  xdotool getwindowgeometry "$window" | awk '
    /Position:/ { split($2, p, ","); x = p[1]; y = p[2] }
    /Geometry:/ { split($2, g, "x"); w = g[1]; h = g[2] }
    END { print x, y, w, h }'
}
size_is() { [[ "$(geometry | cut -d' ' -f3-)" == "$1 $2" ]]; }
# The screen the game draws on, as it reports it: the whole display in full screen (with no window
# manager under Xvfb, the X window itself keeps its size).
screen_is() { grep -q "^screen $1 $2\$" "$targets" 2>/dev/null; }
gone() { [[ -z "$(control_place "$1")" ]]; }
# Keys reach the window with the keyboard focus; with no window manager, the pointer gives it.
press_key() {
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key "$1"
}

full_is() { grep -q "^fullscreen $1\$" "$targets" 2>/dev/null; }

start_as_left
wait_for_scene Menu 15
wait_until 5 size_is 1280 720 || fail "a first start opened at $(geometry), not 1280x720"

# Full screen from the settings, and back with F11; the sounds off and German, from the popup.
tap btnSettings
tap PopupSettings/tglSound
tap PopupSettings/lang_de
tap PopupSettings/tglFullscreen
wait_until 5 full_is 1 || fail "the settings' full screen did not make the window full screen"
wait_until 5 screen_is 1280 800 || fail "in full screen the game does not draw on the whole display"
press_key F11
wait_until 5 full_is 0 || fail "F11 did not bring the window back from full screen"
tap PopupSettings/btnQuit
wait_until 5 gone PopupSettings/btnQuit || fail "the settings did not close"

# The window is made smaller and moved; the help card comes with "?" and goes with F1.
xdotool windowsize "$window" 1000 600
xdotool windowmove "$window" 50 40
wait_until 5 screen_is 1000 600 || fail "the game did not follow the window's new size"
press_key question
wait_for_control PopupHelp/btnQuit >/dev/null
press_key F1
wait_until 5 gone PopupHelp/btnQuit || fail "F1 did not close the help card"
stop_game
printf 'expect settings.sound == false\nexpect settings.language == "de"\nexpect lang == "de"\nexpect settings.window.width == 1000\nexpect settings.window.height == 600\nexpect settings.window.fullscreen == false\n' |
  headless "what the settings popup changed, or the window's size, was not kept"

# It opens where it was left, and as large; in full screen after F11 there, keeping its own size
# for when it leaves full screen.
start_as_left
wait_for_scene Menu 15
[[ "$(geometry)" == "50 40 1000 600" ]] || fail "the window did not open where it was left: $(geometry)"
press_key F11
wait_until 5 full_is 1 || fail "F11 did not make the window full screen"
stop_game
printf 'expect settings.window.fullscreen == true\nexpect settings.window.width == 1000\nexpect settings.window.x == 50\n' |
  headless "the window left in full screen was not kept so"
start_as_left
wait_until 5 full_is 1 || fail "the window left in full screen did not open in full screen"
press_key F11
wait_until 5 full_is 0 || fail "F11 did not bring the window back from full screen"
# With no window manager SDL does not hear that the X window has its size back: it is told twice.
xdotool windowsize "$window" 990 600
wait_until 5 screen_is 990 600 || fail "the game did not follow the window's size"
xdotool windowsize "$window" 1000 600
wait_until 5 screen_is 1000 600 || fail "the game did not follow the window's size"

# On the farm the keys do what the buttons do.
play_farm
tap PopupReward/btnQuit
wait_until 5 gone PopupReward/btnQuit || fail "the reward board did not close"
press_key s
wait_for_control PopupShop/btnAnimal >/dev/null
stop_game

# A size asked for on the command line is for its run only.
start_game "$kOrdinaryDay" --no-notifications
wait_until 5 size_is 1280 720 || fail "--size did not open the window at its size: $(geometry)"
stop_game
printf 'expect settings.window.width == 1000\nexpect settings.window.height == 600\n' |
  headless "a size asked for on the command line was kept"

echo "the window keeps its size, place and full screen and the settings' changes; ?, F1, F11 and S do what they say"
