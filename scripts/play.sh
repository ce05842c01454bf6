#!/usr/bin/env bash
# Builds Tillhaven and starts it in a window. Arguments are passed to the game (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTILLHAVEN_TESTS=OFF -DTILLHAVEN_FRONTEND=ON >/dev/null
cmake --build build/release --target tillhaven -j "$jobs"
exec build/release/src/app/tillhaven "$@"
