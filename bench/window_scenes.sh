#!/usr/bin/env bash
# What the window game costs, scene by scene, measured side by side in one run under one Xvfb at
# 1280x720 on SDL's software renderer: the share of a core the game's process takes over a stretch of
# each scene, its peak resident memory, the frames it presents a second and the work of one (from
# the game's --report-frames), against a floor of its own (present_floor, a bare SDL window that
# presents one still picture at the display's rate); and how long the game takes from its start to
# the lobby on the screen. The scenes take turns, run after run, so a machine whose speed drifts
# weighs on all of them alike; each figure is the median of the runs. A second table sets the
# figures beside the goals they are held to; the worst scene's peak is broken down into what the
# front end keeps (pictures, texts, copies of the screen) and the rest.
#
#   bench/window_scenes.sh BUILD_DIR [SECONDS] [RUNS] [OTHER_BUILD_DIR]
#
# With OTHER_BUILD_DIR (another checkout's build, an older game say), each scene is measured on both
# games in turn, and the table gives both and their ratio.
#
# The scenes: a new farm and a full farm (bench/make_full_farm) left alone on a dry day, the full farm
# in the rain by day and at night, a fireworks show over it at night in the rain, and the leave
# question open over the still farm. The rain comes from a seed the headless game finds rainy on the
# same clock. The game reports where its controls are once, in a first run; the measured runs tap
# those points without the report, which would cost a little each frame. Needs Xvfb and xdotool
# (scripts/deps.sh --tests).
set -euo pipefail

build=${1:?usage: window_scenes.sh BUILD_DIR [SECONDS] [RUNS] [OTHER_BUILD_DIR]}
seconds=${2:-8}
runs=${3:-3}
build=$(cd "$build" && pwd)
program=$build/src/app/tillhaven
games=("$program")
if [[ -n "${4:-}" ]]; then
  games+=("$(cd "$4" && pwd)/src/app/tillhaven")
  [[ -x "${games[1]}" ]] || { echo "window_scenes: no ${games[1]}" >&2; exit 2; }
fi
floor=$build/bench/present_floor
make_full_farm=$build/bench/make_full_farm
for file in "$program" "$floor" "$make_full_farm"; do
  [[ -x "$file" ]] || { echo "window_scenes: no $file (build with -DTILLHAVEN_BENCH=ON)" >&2; exit 2; }
done

readonly kDay="2026-06-10 10:00:00"
readonly kNight="2026-06-10 23:00:00"
# How long a scene settles (its pictures painted, the rain come) before it is measured.
readonly kSettle=4
# How often the game writes its frame report: a measurement waits that long after its stretch for
# the report that covers it.
readonly kEvery=1

work=$(mktemp -d)
data=$work/data
log=$data/tillhaven.log
fail() {
  echo "window_scenes: $*" >&2
  exit 1
}
# shellcheck source=../tests/window/Common.sh
source "$(dirname "$0")/../tests/window/Common.sh"

Xvfb -displayfd 3 -screen 0 "${kWidth}x${kHeight}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
cleanup() {
  stop_game
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
wait_until 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
export SDL_AUDIODRIVER=dummy

ticks=$(getconf CLK_TCK)
# The CPU ticks the process has used so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The share of a core PID takes over the next SECONDS.
cpu_share() {
  local pid=$1 before after
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  awk -v a="$before" -v b="$after" -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.4f", (b - a) / t / s }'
}
peak_mb() { awk '$1 == "VmHWM:" { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
# What the game's frame report says now, as "AT PRESENTS WORK_MS LATE PICTURES TEXTS COPIES" (the
# bytes in MB).
frames_now() {
  [[ -s "$work/frames" ]] || { echo "0 0 0 0 0 0 0"; return 0; }
  awk '{ v[$1] = $2 } END {
    printf "%s %s %s %s %.1f %.1f %.1f", v["at"], v["presents"], v["work_ms"], v["late"],
      v["pictures_bytes"] / 1048576, v["texts_bytes"] / 1048576, v["screen_copies_bytes"] / 1048576 }' \
    "$work/frames"
}
# Over the stretch between two frame reports BEFORE and AFTER: "PRESENTS_A_SECOND MS_A_FRAME LATE
# PICTURES TEXTS COPIES" (what is kept, at the end).
frames_between() {
  awk -v b="$1" -v a="$2" 'BEGIN {
    split(b, x, " "); split(a, y, " ")
    n = y[2] - x[2]; t = y[1] - x[1]
    printf "%.1f %.2f %d %s %s %s", (t > 0 ? n / t : 0), (n > 0 ? (y[3] - x[3]) / n : 0), y[4] - x[4],
      y[5], y[6], y[7] }'
}

# The farm of a scene in a fresh data folder: new, or full.
lay_farm() {
  rm -rf "$data"
  mkdir -p "$data"
  [[ "$1" == full ]] && "$make_full_farm" "$data" >/dev/null
  return 0
}

# The first seed whose farm rains three seconds after it opens on CLOCK (the headless game, on the
# full farm).
rainy_seed() {
  local clock=$1 seed
  lay_farm full
  for seed in $(seq 1 40); do
    if printf 'play\nwait 3\ndump environment.isRaining\n' |
      "$program" --headless --script - --data-dir "$data" --clock "$clock" --seed "$seed" 2>/dev/null |
      tail -n 1 | grep -q true; then
      echo "$seed"
      return 0
    fi
  done
  fail "no seed brings rain on $clock"
}

day_rain=$(rainy_seed "$kDay")
night_rain=$(rainy_seed "$kNight")
# A seed that keeps the day dry.
dry=2
while printf 'play\nwait 3\ndump environment.isRaining\n' |
  "$program" --headless --script - --data-dir "$data" --clock "$kDay" --seed "$dry" 2>/dev/null |
  tail -n 1 | grep -q true; do
  dry=$((dry + 1))
done

# Where the controls the scenes tap are: learned from the game's report on a new farm.
learn_points() {
  lay_farm new
  start_game "$kDay" --seed "$dry" --no-hints
  wait_for_scene Menu 15
  play_at=$(wait_for_control btnPlay)
  tap_at "$play_at"
  wait_for_scene Tillhaven 10
  reward_at=$(wait_for_control PopupReward/btnQuit)
  tap_at "$reward_at"
  fireworks_at=$(wait_for_control btnPhaoHoa)
  pause_at=$(wait_for_control btnPause)
  stop_game
}

# Starts GAME on CLOCK with SEED, without the controls' report, and plays the farm; keeps in lobby_s
# how long the lobby took to show.
launch() {
  local game=$1 clock=$2 seed=$3 started report=()
  rm -f "$work/frames"
  # An older game may not write the report.
  "$game" --help 2>/dev/null | grep -q -- --report-frames && report=(--report-frames "$work/frames")
  started=$(date +%s.%N)
  SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --size "${kWidth}x${kHeight}" --clock "$clock" \
    --seed "$seed" --no-hints "${report[@]}" >"$work/game.out" 2>&1 &
  game_pid=$!
  wait_until 15 grep -qs "scene Menu shows" "$log" || fail "the lobby did not show"
  lobby_s=$(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN { printf "%.2f", e - s }')
  window=$(timeout 20 xdotool search --sync --name '^Tillhaven$' | head -n 1) || fail "no window called Tillhaven"
  sleep 0.5
  tap_at "$play_at"
  wait_until 10 grep -q "scene Tillhaven shows" "$log" || fail "the farm did not show"
  sleep 1
}

# One measurement of a scene on GAME: prints "CPU PEAK_MB PRESENTS_A_SECOND MS_A_FRAME LATE
# PICTURES_MB TEXTS_MB COPIES_MB LOBBY_S" (the floor has only the first two, the rest 0).
measure() {
  local scene=$1 game=$2 pid before cpu
  if [[ "$scene" == floor ]]; then
    "$floor" $((seconds + kSettle + 2)) >/dev/null &
    pid=$!
    sleep "$kSettle"
    echo "$(cpu_share "$pid") $(peak_mb "$pid") 0 0 0 0 0 0 0"
    wait "$pid"
    return 0
  fi
  case "$scene" in
    new_farm) lay_farm new ;;
    *) lay_farm full ;;
  esac
  case "$scene" in
    fireworks) printf 'store set countPhaoHoa int 1000\n' |
      "$program" --headless --script - --data-dir "$data" --clock "$kNight" >/dev/null 2>&1 ;;
  esac
  case "$scene" in
    new_farm | full_farm | popup) launch "$game" "$kDay" "$dry" ;;
    day_rain) launch "$game" "$kDay" "$day_rain" ;;
    night_rain | fireworks) launch "$game" "$kNight" "$night_rain" ;;
  esac
  # A new farm greets the player with its first reward, which comes in a moment after the farm.
  sleep 1
  case "$scene" in
    new_farm) tap_at "$reward_at" ;;
    fireworks) tap_at "$fireworks_at" ;;
    popup) tap_at "$pause_at" ;;
  esac
  sleep "$kSettle"
  before=$(frames_now)
  cpu=$(cpu_share "$game_pid")
  sleep "$(awk -v s="${kEvery}" 'BEGIN { print s + 0.1 }')"
  echo "$cpu $(peak_mb "$game_pid") $(frames_between "$before" "$(frames_now)") $lobby_s"
  stop_game
}

learn_points
scenes=(floor new_farm full_farm popup day_rain night_rain fireworks)
for run in $(seq "$runs"); do
  for scene in "${scenes[@]}"; do
    for g in "${!games[@]}"; do
      [[ "$scene" == floor && "$g" -gt 0 ]] && continue
      echo "$scene $g $(measure "$scene" "${games[$g]}")" >>"$work/figures"
    done
  done
  echo "run $run of $runs done" >&2
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The median of column C of SCENE on game G (3: core, 4: peak MB, 5: presents a second, 6: ms a
# frame, 7: late frames, 8-10: pictures, texts and screen copies in MB, 11: seconds to the lobby).
figure() { awk -v s="$1" -v g="$2" -v c="$3" '$1 == s && $2 == g { print $c }' "$work/figures" | median; }
ratio() { awk -v a="$1" -v b="$2" -v u="$3" 'BEGIN { if (b > 0) printf "%.2fx %s", a / b, u }'; }

echo "Xvfb ${kWidth}x${kHeight}, SDL's software renderer; ${runs} runs of ${seconds} s each, medians"
echo "(core: the share of a core the game's process takes; peak: its peak resident memory; fps: the"
echo "frames it presents a second; ms: the work of one presented frame, not the wait for the display;"
echo "late: presented frames whose work took longer than the display's period, in one stretch)"
echo "game: ${games[0]}${games[1]:+; other: ${games[1]}}"
header="$(printf '%-12s %8s %8s %14s %6s %6s %5s' scene core peak_MB ratio fps ms late)"
[[ ${#games[@]} -gt 1 ]] && header+="$(printf ' %10s %10s %12s' other_core other_peak game/other)"
echo "$header"
floor_cpu=$(figure floor 0 3)
still_cpu=$(figure full_farm 0 3)
for scene in "${scenes[@]}"; do
  cpu=$(figure "$scene" 0 3)
  case "$scene" in
    floor) shown="" ;;
    new_farm | full_farm) shown=$(ratio "$cpu" "$floor_cpu" floor) ;;
    *) shown=$(ratio "$cpu" "$still_cpu" still) ;;
  esac
  line="$(printf '%-12s %8.4f %8.1f %14s %6.1f %6.2f %5s' "$scene" "$cpu" "$(figure "$scene" 0 4)" "$shown" \
    "$(figure "$scene" 0 5)" "$(figure "$scene" 0 6)" "$(figure "$scene" 0 7)")"
  if [[ ${#games[@]} -gt 1 && "$scene" != floor ]]; then
    other=$(figure "$scene" 1 3)
    line+="$(printf ' %10.4f %10.1f %12s' "$other" "$(figure "$scene" 1 4)" "$(ratio "$cpu" "$other" "")")"
  fi
  echo "$line"
done

# The start to the lobby, over every start of the game; the scene whose peak is highest, and what
# the front end keeps there at the end of its stretch.
lobby=$(awk '$1 != "floor" && $2 == 0 { print $11 }' "$work/figures" | median)
worst=$(for scene in "${scenes[@]:1}"; do echo "$(figure "$scene" 0 4) $scene"; done | sort -g | tail -n 1)
worst_mb=${worst% *}
worst=${worst#* }
pictures=$(figure "$worst" 0 8)
texts=$(figure "$worst" 0 9)
copies=$(figure "$worst" 0 10)
rest=$(awk -v p="$worst_mb" -v a="$pictures" -v b="$texts" -v c="$copies" 'BEGIN { printf "%.1f", p - a - b - c }')
echo
echo "start to lobby: ${lobby} s (median of every start)"
echo "worst peak: $worst, ${worst_mb} MB = pictures $pictures + texts $texts + screen copies $copies + the rest $rest"

# Each figure beside its goal.
meets() {
  awk -v v="$1" -v g="$2" -v o="$3" 'BEGIN {
    if (v == "" || v + 0 <= 0) { print "not measured"; exit }
    ok = (o == "<=") ? v <= g : v >= g; print ok ? "met" : "missed" }'
}
goal_line() { printf '%-34s %-22s %-16s %s\n' "$1" "$2" "$3" "$4"; }
echo
goal_line goal target measured ""
idle=$(awk -v a="$still_cpu" -v b="$floor_cpu" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }')
goal_line "full farm, dry day, idle" "<= 1.3x the floor" "${idle}x" "$(meets "$idle" 1.3 "<=")"
night=$(figure night_rain 0 3)
goal_line "full farm, night in rain" "<= 0.08 core" "$night" "$(meets "$night" 0.08 "<=")"
fireworks=$(figure fireworks 0 3)
goal_line "fireworks at night in rain: core" "<= 0.25 core" "$fireworks" "$(meets "$fireworks" 0.25 "<=")"
fireworks_ms=$(figure fireworks 0 6)
goal_line "  ms a frame" "<= 8 ms" "$fireworks_ms" "$(meets "$fireworks_ms" 8 "<=")"
fireworks_fps=$(figure fireworks 0 5)
goal_line "  presents a second" "60 (>= 59)" "$fireworks_fps" "$(meets "$fireworks_fps" 59 ">=")"
goal_line "peak resident memory, worst scene" "<= 56 MB" "$worst_mb ($worst)" "$(meets "$worst_mb" 56 "<=")"
goal_line "start to lobby" "<= 1.1 s" "$lobby" "$(meets "$lobby" 1.1 "<=")"
popup=$(awk -v a="$(figure popup 0 3)" -v b="$still_cpu" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }')
goal_line "a popup open over a still farm" "<= 1.2x the farm alone" "${popup}x" "$(meets "$popup" 1.2 "<=")"
