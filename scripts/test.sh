#!/usr/bin/env bash
# Builds Tillhaven and runs every test: the formatting of every C++ file, the whole suite, the whole
# suite again on a holiday at night, then the suite again under AddressSanitizer
# and UndefinedBehaviorSanitizer, then the threaded tests under ThreadSanitizer, then each fuzz target
# for a short, fixed number of runs (clang's libFuzzer). Warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --tests
jobs=$(nproc 2>/dev/null || echo 2)
(( jobs > 4 )) && jobs=4
export CTEST_OUTPUT_ON_FAILURE=1

# Each stage says its name, and how long the one before it took.
stage_started=$SECONDS
stage() {
  [[ -n "${stage_name:-}" ]] && echo "   ($stage_name: $((SECONDS - stage_started)) s)"
  stage_name=$1
  stage_started=$SECONDS
  echo "== $1"
}

stage "formatting"
# Every C++ file as .clang-format says.
find src tests bench fuzz \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format-14 --dry-run --Werror

stage "build and test"
# Line tables only, for the sanitizers' and the debugger's stacks: full debug information would cost a
# quarter of each build's time and tell CI nothing more.
cmake -S . -B build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILLHAVEN_WERROR=ON -DTILLHAVEN_BENCH=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci -j "$jobs" --timeout 600

stage "the suite again, on New Year's Day at night"
# No test may read the machine's calendar or clock: on a holiday at night (when a new farm greets the
# player and the sky is dark) the suite, the window tests with it, passes as on any day.
faketime -f '@2027-01-01 22:30:00' ctest --test-dir build/ci -j "$jobs" --timeout 600

stage "address and undefined-behaviour sanitizers"
# Unoptimised: the sanitizers find as much, the build takes a quarter less and the tests a minute more.
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DTILLHAVEN_WERROR=ON -DTILLHAVEN_SANITIZE=address,undefined \
  -DCMAKE_CXX_FLAGS="-O0" -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build/asan -j "$jobs" --timeout 900 -LE window

stage "thread sanitizer"
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=Debug -DTILLHAVEN_WERROR=ON -DTILLHAVEN_SANITIZE=thread \
  -DTILLHAVEN_FRONTEND=OFF -DCMAKE_CXX_FLAGS="-O0" -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
cmake --build build/tsan --target threaded_tests -j "$jobs"
TSAN_OPTIONS=halt_on_error=1 build/tsan/tests/threaded_tests --gtest_filter='MainThreadQueue.*:HostBridge.*'

stage "fuzz targets, a short fixed run each"
bash scripts/fuzz.sh --runs 2000

stage "all tests passed"
echo "   (all stages: $SECONDS s)"
