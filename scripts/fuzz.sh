#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (build/fuzz, with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each in turn:
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]        each target for SECONDS (default 60)
#   bash scripts/fuzz.sh --runs N [TARGET...]         each target for N runs (CI runs a short, fixed number)
#
# Targets: play_script_fuzz, restore_fuzz, date_time_fuzz, xml_documents_fuzz (default: all four). Corpora
# grow in build/fuzz/corpus/TARGET, starting from the play scripts of tests/scenarios for the parser and
# from fuzz/seeds/TARGET where there is one; fuzz/TARGET.dict, where there is one, gives the target its
# words. An input that crashes a target is kept in build/fuzz/crashes/ and fails the run. Each target
# reports how many runs it made. Run it with nice on a shared machine: one target runs at a time, on one
# core.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=60)
if [[ "${1:-}" == "--runs" ]]; then
  [[ "${2:-}" =~ ^[0-9]+$ ]] || { echo "usage: $0 --runs N [TARGET...]" >&2; exit 2; }
  # A fixed seed: the same runs every time.
  limit=(-runs="$2" -seed=1)
  shift 2
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  limit=(-max_total_time="$1")
  shift
fi
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(play_script_fuzz restore_fuzz date_time_fuzz xml_documents_fuzz)

build=build/fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILLHAVEN_FUZZ=ON \
  -DTILLHAVEN_TESTS=OFF -DTILLHAVEN_FRONTEND=OFF -DTILLHAVEN_SANITIZE=address,undefined \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" "${launcher[@]}" >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
(( jobs > 4 )) && jobs=4
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

mkdir -p "$build/crashes"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seeds=()
  case "$target" in
    play_script_fuzz) seeds=(tests/scenarios) ;;
    date_time_fuzz)
      printf '2026-12-24 10:00:00' > "$corpus/seed-time"
      printf ' 9999-12-31T23:59:59\t' > "$corpus/seed-edge" ;;
  esac
  [[ -d "fuzz/seeds/$target" ]] && seeds+=("fuzz/seeds/$target")
  dict=()
  [[ -f "fuzz/$target.dict" ]] && dict=(-dict="fuzz/$target.dict")
  log="$build/$target.log"
  echo "== $target"
  if UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    "$build/fuzz/$target" "${limit[@]}" "${dict[@]}" -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$target-" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    result="no crash"
  else
    result="FAILED (see $log and $build/crashes/)"
    status=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}' | tail -1)
  echo "$target: ${runs:-?} runs, $result"
done
exit $status
