# What the window tests share: points of the interface, a finger's tap and the scene loads the log
# names. Sourced by the tests; each sets kWidth, kHeight, log and window.

# A point of the interface in window pixels: the anchor (0..1 across and up the screen) and an
# offset from it in canvas units (y up). The 800x480 canvas is scaled by min(w/800, h/480) and
# spans the whole window.
point() {
  awk -v w="$kWidth" -v h="$kHeight" -v ax="$1" -v ay="$2" -v ox="$3" -v oy="$4" \
    'BEGIN { s = w / 800; if (h / 480 < s) s = h / 480; printf "%d %d", ax * w + ox * s, (1 - ay) * h - oy * s }'
}

# A press and a release a moment apart, as a finger would.
tap() {
  xdotool mousemove --window "$window" $1
  sleep 0.1
  xdotool mousedown 1
  sleep 0.12
  xdotool mouseup 1
}

# How many times the log says `scene NAME loads` (0 before the log exists).
loads() {
  local n
  n=$(grep -c "scene $1 loads" "$log" 2>/dev/null) || true
  echo "${n:-0}"
}

# Ends the game as the window's close button does (SDL takes the end signal), killing it after 10 s.
stop_program() {
  local pid=$1
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
