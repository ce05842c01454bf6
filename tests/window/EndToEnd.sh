#!/usr/bin/env bash
# The game in a real window on a virtual display, played with the mouse on an ordinary day: the
# splash and the lobby, play, the new farm's reward, the wheel and the zoom keys, a sunflower bought
# from the shop by dragging its card onto the farm, the pause button's leave question, yes, and the
# lobby again; then the farm must be in the store with its sunflower.
# The game reports where its controls are, so the test taps them wherever the builders put them.
# Skips (exit 77) when the display tools are not installed.
#
#   EndToEnd.sh PROGRAM WORK_DIR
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
  cat "$log" >&2 2>/dev/null || true
  echo "--- the game's output" >&2
  tail -n 20 "$work/game.out" >&2 2>/dev/null || true
  echo "--- where the controls were" >&2
  cat "$targets" >&2 2>/dev/null || true
  exit 1
}

source "$(dirname "$0")/Common.sh"
trap stop_game EXIT

# A new farm: its reward board opens a moment after the farm starts; close it, buy a sunflower
# from the shop by dragging its card onto the farm, then leave.
start_game "$kOrdinaryDay"
play_farm
tap PopupReward/btnQuit
# The mouse wheel over the farm brings it 1.1 times closer a notch; the - and + keys take it farther
# and bring it back.
readonly kScale=45
wait_until 5 view_scale_is "$kScale" || fail "the farm opened at $(view_scale) pixels a unit, not $kScale"
xdotool mousemove --window "$window" $((kWidth / 2)) $((kHeight / 2))
xdotool click 4
wait_until 2 view_scale_is 49.5 || fail "a notch of the wheel left the view at $(view_scale) pixels a unit"
xdotool key --window "$window" minus minus
wait_until 2 view_scale_is 40.9091 || fail "two presses of - left the view at $(view_scale) pixels a unit"
xdotool key --window "$window" plus
wait_until 2 view_scale_is "$kScale" || fail "+ left the view at $(view_scale) pixels a unit"
tap btnShop
tap PopupShop/btnTrangTri
# Held and dragged up onto the free ground left of the shop building (the farm's point (8, 2)).
read -r card_x card_y <<<"$(wait_for_control PopupShop/Sunflower)"
read -r ground_x ground_y <<<"$(world_at 8 2)" || fail "the farm reports no view"
slow_drag "$card_x" "$card_y" "$ground_x" "$ground_y" 24
# The copy is paid for once it is put down, and the log says so.
wait_until 5 grep -q "Sunflower bought for" "$log" || fail "the sunflower dragged out of the shop was not bought"
tap btnPause
tap_until PopupExitGame/btnYes scene_is Menu

# SDL takes the end signal for the window's close button: the game quits as the player does, and the
# data folder is free again once it has gone.
stop_game
tail -n 1 "$log" | grep -q "the application quits" || fail "the game did not quit as a player does"
[[ -s "$data/farm.db" ]] || fail "no farm.db in the data folder"
# A new farm is at level 0 until its first reward: level 1 right after play is the saved farm, with
# its sunflower where it was put down.
printf '%s\n' play 'expect level == 1' 'expect ruby >= 100' \
  'expect decorations[0].active == true' 'expect decorations[0].x > 6' 'expect decorations[0].x < 10' \
  'expect decorations[0].y > 0' 'expect decorations[0].y < 4' |
  headless "the farm played in the window did not come back as it was left"

echo "the window game went from the lobby to the farm and back, and saved the farm; its shop sold a sunflower, put down where it was dragged"
