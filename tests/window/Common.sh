# What the window tests share: the game started on a pinned clock, where its controls are (the game
# reports them), a finger's tap and drag, and the game's end. Sourced by the tests; each sets work,
# data, log and program first.

# An ordinary day, neither a holiday nor near one, at ten in the morning.
readonly kOrdinaryDay="2026-06-10 10:00:00"
readonly kWidth=1280
readonly kHeight=720

game_pid=
window=
targets=

# Starts the game in a window on CLOCK (and further options), reporting its controls into the work
# folder, and waits for its window.
start_game() {
  local clock=$1
  shift
  targets=$work/targets
  rm -f "$targets"
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" --data-dir "$data" --size "${kWidth}x${kHeight}" \
    --clock "$clock" --report-targets "$targets" "$@" >"$work/game.out" 2>&1 &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --name '^Tillhaven$' | head -n 1) || fail "no window called Tillhaven"
}

# Waits up to SECONDS (decimals allowed) for COMMAND to succeed.
wait_until() {
  local seconds=$1
  shift
  local tries
  tries=$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 20 }')
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# The scene the game shows now, from its report.
scene() { awk '$1 == "scene" { print $2 }' "$targets" 2>/dev/null; }
scene_is() { [[ "$(scene)" == "$1" ]]; }

# The screen point and size of a visible control that takes presses: NAME, or OWNER/NAME for a
# control inside OWNER (as a play script's ui: target); prints nothing while there is none, or while
# it has no size on the screen yet.
control_place() {
  local owner=${1%/*} name=${1##*/}
  [[ "$owner" == "$1" ]] && owner=
  awk -v owner="$owner" -v name="$name" '
    $1 ~ /^ui:/ && $4 == 1 {
      n = split(substr($1, 4), part, "/")
      if (part[n] != name) next
      if (owner != "") { found = 0; for (i = 1; i < n; i++) if (part[i] == owner) found = 1; if (!found) next }
      if ($5 < 1 || $6 < 1) next
      print $2, $3, $5, $6; exit
    }' "$targets" 2>/dev/null
}

# Waits until the control shows and stands still at its size for a tenth of a second (popups move
# or scale in, some after a moment), then prints its point.
wait_for_control() {
  local control=$1 seconds=${2:-10} last= now= still=0
  local tries
  tries=$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 20 }')
  for _ in $(seq "$tries"); do
    now=$(control_place "$control")
    if [[ -n "$now" && "$now" == "$last" ]]; then
      still=$((still + 1))
      if ((still >= 2)); then
        echo "${now% * *}"
        return 0
      fi
    else
      still=0
    fi
    last=$now
    sleep 0.05
  done
  fail "the control $control did not show (time out after $seconds s)"
}

# The screen point of the farm's world point (X, Y), as the farm view shows it now.
world_at() {
  awk -v x="$1" -v y="$2" '
    $1 == "screen" { w = $2; h = $3 }
    $1 == "camera" { cx = $2; cy = $3; p = $4 }
    END { if (p == "") exit 1; printf "%d %d", w / 2 + (x - cx) * p, h / 2 - (y - cy) * p }' "$targets"
}

# The farm view's pixels per farm unit, from the game's report: it grows as the view zooms in.
view_scale() { awk '$1 == "camera" { print $4 }' "$targets" 2>/dev/null; }
view_scale_is() { [[ "$(view_scale)" == "$1" ]]; }

# A press and a release a moment apart, as a finger would, at X Y.
tap_at() {
  xdotool mousemove --window "$window" $1
  sleep 0.05
  xdotool mousedown 1
  sleep 0.08
  xdotool mouseup 1
}

# Taps a control once it shows and stands still.
tap() {
  tap_at "$(wait_for_control "$@")"
}

# A press that moves from one point to another in STEPS steps of about 30 ms and lets go there.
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

# Taps a control, and again while CHECK does not hold within a few seconds and the control still
# shows (a press the game missed, as a player would press again); fails with what did not happen.
tap_until() {
  local control=$1
  shift
  for _ in 1 2 3; do
    tap "$control"
    wait_until 4 "$@" && return 0
    [[ -n "$(control_place "$control")" ]] || break
  done
  fail "a tap of $control did not lead to: $*"
}

# Waits until the game shows the scene NAME.
wait_for_scene() {
  wait_until "${2:-10}" scene_is "$1" || fail "the scene $1 did not show (time out after ${2:-10} s)"
}

# From the lobby, presses play until the farm shows.
play_farm() {
  wait_for_scene Menu 15
  tap_until btnPlay scene_is Tillhaven
}

# Ends the game as the window's close button does (SDL takes the end signal), killing it after 10 s.
stop_game() {
  [[ -n "$game_pid" ]] || return 0
  kill -TERM "$game_pid" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}

# A headless script on the same data folder, on the same ordinary day; fails with WHAT on an error.
headless() {
  local what=$1
  "$program" --headless --script - --data-dir "$data" --clock "$kOrdinaryDay" >"$work/headless.out" 2>&1 ||
    fail "$what: $(cat "$work/headless.out")"
}
