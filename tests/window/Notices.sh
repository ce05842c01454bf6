#!/usr/bin/env bash
# Desktop notices: the game in a real window on a virtual display, with a private session bus and a
# real notification service (dunst) on it. The farm's first plot holds wheat a few seconds from ripe
# on the game's pinned clock; the window is hidden (as minimised), the wheat ripens, and the service
# must be asked to show a notice that says so. A click on the notice (dunst's default action) shows
# the window again. Skips (exit 77) when the display, bus or service tools are not installed.
#
#   Notices.sh PROGRAM WORK_DIR
set -euo pipefail

readonly kSkip=77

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
  stop_game
  for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_all EXIT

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

# Seconds since the epoch with a fraction, and the difference of two of them.
now() { echo "$EPOCHREALTIME"; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }

# A level-1 farm whose first plot was sown with wheat so long before the pinned clock that it ripens
# RIPENS_IN seconds after the game starts (wheat is ripe once more than two minutes have passed).
set_up_farm() {
  local ripens_in=$1 sown
  sown=$(date -d "@$(($(date -d "$kOrdinaryDay" +%s) - 121 + ripens_in))" '+%Y-%m-%d %H:%M:%S')
  printf '%s\n' 'store set Level int 1' 'store set Gold int 2000' 'store set Ruby int 100' \
    'store set change_gold_save int 1' 'store set Patch0enable text True' 'store set Patch0state text True' \
    'store set Patch0namechild text Wheat' "store set Patch0timestart text \"$sown\"" |
    headless "the farm could not be set up"
}

# Opens the farm with its wheat RIPENS_IN seconds from ripe; fails (status 1, the game stopped) when
# the farm took so long to open that the wheat would ripen while the window is still in front.
open_farm_before_ripe() {
  local ripens_in=$1 started
  set_up_farm "$ripens_in"
  started=$(now)
  start_game "$kOrdinaryDay"
  play_farm
  grep -q "desktop notices go to" "$log" || fail "the game found no notification service"
  sleep 0.5
  if awk -v t="$(since "$started")" -v r="$ripens_in" 'BEGIN { exit !(t < r - 1) }'; then return 0; fi
  echo "the farm opened $(since "$started") s after the start, too late for wheat ripe in $ripens_in s"
  stop_game
  return 1
}

# A few seconds are enough; a machine that is slow today gets one more try with a longer wait.
open_farm_before_ripe 6 || open_farm_before_ripe 30 || fail "the farm did not open in time"
grep -q "Wheat is ready" "$work/monitor.log" && fail "a notice was sent while the window was in front"

# Out of sight: the window is hidden, as a minimised one is, and the wheat ripens.
xdotool windowunmap "$window"
notified() { grep -q "Wheat is ready on 1 plot" "$work/monitor.log"; }
wait_until 40 notified || fail "no notice that the wheat is ready"
(($(grep -c "member=Notify" "$work/monitor.log") == 1)) || fail "more than one notice was sent"

# A click on the notice brings the window back.
shown() { xdotool search --onlyvisible --name '^Tillhaven$' >/dev/null; }
shown && fail "the window showed before the notice was clicked"
dunstctl action 0
wait_until 10 shown || fail "the window did not come back after a click on the notice"
echo "the hidden window's farm told the desktop that its wheat was ready, and a click brought it back"
