#!/usr/bin/env bash
# The game in a real window on a virtual display, played with the mouse on an ordinary day: the
# splash and the lobby, play, the new farm's reward, the pause button's leave question, yes, and the
# lobby again; then the farm must be in the store. Then, on that farm raised to level 8, the shop: a
# plot is bought by dragging its card onto the farm, and is in the store once the game is closed.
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

# A new farm: its reward board opens a moment after the farm starts; close it, then leave.
start_game "$kOrdinaryDay"
play_farm
tap PopupReward/btnQuit
tap btnPause
tap PopupExitGame/btnYes
wait_for_scene Menu 10

# SDL takes the end signal for the window's close button: the game quits as the player does, and the
# data folder is free again once it has gone.
stop_game
tail -n 1 "$log" | grep -q "the application quits" || fail "the game did not quit as a player does"
[[ -s "$data/farm.db" ]] || fail "no farm.db in the data folder"
# A new farm is at level 0 until its first reward: level 1 right after play is the saved farm.
printf 'play\nexpect level == 1\nexpect ruby >= 100\n' | headless "the saved farm did not come back"

# The same farm at level 8, where the shop sells six plots more.
printf 'store set Level int 8\nstore set Gold int 3000\nstore set change_gold_save int 1\nstore set Mchuong0 int 12\nstore set Nchuong0 int 6\nstore set FIRST_PLAY int 1\n' |
  headless "the level-8 farm could not be set up"

start_game "$kOrdinaryDay"
play_farm
tap btnShop
# Held and dragged up onto the free ground right of the shop building (the farm's point (10, 3)).
read -r card_x card_y <<<"$(wait_for_control PopupShop/Patch)"
read -r ground_x ground_y <<<"$(world_at 10 3)" || fail "the farm reports no view"
slow_drag "$card_x" "$card_y" "$ground_x" "$ground_y" 24
# The copy is paid for once it is put down, and the log says so.
wait_until 5 grep -q "Patch bought for" "$log" || fail "the plot dragged out of the shop was not bought"
stop_game
printf 'play\nexpect level == 8\nexpect shop.arrayNumberShopChuong[0] == 7\nexpect gold == 2999\nexpect plots[6].active == true\nexpect plots[6].x > 8\nexpect plots[6].x < 12\nexpect plots[6].y > 1\nexpect plots[6].y < 5\n' |
  headless "the plot bought in the window is not on the saved farm"

echo "the window game went from the lobby to the farm and back, and saved the farm; its shop sold a plot, put down where it was dragged"
