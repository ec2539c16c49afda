#!/usr/bin/env bash
# Sets up what is missing, builds Fivora and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh game
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DFIVORA_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target fivora
exec ./build/fivora "$@"
