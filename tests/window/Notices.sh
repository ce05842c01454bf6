#!/usr/bin/env bash
# Desktop notices: the game in a real window on a virtual display, with a private session bus and a
# real notification service (dunst) on it. The farm has a plot of wheat about to ripen; the window is
# hidden (as minimised), the wheat ripens, and the service must be asked to show a notice that says
# so. A click on the notice (dunst's default action) shows the window again. Skips (exit 77) when the
# display, bus or service tools are not installed.
#
#   Notices.sh PROGRAM WORK_DIR
set -euo pipefail

readonly kSkip=77
readonly kWidth=1280
readonly kHeight=720

program=$1
work=$2

if [[ -z "${TILLHAVEN_ON_DISPLAY:-}" ]]; then
  for tool in xvfb-run xauth xdotool dbus-run-session dbus-monitor dbus-send dunst dunstctl; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed (scripts/deps.sh --tests installs it)"
      exit "$kSkip"
    fi
  done
  rm -rf "$work"
  mkdir -p "$work/data"
  exec env TILLHAVEN_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- bash "$0" "$@"
fi

data=$work/data
log=$data/tillhaven.log
game_pid=
helper_pids=()

fail() {
  echo "FAILED: $*" >&2
  echo "--- the game's log" >&2
  cat "$log" >&2 2>/dev/null || true
  echo "--- what the bus carried" >&2
  tail -n 40 "$work/monitor.log" >&2 2>/dev/null || true
  exit 1
}

source "$(dirname "$0")/Common.sh"

stop_all() {
  [[ -n "$game_pid" ]] && stop_program "$game_pid"
  for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_all EXIT

readonly play_button=$(point 0.5 0.5 0 -80)

# Waits up to SECONDS for COMMAND to succeed.
wait_until() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 5))); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

# The notification service on the private bus (the bus starts dunst at the first call), and a watch
# on what the game asks of it.
service_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.Notifications /org/freedesktop/Notifications \
    org.freedesktop.Notifications.GetServerInformation >/dev/null 2>&1
}
wait_until 10 service_up || fail "the notification service did not start"
dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
  >"$work/monitor.log" 2>&1 &
helper_pids+=($!)

# A level-1 farm whose first plot was sown with wheat 85 s ago: it ripens 36 s from now, time enough
# for a slow machine to open the farm and hide the window first.
sown_at=$(date +%s)
sown=$(date -d '-85 seconds' '+%Y-%m-%d %H:%M:%S')
{
  echo 'store set Level int 1'
  echo 'store set Gold int 2000'
  echo 'store set Ruby int 100'
  echo 'store set change_gold_save int 1'
  echo 'store set Patch0enable text True'
  echo 'store set Patch0state text True'
  echo 'store set Patch0namechild text Wheat'
  echo "store set Patch0timestart text \"$sown\""
} | "$program" --headless --script - --data-dir "$data" >"$work/setup.out" 2>&1 || fail "setup: $(cat "$work/setup.out")"

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" --data-dir "$data" --size "${kWidth}x${kHeight}" \
  >"$work/game.out" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Tillhaven$' | head -n 1) || fail "no window called Tillhaven"
lobby_up() { (( $(loads Menu) >= 1 )); }
wait_until 15 lobby_up || fail "the lobby did not load"
for _ in $(seq 15); do
  (( $(loads Tillhaven) >= 1 )) && break
  tap "$play_button"
  sleep 1
done
(( $(loads Tillhaven) >= 1 )) || fail "the farm did not load"
grep -q "desktop notices go to" "$log" || fail "the game found no notification service"
sleep 1
grep -q "Wheat is ready" "$work/monitor.log" && fail "a notice was sent while the window was in front"

# Out of sight: the window is hidden, as a minimised one is, and the wheat ripens.
(( $(date +%s) - sown_at < 34 )) || fail "the farm took too long to open: the wheat ripened in front of the player"
xdotool windowunmap "$window"
notified() { grep -q "Wheat is ready on 1 plot" "$work/monitor.log"; }
wait_until 60 notified || fail "no notice that the wheat is ready"
(( $(grep -c "member=Notify" "$work/monitor.log") == 1 )) || fail "more than one notice was sent"

# A click on the notice brings the window back.
shown() { xdotool search --onlyvisible --name '^Tillhaven$' >/dev/null; }
shown && fail "the window showed before the notice was clicked"
sleep 1
dunstctl action 0
wait_until 10 shown || fail "the window did not come back after a click on the notice"
echo "the hidden window's farm told the desktop that its wheat was ready, and a click brought it back"
