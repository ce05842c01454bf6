#!/usr/bin/env bash
# The game in a real window on a virtual display, played with the mouse: the splash and the lobby,
# play, the new farm's reward, the pause button's leave question, yes, and the lobby again; then the
# farm must be in the store. Then, on that farm raised to level 8, the shop: a plot is bought by
# dragging its card onto the farm, and is in the store once the farm is left. Skips (exit 77) when the
# display tools are not installed.
#
#   EndToEnd.sh PROGRAM WORK_DIR
set -euo pipefail

readonly kSkip=77
readonly kWidth=1280
readonly kHeight=720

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
game_pid=

fail() {
  echo "FAILED: $*" >&2
  echo "--- the game's log" >&2
  cat "$log" >&2 2>/dev/null || true
  echo "--- the game's output" >&2
  tail -n 20 "$work/game.out" >&2 2>/dev/null || true
  exit 1
}

source "$(dirname "$0")/Common.sh"

stop_game() {
  [[ -n "$game_pid" ]] || return 0
  stop_program "$game_pid"
  game_pid=
}
trap stop_game EXIT

readonly play_button=$(point 0.5 0.5 0 -80)       # the lobby's play button, centred at (0, -80)
readonly reward_ok=$(point 0.5 0.5 0 -148)        # the 440x400 reward board's OK: 60 tall, 22 above its bottom
readonly pause_button=$(point 1 1 -37 -35)        # 54x54, 10 in from the right and 8 down from the top
readonly leave_yes=$(point 0.5 0.5 -95 -80)       # the leave question's yes, at (-95, -80) on its centred board
readonly shop_button=$(point 1 0 -56 56)          # 88x88, 12 in from the right and 12 up from the bottom
readonly plot_card=$(point 0.5 0 -316 101)        # the shop's first card, the plot: 112x150 on its page

# Waits until the log says `scene NAME loads` at least COUNT times.
wait_for_scene() {
  local name=$1 count=$2 seconds=$3
  for _ in $(seq $((seconds * 5))); do
    (( $(loads "$name") >= count )) && return 0
    sleep 0.2
  done
  fail "the scene $name did not load (time out after $seconds s)"
}

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" --data-dir "$data" --size "${kWidth}x${kHeight}" \
  >"$work/game.out" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Tillhaven$' | head -n 1) || fail "no window called Tillhaven"

wait_for_scene Menu 1 15
# The lobby's button works once the lobby has finished loading: tap until the farm loads.
for _ in $(seq 15); do
  (( $(loads Tillhaven) >= 1 )) && break
  tap "$play_button"
  sleep 1
done
wait_for_scene Tillhaven 1 5

# The new farm's reward board opens after a moment; each round closes it if it is open, asks to
# leave and says yes, until the lobby loads again.
sleep 2
for _ in $(seq 6); do
  (( $(loads Menu) >= 2 )) && break
  tap "$reward_ok"
  sleep 1
  tap "$pause_button"
  sleep 1
  tap "$leave_yes"
  sleep 1.5
done
wait_for_scene Menu 2 5
last_farm=$(grep -n "scene Tillhaven loads" "$log" | tail -n 1 | cut -d: -f1)
last_lobby=$(grep -n "scene Menu loads" "$log" | tail -n 1 | cut -d: -f1)
(( last_lobby > last_farm )) || fail "the lobby did not show after the farm"

# SDL takes the end signal for the window's close button: the game quits as the player does, and the
# data folder is free again once it has gone.
stop_game
tail -n 1 "$log" | grep -q "the application quits" || fail "the game did not quit as a player does"
[[ -s "$data/farm.db" ]] || fail "no farm.db in the data folder"
# A new farm is at level 0 until its first reward: level 1 right after play is the saved farm.
printf 'play\nexpect level == 1\nexpect ruby >= 100\n' |
  "$program" --headless --script - --data-dir "$data" >"$work/restore.out" 2>&1 ||
  fail "the saved farm did not come back: $(cat "$work/restore.out")"
# A press that moves from a point to another in steps, over about STEPS x 30 ms, and lets go there.
slow_drag() {
  local from_x=$1 from_y=$2 to_x=$3 to_y=$4 steps=$5
  xdotool mousemove --window "$window" "$from_x" "$from_y"
  sleep 0.1
  xdotool mousedown 1
  for i in $(seq "$steps"); do
    xdotool mousemove --window "$window" $((from_x + (to_x - from_x) * i / steps)) $((from_y + (to_y - from_y) * i / steps))
    sleep 0.03
  done
  sleep 0.2
  xdotool mouseup 1
}

# The same farm at level 8, where the shop sells six plots more; no holiday greets it this year.
year=$(date +%Y)
{
  printf 'store set Level int 8\nstore set Gold int 3000\nstore set change_gold_save int 1\n'
  printf 'store set Mchuong0 int 12\nstore set Nchuong0 int 6\nstore set FIRST_PLAY int 1\n'
  for day in 1-1 14-2 8-3 1-5 25-12; do printf 'store set %s int %s\n' "$day" "$year"; done
} | "$program" --headless --script - --data-dir "$data" >"$work/shop-setup.out" 2>&1 ||
  fail "the level-8 farm could not be set up: $(cat "$work/shop-setup.out")"

farms=$(loads Tillhaven)
lobbies=$(loads Menu)
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" --data-dir "$data" --size "${kWidth}x${kHeight}" \
  >"$work/game.out" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Tillhaven$' | head -n 1) || fail "no window called Tillhaven"
wait_for_scene Menu $((lobbies + 1)) 15
for _ in $(seq 15); do
  (( $(loads Tillhaven) > farms )) && break
  tap "$play_button"
  sleep 1
done
wait_for_scene Tillhaven $((farms + 1)) 5
sleep 2
tap "$shop_button"
sleep 1
# Held and dragged up onto the free ground right of the shop building (the farm's point (10, 3)).
read -r card_x card_y <<<"$plot_card"
slow_drag "$card_x" "$card_y" 1036 252 24
sleep 1
for _ in $(seq 6); do
  (( $(loads Menu) > lobbies + 1 )) && break
  tap "$pause_button"
  sleep 1
  tap "$leave_yes"
  sleep 1.5
done
wait_for_scene Menu $((lobbies + 2)) 5
stop_game
printf 'play\nexpect level == 8\nexpect shop.arrayNumberShopChuong[0] == 7\nexpect gold == 2999\nexpect plots[6].active == true\nexpect plots[6].x > 8\nexpect plots[6].x < 12\nexpect plots[6].y > 1\nexpect plots[6].y < 5\n' |
  "$program" --headless --script - --data-dir "$data" >"$work/shop.out" 2>&1 ||
  fail "the plot bought in the window is not on the saved farm: $(cat "$work/shop.out")"

echo "the window game went from the lobby to the farm and back, and saved the farm; its shop sold a plot, put down where it was dragged"
